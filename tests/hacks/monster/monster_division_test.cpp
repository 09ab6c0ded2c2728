// MonsterDivision and MonsterDivision2 against the simulated game, selected
// as the menu selects them, through the driver's tick and its per-object pass
// with scripted draws: the dividing families, the start equipment, the item
// rules by kind and the pot monsters' weights.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/trap_record.h"
#include "hacks/monster/monster_division.h"
#include "hacks/monster/monster_division2.h"
#include "support/dungeon_block_builder.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"
#include "written_pop_rows.h"

namespace {

using game::CharaRecord;
using game::ConstObjView;
using game::ItemRecord;
using game::ObjRecordBuffer;
using game::ObjView;
using Division = hacks::VeyraHackMonsterDivision;
using Division2 = hacks::VeyraHackMonsterDivision2;

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kDividing = 3129;
constexpr std::uint16_t kOwnRoutine = 2100;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;

class DivisionTest : public sim::MonsterHackTest {
protected:
    // The hack selected on `floor` of a deep block, its floor start ticked.
    template <typename Hack>
    Hack& Play(const sim::DungeonBlockSpec& spec = sim::DeepDungeonSpec(kType), std::uint16_t floor = 5) {
        Hack& hack = SelectIn<Hack>(spec, floor);
        DriverTick();
        return hack;
    }

    // A monster the pass has never stamped, with its own damaged-routine.
    void NewMonster(std::uint16_t family, std::uint16_t level) {
        PlaceMonster(family, level)
            .Set(CharaRecord::kRoutineWord478, kOwnRoutine)
            .Set(CharaRecord::kSpeciesAtCreation, 0)
            .Set(CharaRecord::kLevelAtCreation, 0);
    }
    template <game::GameScalar T>
    T Field(game::ObjField<T> field, std::uint32_t record = kRecord) {
        const ObjRecordBuffer buffer = ReadRecord(record);
        return ConstObjView(buffer)[field];
    }

    // What the tests compare of an item.
    struct Item {
        std::uint16_t kind;
        std::uint8_t flags;
        std::int32_t number;
        std::uint8_t sealCapacity = 0;
        bool operator==(const Item&) const = default;
        friend void PrintTo(const Item& i, std::ostream* os) {
            *os << "{" << i.kind << ", flags " << int{i.flags} << ", " << i.number << ", slots "
                << int{i.sealCapacity} << "}";
        }
    };
    Item ItemAt(std::uint32_t record) {
        const ObjRecordBuffer buffer = ReadRecord(record);
        const ConstObjView item(buffer);
        return {item[ItemRecord::kKind], static_cast<std::uint8_t>(item[ItemRecord::kFlags] & (kCursed | kBlessed)),
                item[ItemRecord::kNumber], static_cast<std::uint8_t>(item[ItemRecord::kSealCapacity])};
    }
    // A new item of place state 16 at record 400 + row. (The driver stamps
    // the inventory list's own items before the pass of a floor's first
    // turns.)
    void PlaceStartItem(std::uint32_t row, const Item& item) {
        const std::uint32_t record = 400 + row;
        ClearRecord(record);
        game.Item(record)
            .Kind(item.kind)
            .Number(item.number)
            .At(4, static_cast<std::uint8_t>(4 + row))
            .PlaceState(ItemRecord::kPlaceState16)
            .Set(ItemRecord::kFlags, item.flags)
            .Set(ItemRecord::kSealCapacity, item.sealCapacity);
    }
    void SetFloorItemCounter(std::uint8_t count) {
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kCounter, count);
    }
};

// ---- The dividing monsters.

TEST_F(DivisionTest, DividingFamiliesOfBothHacks) {
    struct Case {
        std::uint16_t family;
        bool divides;
    };
    const Case cases[] = {
        {75, false},  {76, true},  {88, true},   {89, false},  {90, true},   {93, true},   {94, false},
        {95, true},   {96, false}, {97, false},  {98, true},   {104, true},  {105, false}, {106, true},
        {122, true},  {123, false}, {127, false}, {128, true}, {129, false}, {130, true},  {131, false},
    };
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "MonsterDivision2" : "MonsterDivision");
        if (second) {
            Play<Division2>();
        } else {
            Play<Division>();
        }
        for (const Case& c : cases) {
            SCOPED_TRACE("family " + std::to_string(c.family));
            NewMonster(c.family, 2);
            ObjRecordBuffer expected = ReadRecord();
            const ObjView view(expected);
            if (c.divides) view.Set(CharaRecord::kRoutineWord478, kDividing);
            view.Set(CharaRecord::kSpeciesAtCreation, c.family);
            view.Set(CharaRecord::kLevelAtCreation, 2);
            DriverTick();
            EXPECT_EQ(ReadRecord(), expected);
        }
    }
}

// A monster already seen keeps whatever routine the game gives it, until
// its level changes.
TEST_F(DivisionTest, RoutineGivenAgainOnlyAfterAChange) {
    Play<Division>();
    NewMonster(83, 1);
    DriverTick();
    EXPECT_EQ(Field(CharaRecord::kRoutineWord478), kDividing);
    Mem().Set(game.Record(kRecord) + CharaRecord::kRoutineWord478, kOwnRoutine);
    DriverTick();
    EXPECT_FALSE(RecordWritten());
    game.Monster(kRecord, 83).Level(2);
    DriverTick();
    EXPECT_EQ(Field(CharaRecord::kRoutineWord478), kDividing);
}

// ---- MonsterDivision2's start equipment.

// Every draw is 22: list entry 5, weapon 8 and shield 52; a curse or a
// blessing a change of category draws goes again.
TEST_F(DivisionTest, FirstTwoItemsRewrittenAtTheAdventuresStartBecomeWeaponAndShield) {
    constexpr std::uint16_t kGitan = game::ItemKind::kGitanPile;
    const Item gitan{kGitan, 0, 300};
    const Item sword{2, kCursed, 3, 5};
    const Item shield{50, kBlessed, 2, 5};
    const Item scroll{230, kBlessed, 0};
    struct Case {
        const char* name;
        std::uint16_t floor;
        bool floorStart;
        std::uint8_t counter;
        std::vector<Item> items;
        std::vector<Item> expected;  // seal slots 0: the kind's own plus one
    };
    const Case cases[] = {
        {"gitan first", 1, true, 0, {gitan, sword, shield, {371, 0, 9}},
         {gitan, {8, 0, 0}, {52, 0, 0}, {371, 0, 9}}},
        {"a scroll first", 1, true, 0, {scroll, shield}, {{8, 0, 0}, {52, 0, 0}}},
        {"counter 1", 1, true, 1, {sword, shield}, {{52, 0, 0}, {50, kBlessed, 2, 6}}},
        {"counter 2", 1, true, 2, {sword, shield}, {{2, kCursed, 3, 6}, {50, kBlessed, 2, 6}}},
        {"floor 2", 2, true, 0, {sword}, {{2, kCursed, 3, 6}}},
        {"later on floor 1", 1, false, 0, {sword}, {{2, kCursed, 3, 6}}},
    };
    const std::vector<int> draws(16, 22);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play<Division2>();
        if (!c.floorStart) {
            StartFloor(c.floor);
            SetTurns(5);
            DriverTick();
        }
        SetFloorItemCounter(c.counter);
        for (std::uint32_t row = 0; row < c.items.size(); ++row) PlaceStartItem(row, c.items[row]);
        if (c.floorStart) {
            StartFloor(c.floor, draws);
        } else {
            DriverTick(draws);
        }
        for (std::uint32_t row = 0; row < c.expected.size(); ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            Item expected = c.expected[row];
            if (expected.sealCapacity == 0 && expected.kind != kGitan && expected.kind != 371) {
                expected.sealCapacity =
                    static_cast<std::uint8_t>(std::min<int>(GameItemDefinition(expected.kind).sealCapacity + 1, 16));
            }
            EXPECT_EQ(ItemAt(400 + row), expected);
        }
    }
}

// ---- MonsterDivision2's item rules.

TEST_F(DivisionTest, ItemRulesByKind) {
    struct Case {
        Item item;
        std::vector<int> draws;
        Item expected;
    };
    const Case cases[] = {
        // Grasses and scrolls blessed, a blessing kept.
        {{160, kCursed, 0}, {}, {160, kBlessed, 0}},
        {{160, kBlessed, 0}, {}, {160, kBlessed, 0}},
        {{175, 0, 0}, {}, {175, kBlessed, 0}},
        {{181, kCursed, 0}, {}, {181, kBlessed, 0}},
        {{196, 0, 0}, {}, {196, kBlessed, 0}},
        {{208, kCursed, 0}, {}, {208, kBlessed, 0}},
        {{162, kCursed, 0}, {}, {162, kCursed, 0}},
        {{178, 0, 0}, {}, {172, 0, 0}},
        // One more seal slot, never past 16.
        {{2, 0, 1, 5}, {}, {2, 0, 1, 6}},
        {{44, kCursed, 0, 15}, {}, {44, kCursed, 0, 16}},
        {{79, 0, 0, 16}, {}, {79, 0, 0, 16}},
        {{43, 0, 0, 16}, {}, {43, 0, 0, 16}},
        {{80, 0, 0, 5}, {}, {80, 0, 0, 5}},
        // Staff charges 4 to 6 but for kind 371.
        {{351, 0, 1}, {0}, {351, 0, 4}},
        {{386, 0, 1}, {5}, {386, 0, 6}},
        {{371, 0, 9}, {}, {371, 0, 9}},
        // Pot places.
        {{390, 0, 5}, {}, {390, 0, 1}},
        {{401, 0, 5}, {}, {401, 0, 2}},
        {{397, 0, 1}, {1}, {397, 0, 4}},
        {{387, 0, 1}, {3}, {387, 0, 7}},
        {{412, 0, 1}, {4}, {412, 0, 4}},
        // Kind 389 becomes the synthesis pot 64 times in 256, with its places.
        // (The change of kind draws a number of its own.)
        {{389, 0, 1}, {63, 0, 3}, {397, 0, 6}},
        {{389, 0, 1}, {256, 0, 0}, {397, 0, 3}},
        {{389, 0, 1}, {64, 3}, {389, 0, 7}},
        {{389, 0, 1}, {255, 0}, {389, 0, 4}},
    };
    Play<Division2>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.item.kind << " flags " << int{c.item.flags} << " draws "
                                        << testing::PrintToString(c.draws));
        PlaceItem(c.item.kind, c.item.number, c.item.flags).Set(ItemRecord::kSealCapacity, c.item.sealCapacity);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemAt(kRecord), c.expected);
        // Stamped: the rules wait for the next change of kind.
        DriverTick({0, 0});
        EXPECT_FALSE(RecordWritten());
    }
}

// ---- MonsterDivision2's monster rows.

class DivisionTables : public sim::WrittenPopRows<DivisionTest, 10, 10> {};

TEST_F(DivisionTables, PotMonstersWeighAtLeast4) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(kType);
    // {first floor, floors, weight, family, level}.
    spec.monsters = {{1, 99, 2, 123, 1}, {1, 99, 7, 123, 2}, {1, 99, 1, 123, 3}, {1, 99, 2, 80, 1}};
    spec.monsters.resize(10, {150, 1, 1, 1, 1});
    Play<Division2>(spec);
    StartFloor(6);
    EXPECT_EQ(MonstersOn(6), (sim::PopWeights{{{123, 1}, 4}, {{123, 2}, 7}, {{123, 3}, 4}, {{80, 1}, 2}}));
}

}  // namespace
