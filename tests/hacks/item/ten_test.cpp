// Ten against the simulated game through the driver: the floor-start rows,
// CHR values and arrow definitions, the caps on a new turn, new items, the
// weak ンドゥバ, the monster table and the ンドゥバ synthesis.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_data.h"
#include "game/records/item_record.h"
#include "game/records/monster_status.h"
#include "hack/monster_pop_control.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/item/ten.h"
#include "hacks/reproduce/nightmare_mp_fixture.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"
#include "support/synthesis_monster.h"
#include "../monster/planted_status.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Words = std::vector<std::uint16_t>;
using Bytes = std::vector<std::uint8_t>;

const Words kOwnItemWeights{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
const Words kOwnSection3Row{50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66};
const Words kOwnSection4Row{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116};
const Words kOwnCountWords{1, 2, 3, 4, 5, 6, 7, 8};

using Values = std::vector<std::pair<std::size_t, std::uint16_t>>;
// The row with the values at the indexes replaced.
Words With(Words row, const Values& values) {
    for (const auto& [index, value] : values) row[index] = value;
    return row;
}

class TenTest : public UraHakujaHackTest<hacks::VeyraHackTen> {
protected:
    // The undrawn type-16 block with rows of its own in sections 1, 3 and 4.
    hacks::VeyraHackTen& PlayOwn(std::uint16_t floor, std::uint16_t turns = 10) {
        DungeonBlockSpec spec = NightmareMPTablesUndrawnBlock();
        spec.itemWeightRows = {kOwnItemWeights};
        spec.section3Rows = {kOwnSection3Row};
        spec.section4Rows = {kOwnSection4Row};
        return SelectIn<hacks::VeyraHackTen>(spec, floor, turns);
    }
    Bytes Data(std::uint32_t offset, std::uint32_t count = 1) { return Mem().Bytes(Block() + offset, count); }
    // A weapon, shield or staff seen before, with its seals.
    ItemBuilder Known(std::uint16_t kind, std::int32_t number, const std::vector<std::uint8_t>& seals = {}) {
        ItemBuilder item = PlaceKnownItem(kind, number);
        item.Set(ItemRecord::kSealCapacity, 8);
        SetSeals(seals);
        return item;
    }
    Bytes Seals() {
        const Bytes slots = Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), game::kSealSlotCount);
        return Bytes(slots.begin(), slots.begin() + ItemValue(ItemRecord::kSealCount));
    }
};

// Every row of a section is the game's until the floor start writes it.
TEST_F(TenTest, FloorStartRowsByFloorNumber) {
    const Words layout{200, 4, 4, 4, 10, 10, 10, 10, 3, 3, 3, 3, 3, 4, 10, 4, 4};
    const Words plainLayout = With(Words(17, 0), {{0, 200}});
    const Words weights{15, 15, 5, 11, 10, 20, 50, 50, 0, 30, 20, 0, 10, 0, 0};
    const Words deepWeights = With(weights, {{0, 6}, {1, 6}});
    struct Case {
        std::uint16_t floor;
        Words weights;
        Words section3;
        Values section4;
        Words countWords;
    };
    const Case cases[] = {
        {24, weights, layout, Values{{0, 6}, {11, 16}, {12, 3}}, kOwnCountWords},
        {45, deepWeights, layout, Values{{0, 6}, {11, 16}, {12, 3}}, kOwnCountWords},
        {50, deepWeights, plainLayout, Values{{0, 25}, {11, 0}, {12, 31}}, kOwnCountWords},
        {55, deepWeights, layout, Values{{0, 6}, {11, 16}, {12, 4}}, kOwnCountWords},
        {79, deepWeights, layout, Values{{0, 6}, {11, 16}, {12, 4}}, kOwnCountWords},
        {80, deepWeights, plainLayout, Values{{0, 5}, {11, 0}, {12, 31}},
         With(kOwnCountWords, {{4, 12}, {5, 13}})},
        {90, deepWeights, With(layout, {{9, 0}}), Values{{0, 0}, {11, 0}, {12, 31}},
         With(kOwnCountWords, {{4, 12}, {5, 13}})},
        {100, deepWeights, plainLayout, Values{{0, 0}, {11, 0}, {12, 31}},
         With(kOwnCountWords, {{4, 12}, {5, 13}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor number " << c.floor);
        PlayOwn(c.floor - 1);
        SetCountWords(kOwnCountWords);
        std::vector<Words> section4 = SectionRows(Mem(), game::kSection4, 2, 17);
        ASSERT_EQ(section4.front(), kOwnSection4Row);
        for (Words& row : section4) row = With(row, c.section4);
        StartFloor(c.floor);
        for (const Words& row : SectionRows(Mem(), game::kItemWeightSection, 0, 15)) EXPECT_EQ(row, c.weights);
        for (const Words& row : SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(row, c.section3);
        EXPECT_EQ(SectionRows(Mem(), game::kSection4, 2, 17), section4);
        EXPECT_EQ(CountWords(), c.countWords);
        std::uint16_t total = 0;
        for (const std::uint16_t weight : c.weights) total += weight;
        EXPECT_EQ(Mem().Get(DungeonStateAt(0) + game::DungeonStateRecord::kItemCategoryPopTotal), total);
    }
}

// The five CHR values of 99 become 10; the four arrows' definition bytes
// +22..+24 become EE 0F 00, other arrows keep theirs.
TEST_F(TenTest, FloorStartChrValuesAndArrows) {
    PlayOwn(4);
    const auto arrowBytes = [&](int kind) { return Data(game::ItemDataEntryOf(kind)->Value() + 22, 3); };
    const Bytes arrow132 = arrowBytes(132);
    StartFloor(5);
    for (const std::uint32_t site : {0x2BBC1u, 0x30A1Cu, 0x30A25u, 0x30A2Bu, 0x30A34u}) {
        EXPECT_EQ(Data(site), Bytes{10}) << std::hex << site;
    }
    for (const int kind : {129, 130, 131, 134}) EXPECT_EQ(arrowBytes(kind), (Bytes{0xEE, 0x0F, 0x00})) << kind;
    EXPECT_EQ(arrowBytes(132), arrow132);
}

// On a new turn weapons and shields lose the six seals (when their first
// slot holds one) and keep +10 at most; staffs keep 10 charges at most.
// Without a new turn nothing is capped.
TEST_F(TenTest, NewTurnCapsAtTen) {
    struct Case {
        std::string what;
        std::uint16_t kind;
        std::int32_t number;
        Bytes seals;
        bool newTurn;
        std::int32_t expectedNumber;
        Bytes expectedSeals;
    };
    const Case cases[] = {
        {"+12 weapon", 3, 12, {}, true, 10, {}},
        {"+10 weapon", 3, 10, {}, true, 10, {}},
        {"+12 weapon, same turn", 3, 12, {}, false, 12, {}},
        {"+15 shield", 50, 15, {}, true, 10, {}},
        {"seals dropped", 3, 4, {35, 7, 40, 84, 85, 41, 73, 9}, true, 4, {7, 9}},
        {"seals and +11", 50, 11, {35, 35, 12}, true, 10, {12}},
        {"first slot empty", 3, 4, {0, 35}, true, 4, {0, 35}},
        {"seals kept on the same turn", 3, 4, {35, 7}, false, 4, {35, 7}},
        {"staff of 11", 360, 11, {}, true, 10, {}},
        {"staff of 9", 360, 9, {}, true, 9, {}},
        {"転ばぬ先の杖 of 12", 371, 12, {}, true, 10, {}},
        {"arrows of 30", 129, 30, {}, true, 30, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOwn(5);
        Known(c.kind, c.number, c.seals);
        if (c.newTurn) {
            NewTurn(11);
        } else {
            DriverTick();
        }
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.expectedNumber);
        EXPECT_EQ(Seals(), c.expectedSeals);
    }
}

// Seals taken off leave the slots compacted and the seal bits rebuilt.
TEST_F(TenTest, DroppedSealsRebuildTheSealBits) {
    PlayOwn(5);
    Known(3, 4, {35, 84});
    Mem().Set(Item() + ItemRecord::kFlags, ItemRecord::kFlagIdentified | 0x10);
    NewTurn(11);
    EXPECT_TRUE(Seals().empty());
    EXPECT_EQ(Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), game::kSealSlotCount), Bytes(16, 0));
    EXPECT_EQ(ItemValue(ItemRecord::kFlags) & 0x10, 0);
}

// New items on a tick of the same turn: staffs but 371 get 4 to 8 charges,
// bracelets last 10, bundles of 2 to 15 become 10, 20 or 30 by weights 60,
// 30, 10; まずそうなおにぎり becomes かつおぶし at a floor start on a draw
// below 128.
TEST_F(TenTest, NewItems) {
    struct Case {
        std::string what;
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t turns;
        std::vector<int> draws;
        std::uint16_t expectedKind;
        std::int32_t expectedNumber;
        std::uint16_t expectedDurability;
    };
    const Case cases[] = {
        {"staff, draw 0", 360, 9, 10, {0}, 360, 4, 40},
        {"staff, draw 4", 351, 0, 10, {4}, 351, 8, 40},
        {"転ばぬ先の杖", 371, 5, 10, {4}, 371, 5, 40},
        {"bracelet", 85, 0, 10, {}, 85, 0, 10},
        {"one arrow", 129, 1, 10, {0}, 129, 1, 40},
        {"2 arrows, draw 59", 129, 2, 10, {59}, 129, 10, 40},
        {"15 arrows, draw 60", 134, 15, 10, {60}, 134, 20, 40},
        {"stones, draw 89", 140, 5, 10, {89}, 140, 20, 40},
        {"cannon balls, draw 90", 145, 5, 10, {90}, 145, 30, 40},
        {"16 arrows", 130, 16, 10, {90}, 130, 16, 40},
        {"spoilt rice ball at the start, draw 127", 150, 0, 1, {127}, 40, 0, 0},
        {"spoilt rice ball at the start, draw 128", 150, 0, 1, {128}, 150, 0, 40},
        {"spoilt rice ball later", 150, 0, 10, {0}, 150, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOwn(5, c.turns);
        PlaceItem(c.kind, c.number).Set(ItemRecord::kDurability, 40);
        DriverTick(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.expectedKind);
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), c.expectedKind);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.expectedNumber);
        if (c.expectedKind == c.kind) {
            EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.expectedDurability);
        }
    }
}

// ンドゥバ on current floors up to 10 take their pristine level row less 10
// (max HP at least 1, the others at least 0) and the mark, once; on floor 11
// and when marked they are left alone.
TEST_F(TenTest, WeakNdobaOnTheFirstFloors) {
    struct Case {
        std::uint16_t floor;
        std::string name;
        bool changed;
    };
    for (const Case& c : {Case{10, "ンドゥバ", true}, Case{11, "ンドゥバ", false}, Case{1, "ンドゥバ+", false}}) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " " << c.name);
        PlayOwn(c.floor);
        const PlantedStatus weak(game::kNdobaLevelRows, 3, {25, 8, 9, 9, 15});
        PlaceMonster(91, 3, 20, 20, c.name);
        const game::ObjRecordBuffer before = ReadRecord();
        DriverTick();
        if (!c.changed) {
            EXPECT_FALSE(RecordWritten());
            continue;
        }
        game::ObjRecordBuffer expected = before;
        const std::uint16_t speed = static_cast<std::uint16_t>(PristineStatus(game::Monster(91, 3)).GetSpeed());
        ASSERT_TRUE(game::SetCharaStatusMarked(game::ObjView(expected),
                                               {.maxHp = 1, .attack = 0, .defence = 5, .speed = speed, .exp = 15}));
        const game::ObjRecordBuffer after = ReadRecord();
        EXPECT_EQ(game::CharaName(game::ConstObjView(after)), "ンドゥバ+");
        EXPECT_EQ(Mem().Get(Item() + CharaRecord::kMaxHp), 1);
        EXPECT_EQ(after, expected);
        DriverTick();
        EXPECT_EQ(ReadRecord(), after);
    }
}

// Every monster row of the dungeon stays, each at pop number 10.
TEST_F(TenTest, EveryMonsterRowAtTen) {
    auto& hack = PlayOwn(5);
    hack::MonsterPopControl own;
    Run([&] {
        hacks::SetMonsterPopDataDefault(own);
        hack.SetMonsterPopControlData();
    });
    ASSERT_FALSE(own.table.empty());
    ASSERT_EQ(hack.monsterPop.table.size(), own.table.size());
    for (std::size_t k = 0; k < own.table.size(); ++k) {
        hack::PopData expected = own.table[k];
        expected.popNumber = 10;
        EXPECT_EQ(hack.monsterPop.table[k], expected) << k;
    }
}

// A synthesis monster merges an ンドゥバ into the weapon or shield before it
// for seal 45 or 95; other materials merge nothing.
class TenSynthesisTest : public SynthesisMonsterTest<TenTest> {};

TEST_F(TenSynthesisTest, NdobaGivesWeaponsSeal45AndShieldsSeal95) {
    PlayOwn(5);
    const SynthesisCase cases[] = {
        {kWeapon, 569, {kCapacity, {kOwnSeal, 45}}},
        {kShield, 569, {kCapacity, {kOwnSeal, 95}}},
        {kWeapon, 568, Unchanged()},
    };
    ExpectSynthesis(cases);
}

}  // namespace
}  // namespace sim
