#pragma once

// The ShinsouMPI family's item hook. Once per item and kind (the driver's
// kind stamp): the variant's kind rules, the shop bargains and the data
// slots. Every tick: the seal clean-up of unequipped weapons and shields,
// the kind-19 recipe and the rice balls. On a new turn: the variant's turn
// rules, the bracelet re-check and the +N cap. The data slots are called
// through the hack, so that a variant's override wins.

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace hacks {
class VeyraHackShinsouMPI;
}

namespace hacks::shinsou_mpi {

// The hook of Normal, Easy and Hard, by the hack's variant.
game::WriteBackMask ConvertSmpiItem(VeyraHackShinsouMPI& hack, game::ObjView item, game::GameAddress address);
// 106F's addition: the clear-proof texts of kind 216 from floor 106, on a new turn.
game::WriteBackMask WriteClearProofTexts(game::ObjView item, game::GameAddress address);

}  // namespace hacks::shinsou_mpi
