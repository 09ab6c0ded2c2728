#include "hacks/item/ukenagashi_dungeon.h"

namespace hacks {

std::string VeyraHackUkenagashiDungeon::GetHackName() const { return "UkenagashiDungeon"; }

}  // namespace hacks
