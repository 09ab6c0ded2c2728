// The skill-tree hack's floor start against the simulated game: the item
// rows, the floor's counts and shop value, the spawn interval, and the enemy
// statuses and attack values by acquired nodes, each through the driver.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"
#include "tree_fixture.h"

namespace {

using game::Monster;
using Rec = game::MonsterStatusRecord;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using Expect = sim::ExpectedStatus;
using LevelRow = sim::StatusLevelRow;

constexpr std::uint16_t kMarker = 0x7777;

class TreeFloor : public sim::TreeTest {
protected:
    // The hack on `floor` with `nodes` acquired, through the driver's floor
    // start there (the first one reads the state back and grants nothing).
    hacks::VeyraHackTree& Started(std::uint16_t floor, std::initializer_list<std::int32_t> nodes,
                                  std::uint8_t type = 15) {
        hacks::VeyraHackTree& tree = Play(floor, type);
        MarkAcquired(nodes);
        StartFloor(floor);
        return tree;
    }

    // The hack selected on `floor` of type 15, whose records each hold
    // count pairs of their own.
    hacks::VeyraHackTree& PlayCounted(std::uint16_t floor, std::uint8_t valueAt4 = 0) {
        sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
        for (std::size_t k = 0; k < spec.floors.size(); ++k) {
            for (std::size_t v = 0; v < 8; ++v) spec.floors[k].countPairs[v] = static_cast<std::uint8_t>(k + 10 * v);
        }
        if (valueAt4 != 0) spec.floors[floor].countPairs[4] = valueAt4;
        return SelectIn<hacks::VeyraHackTree>(spec, floor);
    }

    game::GameAddress State() { return game.Record(game::ObjTable::kDungeonStateRecord); }
    static constexpr auto kPairWords = game::DungeonStateRecord::kWords350;
    Words StateWords350() {
        Words words;
        for (std::size_t k = 0; k < 8; ++k) words.push_back(Mem().Get(State() + kPairWords[k]));
        return words;
    }
    void MarkStateWords350() {
        for (std::size_t k = 0; k < 8; ++k) Mem().Set(State() + kPairWords[k], kMarker);
    }
    // Bytes 10-17 of the dungeon's own record `floor`, widened.
    Words PristinePairs(std::uint16_t floor) {
        const std::size_t at = game::kDungeonFloorTableOffset + std::size_t{game::kDungeonFloorRecordSize} * floor +
                               game::kFloorRecordCountPairsOffset;
        const auto first = Dungeon().Block().begin() + static_cast<std::ptrdiff_t>(at);
        return Words(first, first + game::kFloorRecordCountPairsSize);
    }
    Bytes Data(std::uint32_t offset, std::uint32_t count = 1) { return Mem().Bytes(Block() + offset, count); }
    // The three values of a CHR patch (sites a, b, c).
    Bytes Chr(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        return {Data(a)[0], Data(b)[0], Data(c)[0]};
    }
    Bytes Chr4C8B1() { return Chr(0x4C8B1, 0x4C8C3, 0x4C8CB); }
    Bytes Chr39061() { return Chr(0x39061, 0x39073, 0x3907B); }
    Bytes Chr1F413() { return Chr(0x1F413, 0x1F42A, 0x1F432); }

    game::MonsterStatusBuffer InGame(int type) { return sim::StatusRecordInGame(game, Monster(type)); }
};

// Sums of the pristine record: max HP, attack (both), defence, and the speed
// step, as the status hook adds them; saturating at 0x7FFF.
Expect Raised(int type, std::uint16_t hp, std::uint16_t attack, std::uint16_t defence, int speed = 0) {
    Expect e(type);
    const int speedValue = std::min(8, 2 * e.View()[Rec::kSpeedClass] + speed);
    e.Add(Rec::kMaxHp, hp).Add(Rec::kAttack, attack).Add(Rec::kAttack2, attack).Add(Rec::kDefence, defence);
    return e.W(Rec::kSpeedClass, static_cast<std::uint16_t>(std::max(1, speedValue / 2)));
}

// An enemy type whose pristine attribute byte has (or lacks) the bit.
std::optional<int> EnemyTypeWith(game::StatusField<std::uint8_t> byte, std::uint8_t bit, bool set) {
    for (const int id : game::GetEnemyMonsterIds()) {
        if (id >= 202 && id <= 204) continue;
        const bool has = (sim::PristineStatus(Monster(id)).Status()[byte] & bit) != 0;
        if (has == set) return id;
    }
    return std::nullopt;
}

// ---- Cds1Item.

TEST_F(TreeFloor, EverySection5RowIsTheFixedRow) {
    Started(7, {});
    const Words row{200, 2, 2, 2, 2, 2, 2, 2, 2, 0, 2, 0, 0};
    const auto rows = sim::SectionRows(Mem(), game::kSection5, 4, 13);
    ASSERT_FALSE(rows.empty());
    for (const Words& written : rows) EXPECT_EQ(written, row);
}

// ---- Cds1Map.

TEST_F(TreeFloor, CountsAndShopValueByNodes) {
    struct Case {
        std::initializer_list<std::int32_t> nodes;
        std::uint16_t floor;
        std::uint16_t pairsOf;  // the floor record the pairs come from
        std::uint8_t x;
        std::uint8_t y;
        std::uint16_t shop;
    };
    const Case cases[] = {
        {{}, 7, 7, 0, 0, 6},
        {{44}, 7, 7, 2, 0, 6},
        {{142, 143}, 8, 8, 0, 10, 6},
        {{142, 143, 144, 97, 115, 133}, 9, 9, 0, 36, 6},
        {{115, 41}, 12, 12, 0, 7, 9},
        {{44, 144, 133, 41, 42, 43}, 33, 33, 2, 12, 15},
        // Past the dungeon's 99 floors: the last floor's pairs.
        {{44, 97}, 120, 99, 2, 7, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "F " << c.floor << ", x " << int{c.x} << ", y " << int{c.y});
        PlayCounted(c.floor);
        MarkAcquired(c.nodes);
        const auto rows4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        MarkStateWords350();
        StartFloor(c.floor);

        const auto ff79 = static_cast<std::uint8_t>(25 + c.y);
        EXPECT_EQ(Data(0xFF79), Bytes{ff79});
        EXPECT_EQ(Data(0x11F79), Bytes{ff79});
        EXPECT_EQ(Data(0x1246E), Bytes{ff79});
        Words pairs = PristinePairs(c.pairsOf);
        pairs[2] = static_cast<std::uint8_t>(pairs[2] + c.x);
        pairs[4] = static_cast<std::uint8_t>(pairs[4] + c.y);
        EXPECT_EQ(StateWords350(), pairs);
        const auto written = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        ASSERT_EQ(written.size(), rows4.size());
        ASSERT_FALSE(written.empty());
        for (std::size_t r = 0; r < written.size(); ++r) {
            Words expected = rows4[r];
            expected[0] = c.shop;
            EXPECT_EQ(written[r], expected) << "row " << r;
        }
    }
}

// Value 4 is a byte: the addition wraps as the game's byte would.
TEST_F(TreeFloor, CountAdditionsAreByteAdditions) {
    PlayCounted(7, 250);
    MarkAcquired({44, 97, 115});
    StartFloor(7);
    EXPECT_EQ(StateWords350(), (Words{7, 17, 29, 37, 8, 57, 67, 77}));
}

// Type 1 has no floor table: the pairs stay, the rest is written.
TEST_F(TreeFloor, DungeonWithoutFloorTableKeepsThePairs) {
    Select<hacks::VeyraHackTree>();
    MarkAcquired({44, 142});
    game.EnterDungeon(1, 7);
    SetTurns(0);
    Tick();
    ASSERT_FALSE(game::FindFloorRecordOf(1, 7));
    MarkStateWords350();
    DriverTick();
    EXPECT_EQ(StateWords350(), Words(8, kMarker));
    EXPECT_EQ(Data(0x1246E), Bytes{30});
}

// ---- Cds1MonsterSetting.

TEST_F(TreeFloor, SpawnValueByNodes) {
    struct Case {
        std::initializer_list<std::int32_t> nodes;
        std::uint8_t value;
    };
    const Case cases[] = {
        {{}, 40},
        {{98}, 50},
        {{98, 116, 134}, 70},
        {{145, 147}, 48},
        {{98, 116, 134, 145, 147, 44}, 78},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.value});
        Started(7, c.nodes);
        EXPECT_EQ(Data(0x1000E), Bytes{c.value});
        EXPECT_EQ(Data(0x10018), Bytes{10});
    }
}

// ---- Cds1MonsterStatus.

// Below F 25 no node counts: every record as the pristine table holds it,
// the speed class as the speed step leaves it, the attack patches at their
// base values.
TEST_F(TreeFloor, NoNodeCountsBelowFloor25) {
    const std::initializer_list<std::int32_t> all{89, 90, 94, 95, 99, 106, 113, 122, 124, 131, 139};
    Started(24, all);
    for (const int type : {171, 200, 203, 250, 300}) {
        EXPECT_EQ(InGame(type), Raised(type, 0, 0, 0).record) << type;
    }
    EXPECT_EQ(Chr4C8B1(), (Bytes{20, 30, 40}));
    EXPECT_EQ(Chr39061(), (Bytes{10, 20, 30}));
    EXPECT_EQ(Chr1F413(), (Bytes{20, 30, 35}));
}

// The sums from F 25; the speed nodes from F 50; types 202-204 keep their
// maximum HP; the attack patches take half the attack sum, rounded down.
TEST_F(TreeFloor, SumsByFloor) {
    // A 5 + 10 + 15 = 30, B 3 + 4 + 20 = 27, C 2 + 6 = 8, D 2.
    const std::initializer_list<std::int32_t> nodes{89, 92, 103, 90, 91, 107, 99, 94, 106, 124};
    struct Case {
        std::uint16_t floor;
        int speed;
    };
    for (const Case c : {Case{25, 0}, Case{49, 0}, Case{50, 2}, Case{9999, 2}}) {
        SCOPED_TRACE(c.floor);
        Started(c.floor, nodes);
        for (const int type : {171, 250, 300}) {
            EXPECT_EQ(InGame(type), Raised(type, 30, 27, 8, c.speed).record) << type;
        }
        for (const int type : {202, 203, 204}) {
            EXPECT_EQ(InGame(type), Raised(type, 0, 27, 8, c.speed).record) << type;
        }
        EXPECT_EQ(Chr4C8B1(), (Bytes{33, 43, 53}));
        EXPECT_EQ(Chr39061(), (Bytes{23, 33, 43}));
        EXPECT_EQ(Chr1F413(), (Bytes{33, 43, 48}));
    }
}

// Every attack node counts for B (their sum 137, a = 68); values are capped
// at 127 by the patches.
TEST_F(TreeFloor, AllAttackNodes) {
    Started(30, {90, 117, 91, 101, 109, 128, 102, 129, 121, 93, 112, 120, 139, 140, 141, 107, 125, 95});
    const int type = *EnemyTypeWith(Rec::kByte28, 0x08, false);
    EXPECT_EQ(InGame(type), Raised(type, 0, 137, 0).record);
    EXPECT_EQ(Chr4C8B1(), (Bytes{88, 98, 108}));
    EXPECT_EQ(Chr39061(), (Bytes{98, 108, 118}));
    EXPECT_EQ(Chr1F413(), (Bytes{108, 118, 123}));
}

// Node 95: 20 more for the last two attack patches, and the boost of dragons.
TEST_F(TreeFloor, Node95RaisesTwoPatchesAndDragons) {
    Started(25, {95});
    EXPECT_EQ(Chr4C8B1(), (Bytes{20, 30, 40}));
    EXPECT_EQ(Chr39061(), (Bytes{30, 40, 50}));
    EXPECT_EQ(Chr1F413(), (Bytes{40, 50, 55}));
    const int dragon = *EnemyTypeWith(Rec::kByte28, 0x08, true);
    const int other = *EnemyTypeWith(Rec::kByte28, 0x08, false);
    EXPECT_EQ(InGame(dragon), Raised(dragon, 30, 20, 5).record);
    EXPECT_EQ(InGame(other), Raised(other, 0, 0, 0).record);
}

// Each attribute row boosts the monsters with its bit and no others; boosts
// add up.
TEST_F(TreeFloor, BoostsByAttributeBit) {
    struct Case {
        std::int32_t node;
        game::StatusField<std::uint8_t> byte;
        std::uint8_t bit;
    };
    const Case cases[] = {
        {113, Rec::kByte28, 0x01}, {105, Rec::kByte28, 0x04}, {114, Rec::kByte29, 0x01},
        {96, Rec::kByte28, 0x10},  {104, Rec::kByte28, 0x02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        const int with = *EnemyTypeWith(c.byte, c.bit, true);
        const int without = *EnemyTypeWith(c.byte, c.bit, false);
        Started(60, {c.node, 89});
        EXPECT_EQ(InGame(with), Raised(with, 35, 20, 5).record) << with;
        EXPECT_EQ(InGame(without), Raised(without, 5, 0, 0).record) << without;
    }
    // Two rows on one monster: two boosts.
    const int both = [] {
        for (const int id : game::GetEnemyMonsterIds()) {
            const std::uint8_t byte28 = sim::PristineStatus(Monster(id)).Status()[Rec::kByte28];
            if ((byte28 & 0x01) != 0 && (byte28 & 0x04) != 0 && (id < 202 || id > 204)) return id;
        }
        return 0;
    }();
    ASSERT_NE(both, 0);
    Started(60, {113, 105});
    EXPECT_EQ(InGame(both), Raised(both, 60, 40, 10).record);
}

// The type rows: node 122 gives 202-204 its boost without the max-HP part;
// types outside a row are not boosted.
TEST_F(TreeFloor, BoostsByTypeList) {
    struct Case {
        std::int32_t node;
        std::vector<int> boosted;
        std::vector<int> passed;
    };
    const Case cases[] = {
        {122, {169, 193, 200, 213, 221, 248, 278, 285}, {171, 196, 214, 249, 282}},
        {123, {181, 183, 267, 272, 286, 288}, {180, 184, 268, 289}},
        {131, {178, 259, 264, 292, 298, 300}, {177, 265, 291, 301}},
        {132, {184, 186, 196, 199, 252, 258, 265, 267}, {187, 200, 259, 268}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        Started(40, {c.node});
        for (const int type : c.boosted) EXPECT_EQ(InGame(type), Raised(type, 30, 20, 5).record) << type;
        for (const int type : c.passed) EXPECT_EQ(InGame(type), Raised(type, 0, 0, 0).record) << type;
    }
    Started(40, {122, 89});
    for (const int type : {202, 203, 204}) EXPECT_EQ(InGame(type), Raised(type, 0, 20, 5).record) << type;
    EXPECT_EQ(InGame(201), Raised(201, 35, 20, 5).record);
}

// Families 91, 94 and 95 level by level, as their level rows hold them:
// experience, max HP, attack, second attack, defence.
TEST_F(TreeFloor, LevelsOfTheThreeFamilies) {
    // A 10, B 5, C 4, and node 122 boosts family 91 (type 209).
    Started(25, {92, 101, 110, 122});
    struct Family {
        std::uint16_t family;
        game::DataOffset rows;
        std::uint16_t boost;
    };
    const Family families[] = {
        {91, game::kNdobaLevelRows, 1}, {94, game::kKaenLevelRows, 0}, {95, game::kKiguniLevelRows, 0}};
    for (const Family& f : families) {
        for (const std::uint16_t level : {1, 2, 50, 99}) {
            const game::MonsterStatusAll pristine = sim::PristineStatus(Monster(f.family, level));
            const game::ConstMonsterStatusView v = pristine.Status();
            const auto add = [](std::uint16_t value, int step) {
                return static_cast<std::uint16_t>(std::min(0x7FFF, value + step));
            };
            const LevelRow expected{v[Rec::kExp], add(v[Rec::kMaxHp], 10 + 30 * f.boost),
                                    add(v[Rec::kAttack], 5 + 20 * f.boost), add(v[Rec::kAttack2], 5 + 20 * f.boost),
                                    add(v[Rec::kDefence], 4 + 5 * f.boost)};
            EXPECT_EQ(sim::LevelRowInGame(game, f.rows, level), expected) << f.family << " level " << level;
        }
    }
}

}  // namespace
