#pragma once

// The appearance rows that a floor start wrote into a block of the test's
// own, summed by key for one floor, and the block's item lists with the
// test's own kinds first.
//
//   sim::AddOwnItemLists(spec, {{0, {{3, 20}, {5, 192}}}});
//   EXPECT_EQ(sim::MonstersOn(game, 99), (sim::PopWeights{{{90, 4}, 115}}));

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "support/dungeon_block_builder.h"
#include "support/section_rows.h"
#include "support/sim_game_builder.h"

namespace sim {

// Family and level, or trap kind and 0.
using PopKey = std::pair<int, int>;
using PopWeights = std::map<PopKey, std::uint32_t>;

inline constexpr std::size_t kMonsterRowWidth = 6;
inline constexpr std::size_t kTrapRowWidth = 4;
// Rows a block of the test's own holds; filler rows lie past the floor table.
inline constexpr std::size_t kMonsterRows = 60;
inline constexpr std::size_t kTrapRows = 30;
inline constexpr std::uint8_t kUnlistedFloor = 150;

// The written rows that cover the floor, by key; the game's total is
// expected to be their sum.
inline PopWeights RowsOn(Game& game, std::uint16_t floor, game::DungeonSection section, std::size_t width,
                         std::size_t capacity, game::ObjField<std::uint16_t> total) {
    const PopRows rows = PopSectionRows(game.Mem(), section, width, capacity);
    EXPECT_EQ(game.Mem().Get(game.Record(game::ObjTable::kDungeonStateRecord) + total), WeightOn(rows, floor));
    PopWeights weights;
    for (const std::vector<std::uint8_t>& row : rows) {
        if (row[0] > floor || floor >= row[0] + row[1]) continue;
        const PopKey key = width == kMonsterRowWidth ? PopKey{row[4], row[5]} : PopKey{row[3], 0};
        weights[key] += row[2];
    }
    return weights;
}
inline PopWeights MonstersOn(Game& game, std::uint16_t floor) {
    return RowsOn(game, floor, game::kMonsterRowSection, kMonsterRowWidth, kMonsterRows,
                  game::DungeonStateRecord::kMonsterPopTotal);
}
inline PopWeights TrapsOn(Game& game, std::uint16_t floor) {
    return RowsOn(game, floor, game::kTrapRowSection, kTrapRowWidth, kTrapRows,
                  game::DungeonStateRecord::kTrapPopTotal);
}

// One list per pop type, the test's own kinds ({weight, kind} by pop type)
// first; each ends with the end mark as a written list has it, so that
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

}  // namespace sim
