// Ooikari's and OoikariEasy's appearance tables as floor starts write them
// into a block of the test's own (its monster, trap, item and house lists
// hold the kinds the edits name), and their seal rows carried out by the
// per-object pass.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hack/house_pop_support.h"
#include "hack/monster_pop_control.h"
#include "ooikari_fixture.h"
#include "support/custom_dungeon.h"
#include "support/house_lists.h"
#include "support/section_rows.h"
#include "written_pop_rows.h"

namespace {

using game::GameAddress;
using game::ItemRecord;
using Variant = hacks::ooikari::OoikariVariant;
using hacks::ooikari::ByVariant;
using hacks::ooikari::Column;

using Key = sim::PopKey;
using Weights = sim::PopWeights;
using sim::TypeKey;

constexpr std::size_t kMonsterRows = 60;
constexpr std::size_t kTrapRows = 30;
constexpr std::size_t kHouseRows = 6;
// Rows past the floor table, in kinds the merges drop.
constexpr std::uint8_t kUnlistedFloor = 150;
// Filler entries that give each item list room; their kinds lie past the
// merge's. Each list also holds a kind of its own, so that every table the
// hack has is written whole.
constexpr int kFillerEntries = 30;
constexpr std::uint16_t kFillerKind = 1000;
constexpr std::uint16_t kFirstOwnKind = 500;
// The item pop type the hack has no table for.
constexpr int kPopTypeWithoutTable = 13;

// The block's own item lists by pop type: {weight, kind}.
const std::map<int, std::vector<sim::PopEntrySpec>> kOwnItems = {
    {0, {{10, 1}, {5, 106}, {8, 32}}},
    {2, {{6, 106}, {9, 83}}},
    {7, {{30, 192}, {12, 197}}},
    {10, {{20, 400}}},
    {15, {{12, 192}, {4, 106}, {8, 32}, {6, 400}}},
    {16, {{4, 106}, {3, 32}}},
    {18, {{40, 192}}},
};

sim::DungeonBlockSpec OwnBlock(std::uint8_t type) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(type);
    // {first floor, floors, weight, family, level}: 78/1 on floors 1-20, the
    // families type 16 drops or Easy drops on every floor, 120/1 on 90-99.
    spec.monsters = {{1, 20, 7, 78, 1},  {1, 99, 4, 85, 1}, {1, 99, 4, 86, 1},
                     {1, 99, 4, 87, 2},  {1, 99, 6, 91, 1}, {90, 10, 2, 120, 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    // {first floor, floors, weight, kind}.
    spec.traps = {{1, 99, 5, 28}, {1, 99, 5, 25}, {1, 99, 5, 26}, {1, 99, 5, 27},
                  {1, 99, 5, 11}, {1, 99, 8, 4},  {50, 50, 3, 17}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});

    spec.items.lists.clear();
    spec.shops.lists.clear();
    std::vector<int> itemLists;
    std::vector<int> shopLists;
    for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
        const auto own = kOwnItems.find(popType);
        std::vector<sim::PopEntrySpec> list = own == kOwnItems.end() ? std::vector<sim::PopEntrySpec>{} : own->second;
        list.push_back({1, static_cast<std::uint16_t>(kFirstOwnKind + popType)});
        for (int k = 0; k < kFillerEntries; ++k) list.push_back({1, static_cast<std::uint16_t>(kFillerKind + k)});
        const bool shop = popType >= game::kFirstShopPopType;
        auto& lists = shop ? spec.shops.lists : spec.items.lists;
        (shop ? shopLists : itemLists).push_back(static_cast<int>(lists.size()));
        lists.push_back(std::move(list));
    }
    spec.items.tables.assign(spec.items.tables.size(), itemLists);
    spec.shops.tables.assign(spec.shops.tables.size(), shopLists);

    // House lists {weight, family, level}, kind 1 first; kind 7 holds the
    // families type 16 drops and one more.
    for (std::size_t j = 0; j < spec.houseLists.size(); ++j) {
        spec.houseLists[j].assign(kHouseRows, {10, static_cast<std::uint8_t>(73 + j), 1});
    }
    spec.houseLists[6] = {{10, 85, 1}, {10, 86, 1}, {10, 87, 1}, {10, 87, 2}, {10, 90, 1}, {10, 90, 2}};
    return spec;
}

class OoikariTables : public sim::WrittenPopRows<sim::OoikariTest, kMonsterRows, kTrapRows> {
protected:
    // The fixture's Play over OwnBlock(type), on floor 1.
    hacks::VeyraHackOoikari& PlayOwn(Variant variant, std::uint8_t type = 16) {
        return PlayIn(variant, OwnBlock(type), 1);
    }
};

// The strong set of type 16, on every floor while the mode is 0.
constexpr int kStrongSet[] = {177, 183, 189, 195, 204, 213, 216, 235, 245, 258, 264,
                              267, 274, 277, 285, 288, 291, 174, 261, 259, 215, 208};

TEST_F(OoikariTables, Type16Floor95InModes2And0) {
    for (const Variant variant : kVariants) {
        SCOPED_TRACE(Column(variant));
        hacks::VeyraHackOoikari& hack = PlayOwn(variant);
        StartFloor(95);
        Weights expected = {
            {TypeKey(174), 10}, {TypeKey(261), 5},  {TypeKey(259), 10}, {TypeKey(215), 3}, {TypeKey(208), 10},
            {TypeKey(300), 10}, {TypeKey(216), 3},  {{120, 1}, 2},
        };
        if (variant == kOoikari) expected[{91, 1}] = 6;
        EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopVariant0);
        EXPECT_EQ(MonstersOn(95), expected);

        // As the new-turn switch leaves the control from turn 750.
        hack.monsterPop.mode = hack::kMonsterPopAll;
        NewTurn(750);
        for (const int type : kStrongSet) expected[TypeKey(type)] += 10;
        EXPECT_EQ(MonstersOn(95), expected);
    }
}

TEST_F(OoikariTables, Type16FloorsAndRemovedFamilies) {
    struct Case {
        std::uint16_t floor;
        Key key;
        ByVariant<std::uint32_t> weight;  // 0: no row
    };
    const Case cases[] = {
        // The dungeon's 78/1 gives way to type 175 on floors 5-7.
        {4, {78, 1}, {0, 0}}, {5, {78, 1}, {1, 1}}, {7, {78, 1}, {1, 1}}, {8, {78, 1}, {0, 0}},
        {5, {85, 1}, {0, 0}}, {50, {86, 1}, {0, 0}}, {99, {87, 2}, {0, 0}},
        {5, {91, 1}, {6, 0}}, {99, {91, 1}, {6, 0}},
    };
    for (const Variant variant : kVariants) {
        PlayOwn(variant);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "class " << Column(variant) << ", floor " << c.floor << ", family "
                                            << c.key.first << "/" << c.key.second);
            StartFloor(c.floor);
            const Weights on = MonstersOn(c.floor);
            const auto found = on.find(c.key);
            EXPECT_EQ(found == on.end() ? 0 : found->second, c.weight[Column(variant)]);
        }
    }
}

// Elsewhere the monster table stays empty, so every floor start fills it
// again and the game keeps the dungeon's own rows.
TEST_F(OoikariTables, OtherDungeonTypesKeepTheirMonsterRows) {
    constexpr std::uint8_t kOtherType = 15;
    for (const Variant variant : kVariants) {
        SCOPED_TRACE(Column(variant));
        hacks::VeyraHackOoikari& hack = PlayOwn(variant, kOtherType);
        const sim::PopRows own = MonsterRowsHeld();
        ASSERT_EQ(own.size(), kMonsterRows);
        for (const std::uint16_t floor : {5, 6}) {
            StartFloor(floor);
            EXPECT_TRUE(hack.monsterPop.table.empty());
            EXPECT_EQ(hack.monsterPop.dungeonType, kOtherType);
            EXPECT_EQ(MonsterRowsHeld(), own);
        }
        // The trap table is edited in any type.
        EXPECT_FALSE(TrapsOn(6).contains({25, 0}));
    }
}

TEST_F(OoikariTables, TrapsWithoutArrowsAndPitfall) {
    const ByVariant<Weights> shallow = {Weights{{{4, 0}, 8}}, Weights{{{4, 0}, 8}, {{28, 0}, 10}}};
    for (const Variant variant : kVariants) {
        PlayOwn(variant);
        for (const std::uint16_t floor : {1, 50, 99}) {
            SCOPED_TRACE(testing::Message() << "class " << Column(variant) << ", floor " << floor);
            StartFloor(floor);
            Weights expected = shallow[Column(variant)];
            if (floor >= 50) expected[{17, 0}] = 3;
            EXPECT_EQ(TrapsOn(floor), expected);
        }
    }
}

TEST_F(OoikariTables, ItemKindsByList) {
    using PerList = std::map<int, std::uint32_t>;
    struct Case {
        std::uint16_t kind;
        ByVariant<PerList> lists;  // pop type -> weight
    };
    const PerList kind106 = {{2, 10}, {15, 10}, {21, 10}};
    const PerList pots = {{10, 10}, {15, 10}, {22, 10}};
    const Case cases[] = {
        // Only in the bracelet lists and the normal shop, whatever the dungeon gave.
        {106, {kind106, kind106}},
        // The identify scroll.
        {192, {PerList{{7, 7}, {15, 7}, {18, 7}}, PerList{{7, 20}, {15, 20}, {18, 20}}}},
        // Easy keeps kind 32 in the shops only.
        {32, {PerList{}, PerList{{15, 5}, {16, 5}}}},
        {9, {PerList{{0, 5}, {15, 5}, {16, 5}}, PerList{{0, 5}}}},
        // The treasure pot.
        {405, {pots, pots}},
    };
    for (const Variant variant : kVariants) {
        PlayOwn(variant);
        StartFloor(5);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "class " << Column(variant) << ", kind " << c.kind);
            EXPECT_EQ(ItemWeights(c.kind, kPopTypeWithoutTable), c.lists[Column(variant)]);
        }
    }
}

// The support tables that Cds1House writes over house kind 1, and kind 7
// without the families type 16 drops; the same for both classes.
TEST_F(OoikariTables, HouseTablesAndMessages) {
    struct Case {
        int houseKind;
        int supportKind;
        std::vector<sim::HouseMonster> rows;
        std::string message;  // empty: not checked
    };
    const Case cases[] = {
        {1, 10, {{205}, {206}, {207}, {208}}, "にぎり工場だ！"},
        {1, 11, {{268}, {269}, {270}, {271}}, "いやしハウスだ！"},
        // The dungeon's own list 1 (73/1 six times) with the hack's message.
        {1, 1, std::vector<sim::HouseMonster>(kHouseRows, {166}), "ゴーストハウスだ！"},
        {7, 7, {{205}, {206}}, ""},
    };
    for (const Variant variant : kVariants) {
        hacks::VeyraHackOoikari& hack = PlayOwn(variant);
        StartFloor(5);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "class " << Column(variant) << ", support " << c.supportKind);
            Run([&] { hack.housePop.WriteHouse(c.houseKind, c.supportKind, hack::HouseLastFloor::kDeepRunsToTheEnd); });
            EXPECT_EQ(sim::HouseListRows(Mem(), c.houseKind), sim::HouseRowsOf(c.rows, kHouseRows));
            if (!c.message.empty()) {
                EXPECT_EQ(sim::HouseMessageText(Mem(), Block(), c.houseKind), c.message);
            }
        }
    }
}

// A base's seal capacity and seals.
struct SealState {
    std::uint16_t capacity;
    std::vector<std::uint8_t> seals;
    bool operator==(const SealState&) const = default;
};
void PrintTo(const SealState& s, std::ostream* out) {
    *out << "capacity " << s.capacity << ", seals {";
    for (const std::uint8_t id : s.seals) *out << int{id} << " ";
    *out << "}";
}

class OoikariSynthesis : public OoikariTables {
protected:
    static constexpr std::uint32_t kFirstItem = 310;
    static constexpr std::uint16_t kCapacity = 4;
    static constexpr std::uint8_t kOwnSeal = 7;

    enum class Container : std::uint8_t { kPot, kMonster };

    // Seen by the item rules already, with one seal and room for more.
    GameAddress Put(std::uint32_t index, std::uint16_t kind) {
        ClearRecord(index);
        auto item = game.Item(index).Kind(kind).Seals({kOwnSeal});
        item.Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kind)).Set(ItemRecord::kSealCapacity, kCapacity);
        item.Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
        item.Set(ItemRecord::kKindStamp2, kind).Set(ItemRecord::kKindStamp2Copy, kind);
        return item.Address();
    }
    // The base, then the material, in a synthesis pot on the floor or held
    // by a synthesis monster (both seen by the hooks already); the pass.
    GameAddress Synthesize(Container container, std::uint16_t base, std::uint16_t material) {
        const GameAddress baseAt = Put(kFirstItem, base);
        const GameAddress materialAt = Put(kFirstItem + 1, material);
        if (container == Container::kPot) {
            constexpr std::uint16_t kPot = game::ItemKind::kSynthesisPot;
            PlaceItem(kPot).Contents({baseAt, materialAt}).Set(ItemRecord::kKindStamp, kPot).Set(
                ItemRecord::kKindStampCopy, kPot);
        } else {
            constexpr std::uint16_t kSynthesisMonster = 123;
            const std::array<GameAddress, 2> held{baseAt, materialAt};
            PlaceMonster(kSynthesisMonster, 1, 1, 1, "ケルナ+").Holding(held);
        }
        Pass();
        return baseAt;
    }
    SealState StateAt(GameAddress at) {
        const std::vector<std::uint8_t> ids = Mem().Bytes(at + ItemRecord::kSealIds.Offset(), 16);
        return {Mem().U16(at + ItemRecord::kSealCapacity.Offset()),
                {ids.begin(), ids.begin() + Mem().U8(at + ItemRecord::kSealCount.Offset())}};
    }
};

TEST_F(OoikariSynthesis, SealRowsByClassAndContainer) {
    constexpr std::uint16_t kWeapon = 2;
    constexpr std::uint16_t kShield = 50;
    const SealState unchanged{kCapacity, {kOwnSeal}};
    struct Case {
        Container container;
        std::uint16_t base;
        std::uint16_t material;
        ByVariant<SealState> after;
    };
    const SealState threeFans{kCapacity, {kOwnSeal, 35, 35, 35}};
    const SealState threeLives{kCapacity, {kOwnSeal, 84, 84, 84}};
    const SealState oneSlot{kCapacity + 1, {kOwnSeal}};
    const SealState fireAndRice{kCapacity, {kOwnSeal, 37, 51}};
    const SealState sureHit{kCapacity, {kOwnSeal, 2}};
    const Case cases[] = {
        {Container::kPot, kWeapon, 100, {threeFans, threeFans}},
        {Container::kPot, kShield, 100, {threeLives, threeLives}},
        {Container::kMonster, kWeapon, 100, {threeFans, threeFans}},
        // Seal 153 is no seal: the blessing pot adds a slot alone.
        {Container::kPot, kWeapon, 401, {oneSlot, oneSlot}},
        {Container::kMonster, kShield, 401, {oneSlot, oneSlot}},
        // A row without shield seals leaves a shield alone.
        {Container::kPot, kShield, 368, {unchanged, unchanged}},
        // Easy's own row works in the pot only.
        {Container::kPot, kWeapon, 154, {unchanged, fireAndRice}},
        {Container::kMonster, kWeapon, 154, {unchanged, unchanged}},
        // The last shared row's fed kind by class.
        {Container::kPot, kWeapon, 72, {sureHit, unchanged}},
        {Container::kPot, kWeapon, 51, {unchanged, sureHit}},
    };
    for (const Variant variant : kVariants) {
        PlayOwn(variant);
        StartFloor(5);
        SetTurns(10);
        Tick();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "class " << Column(variant) << ", " << c.base << " with "
                                            << c.material << (c.container == Container::kPot ? " in a pot" : " held"));
            EXPECT_EQ(StateAt(Synthesize(c.container, c.base, c.material)), c.after[Column(variant)]);
        }
    }
}

}  // namespace
