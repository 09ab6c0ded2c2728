#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

// Stub.
void VeyraHackMonsterPlusAllstar::Cds1MonsterStatus() {}
void VeyraHackMonsterPlusAllstar::ChangeMonsterStatusAll(const game::Monster& key, const game::MonsterStatusAll& status) {
    hack::VeyraHack::ChangeMonsterStatusAll(key, status);
}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
