// HakuzyaHard: dungeon type 15 with the item rows of type 16.

#include "hacks/reproduce/hakuzya_hard.h"

#include "game/data/dungeon_types.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

void VeyraHackHakuzyaHard::SetItemPopControlData() { SetItemPopDataOfType(itemPop, game::kDungeonUraHakuja); }

}  // namespace hacks
