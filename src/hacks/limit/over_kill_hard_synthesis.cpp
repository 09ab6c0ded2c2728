#include "hacks/limit/over_kill_hard.h"

namespace hacks {

void VeyraHackOverKillHard::InitTokushuGouseiTable() {}

}  // namespace hacks
