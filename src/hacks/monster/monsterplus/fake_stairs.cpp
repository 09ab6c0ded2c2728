/*
 * Builds a fake stairs trap, sets its data value, moves the caller's chooser into it and hands
 * ownership of the trap to the caller.
 */
#include "hacks/monster/monsterplus/fake_stairs.h"

#include <utility>

namespace hacks {

namespace {
constexpr std::uint16_t kFakeStairsDataValue = 100;
}  // namespace

std::unique_ptr<items::OriginalTrapNiseKaidan> MakeFakeStairs(std::function<std::uint16_t()> kindChooser) {
    auto trap = std::make_unique<items::OriginalTrapNiseKaidan>();
    trap->trapDataValue = kFakeStairsDataValue;
    trap->kindChooser = std::move(kindChooser);
    return trap;
}

}  // namespace hacks
