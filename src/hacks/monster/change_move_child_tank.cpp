/*
 * Supplies the menu name, spelled the same as kProfile.name.
 */
#include "hacks/monster/change_move_child_tank.h"

namespace hacks {

std::string VeyraHackChangeMoveChildTank::GetHackName() const { return "ChangeMoveChildTank"; }

}  // namespace hacks
