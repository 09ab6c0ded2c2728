/*
 * Supplies the menu name, spelled the same as kProfile.name.
 */
#include "hacks/monster/change_move_polygon.h"

namespace hacks {

std::string VeyraHackChangeMovePolygon::GetHackName() const { return "ChangeMovePolygon"; }

}  // namespace hacks
