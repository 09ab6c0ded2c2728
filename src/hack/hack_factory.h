#pragma once

// The factory of a hack class: makes one new hack of that class and hands it
// to the caller. A factory is the only way a hack comes into being.
//
// Creating a hack touches nothing outside the new object (no game memory,
// file, setting, window, thread or lock): everything a hack does begins with
// its Init after selection. The menu creates hacks only to read their names.
//
//   HackFactory plain = MakeFactory<VeyraHackBarter>();
//   HackFactory order = MakeFactory<VeyraHackChangeOrder>(3, 0, 2, 1);

#include <concepts>
#include <functional>
#include <memory>

#include "hack/veyra_hack.h"

namespace hack {

// Never returns an empty pointer; every call makes an independent object in
// the same starting state. A failed allocation propagates.
using HackFactory = std::function<std::unique_ptr<VeyraHack>()>;

// The factory of `Hack`. The arguments, captured by value, are handed to the
// constructor of every object it makes (only ChangeOrder's leaves have any:
// their four choices); ordinary factories capture nothing.
template <std::derived_from<VeyraHack> Hack, class... Captured>
    requires std::constructible_from<Hack, const Captured&...>
HackFactory MakeFactory(Captured... captured) {
    return [captured...]() -> std::unique_ptr<VeyraHack> { return std::make_unique<Hack>(captured...); };
}

}  // namespace hack
