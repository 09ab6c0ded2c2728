#include "hacks/limit/over_kill_hard.h"

namespace hacks {

void VeyraHackOverKillHard::Cds1MonsterStatus() {}

}  // namespace hacks
