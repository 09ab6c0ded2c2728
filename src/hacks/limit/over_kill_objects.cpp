#include "hacks/limit/over_kill.h"

namespace hacks {

int VeyraHackOverKill::Init() { return 0; }
VeyraHackOverKill::Mask VeyraHackOverKill::ObjConvertVeyra(ObjView, ObjExtView, GameAddress) { return 0; }
VeyraHackOverKill::Mask VeyraHackOverKill::ObjConvertItem(ObjView, ObjExtView, GameAddress) { return 0; }
VeyraHackOverKill::Mask VeyraHackOverKill::ObjConvertMonster(ObjView, ObjExtView, GameAddress) { return 0; }
VeyraHackOverKill::Mask VeyraHackOverKill::SetHeroSpeed(ObjView, int, TwoBracelets) { return 0; }
VeyraHackOverKill::Mask VeyraHackOverKill::SetStartGitan(ObjView, std::uint32_t) { return 0; }
int VeyraHackOverKill::FixGoldShield(ObjView) { return 0; }
VeyraHackOverKill::Mask VeyraHackOverKill::ConvertMonsterById(ObjView) { return 0; }
VeyraHackOverKill::Mask VeyraHackOverKill::ConvertMonsterBySpecies(ObjView) { return 0; }
void VeyraHackOverKill::InitTokushuGouseiTable() {}
int VeyraHackOverKill::AddHaveItem() { return 1; }

}  // namespace hacks
