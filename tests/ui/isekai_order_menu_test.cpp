// Isekai's order menu in the hack information window on the headless UI,
// the chosen order run by the driver's next step.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "hack/hack_context.h"
#include "hacks/reproduce/isekai_fixture.h"
#include "platform/headless/headless_window_system.h"
#include "settings/ini_file.h"
#include "support/temp_dir.h"
#include "ui/ui_system.h"
#include "ui/veyra_hack_sub_window.h"

namespace {

using game::CharaRecord;
using platform::ui::MenuItem;

// Hold() places companions relative to this cell; the lowest column used is 10 - 2 = 8, so the
// unsigned coordinate never wraps.
constexpr std::uint8_t kHeroX = 10;
constexpr std::uint8_t kHeroY = 10;
constexpr std::uint16_t kTurn = 10;

// Joins the simulated game to a headless window: Hold() fills companion slots, Companions() opens
// the menu and may pick an order, and DriverTick() lets the hack act on it. The window and the
// hack meet in the global hack context, so a choice has no effect on the companion before the
// tick.
class IsekaiOrderMenu : public sim::IsekaiTest {
protected:
    IsekaiOrderMenu() {
        // The settings folder and the UI system are global and must be in place before the window
        // is created and initialised.
        settings::IniFile::SetDirectoryForTesting(settingsDir_.Path());
        ui::SetUiSystem(system_);
        Play(5, kTurn);
        SetHeroU8(CharaRecord::kX.Offset(), kHeroX);
        SetHeroU8(CharaRecord::kY.Offset(), kHeroY);
        Pass();
        window_ = std::make_unique<ui::VeyraHackSubWindow>();
        EXPECT_TRUE(window_->Init());
    }
    ~IsekaiOrderMenu() override {
        // Left to the member destructors, the window would go only after the folder override is
        // lifted; the reset makes it go while its settings folder is still in force.
        window_.reset();
        settings::IniFile::SetDirectoryForTesting({});
    }

    // A companion in `slot` standing `dx` columns from the hero.
    Isekai::Entry& Hold(std::size_t slot, std::uint16_t species, std::uint8_t heroLevel, std::int32_t order = 1,
                        int dx = 1) {
        Isekai::Entry& entry = Hack().companions[slot];
        // Each slot gets a character record of its own: slot 0 uses record 301 and slot 4 record
        // 305.
        entry.address = game.Record(301 + static_cast<std::uint32_t>(slot)).Value();
        entry.species = species;
        entry.level = 1;
        entry.order = order;
        entry.heroLevel = heroLevel;
        entry.x = static_cast<std::uint16_t>(kHeroX + dx);
        // The row is the hero's own, so dx alone decides whether the companion stands beside the
        // hero.
        entry.y = kHeroY;
        entry.dirty = 0;
        return entry;
    }
    // The window's menu on a right click, answering `choice` (0: none); its
    // item of the hack's.
    MenuItem Companions(std::uint32_t choice = 0) {
        // The answer is queued before the click, because the menu opens and takes its answer while
        // the messages are dispatched.
        system_.QueueMenuChoice(choice);
        system_.PostRButtonDown(window_->GetWindow()->Handle(), platform::ui::Point{1, 1});
        system_.DispatchPending();
        const std::vector<MenuItem>& items = system_.ShownMenus().back().menu.items;
        EXPECT_EQ(items.size(), 6u);
        // EXPECT_EQ does not stop the function, so a menu that is too short yields an empty item
        // instead of an index out of range.
        return items.size() > 3 ? items[3] : MenuItem{};
    }
    struct Shown {
        std::string text;
        std::uint32_t id;
        bool checked;
        // Lets whole lists of entries be compared with one EXPECT_EQ.
        bool operator==(const Shown&) const = default;
    };
    static std::vector<Shown> Orders(const MenuItem& slot) {
        std::vector<Shown> shown;
        for (const MenuItem& item : slot.items) shown.push_back({item.text, item.id, item.checked});
        return shown;
    }

    support::TempDir settingsDir_{"veyra_isekai_menu_"};
    platform::headless::HeadlessWindowSystem system_;
    std::unique_ptr<ui::VeyraHackSubWindow> window_;
};

// The hero levels sit on both sides of the steps: 24 offers two orders, 25 and 34 three, 35 four.
// An id is 10000 + 10 * slot + order, so order 3 of slot 2 is 10023. Slot 3 is left unfilled on
// purpose.
TEST_F(IsekaiOrderMenu, EachSlotOffersTheOrdersOfItsHeroLevelWithItsOrderChecked) {
    Hold(0, 31, 24, 1);
    Hold(1, 46, 25, 2);
    Hold(2, 65, 35, 3);
    Hold(4, 31, 34, 0);
    const MenuItem companions = Companions();
    EXPECT_EQ(companions.kind, MenuItem::Kind::kSubmenu);
    EXPECT_EQ(companions.text, "仲間");
    ASSERT_EQ(companions.items.size(), 5u);
    std::vector<std::string> labels;
    for (const MenuItem& slot : companions.items) labels.push_back(slot.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"1:F31-1", "2:F46-1", "3:F65-1", "4:", "5:F31-1"}));

    EXPECT_EQ(Orders(companions.items[0]),
              (std::vector<Shown>{{"バッチリがんばれ", 10000, false}, {"いっしょにいてね ", 10001, true}}));
    EXPECT_EQ(Orders(companions.items[1]), (std::vector<Shown>{{"バッチリがんばれ", 10010, false},
                                                               {"いっしょにいてね ", 10011, false},
                                                               {"ここでまってて", 10012, true}}));
    EXPECT_EQ(Orders(companions.items[2]),
              (std::vector<Shown>{{"バッチリがんばれ", 10020, false},
                                  {"いっしょにいてね ", 10021, false},
                                  {"ここでまってて", 10022, false},
                                  {"とくぎつかうな", 10023, true}}));
    // The empty slot's defaults: order 1 of the first two.
    EXPECT_EQ(Orders(companions.items[3]),
              (std::vector<Shown>{{"バッチリがんばれ", 10030, false}, {"いっしょにいてね ", 10031, true}}));
    EXPECT_EQ(Orders(companions.items[4]), (std::vector<Shown>{{"バッチリがんばれ", 10040, true},
                                                               {"いっしょにいてね ", 10041, false},
                                                               {"ここでまってて", 10042, false}}));
}

TEST_F(IsekaiOrderMenu, AChosenOrderIsTakenAtTheDriversNextStepAndShownInTheWindowText) {
    Isekai::Entry& entry = Hold(1, 46, 25, 1);
    // 10012 is slot 1, order 2, which hero level 25 already offers; the companion stands one
    // column away, so the change is allowed.
    Companions(10012);
    EXPECT_EQ(entry.order, 1);  // the window only hands it on
    EXPECT_EQ(hack::TheHackContext().menuCommand.command, hack::HackMenuStep::kExecute);

    // The menu step comes before the pass, which lists the new order at once.
    DriverTick();
    EXPECT_EQ(entry.order, 2);
    EXPECT_EQ(entry.refresh, 1);
    EXPECT_EQ(entry.dirty, 0);
    // Back at idle, the command is used up and a later tick does not run it again.
    EXPECT_EQ(hack::TheHackContext().menuCommand.command, hack::HackMenuStep::kIdle);
    EXPECT_TRUE(system_.MessageBoxes().empty());
    // The text has one line for each of the five slots, dashes for an empty one, so the companion
    // in slot 1 is on the second line.
    const std::string freeLine(35, '-');
    EXPECT_EQ(hack::TheHackContext().infoText,
              freeLine + "\nF46-1            : ここでまってて\n" + freeLine + "\n" + freeLine + "\n" + freeLine + "\n");
    EXPECT_EQ(Orders(Companions().items.at(1)).at(2), (Shown{"ここでまってて", 10012, true}));
}

// Distance is tested before the seal: the case that is both away and sealed gets the message about
// distance. Column offsets of both signs are used, so neither side counts as beside at two cells.
TEST_F(IsekaiOrderMenu, TheOrderStaysAndAMessageSaysWhyWhileTheCompanionIsAwayOrTheHeroSealed) {
    struct Case {
        const char* what;
        int dx;
        std::uint16_t sealed;
        std::string message;
    };
    const Case cases[] = {
        {"two cells away", 2, 0, "ケルナが隣にいないと命令の変更は出来ません。"},
        {"away and sealed", -2, 3, "ケルナが隣にいないと命令の変更は出来ません。"},
        {"beside, sealed", -1, 3, "ケルナが封印状態なので命令の変更は出来ません。"},
    };
    std::size_t shown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetHeroU16(CharaRecord::kSealedCounter.Offset(), c.sealed);
        // Order 1 is put back for each case while 10000 asks for order 0, so an order wrongly
        // taken would show.
        Isekai::Entry& entry = Hold(0, 31, 1, 1, c.dx);
        Companions(10000);
        DriverTick();
        EXPECT_EQ(entry.order, 1);
        EXPECT_EQ(entry.dirty + entry.refresh, 0);
        // Message boxes pile up over the loop; the count grows by exactly one for each refused
        // order.
        ASSERT_EQ(system_.MessageBoxes().size(), ++shown);
        EXPECT_EQ(system_.MessageBoxes().back().text, c.message);
        EXPECT_EQ(system_.MessageBoxes().back().caption, "命令変更");
        EXPECT_EQ(system_.MessageBoxes().back().kind, platform::ui::MessageBoxKind::kInformation);
    }
}

// The ids go straight to OnCommand(), since the menu never offers them. 9999 lies below the first
// id, 10004 and 10009 are past the four orders of slot 0, and 10050 would be a sixth slot. The
// first and last slots are filled, so a wrongly mapped id has a companion to change.
TEST_F(IsekaiOrderMenu, AnIdOutsideTheMenuDoesNothing) {
    Isekai::Entry& first = Hold(0, 31, 40, 1);
    Isekai::Entry& last = Hold(4, 31, 40, 1);
    for (const std::uint32_t id : {9999u, 10004u, 10009u, 10050u, 10100u}) {
        SCOPED_TRACE(id);
        window_->OnCommand(id);
        DriverTick();
        EXPECT_EQ(first.order + last.order, 2);
        EXPECT_EQ(first.refresh + last.refresh, 0);
    }
    EXPECT_TRUE(system_.MessageBoxes().empty());
}

}  // namespace
