// UrahakuEasy: dungeon type 16 with the item rows of type 15.

#include "hacks/reproduce/urahaku_easy.h"

#include "game/data/dungeon_types.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

void VeyraHackUrahakuEasy::SetItemPopControlData() { SetItemPopDataOfType(itemPop, game::kDungeonHakuja); }

}  // namespace hacks
