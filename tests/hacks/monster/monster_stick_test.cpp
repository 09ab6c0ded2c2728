// MonsterStick selected as the menu selects it and run through the driver
// against the simulated game: the floor's staff draws and the scripts' staff
// kinds, the carriers' names, the conversions, the waiting rule, the hero's
// and items' rules and the monster table.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "hacks/monster/monster_stick.h"
#include "support/custom_dungeon.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Stick = hacks::VeyraHackMonsterStick;

class MonsterStick : public sim::MonsterHackTest {
protected:
    // Type 15's synthetic block ends before floor 15; type 23 has floors 1-99.
    static constexpr std::uint8_t kDeepType = 23;

    void SetUp() override { stick = &Select<Stick>(); }

    // A monster the pass has never recorded.
    sim::CharaBuilder NewMonster(std::uint16_t family, std::uint16_t level) {
        return PlaceMonster(family, level)
            .Set(CharaRecord::kSpeciesAtCreation, 0)
            .Set(CharaRecord::kLevelAtCreation, 0);
    }
    // The record as the game holds it (valid up to the next read).
    game::ConstObjView Held(std::uint32_t record = kRecord) {
        held_ = ReadRecord(record);
        return game::ConstObjView(held_);
    }
    template <typename Field>
    auto At(Field field, std::uint32_t record = kRecord) {
        return Held(record)[field];
    }
    std::string Name() {
        const auto field = Held()[CharaRecord::kName];
        return std::string(field.begin(), std::find(field.begin(), field.end(), std::uint8_t{0}));
    }
    // The six script sites, big-endian, as the game holds them.
    std::array<int, 6> ScriptStaffs() {
        constexpr std::uint32_t kSites[] = {0x27525, 0x27540, 0x27551, 0x27A9E, 0x27AB9, 0x27ACA};
        std::array<int, 6> kinds{};
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const std::vector<std::uint8_t> word = Mem().Bytes(Block() + kSites[k], 2);
            kinds[k] = word[0] << 8 | word[1];
        }
        return kinds;
    }

    Stick* stick = nullptr;

private:
    game::ObjRecordBuffer held_{};
};

TEST_F(MonsterStick, InitRegistersTheFourStaffsInOrder) {
    std::vector<std::uint16_t> kinds;
    for (const auto& entry : stick->OriginalItems()) kinds.push_back(entry.itemKind);
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{381, 385, 378, 375}));
}

// The six staffs are drawn on a fresh floor alone, A three times then B
// three times; the floor is then decided (0xFF), and the scripts take the
// staffs from the next new turn on. Before any fresh floor the indexes are 0.
TEST_F(MonsterStick, FreshFloorDrawsTheStaffsThatTheScriptsTake) {
    NewTurn(11);
    EXPECT_EQ(ScriptStaffs(), (std::array<int, 6>{355, 355, 355, 352, 352, 352}));

    FreshFloor(20, 1, kDeepType);
    // % 20 then % 19: 1, 5, 19 and 7, 18, 0.
    DriverTick({21, 5, 39, 26, 18, 19});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(stick->staffIndex, (std::array<std::uint16_t, 6>{1, 5, 19, 7, 18, 0}));
    EXPECT_EQ(FloorEvent(), 0xFF);

    NewTurn(2);
    EXPECT_EQ(ScriptStaffs(), (std::array<int, 6>{356, 361, 381, 361, 381, 352}));

    // A decided floor draws nothing.
    DriverTick({3, 3, 3, 3, 3, 3});
    EXPECT_EQ(stick->staffIndex, (std::array<std::uint16_t, 6>{1, 5, 19, 7, 18, 0}));
    NewTurn(3);
    EXPECT_EQ(ScriptStaffs(), (std::array<int, 6>{356, 361, 381, 361, 381, 352}));
}

TEST_F(MonsterStick, StaffLookupsStayWithinTheTables) {
    stick->staffIndex = {19, 0, 0, 18, 0, 0};
    EXPECT_EQ(stick->PickStaffKindA(0), 381);
    EXPECT_EQ(stick->PickStaffKindB(3), 381);
    // Entry 19 is past table B; rows outside 0-5 have no index.
    EXPECT_EQ(stick->PickStaffKindB(0), 0);
    EXPECT_EQ(stick->PickStaffKindA(6), 0);
    EXPECT_EQ(Stick::StaffNameB(19), "");
    EXPECT_EQ(Stick::StaffNameA(-2), "");
}

// The naming pass: members of the families marked as converted get their
// level's staff name, status, colour and flag; other names only the mark.
TEST_F(MonsterStick, CarriersNamedAfterTheirStaffs) {
    struct Case {
        std::uint16_t family;
        std::uint16_t level;
        std::uint8_t marker;
        const char* name;
        std::uint16_t maxHp;
        std::uint16_t exp;
        std::uint16_t routine478;
        std::uint8_t colour;
    };
    const Case cases[] = {
        {109, 1, 1, "高とびパ王+", 2, 47, 0, 158},
        {109, 3, 1, "やりすごしパ王+", 2, 47, 0, 115},
        {110, 2, 1, "ふきとばしカンガルー+", 2, 80, 2830, 152},
        {110, 3, 1, "オオイカリカンガルー+", 2, 80, 2830, 115},
        {110, 2, 0, "ケルナ+", 20, 9, 0, 0},
        {109, 4, 1, "ケルナ+", 20, 9, 0, 0},
    };
    // The longest name fills 21 bytes of the field.
    static_assert(sizeof("ふきとばしカンガルー+") == 22);
    stick->staffIndex = {19, 0, 16, 0, 0, 16};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.level));
        PlaceMonster(c.family, c.level).Set(CharaRecord::kTierByte498, c.marker);
        DriverTick();
        EXPECT_EQ(Name(), c.name);
        const game::ConstObjView m = Held();
        EXPECT_EQ(m[CharaRecord::kMaxHp], c.maxHp);
        EXPECT_EQ(m[CharaRecord::kExperienceGiven], c.exp);
        EXPECT_EQ(m[CharaRecord::kRoutineWord478], c.routine478);
        EXPECT_EQ(m[CharaRecord::kByte497], c.colour);
        EXPECT_EQ(m[CharaRecord::kMove2] & 0x10, c.colour == 0 ? 0 : 0x10);
        if (c.colour != 0) {
            EXPECT_EQ(m[CharaRecord::kDefence], 999);
            EXPECT_EQ(m[CharaRecord::kSpeeds[0]], 2);
        }
    }
    // A marked name is left alone.
    PlaceMonster(110, 2, 20, 20, "ケルナ+").Set(CharaRecord::kTierByte498, 1);
    DriverTick();
    EXPECT_EQ(Name(), "ケルナ+");
    EXPECT_EQ(At(CharaRecord::kMaxHp), 20);
}

// A new member of family 110 gets a drawn level and the marker on its first
// pass, and its staff name from table B on the next.
TEST_F(MonsterStick, NewCarrierNamedOnTheNextPass) {
    stick->staffIndex = {0, 0, 0, 0, 0, 0};
    NewMonster(110, 1);
    DriverTick({4});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(At(CharaRecord::kSpecies), 110);
    EXPECT_EQ(At(CharaRecord::kLevel), 2);
    EXPECT_EQ(At(CharaRecord::kTierByte498), 1);
    EXPECT_EQ(At(CharaRecord::kSpeciesAtCreation), 110);

    DriverTick();
    const auto field = Held()[CharaRecord::kName];
    std::vector<std::uint8_t> expected(30, 0);
    const std::string name = "ふきとばしカンガルー+";
    std::copy(name.begin(), name.end(), expected.begin());
    EXPECT_EQ(std::vector<std::uint8_t>(field.begin(), field.end()), expected);
    EXPECT_EQ(At(CharaRecord::kRoutineWord478), 2830);
}

// Plain monsters from floor 15: 2 in 100 become a carrier, of family 109
// only below floor 50 (a second draw), else 1 in 300 a vine.
TEST_F(MonsterStick, PlainMonstersBecomeCarriersDeepDown) {
    struct Case {
        std::uint16_t floor;
        std::vector<int> draws;
        std::size_t left;
        std::uint16_t family;
        std::uint16_t level;
    };
    const Case cases[] = {
        {15, {1, 5, 2}, 0, 109, 3},
        {49, {0, 4, 4}, 0, 109, 2},
        {50, {1, 5, 7}, 1, 110, 3},
        {99, {0, 3, 7}, 1, 110, 1},
        {14, {0, 5}, 2, 80, 1},
        {20, {2, 1}, 0, 80, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        OnFloorWithEvent(c.floor, 0xFF, 5, kDeepType);
        NewMonster(80, 1);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, c.left);
        EXPECT_EQ(At(CharaRecord::kSpecies), c.family);
        EXPECT_EQ(At(CharaRecord::kLevel), c.level);
        EXPECT_EQ(At(CharaRecord::kTierByte498), c.family == 80 ? 0 : 1);
    }
    // The vine: type 359 with its own status.
    OnFloorWithEvent(20, 0xFF, 5, kDeepType);
    NewMonster(80, 1);
    DriverTick({2, 300});
    const game::ConstObjView vine = Held();
    EXPECT_EQ(vine[CharaRecord::kTierByte498], 1);
    EXPECT_EQ(game::Monster(359), game::Monster(vine[CharaRecord::kSpecies], vine[CharaRecord::kLevel]));
    EXPECT_EQ(vine[CharaRecord::kMaxHp], 3);
    EXPECT_EQ(vine[CharaRecord::kStrength], 30);
    EXPECT_EQ(vine[CharaRecord::kExperienceGiven], 500);
    EXPECT_EQ(Name().back(), '+');
}

// Family 102 becomes tengu by level; the next pass gives them the mimic change.
TEST_F(MonsterStick, Family102BecomesMimickingTengu) {
    struct Case {
        std::uint16_t level;
        int type;
    };
    for (const Case c : {Case{1, 243}, Case{2, 244}, Case{3, 245}, Case{4, 245}}) {
        SCOPED_TRACE(c.level);
        NewMonster(102, c.level);
        DriverTick();
        const game::ConstObjView m = Held();
        EXPECT_EQ(game::Monster(m[CharaRecord::kSpecies], m[CharaRecord::kLevel]), game::Monster(c.type));
        EXPECT_EQ(m[CharaRecord::kTierByte498], 1);
    }
    // Short mimic row 0: level 2.
    DriverTick({1, 0});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(Name(), "ものまね天狗+");
    EXPECT_EQ(At(CharaRecord::kByte482), 44);
    EXPECT_EQ(At(CharaRecord::kLevel), 2);
}

// Step 4 on every monster: +402 at 40 ends on a draw below 128 and moves to
// +430; +440 is cleared.
TEST_F(MonsterStick, MonsterStatusCounters) {
    struct Case {
        std::uint16_t c402;
        std::uint16_t c440;
        int draw;
        std::uint16_t after402;
        std::uint16_t after430;
        std::uint16_t after440;
    };
    const Case cases[] = {
        {40, 0, 127, 1, 40, 0},
        {40, 0, 128, 40, 0, 0},
        {39, 5, 0, 39, 0, 0},
    };
    for (const Case& c : cases) {
        PlaceMonster(80, 1, 20, 20, "ケルナ+")
            .Set(CharaRecord::StatusCounterAt(402), c.c402)
            .Set(CharaRecord::StatusCounterAt(440), c.c440);
        DriverTick({c.draw});
        EXPECT_EQ(At(CharaRecord::StatusCounterAt(402)), c.after402);
        EXPECT_EQ(At(CharaRecord::StatusCounterAt(430)), c.after430);
        EXPECT_EQ(At(CharaRecord::StatusCounterAt(440)), c.after440);
    }
}

// While the floor is undecided (event byte 0, or turn counter 0) monsters are
// neither changed nor recorded.
TEST_F(MonsterStick, MonstersWaitForTheDecidedFloor) {
    struct Case {
        std::uint8_t event;
        std::uint16_t turns;
    };
    for (const Case c : {Case{0, 3}, Case{0xFF, 0}}) {
        OnFloorWithEvent(20, c.event, c.turns, kDeepType);
        NewMonster(110, 1);
        game.ClearWriteLog();
        DriverTick({0, 0, 0, 0, 0, 0, 1});
        EXPECT_FALSE(RecordWritten());
        EXPECT_EQ(At(CharaRecord::kLevelAtCreation), 0);
        EXPECT_EQ(Name(), "ケルナ");
    }
}

// The hero: fullness 200 while the total turn count is at most 1; +402 at
// 10 ends on a draw below 128; +406 is kept at 3 or below.
TEST_F(MonsterStick, HeroRules) {
    struct Case {
        std::uint32_t totalTurns;
        std::uint16_t maxFullness;
        std::uint16_t fullness;
        std::uint16_t expectedMax;
        std::uint16_t expectedFullness;
    };
    const Case cases[] = {
        {0, 100, 80, 200, 200},
        {1, 150, 80, 200, 200},
        {2, 100, 80, 100, 80},
        {1, 200, 80, 200, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totalTurns);
        SetTotalTurns(c.totalTurns);
        game.Hero()
            .Set(CharaRecord::kMaxFullness, c.maxFullness)
            .Set(CharaRecord::kFullness, c.fullness)
            .Set(CharaRecord::kFullnessThousandths, 500);
        DriverTick();
        const game::ConstObjView hero = Held(0);
        EXPECT_EQ(hero[CharaRecord::kMaxFullness], c.expectedMax);
        EXPECT_EQ(hero[CharaRecord::kFullness], c.expectedFullness);
        EXPECT_EQ(hero[CharaRecord::kFullnessThousandths], c.expectedFullness == 200 ? 0 : 500);
    }
    SetTotalTurns(50);
    game.Hero().Set(CharaRecord::StatusCounterAt(402), 10).Set(CharaRecord::StatusCounterAt(406), 7);
    DriverTick({127});
    const game::ConstObjView hero = Held(0);
    EXPECT_EQ(hero[CharaRecord::StatusCounterAt(402)], 1);
    EXPECT_EQ(hero[CharaRecord::StatusCounterAt(414)], 10);
    EXPECT_EQ(hero[CharaRecord::StatusCounterAt(406)], 3);
}

// Items lying at place state 80 at a floor start are identified on a draw
// below 222; every new item is written and stamped.
TEST_F(MonsterStick, FloorItemsIdentifiedAtTheStart) {
    struct Case {
        std::uint8_t place;
        std::uint16_t turns;
        int draw;
        bool identified;
    };
    const Case cases[] = {
        {80, 1, 221, true},
        {80, 1, 222, false},
        {16, 1, 0, false},
        {80, 5, 0, false},
    };
    for (const Case& c : cases) {
        OnFloorWithEvent(20, 0xFF, c.turns, kDeepType);
        PlaceItem(2).PlaceState(c.place);
        DriverTick({c.draw});
        EXPECT_EQ((At(ItemRecord::kFlags) & ItemRecord::kFlagIdentified) != 0, c.identified);
        EXPECT_EQ(At(ItemRecord::kKindStamp), 2);
    }
}

// The dungeon's own monster table without family 112 at levels 2 to 4.
TEST_F(MonsterStick, MonsterTableWithoutTheSaltFamily) {
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(15);
    spec.monsters = {{1, 10, 5, 112, 1}, {1, 10, 5, 112, 2}, {3, 5, 6, 112, 3}, {1, 20, 4, 112, 4}, {2, 10, 7, 80, 1}};
    sim::CustomDungeon dungeon(game, spec);
    dungeon.Enter(3);
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    EXPECT_EQ(stick->monsterPop.table, (hack::PopTable{{1, 10, 5, 112, 1, 0}, {2, 10, 7, 80, 1, 0}}));
    EXPECT_EQ(stick->monsterPop.dungeonType, 15u);
}

}  // namespace
