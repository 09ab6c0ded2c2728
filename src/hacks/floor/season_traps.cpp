// Season: the custom items and charms, the seasonal composite traps and the
// fortune pot.

#include "hacks/floor/season.h"

namespace hacks {

int VeyraHackSeason::Init() { return hack::VeyraHackNormalHackBase::Init(); }

hack::OriginalTrapComposite* VeyraHackSeason::CreateOriginalTrapComposite1() { return nullptr; }

}  // namespace hacks
