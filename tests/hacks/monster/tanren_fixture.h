#pragma once

// The item-centred monster hacks against the simulated game: the hack
// selected as the menu selects it on a floor of a type-16 block, its floor
// start run by the driver; items placed new or as the pass stamped them
// before; what a new adventure's first turn puts into the inventory.
//
//   class Tanren : public sim::ItemHackTest<hacks::VeyraHackTanren> {};
//   Play();
//   PlaceKnown(30, 3).Set(ItemRecord::kBaseStrength, 5);
//   DriverTick();
//   EXPECT_EQ(Field(ItemRecord::kBaseStrength), 0);
//
// Their tables over a block of the test's own:
//
//   class TanrenTables : public sim::ItemHackTables<hacks::VeyraHackTanren> {};
//   Play(1, sim::OwnItemBlock(monsters, traps, entries));
//   StartFloor(5);
//   EXPECT_EQ(ListWeights(sim::kOwnFloorList), expected);

#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hack/hack_context.h"
#include "inventory_room.h"
#include "support/custom_dungeon.h"
#include "support/dungeon_block_builder.h"
#include "support/section_rows.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"
#include "written_pop_rows.h"

namespace sim {

// An item of the inventory as the game holds it.
struct GivenItem {
    std::uint16_t kind = 0;
    std::int32_t number = 0;
    std::uint8_t flags = 0;
    UnnamedFields unnamed{};
    bool operator==(const GivenItem&) const = default;
    friend void PrintTo(const GivenItem& item, std::ostream* os) {
        *os << "kind " << item.kind << " number " << item.number << " flags " << static_cast<int>(item.flags)
            << " unnamed";
        for (const std::uint16_t value : item.unnamed) *os << ' ' << value;
    }
};

inline constexpr std::size_t kOwnMonsterRows = 60;
inline constexpr std::size_t kOwnTrapRows = 30;
// Pop types whose helper fillers lie past the item merge.
inline constexpr int kOwnFloorList = 4;
inline constexpr int kOwnShopList = 16;

// A type-16 block with these monster and trap rows (filled up past the
// floor table), and one floor list and one shop list holding `entries`.
inline DungeonBlockSpec OwnItemBlock(std::vector<MonsterRowSpec> monsters, std::vector<TrapRowSpec> traps,
                                     const std::vector<PopEntrySpec>& entries) {
    constexpr std::uint8_t kUnlistedFloor = 150;
    DungeonBlockSpec spec = DeepDungeonSpec(16);
    spec.monsters = std::move(monsters);
    spec.monsters.resize(kOwnMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = std::move(traps);
    spec.traps.resize(kOwnTrapRows, {kUnlistedFloor, 1, 1, 1});
    AddOwnItemLists(spec, {{kOwnFloorList, entries}, {kOwnShopList, entries}});
    return spec;
}

template <typename Hack>
class ItemHackTest : public MonsterHackTest {
protected:
    static constexpr std::uint8_t kType = 16;

    // Selected on `floor` at turn 10, its floor start run by the driver: the
    // next tick at turn 10 is an ordinary one.
    Hack& Play(std::uint16_t floor = 5, const DungeonBlockSpec& spec = DeepDungeonSpec(kType)) {
        Hack& hack = SelectIn<Hack>(spec, floor);
        DriverTick();
        return hack;
    }

    // An item lying on the floor whose kind the pass stamped before.
    ItemBuilder PlaceKnown(std::uint16_t kind, std::int32_t number = 0, std::uint8_t flags = 0) {
        return PlaceItem(kind, number, flags)
            .Set(game::ItemRecord::kKindStamp, kind)
            .Set(game::ItemRecord::kKindStampCopy, kind);
    }
    // `before` as the pass leaves it when the hooks changed nothing: stamped.
    static game::ObjRecordBuffer Stamped(game::ObjRecordBuffer before) {
        game::StampItemKind(game::ObjView(before), game::KindStamp::kFirst);
        return before;
    }
    template <game::GameScalar T>
    T Field(game::ObjField<T> field, std::uint32_t index = kRecord) {
        const game::ObjRecordBuffer record = ReadRecord(index);
        return game::ConstObjView(record)[field];
    }

    // A new adventure on floor 1 with room for `capacity` items: its floor
    // start, then its first turn; the inventory's items after it.
    std::vector<GivenItem> StartingItems(std::uint8_t capacity) {
        Play(1);
        hack::TheHackContext().startingItemCounter = 0;
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 0);
        PrepareInventory(game, [this] { Tick(); }, capacity, 0);
        StartFloor(1);
        NewTurn(1);
        std::vector<GivenItem> items;
        for (const game::ObjRecordBuffer& record : InventoryRecordsFrom(game, 0)) {
            const game::ConstObjView item(record);
            items.push_back({item[game::ItemRecord::kKind], item[game::ItemRecord::kNumber],
                             item[game::ItemRecord::kFlags], UnnamedFieldsOf(item)});
        }
        return items;
    }

    // The weights of the merged kinds in the written list of the pop type.
    std::map<std::uint16_t, std::uint32_t> ListWeights(int popType) {
        constexpr std::uint16_t kPastMerge = 640;
        std::map<std::uint16_t, std::uint32_t> weights;
        for (const ItemListRow& row : ItemListRows(Mem(), popType)) {
            if (row.kind < kPastMerge && row.weight != 0) weights[row.kind] += row.weight;
        }
        return weights;
    }
};

template <typename Hack>
using ItemHackTables = WrittenPopRows<ItemHackTest<Hack>, kOwnMonsterRows, kOwnTrapRows>;

}  // namespace sim
