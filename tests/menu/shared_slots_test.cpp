// The monster-status and synthesis slots that hack classes share: every
// class of the menu fills its store and its rules as the rows below say; a
// class in no row leaves both empty.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "hack/monster_status_control.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/monster/monsterplus/monster_plus_floor_start.h"
#include "hacks/common/share_weapon_shield2020.h"
#include "menu/menu_classes.h"
#include "support/attached_game.h"

using namespace hack;
using namespace hacks;

namespace {

using Classes = std::vector<std::string_view>;

struct StatusRow {
    void (*routine)(MonsterStatusControl&);
    Classes classes;
};
const StatusRow kMonsterStatusRows[] = {
    {ChangeDropItemsOfKihachi,
     {"VeyraHackMimicryOfKihachi", "VeyraHackMimicryOfHeizi", "VeyraHackMimicryOfKihachiEasy",
      "VeyraHackMimicryOfHeiziEasy", "VeyraHackMimicryOfKihachiHard", "VeyraHackMimicryOfHeiziHard"}},
    {ChangeDropItemsOfMinamo,
     {"VeyraHackMimicryOfMinamo", "VeyraHackMimicryOfZinpachi", "VeyraHackMimicryOfMinamoEasy",
      "VeyraHackMimicryOfZinpachiEasy", "VeyraHackMimicryOfMinamoHard", "VeyraHackMimicryOfZinpachiHard"}},
    {ChangeSleepWakeByFloorOfShinsouMPI,
     {"VeyraHackShinsouMPI", "VeyraHackShinsouMPIEasy", "VeyraHackShinsouMPIHard", "VeyraHackSMPIH106F"}},
    {monsterplus::ChangeInfernoMonstersAndDrops, {"VeyraHackMonsterPlusInferno2"}},
    {SetInfernoDropsAndSleep, {"VeyraHackMonsterPlusInferno", "VeyraHackVeyraLoid"}},
    {monsterplus::SetVeryHardDrops, {"VeyraHackMonsterPlusVeryHard"}},
    {monsterplus::SetVeryHard2Drops, {"VeyraHackMonsterPlusVeryHard2"}},
    {SetNoDropRate3Types181To183And286To288,
     {"VeyraHackChangeSword", "VeyraHackGoldSet", "VeyraHackShareItem3Grass", "VeyraHackShareItem4Staff",
      "VeyraHackShareItemShortShield", "VeyraHackSpecialSynthesisPlus", "VeyraHackSpecialSynthesisPlus3"}},
    {ClearDropTypes181To183And286To288,
     {"VeyraHackFire", "VeyraHackGrassPot", "VeyraHackHakushi", "VeyraHackIiItemDenai",
      "VeyraHackIttidannketuNoEquipment", "VeyraHackWheelDrop"}},
    {ClearDropTypes181To183And259To264And286To288,
     {"VeyraHackGrassOnly", "VeyraHackOugiSaishokuShugi", "VeyraHackYokukiki"}},
    {CopyType200RoutinesTo298To300, {"VeyraHackHardHealing", "VeyraHackJaguar"}},
    {ClearDropTypes286To288, {"VeyraHackTanren", "VeyraHackWashlet"}},
};
// Classes with status tables of their own, tested with their tables.
const Classes kOwnStatusTables = {"VeyraHackMonsterPlusExtreme", "VeyraHackMonsterPlusExtreme2",
                                  "VeyraHackMonsterPlusExtremeInsane"};
const Classes kMonsterPlus2020Rules = {"VeyraHackMonsterPlus2020", "VeyraHackShareWeaponShield2020Shield",
                                       "VeyraHackShareWeaponShield2020Weapon"};
// Classes with synthesis rules of their own.
const Classes kOwnSynthesisRules = {"VeyraHackMonsterPlusExtremeInsane"};

// Statuses come from the synthetic master block of the fixture's resource.
class SharedSlots : public sim::AttachedGameTest {};

void ExpectSameStatuses(const MonsterStatusControl& got, const MonsterStatusControl& want) {
    ASSERT_EQ(got.Statuses().size(), want.Statuses().size());
    auto other = want.Statuses().begin();
    for (const auto& [key, status] : got.Statuses()) {
        EXPECT_EQ(key, other->first);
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
    for (const StatusRow& row : kMonsterStatusRows)
        for (std::string_view name : row.classes) expected[std::string(name)] = row.routine;
    for (const auto& [name, routine] : expected) EXPECT_TRUE(classes.contains(name)) << name;

    // Floors on both sides of the by-floor bounds.
    for (const std::uint16_t floor : {20, 60, 99}) {
        game::TheGameSnapshot().floorIndex = floor;
        for (auto& [name, hack] : classes) {
            if (std::find(kOwnStatusTables.begin(), kOwnStatusTables.end(), name) != kOwnStatusTables.end()) continue;
            SCOPED_TRACE(testing::Message() << name << " on floor " << floor);
            hack->monsterStatus.Clear();
            hack->Cds1MonsterStatus();
            MonsterStatusControl want;
            if (const auto found = expected.find(name); found != expected.end()) found->second(want);
            ExpectSameStatuses(hack->monsterStatus, want);
        }
    }
}

TEST_F(SharedSlots, TheMonsterPlus2020GroupAppendsItsSixtySynthesisRules) {
    game::TokushuGouseiEntries want;
    MonsterPlus2020SynthesisRules(want);
    ASSERT_EQ(want.size(), 60u);

    for (auto& [name, hack] : menu_classes::EveryMenuClass()) {
        SCOPED_TRACE(name);
        hack->InitTokushuGouseiTable();
        const bool listed = std::find(kMonsterPlus2020Rules.begin(), kMonsterPlus2020Rules.end(), name) !=
                            kMonsterPlus2020Rules.end();
        if (std::find(kOwnSynthesisRules.begin(), kOwnSynthesisRules.end(), name) != kOwnSynthesisRules.end()) {
            continue;
        }
        if (!listed) {
            EXPECT_TRUE(hack->TokushuGouseiEntries().empty());
            continue;
        }
        const auto& got = hack->TokushuGouseiEntries();
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].flags, want[i].flags);
            ASSERT_EQ(got[i].ConditionCount(), 2u);
            EXPECT_EQ(got[i].conditions[0].args, want[i].conditions[0].args);
            EXPECT_EQ(got[i].conditions[1].args, want[i].conditions[1].args);
            EXPECT_TRUE(got[i].action);
        }
    }
}

}  // namespace
