/*
 * Checks how a hack chosen from the menu replaces the running one, and how a saved hack is
 * selected again. Three logging hacks sit in a real HackList behind its menu entries, and their
 * hooks and a fake yes/no question write to one SelectionLog that the tests read. A selection
 * stops and deletes the old hack, makes the new one, runs its Init, asks the network question if
 * co-op is on, and only then makes it current. The reselection test works on the real menu entries
 * and compares saved index and name on two dates.
 */
#include "menu/hack_selection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/records/item_data.h"
#include "hack/hack_factory.h"
#include "hack/hack_menu_table.h"
#include "hack/original_trap.h"
#include "hack/veyra_hack.h"
#include "menu/hack_list.h"

using namespace menu;

namespace {

// What the selection did to the test hacks.
struct SelectionLog {
    // Not reset between cases, so the serial that each LoggedHack takes from it stays unique
    // within a test.
    int made = 0;
    int uninits = 0;
    int deleted = 0;
    std::vector<std::string> steps;
    // Seen inside Init: leftovers of construction, and whether the context
    // already holds the new hack.
    bool grantWaitingAtInit = false;
    std::size_t trapsAtInit = 0;
    bool currentAtInit = false;
    // Seen by the network question.
    bool lockFreeAtQuestion = false;
    // True for a hack of either kind, old or new, so false also shows that the old one has left
    // the context.
    bool currentAtQuestion = false;
};

// An ordinary hack that logs its life. Its constructor leaves a registration
// and a grant behind, which the selection clears before Init.
class LoggedHack : public hack::VeyraHackNormalHackBase {
public:
    // The serial is taken through the parameter, not through log_: members are initialised in the
    // order of their declaration, and serial comes before log_, which has no value yet at that
    // point.
    LoggedHack(SelectionLog* log, const char* name, int initResult)
        : serial(++log->made), log_(log), name_(name), initResult_(initResult) {
        // Both leftovers exist to be cleared. Without that step Init would find a registered trap
        // and a waiting grant.
        AddOriginalTrap(std::make_unique<hack::OriginalTrap>(), 200, 1, 9999);
        addItemSystem.Add(3, 0, 0);
    }
    // Also counts a hack that never became current, such as one whose Init refused.
    ~LoggedHack() override { ++log_->deleted; }

    std::string GetHackName() const override { return name_; }
    // Returns the result given at construction: 0 accepts, while the 1 given to "Refusing" makes
    // the selection fail.
    int Init() override {
        log_->steps.push_back("Init");
        // The callback accepts whatever it is offered, so a grant left in the queue cannot go
        // unnoticed because it was turned down.
        log_->grantWaitingAtInit = addItemSystem.PlaceOldest([](const game::ItemData&) { return true; });
        log_->trapsAtInit = OriginalTraps().size();
        log_->currentAtInit = hack::TheHackContext().hack.get() == this;
        return initResult_;
    }
    int Uninit() override {
        ++log_->uninits;
        return 0;
    }
    void InitTokushuGouseiTable() override { log_->steps.push_back("Tokushu"); }

    const int serial;

private:
    // Not owned. The log has to outlive the hack, whose destructor still writes to it.
    SelectionLog* log_;
    const char* name_;
    int initResult_;
};

// Test leaves behind the end of the real menu.
constexpr int kPlain = 1500;
// This index and the next hold because WriteMenuLeaf moves the index on by one per call, so they
// depend on the order of the three calls in the fixture's constructor.
constexpr int kRefusing = 1501;
constexpr int kSecond = 1502;

class HackSelection : public ::testing::Test {
protected:
    // The leaves go to entries 1500 to 1502, well behind the 997 entries of an ordinary day, so
    // the real menu stays as it is.
    HackSelection() {
        int index = kPlain;
        hack::WriteMenuLeaf(list_.Table(), index, hack::MakeFactory<LoggedHack>(&log_, "Plain", 0));
        hack::WriteMenuLeaf(list_.Table(), index, hack::MakeFactory<LoggedHack>(&log_, "Refusing", 1));
        hack::WriteMenuLeaf(list_.Table(), index, hack::MakeFactory<LoggedHack>(&log_, "Second", 0));
        context_.askYesNo = [this](const std::string&, const std::string&) {
            log_.steps.push_back("Question");
            // Succeeds only if nobody holds the lock. A lock taken by this probe is given back at
            // once, or the selection could not take it afterwards.
            log_.lockFreeAtQuestion = context_.hackLock.try_lock();
            if (log_.lockFreeAtQuestion) context_.hackLock.unlock();
            log_.currentAtQuestion = context_.hack != nullptr;
            return answerYes_;
        };
    }

    // Null both when no hack is current and when the current one is not a LoggedHack.
    const LoggedHack* Current() const { return dynamic_cast<const LoggedHack*>(context_.hack.get()); }

    // Declared before list_ and so destroyed after it, which lets a hack that is released with the
    // list still write to the log. context_ has to come after list_, from which it is bound.
    SelectionLog log_;
    HackList list_{1781524800};  // 15 June 2026
    hack::HackContext& context_ = list_.Context();
    bool answerYes_ = false;
};

// kSame means the running object stays, kNew that a different object is current, even if it comes
// from the same entry, and kNone that the old hack is gone and the new one was rejected.
enum class After { kSame, kNew, kNone };

struct SelectCase {
    const char* what;
    int index;
    SelectMode mode;
    bool shareItem;  // co-op on: the new hack asks its network question
    bool answerYes;
    bool selected;
    After after;
    int lastHack;
    std::string lastHackName;
};

// Each case starts with "Plain" running, selected and already started.
TEST_F(HackSelection, SelectsOnlyANewHackThatAcceptsItsInitialisation) {
    // Failures come at two points. An index without a leaf, or a normal selection of the running
    // hack, is turned down before anything is stopped. A refusing Init or a declined question
    // comes after the old hack was deleted, so no hack is left, while the settings still name
    // "Plain".
    const SelectCase cases[] = {
        {"opener", 0, SelectMode::kNormal, false, false, false, After::kSame, kPlain, "Plain"},
        {"closer", 76, SelectMode::kForce, false, false, false, After::kSame, kPlain, "Plain"},
        {"past the menu", 997, SelectMode::kNormal, false, false, false, After::kSame, kPlain, "Plain"},
        {"below the table", -1, SelectMode::kNormal, false, false, false, After::kSame, kPlain, "Plain"},
        {"beyond the table", hack::kMaxHack, SelectMode::kNormal, false, false, false, After::kSame, kPlain, "Plain"},
        {"the running hack", kPlain, SelectMode::kNormal, false, false, false, After::kSame, kPlain, "Plain"},
        {"the running hack forced", kPlain, SelectMode::kForce, false, false, true, After::kNew, kPlain, "Plain"},
        {"another hack", kSecond, SelectMode::kNormal, false, false, true, After::kNew, kSecond, "Second"},
        {"Init refuses", kRefusing, SelectMode::kNormal, false, false, false, After::kNone, kPlain, "Plain"},
        {"network declined", kSecond, SelectMode::kNormal, true, false, false, After::kNone, kPlain, "Plain"},
        {"network accepted", kSecond, SelectMode::kNormal, true, true, true, After::kNew, kSecond, "Second"},
        {"the forced re-creation declined", kPlain, SelectMode::kForce, true, false, false, After::kNone, kPlain,
         "Plain"},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.what);
        context_.OptionShareItem = false;
        // Forced because "Plain" may still be running from the case before, and a normal selection
        // of it would return false. Co-op is switched off first so that this step does not depend
        // on an answer.
        ASSERT_TRUE(SelectHack(list_, kPlain, SelectMode::kForce));
        const int before = Current()->serial;
        // Clears what the preparing selection left behind, so that the checks below count only the
        // selection under test.
        list_.selectionPending = 0;
        log_.uninits = log_.deleted = 0;
        log_.steps.clear();
        context_.OptionShareItem = c.shareItem;
        answerYes_ = c.answerYes;

        EXPECT_EQ(SelectHack(list_, c.index, c.mode), c.selected);

        EXPECT_EQ(list_.selectionPending, c.selected ? 1 : 0);
        EXPECT_EQ(list_.settings.lastHack, c.lastHack);
        EXPECT_EQ(list_.settings.lastHackName, c.lastHackName);
        // Stays at kPlain after a failure even when no hack is left, so the index alone does not
        // tell whether one is running.
        EXPECT_EQ(list_.currentIndex, c.selected ? c.index : kPlain);
        const bool replaced = c.after != After::kSame;
        // The old hack is stopped and deleted whenever a new one is made.
        EXPECT_EQ(log_.uninits, replaced ? 1 : 0);
        // With kNone two hacks are deleted, the old "Plain" and the rejected new one, but the
        // count of one Uninit above shows that the rejected hack is deleted without it.
        EXPECT_EQ(log_.deleted, replaced ? (c.after == After::kNone ? 2 : 1) : 0);
        switch (c.after) {
        case After::kSame:
            ASSERT_NE(Current(), nullptr);
            EXPECT_EQ(Current()->serial, before);
            EXPECT_TRUE(log_.steps.empty());
            break;
        case After::kNew:
            ASSERT_NE(Current(), nullptr);
            // Only the serial tells a re-created "Plain" from the one before, since name and index
            // are the same.
            EXPECT_NE(Current()->serial, before);
            EXPECT_EQ(Current()->menuIndex, c.index);
            EXPECT_EQ(Current()->GetHackName(), c.lastHackName);
            break;
        case After::kNone:
            EXPECT_EQ(context_.hack, nullptr);
            break;
        }
    }
}

TEST_F(HackSelection, ASuccessfulSelectionStartsFromACleanHackAndClearsTheInformationTexts) {
    // The starting values differ from the expected ones, so each check below shows a real reset:
    // seal72Value goes from 7 to 1, the window sizes from 20 and 30 to 0.
    context_.seal72Value = 7;
    context_.infoText = "old info";
    context_.networkText = "old network";
    context_.subWindowColumns = context_.subWindowRows = 20;
    context_.subWindow2Columns = context_.subWindow2Rows = 30;
    context_.OptionShareItem = true;
    answerYes_ = true;

    ASSERT_TRUE(SelectHack(list_, kPlain, SelectMode::kNormal));

    // Hack and question write to the same list, so the comparison fixes their order relative to
    // each other and shows that each step ran once.
    EXPECT_EQ(log_.steps, (std::vector<std::string>{"Init", "Question", "Tokushu"}));
    EXPECT_FALSE(log_.grantWaitingAtInit);
    EXPECT_EQ(log_.trapsAtInit, 0u);
    EXPECT_EQ(context_.seal72Value, 1);
    EXPECT_EQ(context_.infoText, "");
    EXPECT_EQ(context_.networkText, "");
    EXPECT_EQ(context_.subWindowColumns + context_.subWindowRows, 0);
    EXPECT_EQ(context_.subWindow2Columns + context_.subWindow2Rows, 0);
    EXPECT_EQ(list_.settings.lastHack, kPlain);
    EXPECT_EQ(list_.settings.lastHackName, "Plain");
}

// The co-op thread reaches the hack only under the lock and only once it is
// set up; the player's answer blocks nothing that takes the lock.
TEST_F(HackSelection, TheNewHackIsSetUpWithoutTheLockBeforeItBecomesCurrent) {
    ASSERT_TRUE(SelectHack(list_, kPlain, SelectMode::kNormal));
    context_.OptionShareItem = true;
    answerYes_ = true;

    // Each selection overwrites the flags in the log, so the checks below describe "Second" and
    // not "Plain".
    ASSERT_TRUE(SelectHack(list_, kSecond, SelectMode::kNormal));

    EXPECT_FALSE(log_.currentAtInit);
    EXPECT_FALSE(log_.currentAtQuestion);  // the old one is gone already
    EXPECT_TRUE(log_.lockFreeAtQuestion);
    EXPECT_EQ(Current()->GetHackName(), "Second");
}

struct ReselectCase {
    const char* what;
    std::int64_t time;
    int lastHack;
    std::string lastHackName;
    ReselectResult result;
    int lastHackAfter;
};

constexpr std::int64_t kOrdinaryDay = 1781524800;  // 15 June 2026, noon UTC
// Noon UTC falls on the same calendar day in zones from UTC-12 to just short of UTC+12, which
// matters because the menu goes by the local date.
constexpr std::int64_t kAprilFirst = 1775044800;   // 1 April 2026, noon UTC

TEST(HackReselection, SelectsTheSavedHackOnlyWhenItsEntryStillHoldsIt) {
    // On 1 April the four added rows move ItemPlus from 103 to 107 and leave another hack at 103,
    // so the saved name no longer fits and the saved index becomes -1. Entry 5 lies before the
    // added group and is found on both days. A saved index that leads to no leaf gives
    // kNotSelected and is kept as it was, as with 997.
    const ReselectCase cases[] = {
        {"none saved", kOrdinaryDay, -1, "", ReselectResult::kNotSelected, -1},
        {"out of range", kOrdinaryDay, hack::kMaxHack, "MonsterPlusHard", ReselectResult::kNotSelected,
         hack::kMaxHack},
        {"an opener", kOrdinaryDay, 0, "Monster", ReselectResult::kNotSelected, 0},
        {"an empty entry", kOrdinaryDay, 997, "", ReselectResult::kNotSelected, 997},
        {"before the April shift", kOrdinaryDay, 5, "MonsterPlusHard", ReselectResult::kSelected, 5},
        {"before the April shift on 1 April", kAprilFirst, 5, "MonsterPlusHard", ReselectResult::kSelected, 5},
        {"ItemPlus on its own day", kOrdinaryDay, 103, "ItemPlus", ReselectResult::kSelected, 103},
        {"ItemPlus's index on 1 April", kAprilFirst, 103, "ItemPlus", ReselectResult::kNameChanged, -1},
        {"a ChangeOrder leaf by its index and name", kOrdinaryDay, 245, "ChangeOrder M-M-M-M",
         ReselectResult::kSelected, 245},
        {"the last ChangeOrder leaf", kOrdinaryDay, 662, "ChangeOrder H-H-H-H", ReselectResult::kSelected, 662},
        {"a ChangeOrder index under its neighbour's name", kOrdinaryDay, 246, "ChangeOrder M-M-M-M",
         ReselectResult::kNameChanged, -1},
        {"ChangeOrder's first leaf on 1 April", kAprilFirst, 249, "ChangeOrder M-M-M-M", ReselectResult::kSelected,
         249},
    };
    for (const ReselectCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new list for each case starts without a hack, so a selection made by an earlier case
        // cannot satisfy the checks.
        HackList list(c.time);
        list.settings.lastHack = c.lastHack;
        list.settings.lastHackName = c.lastHackName;

        EXPECT_EQ(ReselectLastHack(list), c.result);

        EXPECT_EQ(list.settings.lastHack, c.lastHackAfter);
        const bool selected = c.result == ReselectResult::kSelected;
        EXPECT_EQ(list.selectionPending, selected ? 1 : 0);
        // Asserted rather than expected, because the hack is dereferenced just below.
        ASSERT_EQ(list.Context().hack != nullptr, selected);
        if (selected) {
            EXPECT_EQ(list.Context().hack->GetHackName(), c.lastHackName);
        }
    }
}

}  // namespace
