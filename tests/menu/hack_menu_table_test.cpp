// The whole hack menu, entry by entry, on an ordinary day and on 1 April;
// every factory of the menu makes its hack without touching anything else.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "settings/ini_file.h"
#include "hack/hack_context.h"
#include "hack/hack_menu_table.h"
#include "hack/veyra_hack.h"
#include "menu/hack_list.h"
#include "menu/hack_menu_listing.h"
#include "menu/menu_classes.h"
#include "support/attached_game.h"
#include "support/counted_prompts.h"
#include "support/local_date.h"
#include "support/temp_dir.h"

using namespace hack;
using menu_classes::ClassOf;
using sim::LocalNoon;

namespace {

// Both times are local noon because the menu goes by the local calendar day, not by the UTC one.
const std::int64_t kOrdinaryDay = LocalNoon(2026, 12, 16);
const std::int64_t kAprilFirst = LocalNoon(2027, 4, 1);

// Derives the 1 April listing from the ordinary one. The group goes in before row 76, which closes
// Monster on an ordinary day, so it becomes the last thing inside Monster and moves that closer
// and all later rows down by four: Item goes from 77 to 81.
std::vector<menu_listing::Row> Expected(MenuDay day) {
    std::vector<menu_listing::Row> rows(std::begin(menu_listing::kOrdinaryDay), std::end(menu_listing::kOrdinaryDay));
    if (day == MenuDay::kAprilFirst) {
        constexpr int kAt = 76;
        rows.insert(rows.begin() + kAt, std::begin(menu_listing::kAprilFirstGroup),
                    std::end(menu_listing::kAprilFirstGroup));
    }
    return rows;
}

// Compares by position; row.index only goes into the trace text. A failed ASSERT leaves this
// function but not the calling test, which still runs its own checks.
void ExpectTable(menu::HackList& list, MenuDay day) {
    const std::vector<menu_listing::Row> expected = Expected(day);
    // Stops on a mismatch, since the loop below takes its length from the expected rows and could
    // run past the end of the list's menu.
    ASSERT_EQ(list.Count(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const menu_listing::Row& row = expected[i];
        const VeyraHackType& entry = list.Entry(static_cast<int>(i));
        SCOPED_TRACE(testing::Message() << "entry " << i << " (listed as " << row.index << ") " << row.caption);
        switch (row.kind) {
            case menu_listing::Opener:
                EXPECT_TRUE(entry.IsOpener());
                EXPECT_EQ(entry.name, row.caption);
                break;
            case menu_listing::Closer:
                EXPECT_TRUE(entry.IsCloser());
                break;
            case menu_listing::Leaf: {
                ASSERT_TRUE(entry.IsLeaf());
                // A leaf stores no caption; the caption is asked from a hack that its factory
                // makes.
                EXPECT_TRUE(entry.name.empty());
                std::unique_ptr<VeyraHack> hack = entry.factory();
                EXPECT_EQ(ClassOf(*hack), row.hackClass);
                EXPECT_EQ(hack->GetHackName(), row.caption);
                break;
            }
        }
    }
    // Unused entries up to the capacity read as closers without a name, so IsCloser alone does not
    // tell a real closer from an unused entry.
    for (int i = list.Count(); i < kMaxHack; ++i) {
        EXPECT_TRUE(list.Entry(i).IsCloser()) << i;
        EXPECT_TRUE(list.Entry(i).name.empty()) << i;
    }
}

struct Census {
    int openers = 0;
    int leaves = 0;
    int closers = 0;
    std::set<std::string> classes;
};

// Stops at list.Count(), because the unused entries behind it would be counted as closers too. The
// set keeps one name per class, which is how the 659 leaves of an ordinary day come down to 404
// classes.
Census Count(const menu::HackList& list) {
    Census census;
    for (int i = 0; i < list.Count(); ++i) {
        const VeyraHackType& entry = list.Entry(i);
        if (entry.IsOpener()) ++census.openers;
        if (entry.IsCloser()) ++census.closers;
        if (entry.IsLeaf()) {
            ++census.leaves;
            // The temporary hack lives until the end of this statement, long enough for ClassOf to
            // inspect it.
            census.classes.insert(ClassOf(*entry.factory()));
        }
    }
    return census;
}

}  // namespace

TEST(HackMenuTable, OrdinaryDayIsTheListingEntryForEntry) {
    menu::HackList list(kOrdinaryDay);
    ExpectTable(list, MenuDay::kOrdinary);
    EXPECT_EQ(list.Entry(76).IsCloser(), true);  // "Monster" closes
    EXPECT_EQ(list.Entry(77).name, "Item");
    EXPECT_EQ(list.Entry(241).name, "ChangeOrder");
    EXPECT_EQ(list.Entry(245).factory()->GetHackName(), "ChangeOrder M-M-M-M");
    EXPECT_EQ(list.Entry(662).factory()->GetHackName(), "ChangeOrder H-H-H-H");
    EXPECT_TRUE(list.Entry(666).IsCloser());
    EXPECT_EQ(list.Entry(970).name, "Support");

    // Openers and closers balance, and 169 + 169 + 659 makes 997 entries, so 996 is the last used
    // index of an ordinary day.
    const Census census = Count(list);
    EXPECT_EQ(census.openers, 169);
    EXPECT_EQ(census.closers, 169);
    EXPECT_EQ(census.leaves, 659);
    EXPECT_EQ(census.classes.size(), 404u);
}

TEST(HackMenuTable, AprilFirstAddsItsGroupAtTheEndOfMonster) {
    menu::HackList list(kAprilFirst);
    ExpectTable(list, MenuDay::kAprilFirst);
    EXPECT_EQ(list.Entry(76).name, "OoikariNightmareMPX");
    EXPECT_EQ(list.Entry(81).name, "Item");
    EXPECT_EQ(list.Entry(249).factory()->GetHackName(), "ChangeOrder M-M-M-M");
    EXPECT_EQ(list.Entry(5).factory()->GetHackName(), "MonsterPlusHard");
    EXPECT_EQ(list.Entry(103).factory()->GetHackName(), "FamineHard");

    // The group's four rows are an opener, two leaves and a closer, and both leaves bring a new
    // class: 659 + 2 = 661 and 404 + 2 = 406.
    const Census census = Count(list);
    EXPECT_EQ(census.leaves, 661);
    EXPECT_EQ(census.classes.size(), 406u);
}

TEST(HackMenuTable, AprilFirstIsTheLocalDate) {
    EXPECT_TRUE(menu::IsAprilFirst(kAprilFirst));
    // Noon less 11 hours is 01:00 on a day without a clock change. In a zone more than an hour
    // ahead of UTC it is then still 31 March in UTC, so a check of the UTC date would fail there.
    EXPECT_TRUE(menu::IsAprilFirst(LocalNoon(2030, 4, 1) - 11 * 3600));  // just after midnight
    EXPECT_FALSE(menu::IsAprilFirst(LocalNoon(2027, 3, 31)));
    EXPECT_FALSE(menu::IsAprilFirst(LocalNoon(2027, 4, 2)));
    EXPECT_FALSE(menu::IsAprilFirst(LocalNoon(2027, 1, 4)));  // day and month the other way round
}

TEST(HackMenuTable, WritesStopAtTheCapacityWhileTheIndexRunsOn) {
    auto entries = std::make_unique<std::array<VeyraHackType, kMaxHack>>();
    HackTable table(*entries);
    struct Probe : VeyraHackNormalHackBase {};
    constexpr HackMenuRow kRows[] = {MenuOpen("Last"), MenuLeaf<Probe>(), MenuClose(), MenuOpen("Past")};

    // Four rows start at the last entry, so only the opener "Last" fits. The other three are
    // dropped, yet the index still grows by four, from kMaxHack - 1 to kMaxHack + 3.
    int index = kMaxHack - 1;
    WriteHackMenuRows(table, index, kRows);
    EXPECT_EQ(index, kMaxHack + 3);
    EXPECT_EQ(table[kMaxHack - 1].name, "Last");
    EXPECT_FALSE(table[kMaxHack - 1].factory);

    // Passes only the leaf row, one entry earlier, to show that a write just below the capacity is
    // still stored and moves the index by one.
    index = kMaxHack - 2;
    WriteHackMenuRows(table, index, std::span(kRows).subspan(1, 1));
    EXPECT_TRUE(table[kMaxHack - 2].IsLeaf());
    EXPECT_EQ(index, kMaxHack - 1);
}

class HackMenuFactories : public sim::AttachedGameTest {
protected:
    // Settings are redirected to a temporary directory, so a file saved by a factory would show up
    // there.
    void SetUp() override { settings::IniFile::SetDirectoryForTesting(settingsDir_.Path()); }
    // Undoes the redirection while the directory still exists: TearDown runs before the fixture's
    // members are destroyed.
    void TearDown() override { settings::IniFile::SetDirectoryForTesting({}); }

    support::TempDir settingsDir_{"veyra_menu_factories_"};
};

// A current hack the factories must leave alone.
class StandingHack : public VeyraHack {};

TEST_F(HackMenuFactories, EveryLeafMakesIndependentHacksAndTouchesNothingElse) {
    // The 1 April menu is used because it holds the ordinary leaves and the two of the added
    // group.
    menu::HackList list(kAprilFirst);
    HackContext& context = list.Context();
    auto standing = std::make_unique<StandingHack>();
    // Kept as a raw pointer because the context takes ownership just below; at the end it shows
    // that the current hack was not replaced.
    VeyraHack* const current = standing.get();
    context.hack = std::move(standing);
    context.infoText = "info";
    context.seal72Value = 3;
    sim::CountedPrompts prompts;

    for (int i = 0; i < list.Count(); ++i) {
        const VeyraHackType& entry = list.Entry(i);
        if (!entry.IsLeaf()) continue;
        SCOPED_TRACE(i);
        // Two hacks of one factory exist side by side, then the first is destroyed and the second
        // must still give the same name. State that they shared could show up here.
        std::unique_ptr<VeyraHack> first = entry.factory();
        std::unique_ptr<VeyraHack> second = entry.factory();
        ASSERT_NE(first.get(), second.get());
        EXPECT_EQ(typeid(*first), typeid(*second));
        const std::string name = first->GetHackName();
        // A factory leaves menuIndex at 0; a hack gets its real index when it is selected.
        EXPECT_EQ(first->menuIndex, 0);
        first.reset();
        EXPECT_EQ(second->GetHackName(), name);
    }

    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(std::filesystem::is_empty(settingsDir_.Path()));
    EXPECT_EQ(prompts.questions, 0);
    EXPECT_EQ(prompts.messages, 0);
    EXPECT_EQ(prompts.clockCalls, 0);
    EXPECT_EQ(context.hack.get(), current);
    EXPECT_EQ(context.infoText, "info");
    EXPECT_EQ(context.seal72Value, 3);
    EXPECT_TRUE(list.Entry(2).name.empty());  // names are the popup's to cache
}
