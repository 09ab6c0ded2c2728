// The Ittidannketu hacks' monster statuses.

#include "hacks/monster/ittidannketu_hard.h"
#include "hacks/monster/ittidannketu_very_hard.h"

namespace hacks {

void VeyraHackIttidannketuHard::Cds1MonsterStatus() { VeyraHackNormalHackBase::Cds1MonsterStatus(); }
void VeyraHackIttidannketuVeryHard::Cds1MonsterStatus() { VeyraHackNormalHackBase::Cds1MonsterStatus(); }

}  // namespace hacks
