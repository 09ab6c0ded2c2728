#pragma once

// A State hack's pop tables as the floor start writes them into a deep block of the test's own, with room for
// every row so that nothing is drawn: the written monster and trap rows and the item lists' weights.
//
//   class MyPop : public sim::StatePopTest<MyTest> {
//       MyPop() { SelectIn<MyHack>(StatePopBlock(15, monsters, traps, items), 10); }
//   };
//   ExpectItemWeights({{177, {}}, {402, {{10, 10}, {kShopList, 10}}}});

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "hacks/monster/written_pop_rows.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"

namespace sim {

inline constexpr std::size_t kStatePopMonsterRows = 30;
inline constexpr std::size_t kStatePopTrapRows = 20;

// The block's rows (of floors 1-99, which run to 9999) and its own item lists by pop type, padded.
inline DungeonBlockSpec StatePopBlock(std::uint8_t type, std::vector<MonsterRowSpec> monsters,
                                      std::vector<TrapRowSpec> traps,
                                      const std::map<int, std::vector<PopEntrySpec>>& items) {
    constexpr std::uint8_t kUnlistedFloor = 150;
    constexpr int kListRows = 12;
    constexpr std::uint16_t kFillerKind = 1000;
    DungeonBlockSpec spec = DeepDungeonSpec(type);
    spec.monsters = std::move(monsters);
    spec.monsters.resize(kStatePopMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = std::move(traps);
    spec.traps.resize(kStatePopTrapRows, {kUnlistedFloor, 1, 1, 1});
    AddPaddedItemLists(spec, items, kListRows, kListRows, kFillerKind);
    return spec;
}

// A kind's weight in each list that holds it.
using ItemWeightsByKind = std::vector<std::pair<std::uint16_t, std::map<int, std::uint32_t>>>;

template <typename Base>
class StatePopTest : public WrittenPopRows<Base, kStatePopMonsterRows, kStatePopTrapRows> {
protected:
    static constexpr int kShopList = 16;

    void ExpectItemWeights(const ItemWeightsByKind& cases) {
        constexpr int kPopTypeWithoutList = 13;
        for (const auto& [kind, weights] : cases) {
            EXPECT_EQ(this->ItemWeights(kind, kPopTypeWithoutList), weights) << "kind " << kind;
        }
    }
};

}  // namespace sim
