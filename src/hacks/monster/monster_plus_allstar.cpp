/*
 * Builds the hack's name; debugNumber starts at 0, which adds nothing, while 3 gives
 * "MonsterPlusAllstar debug3".
 */
#include "hacks/monster/monster_plus_allstar.h"

namespace hacks {

NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar() : debugNumber(0) {}

std::string NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar::GetHackName() const {
    std::string name(kProfile.name);
    if (debugNumber != 0) name += " debug" + std::to_string(debugNumber);
    return name;
}

}  // namespace hacks
