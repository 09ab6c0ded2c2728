#pragma once

// What floor starts wrote into the current dungeon's monster and trap rows
// and item lists, summed by key, for tests of the hacks' appearance tables
// (the block's sections hold `MonsterRows` and `TrapRows` rows):
//
//   class MyTables : public sim::WrittenPopRows<sim::OoikariTest, 60, 30> {};
//   StartFloor(16);
//   EXPECT_EQ(MonstersOn(16), (sim::PopWeights{{sim::TypeKey(256), 10}}));

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "hack/trap_pop_control.h"
#include "support/dungeon_block_builder.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace sim {

using PopKey = std::pair<int, int>;  // family and level, or trap kind and 0
using PopWeights = std::map<PopKey, std::uint32_t>;

inline PopKey TypeKey(int typeId) {
    const game::Monster monster(typeId);
    return {monster.kind, monster.level};
}

// A trap table's entries in order: kind, first floor, last floor, pop number.
using TrapTable = std::vector<std::tuple<int, int, int, int>>;
inline TrapTable TrapTableOf(const hack::TrapPopControl& traps) {
    TrapTable table;
    for (const hack::PopData& entry : traps.table) {
        table.emplace_back(entry.id, entry.firstFloor, entry.LastFloor(), entry.popNumber);
    }
    return table;
}

inline constexpr std::size_t kMonsterRowWidth = 6;
inline constexpr std::size_t kTrapRowWidth = 4;

template <typename Base, std::size_t MonsterRows, std::size_t TrapRows>
class WrittenPopRows : public Base {
protected:
    // The written rows that cover the floor, by key; their weights sum to
    // the floor's total.
    PopWeights MonstersOn(std::uint16_t floor) {
        return RowsOn(floor, game::kMonsterRowSection, kMonsterRowWidth, MonsterRows,
                      game::DungeonStateRecord::kMonsterPopTotal);
    }
    PopWeights TrapsOn(std::uint16_t floor) {
        return RowsOn(floor, game::kTrapRowSection, kTrapRowWidth, TrapRows, game::DungeonStateRecord::kTrapPopTotal);
    }
    PopRows MonsterRowsHeld() {
        return PopSectionRows(this->Mem(), game::kMonsterRowSection, kMonsterRowWidth, MonsterRows);
    }
    PopRows TrapRowsHeld() { return PopSectionRows(this->Mem(), game::kTrapRowSection, kTrapRowWidth, TrapRows); }

    // The kind's weight in each item and shop list that holds it, but for
    // the pop type without a list.
    std::map<int, std::uint32_t> ItemWeights(std::uint16_t kind, int popTypeWithoutList) {
        std::map<int, std::uint32_t> weights;
        for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
            if (popType == popTypeWithoutList) continue;
            for (const ItemListRow& row : ItemListRows(this->Mem(), popType)) {
                if (row.kind == kind) weights[popType] += row.weight;
            }
        }
        return weights;
    }

private:
    PopWeights RowsOn(std::uint16_t floor, game::DungeonSection section, std::size_t width, std::size_t capacity,
                      game::ObjField<std::uint16_t> total) {
        const PopRows rows = PopSectionRows(this->Mem(), section, width, capacity);
        EXPECT_EQ(this->Mem().Get(this->game.Record(game::ObjTable::kDungeonStateRecord) + total),
                  WeightOn(rows, floor));
        PopWeights weights;
        for (const std::vector<std::uint8_t>& row : rows) {
            if (row[0] > floor || floor >= row[0] + row[1]) continue;
            const PopKey key = width == kMonsterRowWidth ? PopKey{row[4], row[5]} : PopKey{row[3], 0};
            weights[key] += row[2];
        }
        return weights;
    }
};

// One list per pop type with the test's own {weight, kind} entries first;
// each ends with the end mark as a written list has it, so that
// ItemListRows also reads the lists a hack leaves alone.
inline void AddOwnItemLists(DungeonBlockSpec& spec, const std::map<int, std::vector<PopEntrySpec>>& own) {
    OneItemListPerPopType(spec, 1, 1);
    for (const auto& [popType, entries] : own) {
        const bool shop = popType >= game::kFirstShopPopType;
        auto& lists = shop ? spec.shops.lists : spec.items.lists;
        auto& list = lists[static_cast<std::size_t>(shop ? popType - game::kFirstShopPopType : popType)];
        list.insert(list.begin(), entries.begin(), entries.end());
    }
    for (auto* lists : {&spec.items.lists, &spec.shops.lists}) {
        for (std::vector<PopEntrySpec>& list : *lists) list.push_back({0xFFFF, 0xFFFF});
    }
}

// One list per pop type: the test's own {weight, kind} entries, then
// weight-1 filler kinds fillerKind + k up to `rows` entries (`normalShopRows`
// in the normal shop's, the first shop list), then the end mark. Filler
// kinds past the item kinds are dropped by the merge, so the written lists
// hold the own kinds alone.
inline void AddPaddedItemLists(DungeonBlockSpec& spec, const std::map<int, std::vector<PopEntrySpec>>& own, int rows,
                               int normalShopRows, std::uint16_t fillerKind) {
    OneItemListPerPopType(spec, rows, normalShopRows);
    for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
        const auto found = own.find(popType);
        std::vector<PopEntrySpec> list = found == own.end() ? std::vector<PopEntrySpec>{} : found->second;
        const int count = popType == game::kFirstShopPopType ? normalShopRows : rows;
        for (int k = static_cast<int>(list.size()); k < count; ++k) {
            list.push_back({1, static_cast<std::uint16_t>(fillerKind + k)});
        }
        list.push_back({0xFFFF, 0xFFFF});
        const bool shop = popType >= game::kFirstShopPopType;
        (shop ? spec.shops.lists[static_cast<std::size_t>(popType - game::kFirstShopPopType)]
              : spec.items.lists[static_cast<std::size_t>(popType)]) = std::move(list);
    }
}

// A deep block of dungeon type `type` with room for every row a hack writes,
// so that nothing is drawn: the given monster and trap rows, then rows of a
// floor no floor reaches, and the item lists padded as above (to `listRows`).
struct RoomyPopBlock {
    static constexpr std::size_t kMonsterRows = 30;
    static constexpr std::size_t kTrapRows = 20;
    static constexpr std::uint8_t kUnlistedFloor = 150;
    static constexpr int kListRows = 12;
    static constexpr std::uint16_t kFillerKind = 1000;
    // The trap category has no list.
    static constexpr int kPopTypeWithoutList = 13;

    static DungeonBlockSpec Spec(std::uint8_t type, std::vector<MonsterRowSpec> monsters,
                                 std::vector<TrapRowSpec> traps, const std::map<int, std::vector<PopEntrySpec>>& own,
                                 int listRows = kListRows) {
        DungeonBlockSpec spec = DeepDungeonSpec(type);
        spec.monsters = std::move(monsters);
        spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
        spec.traps = std::move(traps);
        spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
        AddPaddedItemLists(spec, own, listRows, listRows, kFillerKind);
        return spec;
    }
};

}  // namespace sim
