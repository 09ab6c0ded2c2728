#pragma once

// A dungeon block whose item and shop lists are long enough that a hack's
// tables are written whole, and every list as the simulated game holds it:
//
//   UseDungeon(sim::LongItemListsSpec(16));
//   ... the floor start ...
//   const sim::ItemLists lists = sim::AllItemLists(Mem());
//   EXPECT_EQ(sim::WeightsOfKind(lists, 72), (std::map<int, std::uint32_t>{{15, 4}, {17, 20}}));

#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "support/dungeon_block_builder.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace sim {

// By pop type; the pop type without a list (13) empty.
using ItemLists = std::vector<std::vector<ItemListRow>>;

// The deep block of `type` with one list per pop type: `rows` rows each,
// `normalShopRows` in the normal shop's (weight 1, kinds 1 + row + 200 * pop
// type), each closed by its end mark.
inline DungeonBlockSpec LongItemListsSpec(std::uint8_t type, int rows = 32, int normalShopRows = 96) {
    DungeonBlockSpec spec = DeepDungeonSpec(type);
    OneItemListPerPopType(spec, rows, normalShopRows);
    for (auto* lists : {&spec.items.lists, &spec.shops.lists}) {
        for (std::vector<PopEntrySpec>& list : *lists) list.push_back({0xFFFF, 0xFFFF});
    }
    return spec;
}

inline ItemLists AllItemLists(const Memory& mem) {
    constexpr int kPopTypeWithoutList = 13;
    ItemLists lists;
    for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
        lists.push_back(popType == kPopTypeWithoutList ? std::vector<ItemListRow>{} : ItemListRows(mem, popType));
    }
    return lists;
}

// The kind's weight in each list that holds it.
inline std::map<int, std::uint32_t> WeightsOfKind(const ItemLists& lists, std::uint16_t kind) {
    std::map<int, std::uint32_t> weights;
    for (std::size_t popType = 0; popType < lists.size(); ++popType) {
        for (const ItemListRow& row : lists[popType]) {
            if (row.kind == kind) weights[static_cast<int>(popType)] += row.weight;
        }
    }
    return weights;
}

// A list's rows, their weights' sum and the sum of kind times weight (which
// a wrong kind, or a weight given to another kind, changes).
struct ListSum {
    std::size_t rows = 0;
    std::uint32_t weight = 0;
    std::uint64_t kindTimesWeight = 0;
    bool operator==(const ListSum&) const = default;
};
inline ListSum SumOf(const std::vector<ItemListRow>& list) {
    ListSum sum{list.size(), 0, 0};
    for (const ItemListRow& row : list) {
        sum.weight += row.weight;
        sum.kindTimesWeight += std::uint64_t{row.kind} * row.weight;
    }
    return sum;
}
inline std::ostream& operator<<(std::ostream& out, const ListSum& sum) {
    return out << sum.rows << " rows weighing " << sum.weight << ", kind times weight " << sum.kindTimesWeight;
}

}  // namespace sim
