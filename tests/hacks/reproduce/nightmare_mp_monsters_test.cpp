// NightmareMP's monsters: the status table as the game's table holds it
// after a floor start through the driver, with the floor rules on every
// stored status; the special-attack values by the current floor, the staffs
// drawn on a new turn and the pop set chosen by the floor's turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/monster_pop_control.h"
#include "hacks/reproduce/nightmare_mp.h"
#include "support/monster_hacks.h"
#include "support/status_in_game.h"
#include "support/synthetic_resource.h"

namespace {

using game::Monster;
using game::MonsterStatusAll;
using Rec = game::MonsterStatusRecord;
using Expect = sim::ExpectedStatus;
using Bytes = std::vector<std::uint8_t>;

using sim::PristineStatus;

constexpr std::uint16_t kCap = 0x7FFF;

class NightmareMonsters : public sim::MonsterHackTest {
protected:
    hacks::VeyraHackNightmareMP& Started(std::uint16_t floor) {
        hacks::VeyraHackNightmareMP& selected =
            SelectIn<hacks::VeyraHackNightmareMP>(sim::DeepDungeonSpec(16), floor);
        StartFloor(floor);
        return selected;
    }
    game::MonsterStatusBuffer InGame(const Monster& key) { return sim::StatusRecordInGame(game, key); }
    game::MonsterStatusBuffer InGame(int type) { return InGame(Monster(type)); }
    std::uint8_t GameByte(std::uint32_t offset) { return Mem().U8(Block() + offset); }
    std::uint16_t GameKind(std::uint32_t offset) {
        const Bytes bytes = Mem().Bytes(Block() + offset, 2);
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    }
    static std::uint16_t Value(Expect& e, game::StatusWord word) { return e.View()[word]; }

    // What the floor rules make of an expected record on floor number `floor`:
    // `speed` is the speed value before them, 0 for twice the record's class.
    static Expect Ruled(Expect e, std::uint16_t floor, int speed = 0, bool keepsSpeed = false,
                        bool keepsSleep = false) {
        const auto bonus = static_cast<std::uint16_t>(hacks::VeyraHackNightmareMP::GetFloorBonus(floor));
        if (floor >= 10) e.W(Rec::kMaxHp, static_cast<std::uint16_t>(std::min(2 * Value(e, Rec::kMaxHp), +kCap)));
        e.Add(Rec::kAttack, bonus).Add(Rec::kAttack2, bonus).Add(Rec::kDefence, bonus);
        e.W(Rec::kExp, static_cast<std::uint16_t>(std::min(Value(e, Rec::kExp) * 3 / 2, +kCap)));
        if (speed == 0) speed = 2 * Value(e, Rec::kSpeedClass);
        if (!keepsSpeed) e.W(Rec::kSpeedClass, static_cast<std::uint16_t>(std::max(1, std::min(speed + 1, 8) / 2)));
        if (!keepsSleep) e.B(Rec::kSleep, 0xFF).B(Rec::kWake46, 0xFF).B(Rec::kWake47, 0xFF);
        return e;
    }
};

// GetFloorBonus over the edges of its bands.
TEST(NightmareFloorBonus, ByFloorNumber) {
    const std::pair<int, int> cases[] = {
        {-1, 0}, {0, 0},   {9, 0},   {10, 5},  {19, 5},  {20, 10}, {29, 10}, {30, 15}, {39, 15},
        {40, 20}, {49, 20}, {50, 25}, {69, 25}, {70, 35}, {89, 35}, {90, 45}, {9999, 45}, {70000, 45},
    };
    for (const auto& [floor, bonus] : cases) EXPECT_EQ(hacks::VeyraHackNightmareMP::GetFloorBonus(floor), bonus) << floor;
}

// The rows and their bands with the floor rules, as the game holds them.
TEST_F(NightmareMonsters, TableRowsByFloor) {
    struct Case {
        std::uint16_t floor;
        int type;
        std::function<Expect()> expected;
    };
    const Case cases[] = {
        // F 9: the values as set (and the speed one up); F 10 doubles and adds 5.
        {9, 174, [] { return Expect(174).S(32, 20, 13, 3, 300).B(Rec::kSleep, 0xFF).B(Rec::kWake46, 0xFF)
                                 .B(Rec::kWake47, 0xFF); }},
        {10, 174, [] { return Expect(174).S(64, 25, 18, 3, 300).Add(Rec::kAttack2, 5).B(Rec::kSleep, 0xFF)
                                  .B(Rec::kWake46, 0xFF).B(Rec::kWake47, 0xFF); }},
        {10, 166, [] { return Ruled(Expect(166).S(250, 200, 50, 3, 5000).Drop(594, 63).W(Rec::kRoutines[10], 2358)
                                        .W(Rec::kRoutines[11], 2360), 10, 3); }},
        {30, 168, [] { return Ruled(Expect(168).S(450, 500, 90, 7, 9000).Drop(567, 191).W(Rec::kRoutines[10], 2358)
                                        .W(Rec::kRoutines[11], 2360), 30, 7); }},
        {20, 184, [] { return Ruled(Expect(184).S(70, 25, 8, 2, 80).W(Rec::kAttack2, 25), 20, 2); }},
        {40, 197, [] { return Ruled(Expect(197).S(30, 5, 11, 2, 28).W(Rec::kAttack2, 15), 40, 2); }},
        {50, 207, [] { return Ruled(Expect(207).S(68, 25, 15, 2, 108)
                                        .From({Rec::kRoutine2, Rec::kRoutine10, Rec::kRoutine14}, 193)
                                        .W(Rec::kWord28, 0x80C0), 50, 2); }},
        {50, 258, [] { return Ruled(Expect(258).S(200, 45, 12, 4, 3100).W(Rec::kAttack2, 45), 50, 4); }},
        {69, 291, [] { return Ruled(Expect(291).S(150, 40, 14, 3, 1500), 69, 3); }},
        {70, 291, [] { return Ruled(Expect(291).S(150, 40, 14, 3, 1500).From({Rec::kRoutine2}, 232), 70, 3); }},
        {50, 300, [] { return Ruled(Expect(300).S(60, 25, 15, 2, 90), 50, 2); }},
        {51, 300, [] { return Ruled(Expect(300).S(60, 25, 15, 5, 90).B(Rec::kByte29, 0)
                                        .From({Rec::kRoutine2, Rec::kRoutine12}, 189), 51, 5); }},
        {69, 304, [] { return Ruled(Expect(304).S(200, 30, 18, 1, 500), 69, 1); }},
        {70, 304, [] { return Ruled(Expect(304).S(200, 30, 18, 5, 500), 70, 5); }},
        {5, 311, [] { return Ruled(Expect(311).S(100, 30, 10, 3, 1800).W(Rec::kRoutine18, 2348), 5, 3); }},
        {50, 319, [] { return Ruled(Expect(319).S(100, 35, 18, 2, 2400), 50, 2); }},
        {51, 319, [] { return Ruled(Expect(319).S(100, 35, 18, 2, 2400)
                                        .From({Rec::kRoutine2, Rec::kRoutine10, Rec::kRoutine14}, 193)
                                        .W(Rec::kWord28, 0x80C2), 51, 2); }},
        {51, 322, [] { return Ruled(Expect(322).S(100, 35, 18, 6, 2400)
                                        .From({Rec::kRoutine2, Rec::kRoutine10, Rec::kRoutine14}, 193)
                                        .B(Rec::kByte29, 0x80), 51, 6); }},
        {90, 342, [] { return Ruled(Expect(342).S(200, 50, 30, 3, 3000).B(Rec::kByte29, 0)
                                        .From({Rec::kRoutine4}, 200), 90, 3); }},
        {90, 350, [] { return Ruled(Expect(350).S(150, 0, 0, 5, 3000).B(Rec::kByte29, 0x68)
                                        .From({Rec::kRoutine4}, 200), 90, 5); }},
        // The staffs' drops after the table.
        {15, 214, [] { return Ruled(Expect(214).S(38, 20, 11, 2, 51), 15, 2).Drop(385, 3); }},
        {15, 215, [] { return Ruled(Expect(215).S(64, 23, 13, 2, 105), 15, 2).Drop(383, 3); }},
        {15, 296, [] { return Ruled(Expect(296).S(43, 20, 11, 3, 63), 15, 3).Drop(180, 16); }},
        {15, 297, [] { return Ruled(Expect(297).S(120, 45, 15, 3, 800), 15, 3).Drop(161, 8); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " type " << c.type);
        Started(c.floor);
        EXPECT_EQ(InGame(c.type), c.expected().record);
    }
}

// Every level of 91, 94 and 95 from its pristine record with the floor
// rules, in the level rows the game keeps for them; 218's drop on each level
// of 95; 91's two speeds patched.
TEST_F(NightmareMonsters, LevelLoops) {
    struct Family {
        std::uint16_t family;
        game::DataOffset rows;
    };
    constexpr Family kFamilies[] = {
        {91, game::kNdobaLevelRows}, {94, game::kKaenLevelRows}, {95, game::kKiguniLevelRows}};
    const hacks::VeyraHackNightmareMP& hack = Started(45);
    for (const Family& f : kFamilies) {
        for (std::uint16_t level = 1; level <= 99; ++level) {
            Expect e = Ruled(Expect(f.family, level), 45);
            const sim::StatusLevelRow row{Value(e, Rec::kExp), Value(e, Rec::kMaxHp), Value(e, Rec::kAttack),
                                          Value(e, Rec::kAttack2), Value(e, Rec::kDefence)};
            ASSERT_EQ(sim::LevelRowInGame(game, f.rows, level), row) << f.family << " level " << level;
            const MonsterStatusAll& stored = hack.monsterStatus.Statuses().at(Monster(f.family, level));
            ASSERT_EQ(stored.Status()[Rec::kSleep], 0xFF) << f.family << " level " << level;
            if (f.family == 95) {
                ASSERT_EQ(stored.Status()[Rec::kDropItem], 384) << level;
                ASSERT_EQ(stored.Status()[Rec::kDropRate], 3) << level;
            }
        }
    }
    EXPECT_EQ(GameByte(0x21C33), 5);
    EXPECT_EQ(GameByte(0x21C1C), 2);
}

// 242's name only on F 36-38; the others keep the game's.
TEST_F(NightmareMonsters, NameOf242OnItsFloors) {
    for (const std::uint16_t floor : {35, 36, 38, 39}) {
        SCOPED_TRACE(floor);
        hacks::VeyraHackNightmareMP& hack = Started(floor);
        const auto& statuses = hack.monsterStatus.Statuses();
        const auto found = statuses.find(Monster(242));
        ASSERT_NE(found, statuses.end());
        const bool named = floor >= 36 && floor <= 38;
        const std::string giant = "チンタラ・ザ・ジャイアント";
        ASSERT_NE(PristineStatus(Monster(242)).name, giant);
        EXPECT_EQ(found->second.name, named ? giant : PristineStatus(Monster(242)).name);
        if (named) {
            EXPECT_EQ(found->second.nameColour, 181);
        }
    }
}

// The floor rules on statuses stored by any caller: values held at 0x7FFF,
// the kinds that keep their speed or their sleep and wake bytes.
TEST_F(NightmareMonsters, FloorRulesOnAStoredStatus) {
    struct Case {
        Monster key;
        bool keepsSpeed;
        bool keepsSleep;
    };
    const Case cases[] = {
        {{85, 1}, true, false}, {{86, 2}, true, false}, {{83, 3}, false, true},
        {{121, 1}, false, true}, {{121, 2}, false, false}, {{120, 1}, false, false},
    };
    hacks::VeyraHackNightmareMP& hack = Started(90);
    // Past the floor start, whose tick would empty the store again.
    NewTurn(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.key.kind << " level " << c.key.level);
        MonsterStatusAll status = PristineStatus(c.key);
        ASSERT_EQ(status.kind, c.key.kind);
        status.SetStatus(20000, 32760, 100, 7, 30000);
        status.Status().Set(Rec::kAttack2, 0x7FFF);
        status.Status().Set(Rec::kSleep, 0x12);
        hack.ChangeMonsterStatusAll(c.key, status);
        DriverTick();
        Expect expected(c.key);
        expected.S(kCap, kCap, 145, 7, kCap).W(Rec::kAttack2, kCap).B(Rec::kSleep, 0x12);
        if (!c.keepsSpeed) expected.W(Rec::kSpeedClass, 4);
        if (!c.keepsSleep) expected.B(Rec::kSleep, 0xFF).B(Rec::kWake46, 0xFF).B(Rec::kWake47, 0xFF);
        EXPECT_EQ(InGame(c.key), expected.record);
    }
    // A speed of 8 stays at 8.
    MonsterStatusAll fast = PristineStatus(Monster(120, 2));
    fast.SetSpeed(8, 8);
    hack.ChangeMonsterStatusAll(Monster(120, 2), fast);
    EXPECT_EQ(hack.monsterStatus.Statuses().at(Monster(120, 2)).GetSpeed(), 8);
}

// The special-attack values by the current floor C; C 0 takes the game's
// defaults, written over other bytes.
TEST_F(NightmareMonsters, AttackValuesByCurrentFloor) {
    struct Case {
        std::uint16_t current;
        Bytes values4C8B1;
        Bytes values39061;
    };
    const Case cases[] = {
        {0, {20, 30, 40}, {10, 20, 30}},  {9, {20, 30, 40}, {10, 20, 30}},  {10, {25, 35, 45}, {15, 25, 35}},
        {69, {45, 55, 65}, {35, 45, 55}}, {70, {55, 65, 75}, {45, 55, 65}}, {90, {65, 75, 85}, {55, 65, 75}},
    };
    constexpr std::uint32_t k4C8B1[] = {0x4C8B1, 0x4C8C3, 0x4C8CB};
    constexpr std::uint32_t k39061[] = {0x39061, 0x39073, 0x3907B};
    constexpr std::uint32_t kSingles[] = {0x3AB95, 0x3AB99, 0x39097};
    const auto bytesAt = [&](const auto& sites) {
        Bytes bytes;
        for (const std::uint32_t site : sites) bytes.push_back(GameByte(site));
        return bytes;
    };
    Started(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        for (const auto* sites : {k4C8B1, k39061, kSingles}) {
            for (std::size_t at = 0; at < 3; ++at) Mem().SetU8(Block() + sites[at], 0x7E);
        }
        Run([&] {
            game::TheGameSnapshot().currentFloor = c.current;
            Current().Cds1MonsterAttack();
        });
        EXPECT_EQ(bytesAt(k4C8B1), c.values4C8B1);
        EXPECT_EQ(bytesAt(k39061), c.values39061);
        EXPECT_EQ(bytesAt(kSingles), (Bytes{70, 50, 20}));
    }
}

// The floor start through the driver takes the current floor's row.
TEST_F(NightmareMonsters, FloorStartPatchesTheAttackValues) {
    Started(30);
    EXPECT_EQ(GameByte(0x4C8CB), 55);
    EXPECT_EQ(GameByte(0x3907B), 45);
    EXPECT_EQ(GameByte(0x3AB99), 50);
}

// One staff of each list per new turn; the same draws again write nothing.
TEST_F(NightmareMonsters, StaffsDrawnOnANewTurn) {
    struct Case {
        std::vector<int> draws;
        std::uint16_t level1, level2, rest;
    };
    // The rest first, then level 2, then level 1.
    const Case cases[] = {
        {{0, 0, 0}, 357, 360, 361},
        {{1, 2, 3}, 356, 382, 374},
        {{2, 1, 0}, 357, 378, 370},
        {{3, 3, 3}, 356, 372, 356},
    };
    Started(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws[0]);
        RunDrawing(c.draws, &hack::VeyraHack::Cds3MonsterAttack);
        EXPECT_EQ(GameKind(0x27551), c.rest);
        EXPECT_EQ(GameKind(0x27540), c.level2);
        EXPECT_EQ(GameKind(0x27525), c.level1);
        EXPECT_TRUE(RunDrawing(c.draws, &hack::VeyraHack::Cds3MonsterAttack).empty());
    }
}

// The pop set by the floor's turns and floor number; the written flag set
// only when the set changes.
TEST_F(NightmareMonsters, PopSetByTurns) {
    constexpr auto kEarly = hack::kMonsterPopVariant0;
    constexpr auto kLate = static_cast<hack::MonsterPopMode>(hack::kMonsterPopVariant0 + 1);
    struct Case {
        std::uint16_t floor;
        std::uint16_t turns;
        int draw;
        hack::MonsterPopMode mode;
    };
    const Case cases[] = {
        {40, 2, 0, kEarly},     {40, 3, 9, kLate},       {40, 3, 10, kEarly},   {40, 3, 129, kLate},
        {40, 1300, 89, kLate},  {40, 1300, 90, kEarly},  {40, 1301, 119, kLate}, {19, 1301, 0, kEarly},
        {20, 1301, 119, kLate}, {85, 1301, 119, kLate},  {86, 1301, 0, kEarly},  {40, 0xFFFF, 119, kLate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " turns " << c.turns << " draw " << c.draw);
        hacks::VeyraHackNightmareMP& hack = Started(c.floor);
        for (const hack::MonsterPopMode before : {kEarly, kLate}) {
            hack.monsterPop.mode = before;
            hack.monsterPop.enabled = false;
            RunDrawing({c.draw}, [&] {
                game::TheGameSnapshot().floorTurns = c.turns;
                hack.Cds3MonsterSetting();
            });
            EXPECT_EQ(hack.monsterPop.mode, c.mode);
            EXPECT_EQ(hack.monsterPop.enabled, before != c.mode);
        }
    }
}

// Through the driver: past 1300 turns on F 40 every new turn takes the second set.
TEST_F(NightmareMonsters, NewTurnThroughTheDriverTakesTheLateSet) {
    hacks::VeyraHackNightmareMP& hack = Started(40);
    NewTurn(2);
    EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopVariant0);
    NewTurn(1400);
    EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopVariant0 + 1);
    const std::vector<std::uint16_t> rest{361, 374, 370, 356};
    EXPECT_NE(std::find(rest.begin(), rest.end(), GameKind(0x27551)), rest.end()) << GameKind(0x27551);
}

}  // namespace
