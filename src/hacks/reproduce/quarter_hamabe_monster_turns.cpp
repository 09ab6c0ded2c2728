// The QuarterHamabe chain's monsters on a new turn.

#include "hacks/reproduce/quarter_hamabe.h"

namespace hacks {

hack::VeyraHack::Mask VeyraHackQuarterHamabe::MonsterNewTurnRules(ObjView, ObjExtView, GameAddress) { return 0; }
hack::VeyraHack::Mask VeyraHackQuarterHamabeHard::MonsterNewTurnRules(ObjView, ObjExtView, GameAddress) { return 0; }
hack::VeyraHack::Mask VeyraHackQHFrightNight::MonsterNewTurnRules(ObjView, ObjExtView, GameAddress) { return 0; }

}  // namespace hacks
