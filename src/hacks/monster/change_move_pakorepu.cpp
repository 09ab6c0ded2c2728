/*
 * Supplies the menu name, spelled the same as kProfile.name.
 */
#include "hacks/monster/change_move_pakorepu.h"

namespace hacks {

std::string VeyraHackChangeMovePakorepu::GetHackName() const { return "ChangeMovePakorepu"; }

}  // namespace hacks
