// The monster-status and synthesis slots that hack classes share: every
// class of the menu fills its store and its rules as its row says (each
// family's shared_slots.cpp); a class in no row leaves both empty.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "hack/monster_status_control.h"
#include "hacks/common/share_weapon_shield2020.h"
#include "menu/menu_classes.h"
#include "support/attached_game.h"
#include "support/shared_slots.h"

using namespace hack;
using namespace hacks;

namespace {

bool Listed(const sim::ClassNames& classes, std::string_view name) {
    return std::find(classes.begin(), classes.end(), name) != classes.end();
}

// Every class named by the rows with these synthesis rules.
sim::ClassNames ClassesWith(sim::SynthesisRules rules) {
    // Rows are matched by their rules and their names appended in row order. A name in two
    // matching rows would appear twice, which does not matter to a lookup with Listed; if no row
    // matches, the result is empty.
    sim::ClassNames classes;
    for (const sim::SynthesisSlotRow& row : sim::SharedSynthesisRows::All()) {
        if (row.rules == rules) classes.insert(classes.end(), row.classes.begin(), row.classes.end());
    }
    return classes;
}

// Statuses come from the synthetic master block of the fixture's resource.
class SharedSlots : public sim::AttachedGameTest {};

// Walks both stores in step, pairing entries by position, so the key check also shows that the
// order agrees. The size assertion comes first because it keeps the second iterator from running
// past its end. A failed assertion here leaves only this helper, and the caller goes on to its
// next class.
void ExpectSameStatuses(const MonsterStatusControl& got, const MonsterStatusControl& want) {
    ASSERT_EQ(got.Statuses().size(), want.Statuses().size());
    auto other = want.Statuses().begin();
    for (const auto& [key, status] : got.Statuses()) {
        EXPECT_EQ(key, other->first);
        // The cast compares just the Monster part of each status; the fields added on top of it
        // are compared one by one below.
        EXPECT_EQ(static_cast<const game::Monster&>(status), static_cast<const game::Monster&>(other->second));
        EXPECT_EQ(status.statusRecord, other->second.statusRecord);
        EXPECT_EQ(status.entryHeader, other->second.entryHeader);
        EXPECT_EQ(status.headerChanged, other->second.headerChanged);
        ++other;
    }
}

TEST_F(SharedSlots, EveryMenuClassFillsItsMonsterStatusesAsItsRowSays) {
    auto classes = menu_classes::EveryMenuClass();
    std::map<std::string, void (*)(MonsterStatusControl&)> expected;
    for (const sim::StatusSlotRow& row : sim::SharedStatusRows::All()) {
        for (std::string_view name : row.classes) {
            // emplace refuses a name that is already present, so a class claimed by two rows fails
            // here and keeps the routine of the first.
            EXPECT_TRUE(expected.emplace(std::string(name), row.routine).second) << name << " is in two rows";
        }
    }
    // The loop below goes through the menu's classes, so a row naming a class the menu lacks would
    // otherwise go unnoticed.
    for (const auto& [name, routine] : expected) EXPECT_TRUE(classes.contains(name)) << name;

    // Floors on both sides of the by-floor bounds.
    for (const std::uint16_t floor : {20, 60, 99}) {
        // The floor is set before either store is filled, so the class and the expected routine
        // work from the same snapshot.
        game::TheGameSnapshot().floorIndex = floor;
        for (auto& [name, hack] : classes) {
            const auto found = expected.find(name);
            // Status tables of its own, tested with those tables.
            if (found != expected.end() && found->second == nullptr) continue;
            SCOPED_TRACE(testing::Message() << name << " on floor " << floor);
            // The same class objects serve all three floors; without clearing, entries from floor
            // 20 could still be there on floor 60.
            hack->monsterStatus.Clear();
            hack->Cds1MonsterStatus();
            MonsterStatusControl want;
            // A class in no row skips this call, so its store is compared with an empty one.
            if (found != expected.end()) found->second(want);
            ExpectSameStatuses(hack->monsterStatus, want);
        }
    }
}

TEST_F(SharedSlots, TheMonsterPlus2020GroupAppendsItsSixtySynthesisRules) {
    game::TokushuGouseiEntries want;
    MonsterPlus2020SynthesisRules(want);
    // Pins the count itself, since comparing the classes with the routine alone would not notice a
    // rule missing from both.
    ASSERT_EQ(want.size(), 60u);

    const sim::ClassNames group = ClassesWith(sim::SynthesisRules::kMonsterPlus2020);
    const sim::ClassNames own = ClassesWith(sim::SynthesisRules::kOwn);
    // With an empty group the rule comparison below would never run and the test could pass
    // without checking it.
    ASSERT_FALSE(group.empty());
    for (auto& [name, hack] : menu_classes::EveryMenuClass()) {
        SCOPED_TRACE(name);
        hack->InitTokushuGouseiTable();
        const bool listed = Listed(group, name);
        // Classes with rules of their own still run their table setup above, but their entries are
        // not compared here.
        if (Listed(own, name)) continue;
        if (!listed) {
            EXPECT_TRUE(hack->TokushuGouseiEntries().empty());
            continue;
        }
        const auto& got = hack->TokushuGouseiEntries();
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].flags, want[i].flags);
            // Must stop the test on a mismatch, because the next lines index conditions 0 and 1.
            ASSERT_EQ(got[i].ConditionCount(), 2u);
            EXPECT_EQ(got[i].conditions[0].args, want[i].conditions[0].args);
            EXPECT_EQ(got[i].conditions[1].args, want[i].conditions[1].args);
            // The action is checked only for being set, not compared with the expected one.
            EXPECT_TRUE(got[i].action);
        }
    }
}

}  // namespace
