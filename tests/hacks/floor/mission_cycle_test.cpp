// The Mission hack's cycle: floor starts, the kept counters, the floor
// marker, the restart in the middle of an adventure, the streak rule, the
// item rules, the fake stairs and the registrations.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "game/util/random.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_traps.h"
#include "mission_fixture.h"
#include "support/custom_item_checks.h"

namespace sim {
namespace {

namespace mission = hacks::mission;

// Drives the Mission hack through scripted floor starts and turns, and checks the counters, kept
// bytes, info text and item, trap and hero records it leaves. A test starts play, sets fields of
// the hack or places records, then calls EnterFloor to have missions judged and drawn, or NewTurn
// to have the rules of a turn applied. Random numbers are handed in as lists, so a case's outcome
// follows from its numbers. Several checks also read the logged writes, because a record that
// needs no change must not be written at all.
class MissionCycleTest : public MissionTest {
protected:
    static constexpr std::uint32_t kHero = game::ObjTable::kHeroRecord;
    static constexpr std::uint16_t kMaxHp = game::CharaRecord::kMaxHp.Offset();

    // A started floor after a judgement of `result`: the streak rule done,
    // no mission running.
    Mission& StartedFloor(std::int32_t result) {
        Mission& hack = Play(10);
        hack.floorResult = result;
        // With this flag set the streak rule counts as done for the floor, so the turn under test
        // leaves the maximum HP alone.
        hack.streakHpApplied = 1;
        hack.successStreak = 1;
        return hack;
    }
    // An active trap of `kind`, not stamped.
    void PlaceTrap(std::uint32_t index, std::uint16_t kind) {
        // The trap test reuses the same indices in each case, so whatever the case before left in
        // the record has to go first.
        ClearRecord(index);
        // The second coordinate follows the index, 310 giving (3, 10) and 311 giving (3, 11), so
        // traps never share a tile. Indices below 300 would wrap around in the 16-bit cast.
        game.Trap(index, kind).At(3, static_cast<std::uint16_t>(index - 300));
    }
    std::uint16_t TrapKind(std::uint32_t index) {
        return Mem().U16(game.Record(index) + game::TrapRecord::kKind.Offset());
    }
};

TEST_F(MissionCycleTest, FloorStartMarksTheFloorAndKeepsTheCounters) {
    Mission& hack = Play(10);
    Draw(45);
    hack.successCount = 7;
    hack.successStreak = 2;
    EnterFloor(11);
    EXPECT_EQ(FloorEvent(), 0xFF);
    EXPECT_EQ(hack.control.lastMissionIndex, 45);
    // The mission still open when floor 11 starts counts as failed: the success streak of 2 falls
    // to 0 and the failure streak becomes 1, while the success count stays 7.
    EXPECT_EQ(hack.failureStreak, 1);
    EXPECT_EQ(KeptCounters(), (std::vector<std::uint8_t>{7, 0, 1}));
}

TEST_F(MissionCycleTest, TheFirstFloorsAndFloor33HaveTheirOwnMissions) {
    Mission& hack = Play(1, 0);
    const mission::Mission* const firstFloors[] = {&hack.mission19, &hack.mission20, &hack.mission21,
                                                   &hack.mission22, &hack.mission37};
    for (std::uint16_t floor = 1; floor <= 5; ++floor) {
        SCOPED_TRACE(floor);
        EnterFloor(floor);
        // Missions are compared by address, so the check doesn't depend on the index each one has
        // in the controller's list.
        EXPECT_EQ(&hack.control.MissionAt(hack.control.missionIndex), firstFloors[floor - 1]);
        EXPECT_EQ(FloorEvent(), 0xFF);
        EXPECT_EQ(InfoText().find("前回のMission") != std::string::npos, floor > 1);
        // From floor 2 on, the mission of the floor before has been judged, so no result and zero
        // counters can be expected on floor 1 alone.
        if (floor == 1) {
            EXPECT_EQ(hack.floorResult, mission::kNoResult);
            EXPECT_EQ(KeptCounters(), (std::vector<std::uint8_t>{0, 0, 0}));
        }
    }
    const mission::Mission* const floor33[] = {&hack.mission40, &hack.mission41, &hack.mission42, &hack.mission43};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // The shopkeeper mode, then the pick among the four.
        EnterFloor(33, {5, k});
        // The second number picks the mission: 0 gives mission40, 3 gives mission43. Floor 33 is
        // simply entered again for each pick.
        EXPECT_EQ(&hack.control.MissionAt(hack.control.missionIndex), floor33[k]);
    }
}

TEST_F(MissionCycleTest, ARestartOnFloor10RestoresTheCountersAndJudgesNothing) {
    // The bytes are in game memory before play begins, as in an adventure already under way. They
    // hold the success count, the success streak and the failure streak, in that order.
    Mem().SetBytes(game::kHigiFlags.address, std::vector<std::uint8_t>{7, 2, 0});
    Mission& hack = Play(10);
    NewTurn(11);
    EXPECT_EQ(hack.successCount, 7);
    EXPECT_EQ(hack.successStreak, 2);
    EXPECT_EQ(hack.control.missionIndex, 0);
    EnterFloor(11);
    // Index 0 stands for no mission, so floor 11 has nothing to judge. Counting it as a failure
    // would turn the kept bytes into 7, 0, 1.
    EXPECT_EQ(hack.control.lastMissionIndex, 0);
    EXPECT_EQ(hack.floorResult, mission::kNoResult);
    EXPECT_EQ(KeptCounters(), (std::vector<std::uint8_t>{7, 2, 0}));
}

TEST_F(MissionCycleTest, TheStreakRuleChangesTheMaximumHpOncePerFloor) {
    struct Case {
        const char* what;
        std::uint16_t maxHp;
        std::int32_t successStreak;
        std::int32_t failureStreak;
        std::uint16_t expected;
    };
    // A success streak from 3 up adds its length, a failure streak from 2 up subtracts it. The
    // result is held between 15 and 999: 998 + 4 = 1002 becomes 999, and 16 - 2 = 14 becomes 15.
    const Case cases[] = {
        {"a success streak of 3", 100, 3, 0, 103},
        {"a success streak of 5", 100, 5, 0, 105},
        {"a success streak of 2", 100, 2, 0, 100},
        {"a failure streak of 2", 100, 0, 2, 98},
        {"a failure streak of 1", 100, 0, 1, 100},
        {"998 with 4", 998, 4, 0, 999},
        {"16 with a failure streak of 2", 16, 0, 2, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Play starts afresh for each case, since the rule works once per floor and the case
        // before has used it.
        Mission& hack = Play(10);
        hack.successStreak = c.successStreak;
        hack.failureStreak = c.failureStreak;
        SetHeroU16(kMaxHp, c.maxHp);
        NewTurn(11);
        EXPECT_EQ(HeroU16(kMaxHp), c.expected);
        // The low byte alone differs in every case.
        const std::vector<std::pair<std::uint32_t, std::size_t>> changed{{kMaxHp, 1}};
        EXPECT_EQ(RecordWrites(kHero), c.expected != c.maxHp ? changed : decltype(changed){});
        // Putting the old value back exposes a second application even in the clamped cases, where
        // 999 or 15 would otherwise stay the same.
        SetHeroU16(kMaxHp, c.maxHp);
        NewTurn(12);
        EXPECT_EQ(HeroU16(kMaxHp), c.maxHp);
    }
}

TEST_F(MissionCycleTest, NewHappinessGrassBecomesOtogiriAndShieldsLoseTheRiceSeal) {
    using game::ItemRecord;
    StartedFloor(mission::kNoResult);
    PlaceItem(166);
    // The same kind as the new item, but already known to the hack. It must keep kind 166 and not
    // be written, so the change happens to new items alone.
    PlaceKnownItem(166, 0, 301);
    PlaceKnownItem(45, 0, 302).Set(ItemRecord::kSealCapacity, 5);
    SetSeals({93, 4, 93, 7}, 302);
    PlaceKnownItem(3, 0, 303).Set(ItemRecord::kSealCapacity, 5);
    SetSeals({93, 4}, 303);
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 158);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 301), 166);
    EXPECT_TRUE(RecordWrites(301).empty());
    // Both seals 93 go and the others close up in their old order, so 93, 4, 93, 7 becomes 4, 7.
    // Item kind 3 below keeps its 93, which ties the removal to the item's kind.
    EXPECT_EQ(HeldSeals(302), (std::vector<std::uint8_t>{4, 7}));
    EXPECT_EQ(HeldSeals(303), (std::vector<std::uint8_t>{93, 4}));
    EXPECT_TRUE(RecordWrites(303).empty());
}

TEST_F(MissionCycleTest, WhileTheSealIsKeptTheShieldIsNotWrittenForIt) {
    Mission& hack = StartedFloor(mission::kNoResult);
    // This flag alone separates the case from the shield of kind 45 in the test above, which loses
    // the same seal.
    hack.keepShieldSeal = 1;
    PlaceKnownItem(45, 0, 302).Set(game::ItemRecord::kSealCapacity, 5);
    SetSeals({93, 4}, 302);
    NewTurn(11);
    EXPECT_EQ(HeldSeals(302), (std::vector<std::uint8_t>{93, 4}));
    EXPECT_TRUE(RecordWrites(302).empty());
}

TEST_F(MissionCycleTest, AfterAFailureAtMostOneTrapBecomesTheFakeStairs) {
    struct Case {
        const char* what;
        std::int32_t result;
        std::vector<int> draws;
        std::uint16_t first;
        std::uint16_t second;
    };
    // Each trap passed over draws one number, and below 128 it becomes kind 24. In the first case
    // the second trap's 0 would also qualify, but the first trap has already taken the only place.
    const Case cases[] = {
        {"the first trap below 128", mission::kFailed, {127, 0}, 24, 5},
        {"the second after 128", mission::kFailed, {128, 3}, 5, 24},
        {"the penalty finished", mission::kPenaltyFinished, {0, 0}, 24, 5},
        {"neither at 128", mission::kFailed, {128, 200}, 5, 5},
        {"not after a success", mission::kSucceeded, {0, 0}, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartedFloor(c.result);
        PlaceTrap(310, 5);
        PlaceTrap(311, 5);
        NewTurn(11, c.draws);
        EXPECT_EQ(TrapKind(310), c.first);
        EXPECT_EQ(TrapKind(311), c.second);
        EXPECT_EQ(Hack().control.trapPlaced, c.first == 24 || c.second == 24 ? 1 : 0);
        // A new trap on the next turn: the stairs only when none was placed yet.
        const bool open = c.result != mission::kSucceeded && Hack().control.trapPlaced == 0;
        PlaceTrap(312, 5);
        NewTurn(12, {0});
        // Only the case with draws 128 and 200 is still open here. The single 0 must reach trap
        // 312, so traps 310 and 311 must not draw again on the second turn.
        EXPECT_EQ(TrapKind(312), open ? 24 : 5);
    }
}

TEST_F(MissionCycleTest, SelectionRegistersTheCustomItemsAndTheFakeStairs) {
    const Mission& hack = Play(10);
    ExpectItemRegistrations(hack, {{111, typeid(items::OriginalItemRingOnigiri)},
                                   {403, typeid(items::OriginalItemTsuboUppun)},
                                   {379, typeid(items::OriginalItemStaffKiguni)},
                                   {405, typeid(items::OriginalItemTsuboGaibara)},
                                   {406, typeid(items::OriginalItemTsuboNormal)}});
    ASSERT_EQ(hack.OriginalTraps().size(), 1u);
    const hack::OriginalTrapSet& stairs = hack.OriginalTraps()[0];
    // Dereferencing the pointer makes typeid report the object's dynamic type instead of the
    // declared pointer type.
    EXPECT_EQ(std::type_index(typeid(*stairs.trap)), std::type_index(typeid(items::OriginalTrapNiseKaidan)));
    EXPECT_EQ(stairs.trapKind, 24);
    EXPECT_EQ(stairs.firstFloor, 1);
    EXPECT_EQ(stairs.lastFloor, 9999);
    EXPECT_EQ(stairs.trap->trapDataValue, 100);

    // The static_cast checks nothing at run time, so it relies on the registration order: position
    // 3 has to be the pot with id 405.
    const auto& pot = static_cast<const items::OriginalItemTsuboGaibara&>(*hack.OriginalItems()[3].item);
    ASSERT_TRUE(pot.contentFunction);
    std::vector<int> contents;
    game::ScriptRandom({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 23});
    for (int k = 0; k < 14; ++k) contents.push_back(pot.contentFunction(nullptr));
    // The draw is taken modulo the twelve contents: 0 to 11 give each once, then 12 wraps to the
    // first, 39, and 23 to the last, 154.
    EXPECT_EQ(contents, (std::vector<int>{39, 85, 157, 168, 173, 179, 217, 357, 359, 361, 400, 154, 39, 154}));
}

}  // namespace
}  // namespace sim
