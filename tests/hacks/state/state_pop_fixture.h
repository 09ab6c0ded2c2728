#pragma once

// A State hack's pop tables as the floor start writes them into a roomy block of the test's own
// (sim::RoomyPopBlock), so that nothing is drawn: the written monster and trap rows and the item lists' weights.
//
//   class MyPop : public sim::StatePopTest<MyTest> {
//       MyPop() { SelectIn<MyHack>(sim::RoomyPopBlock::Spec(15, monsters, traps, items), 10); }
//   };
//   ExpectItemWeights({{177, {}}, {402, {{10, 10}, {kShopList, 10}}}});

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "hacks/monster/written_pop_rows.h"

namespace sim {

// A kind's weight in each list that holds it.
using ItemWeightsByKind = std::vector<std::pair<std::uint16_t, std::map<int, std::uint32_t>>>;

template <typename Base>
class StatePopTest : public WrittenPopRows<Base, RoomyPopBlock::kMonsterRows, RoomyPopBlock::kTrapRows> {
protected:
    static constexpr int kShopList = 16;

    void ExpectItemWeights(const ItemWeightsByKind& cases) {
        for (const auto& [kind, weights] : cases) {
            EXPECT_EQ(this->ItemWeights(kind, RoomyPopBlock::kPopTypeWithoutList), weights) << "kind " << kind;
        }
    }
};

}  // namespace sim
