#include "hacks/monster/monster_plus_allstar.h"

namespace hacks {

NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar() : debugNumber(0) {}

std::string NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar::GetHackName() const {
    if (debugNumber == 0) return "MonsterPlusAllstar";
    return "MonsterPlusAllstar debug" + std::to_string(debugNumber);
}

}  // namespace hacks
