#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "items/original_traps.h"

namespace hacks {

// The family's fake stairs: trap data value 100 and an optional chooser of
// the game trap kind they act as.
std::unique_ptr<items::OriginalTrapNiseKaidan> MakeFakeStairs(std::function<std::uint16_t()> kindChooser);

}  // namespace hacks
