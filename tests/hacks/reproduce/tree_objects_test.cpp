// The skill tree's pop tables as the driver's floor start writes them into a
// block of the test's own, and its item and monster hooks through the
// driver's tick and the real pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/record_field.h"
#include "hacks/reproduce/tree_fixture.h"
#include "../monster/written_pop_rows.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::Monster;
using Weights = sim::PopWeights;

constexpr std::size_t kTreeMonsterRows = 40;
constexpr std::size_t kTreeTrapRows = 1;
constexpr std::uint8_t kUnlistedFloor = 150;
// Type 301's family, and type 170.
constexpr std::uint8_t kPelican = 123;
constexpr std::uint8_t kGuard = 75;
constexpr std::uint8_t kOther = 76;

constexpr std::uint16_t kRemovedKinds[] = {6, 22, 12, 50, 63, 89, 103, 401, 36, 35, 18, 182, 200, 215, 201};

sim::DungeonBlockSpec TreeOwnBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
    spec.monsters = {{1, 99, 3, kPelican, 1}, {40, 30, 7, kPelican, 3}, {1, 99, 10, kOther, 1}, {40, 30, 2, kGuard, 1}};
    spec.monsters.resize(kTreeMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    // Each list: the removed kinds of its category beside one that stays.
    sim::AddOwnItemLists(spec, {
                                   {0, {{10, 6}, {10, 22}, {10, 12}, {10, 36}, {10, 35}, {10, 18}, {8, 2}}},
                                   {1, {{10, 50}, {10, 63}, {9, 45}}},
                                   {2, {{10, 89}, {10, 103}, {7, 100}}},
                                   {6, {{10, 182}, {6, 167}}},
                                   {7, {{10, 200}, {10, 215}, {10, 201}, {5, 210}}},
                                   {10, {{10, 401}, {4, 390}}},
                                   {15, {{10, 22}, {10, 63}, {10, 103}, {10, 401}, {10, 215}, {3, 2}}},
                               });
    return spec;
}

class TreeObjects : public sim::WrittenPopRows<sim::TreeTest, kTreeMonsterRows, kTreeTrapRows> {
protected:
    hacks::VeyraHackTree& PlayOwn(std::uint16_t floor) { return SelectIn<hacks::VeyraHackTree>(TreeOwnBlock(), floor); }

    // The record with its name field holding `name`.
    static game::ObjRecordBuffer Named(game::ObjRecordBuffer record, const std::string& name) {
        const game::ObjView view(record);
        const auto field = view[CharaRecord::kName];
        std::fill(field.begin(), field.end(), std::uint8_t{0});
        std::copy(name.begin(), name.end(), field.begin());
        return record;
    }
};

// ---- Pop tables.

// The dungeon's own monsters; each of 135-138 one more weight on every
// pelican level and floor; 146 the guard at 5 on floors 50-99 over the
// dungeon's own row of it.
TEST_F(TreeObjects, MonsterTableByAcquiredNodes) {
    const Weights own52{{{kPelican, 1}, 3}, {{kPelican, 3}, 7}, {{kOther, 1}, 10}, {{kGuard, 1}, 2}};
    struct Case {
        std::vector<std::int32_t> nodes;
        std::uint16_t floor;
        Weights weights;
    };
    const Case cases[] = {
        {{}, 52, own52},
        {{}, 71, {{{kPelican, 1}, 3}, {{kOther, 1}, 10}}},
        {{137}, 52, {{{kPelican, 1}, 4}, {{kPelican, 3}, 8}, {{kOther, 1}, 10}, {{kGuard, 1}, 2}}},
        {{135, 136, 137, 138}, 52, {{{kPelican, 1}, 7}, {{kPelican, 3}, 11}, {{kOther, 1}, 10}, {{kGuard, 1}, 2}}},
        {{146}, 49, own52},
        {{146}, 50, {{{kPelican, 1}, 3}, {{kPelican, 3}, 7}, {{kOther, 1}, 10}, {{kGuard, 1}, 7}}},
        {{146}, 99, {{{kPelican, 1}, 3}, {{kOther, 1}, 10}, {{kGuard, 1}, 5}}},
        // The guard's weight is not the pelicans'.
        {{146, 135, 138}, 71, {{{kPelican, 1}, 5}, {{kOther, 1}, 10}, {{kGuard, 1}, 5}}},
        // Nodes outside the five change nothing.
        {{134, 139, 147}, 52, own52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << ", " << c.nodes.size() << " nodes");
        PlayOwn(c.floor);
        for (const std::int32_t node : c.nodes) MarkAcquired({node});
        StartFloor(c.floor);
        EXPECT_EQ(MonstersOn(c.floor), c.weights);
    }
}

// None of the fifteen kinds in a floor or shop list from the first floor
// start on, before anything is bought; the other kinds keep their weights.
TEST_F(TreeObjects, ItemListsWithoutTheFifteenKinds) {
    using PerList = std::map<int, std::uint32_t>;
    PlayOwn(12);
    StartFloor(12);
    for (const std::uint16_t kind : kRemovedKinds) EXPECT_TRUE(ItemWeights(kind, -1).empty()) << "kind " << kind;
    EXPECT_EQ(ItemWeights(2, -1), (PerList{{0, 8}, {15, 3}}));
    EXPECT_EQ(ItemWeights(45, -1), (PerList{{1, 9}}));
    EXPECT_EQ(ItemWeights(100, -1), (PerList{{2, 7}}));
    EXPECT_EQ(ItemWeights(167, -1), (PerList{{6, 6}}));
    EXPECT_EQ(ItemWeights(210, -1), (PerList{{7, 5}}));
    EXPECT_EQ(ItemWeights(390, -1), (PerList{{10, 4}}));
}

// ---- The item hook.

constexpr game::ObjField<std::uint16_t> kWord450 = ItemRecord::kFlags2;
constexpr std::uint32_t kInventorySpear = 301;
const std::string kSpearText = "2マス分、攻撃がつらぬける。";

// A ヤリ on the floor and one in the inventory get the text at +284, +152
// pointing there and bit 0x20 of +450 cleared once the floor turn counter
// moves, and nothing more; other kinds are left alone.
TEST_F(TreeObjects, SpearsGetTheirDescriptionOnANewTurn) {
    PlayOwn(12);
    DriverTick();
    PlaceKnownItem(22).Set(kWord450, 0x21);
    PlaceKnownItem(22, 0, kInventorySpear).InInventory(0).Set(kWord450, 0x20);
    PlaceKnownItem(23, 0, 302).Set(kWord450, 0x21);
    const auto expected = [&](std::uint32_t index, std::uint16_t word450) {
        game::ObjRecordBuffer record = ReadRecord(index);
        const game::ObjView view(record);
        std::copy(kSpearText.begin(), kSpearText.end(), view[ItemRecord::kOwnThirdText].begin());
        view.Set(ItemRecord::kThirdTextAddress, (Item(index) + ItemRecord::kOwnThirdText.Offset()).Value());
        view.Set(kWord450, word450);
        return record;
    };
    const game::ObjRecordBuffer floorSpear = expected(kRecord, 0x01);
    const game::ObjRecordBuffer inventorySpear = expected(kInventorySpear, 0x00);
    const game::ObjRecordBuffer other = ReadRecord(302);

    DriverTick();
    EXPECT_FALSE(RecordWritten(kRecord)) << "the turn has not moved";
    NewTurn(11);
    EXPECT_EQ(ReadRecord(kRecord), floorSpear);
    EXPECT_EQ(ReadRecord(kInventorySpear), inventorySpear);
    EXPECT_EQ(ReadRecord(302), other);
    NewTurn(12);
    EXPECT_FALSE(RecordWritten(kRecord)) << "already right";
    EXPECT_FALSE(RecordWritten(kInventorySpear)) << "already right";
}

// A ヤリ whose texts are right writes only the bit of +450 that differs, and
// nothing once it is clear.
TEST_F(TreeObjects, SpearAlreadyDescribedWritesOnlyTheBit) {
    PlayOwn(12);
    DriverTick();
    PlaceKnownItem(22).Set(kWord450, 0x21);
    std::vector<std::uint8_t> text(ItemRecord::kOwnThirdText.kCount, 0);
    std::copy(kSpearText.begin(), kSpearText.end(), text.begin());
    Mem().SetBytes(Item() + ItemRecord::kOwnThirdText.Offset(), text);
    Mem().Set(Item() + ItemRecord::kThirdTextAddress, (Item() + ItemRecord::kOwnThirdText.Offset()).Value());
    NewTurn(11);
    EXPECT_EQ(RecordWrites(), (std::vector<std::pair<std::uint32_t, std::size_t>>{{450, 1}}));
    EXPECT_EQ(ItemValue(kWord450), 0x01);
    NewTurn(12);
    EXPECT_FALSE(RecordWritten());
}

// ---- The monster hook.

constexpr std::uint8_t kStoredColour = 150;

// A monster of a stored kind takes the stored name and colour and the mark,
// once; one marked already is left alone though its status is stored; a
// monster of type 320 keeps the stored status, not the live one.
TEST_F(TreeObjects, MonstersTakeTheirStoredStatusOnce) {
    struct Case {
        std::uint16_t family, level;
        std::string name;
        bool changed;
    };
    const Case cases[] = {
        {kOther, 1, "ケルナ", true},
        {kOther, 1, "ケルナ+", false},
        {130, 1, "ケルナ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " of family " + std::to_string(c.family));
        hacks::VeyraHackTree& tree = PlayOwn(12);
        DriverTick();
        game::MonsterStatusAll stored(Monster(c.family, c.level), game::DataSource::kPristine);
        stored.name = "ぬすっと";
        stored.nameColour = kStoredColour;
        tree.monsterStatus.Put(Monster(c.family, c.level), stored);
        PlaceMonster(c.family, c.level, 20, 20, c.name);
        game::ObjRecordBuffer before = ReadRecord();
        game::ObjRecordBuffer after = Named(before, "ぬすっと+");
        game::ObjView(after).Set(CharaRecord::kByte497, kStoredColour);

        DriverTick();
        EXPECT_EQ(ReadRecord(), c.changed ? after : before);
        EXPECT_EQ(RecordWritten(), c.changed);
        DriverTick();
        EXPECT_FALSE(RecordWritten()) << "marked";
    }
}

}  // namespace
