// MoneyNoTora's monster tables through the driver: the statuses and money
// routines of a floor start, the drops and staffs of a new turn, and the
// monster, trap and house tables written into a block of the test's own.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/script/chr_range_money_routines.h"
#include "game/script/script_routines.h"
#include "hack/pop_control.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/shop/money_no_tora_fixture.h"
#include "support/house_lists.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::Monster;
using Rec = game::MonsterStatusRecord;

constexpr game::StatusWord kWakeWord{46};

class MoneyTables : public MoneyNoToraTest {
protected:
    game::MonsterStatusBuffer InGame(int type) { return StatusRecordInGame(game, Monster(type)); }
    // A frog's record: its source's, with type 268's routine words +2 and
    // +8 to +12, word +16, flags +28 = 0x50 and no sleep.
    static ExpectedStatus Frog(int source, std::uint16_t routine16) {
        ExpectedStatus frog(source);
        frog.From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 268)
            .W(Rec::kRoutine16, routine16)
            .B(Rec::kByte28, 0x50)
            .B(Rec::kSleep, 0xFF);
        return frog;
    }
    std::vector<std::uint8_t> RoutineBytes(std::uint16_t id) {
        const game::ScriptRoutine routine = game::FindScriptRoutine(game::kChrBank, id);
        return Mem().Bytes(game.DataBlock() + routine.offset.Value(), routine.length);
    }
    // The routine holds what the money template makes of the two amounts.
    void ExpectMoneyRoutine(std::uint16_t id, std::int32_t least, std::int32_t greatest) {
        const std::vector<std::uint8_t> held = RoutineBytes(id);
        Run([&] { game::WriteChrMoneyRoutine(id, least, greatest); });
        EXPECT_EQ(held, RoutineBytes(id)) << "routine " << id << ": " << least << " to " << greatest;
    }
    std::uint8_t DataByte(std::uint32_t offset) { return Mem().U8(game.DataBlock() + offset); }
    std::uint16_t DataWordBigEndian(std::uint32_t offset) {
        return static_cast<std::uint16_t>(DataByte(offset) << 8 | DataByte(offset + 1));
    }
};

// Type 173's status by the floor number: the values by band, type 200's
// word +14 from floor 50, type 239's word +4 from floor 71.
TEST_F(MoneyTables, GamagonStatusByFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t hp, attack, defence, exp;
        bool word14From200;
        bool word4From239;
    };
    const Case cases[] = {
        {49, 100, 0, 20, 300, false, false},  {50, 110, 25, 20, 500, true, false},
        {60, 110, 25, 20, 500, true, false},  {61, 115, 30, 25, 800, true, false},
        {70, 115, 30, 25, 800, true, false},  {71, 120, 35, 30, 1000, true, true},
    };
    Play(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor);
        StartFloor(c.floor);
        ExpectedStatus expected = Frog(173, 3402).S(c.hp, c.attack, c.defence, 2, c.exp).W(kWakeWord, 0xFFC0);
        if (c.word14From200) expected.From({Rec::kRoutine14}, 200);
        if (c.word4From239) expected.From({Rec::kRoutine4}, 239);
        EXPECT_EQ(InGame(173), expected.record);
    }
}

// The other statuses of a floor start, in the game's table.
TEST_F(MoneyTables, FloorStartStatuses) {
    Play(79);
    StartFloor(80);
    for (const int type : {198, 199, 246, 247, 248}) {
        const std::uint8_t pristine = PristineStatus(Monster(type)).Status()[Rec::kByte28];
        EXPECT_EQ(InGame(type), ExpectedStatus(type).B(Rec::kByte28, pristine & ~0x10).record) << type;
    }
    EXPECT_EQ(InGame(166), ExpectedStatus(166).S(500, 200, 50, 2, 5000).record);
    EXPECT_EQ(InGame(167), ExpectedStatus(167).S(700, 300, 70, 4, 10000).record);
    EXPECT_EQ(InGame(168), ExpectedStatus(168).S(900, 400, 90, 6, 30000).record);
    EXPECT_EQ(InGame(171), Frog(171, 3419).S(22, 0, 8, 1, 10).W(kWakeWord, 0xFFC0).record);
    EXPECT_EQ(InGame(172), Frog(172, 2859).S(50, 0, 15, 2, 50).W(kWakeWord, 0xFFC0).record);
    // The deep frogs, built on type 171's record.
    constexpr int kOwnByte29 = -1;
    struct DeepFrog {
        int type;
        std::uint16_t routine16;
        std::uint16_t hp, attack, defence, speed, exp;
        int byte29;
        std::uint8_t sleep;
    };
    const DeepFrog frogs[] = {
        {334, 3475, 10, 50, 99, 2, 1500, 0x10, 0xFF},
        {350, 3495, 10, 70, 99, 4, 3000, 0x50, 0xFF},
        {338, 2675, 300, 50, 50, 4, 5000, kOwnByte29, 0},
    };
    for (const DeepFrog& f : frogs) {
        ExpectedStatus expected = Frog(171, f.routine16);
        expected.S(f.hp, f.attack, f.defence, f.speed, f.exp)
            .From({Rec::kRoutine14}, 200)
            .W(Rec::kRoutine18, 2348)
            .B(Rec::kSleep, f.sleep)
            .W(kWakeWord, 0xFFFF);
        if (f.byte29 != kOwnByte29) expected.B(Rec::kByte29, static_cast<std::uint8_t>(f.byte29));
        EXPECT_EQ(InGame(f.type), expected.record) << f.type;
    }
    EXPECT_EQ(InGame(342), ExpectedStatus(200)
                               .S(350, 150, 50, 2, 10000)
                               .From({Rec::kRoutine2}, 350)
                               .W(Rec::kRoutine18, 2348)
                               .B(Rec::kByte29, 0x68)
                               .B(Rec::kSleep, 0xFF)
                               .Drop(406, 255)
                               .W(kWakeWord, 0xFFFF)
                               .record);
    const game::MonsterStatusAll look(Monster(450), game::DataSource::kPristine);
    const std::vector<std::uint8_t> header = StatusHeaderInGame(game, Monster(342));
    EXPECT_EQ(header[0] | header[1] << 8, look.Header()[game::MonsterStatusHeader::kLook]);
    // From floor 80 on.
    EXPECT_EQ(InGame(180), ExpectedStatus(180).W(Rec::kRoutine18, 2348).record);
    StartFloor(79);
    EXPECT_EQ(InGame(180), ExpectedStatus(180).record);
}

// The money routines, byte for byte as the template makes them: 3402's
// amounts by the floor number, the others fixed; then two script bytes 0.
// The floor byte +430 is 1 + r mod 3.
TEST_F(MoneyTables, FloorStartMoneyRoutines) {
    struct Case {
        std::uint16_t floor;
        std::int32_t least, greatest;
    };
    const Case cases[] = {{49, 3000, 8000}, {50, 5000, 10000}, {70, 10000, 18000}, {71, 13000, 20000}};
    Play(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor);
        Mem().SetU8(game.DataBlock() + 0x37090, 0x5A);
        Mem().SetU8(game.DataBlock() + 0x3714B, 0x5A);
        StartFloor(c.floor);
        ExpectMoneyRoutine(3402, c.least, c.greatest);
        EXPECT_EQ(DataByte(0x37090), 0);
        EXPECT_EQ(DataByte(0x3714B), 0);
    }
    ExpectMoneyRoutine(3419, 500, 3000);
    ExpectMoneyRoutine(2859, 1000, 6000);
    ExpectMoneyRoutine(3475, 15000, 20000);
    ExpectMoneyRoutine(3495, 18000, 28000);
    ExpectMoneyRoutine(2675, 20000, 32767);

    for (const auto& [draw, byte] : {std::pair{0, 1}, std::pair{4, 2}, std::pair{2, 3}}) {
        StartFloor(31, {draw});
        EXPECT_EQ(Mem().U8(DungeonStateAt(game::DungeonStateRecord::kFloorByte430.Offset())), byte) << draw;
    }
}

// A new turn draws the drops of 203 and 204 (rate 255), then each level's
// staff of the staff family: the game's or the money staff.
TEST_F(MoneyTables, NewTurnDrawsDropsAndStaffs) {
    struct Case {
        std::vector<int> draws;
        std::uint16_t drop203, drop204;
        std::uint16_t staff1, staff2, staff3;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 169, 178, 357, 360, 361},
        {{1, 2, 1, 1, 1}, 166, 167, 375, 378, 379},
        {{5, 4, 2, 3, 0}, 168, 170, 357, 378, 361},
    };
    Play(30);
    std::uint16_t turn = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << turn);
        NewTurn(turn++, c.draws);
        EXPECT_EQ(InGame(203), ExpectedStatus(203).Drop(c.drop203, 255).record);
        EXPECT_EQ(InGame(204), ExpectedStatus(204).Drop(c.drop204, 255).record);
        EXPECT_EQ(DataWordBigEndian(0x27525), c.staff1);
        EXPECT_EQ(DataWordBigEndian(0x27540), c.staff2);
        EXPECT_EQ(DataWordBigEndian(0x27551), c.staff3);
    }
}

constexpr std::size_t kMonsterRows = 12;
constexpr std::size_t kTrapRows = 12;
constexpr std::uint8_t kUnlistedFloor = 150;

PopKey FamilyOf(int type) { return TypeKey(type); }

// Type 173 on floors 20-39 and 50-59, type 200 on every floor; trap kind 5
// on every floor, on 5-14 and on 85-94; houses 1 and 5 with types 236 and
// 239 among others.
DungeonBlockSpec MoneyPopBlock() {
    DungeonBlockSpec spec = NightmareMPTablesUndrawnBlock();
    const PopKey gamagon = FamilyOf(173);
    spec.monsters = {{20, 20, 7, static_cast<std::uint8_t>(gamagon.first), static_cast<std::uint8_t>(gamagon.second)},
                     {50, 10, 4, static_cast<std::uint8_t>(gamagon.first), static_cast<std::uint8_t>(gamagon.second)},
                     {1, 99, 6, static_cast<std::uint8_t>(FamilyOf(200).first), 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 5}, {5, 10, 3, 5}, {85, 10, 4, 5}, {1, 99, 2, 7}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    const auto entry = [](int type) {
        const PopKey key = FamilyOf(type);
        return HouseEntrySpec{10, static_cast<std::uint8_t>(key.first), static_cast<std::uint8_t>(key.second)};
    };
    for (auto& list : spec.houseLists) list = {entry(171), entry(236), entry(239), entry(237)};
    return spec;
}

class MoneyPop : public WrittenPopRows<MoneyTables, kMonsterRows, kTrapRows> {
protected:
    Money& PlayOwn(std::uint16_t floor) { return SelectIn<Money>(MoneyPopBlock(), floor); }
};

using MonsterEntry = std::tuple<int, int, int, int, int>;  // family, level, first, last, pop

// The dungeon's rows with 173 cut from floor 31, then the five rows, in
// order; floor 85's rows as written.
TEST_F(MoneyPop, MonsterTable) {
    Money& hack = PlayOwn(30);
    hack.monsterPop.table.push_back({1, 99, 7, 73, 1, 0});
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    std::vector<MonsterEntry> listed;
    for (const hack::PopData& row : hack.monsterPop.table) {
        if (row.firstFloor != kUnlistedFloor) {
            listed.emplace_back(row.id, row.level, row.firstFloor, row.LastFloor(), row.popNumber);
        }
    }
    const auto at = [](int type, int first, int last, int pop) {
        const PopKey key = FamilyOf(type);
        return MonsterEntry{key.first, key.second, first, last, pop};
    };
    EXPECT_EQ(listed, (std::vector<MonsterEntry>{at(173, 20, 30, 7), at(200, 1, 9999, 6), at(173, 31, 9999, 5),
                                                 at(334, 81, 89, 10), at(350, 81, 9999, 10),
                                                 at(338, 91, 9999, 10), at(342, 80, 9999, 1)}));
    EXPECT_EQ(hack.monsterPop.dungeonType, 16u);
    EXPECT_EQ(hack.monsterPop.mode, 0u);
    EXPECT_TRUE(hack.monsterPop.enabled);
    EXPECT_TRUE(hack.monsterPop.dirty);

    StartFloor(85);
    EXPECT_EQ(MonstersOn(85), (PopWeights{{FamilyOf(200), 6}, {FamilyOf(173), 5}, {FamilyOf(334), 10},
                                          {FamilyOf(350), 10}, {FamilyOf(342), 1}}));
    StartFloor(25);
    EXPECT_EQ(MonstersOn(25), (PopWeights{{FamilyOf(200), 6}, {FamilyOf(173), 7}}));
}

// Trap kind 5 keeps floors 10-90 of the dungeon's rows.
TEST_F(MoneyPop, TrapKind5OnlyOnFloors10To90) {
    Money& hack = PlayOwn(30);
    hack.trapPop.table.push_back({1, 99, 5, 30, 0, 0});
    Run(&hack::VeyraHack::SetTrapPopControlData);
    std::vector<std::tuple<int, int, int, int>> listed;
    for (const auto& entry : TrapTableOf(hack.trapPop)) {
        if (std::get<1>(entry) != kUnlistedFloor) listed.push_back(entry);
    }
    EXPECT_EQ(listed, (TrapTable{{5, 10, 90, 5}, {5, 10, 14, 3}, {5, 85, 90, 4}, {7, 1, 9999, 2}}));
    EXPECT_EQ(hack.trapPop.dungeonType, 16u);
    EXPECT_TRUE(hack.trapPop.enabled);
    StartFloor(12);
    EXPECT_EQ(TrapsOn(12), (PopWeights{{{5, 0}, 8}, {{7, 0}, 2}}));
    StartFloor(9);
    EXPECT_EQ(TrapsOn(9), (PopWeights{{{7, 0}, 2}}));
    StartFloor(91);
    EXPECT_EQ(TrapsOn(91), (PopWeights{{{7, 0}, 2}}));
}

// Types 236-239 leave house kinds 1-4 and 6-8, written at the floor start;
// kind 5 keeps them. Tables made for another dungeon type are made afresh,
// without what they held.
TEST_F(MoneyPop, HousesWithoutTypes236To239) {
    Money& hack = PlayOwn(30);
    hack.housePop.dungeonType = 1;
    hack.housePop.GetTable(1)->push_back({1, 9999, 20, 99, 1, 0});
    StartFloor(31);
    const std::vector<HouseMonster> kept{{171}};
    for (const int kind : {1, 2, 3, 4, 6, 7, 8}) {
        SCOPED_TRACE(testing::Message() << "house kind " << kind);
        ASSERT_EQ(hack.housePop.GetTable(kind)->size(), 1u);
        const std::vector<std::uint8_t> rows = HouseListRows(Mem(), kind);
        EXPECT_EQ(rows, HouseRowsOf(kept, rows.size() / game::kPopEntrySize));
    }
    EXPECT_EQ(hack.housePop.GetTable(5)->size(), 4u);
    EXPECT_EQ(hack.housePop.dungeonType, 16u);
}

}  // namespace
}  // namespace sim
