#pragma once

// What rain does to items in the hero's inventory, as the hacks with rain
// share it.

#include "game/records/record_field.h"

namespace hacks {

// A seal of the slots, read up to the first empty one, keeps the weapon or
// shield from rusting (11, 12, 62, 63).
bool RustProofBySeal(game::ConstObjView item);
// A water jar with free room takes one more unit of water (its room one
// less, its look updated); false, unchanged, when it has no room.
bool FillWaterJar(game::ObjView item);

}  // namespace hacks
