/*
 * Gives the hack's name, spelled as in the header's profile.
 */
#include "hacks/weapon_shield/yomino_mikogami.h"

namespace hacks {

std::string VeyraHackYominoMikogami::GetHackName() const { return "YominoMikogami"; }

}  // namespace hacks
