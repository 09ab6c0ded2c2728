#include "hacks/monster/chaotic_mp/chaotic_mp.h"

namespace hacks {

VeyraHackChaoticMP::Mask VeyraHackChaoticMP::ObjConvertHaveItem(ObjView obj, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertHaveItem(obj, objAddress);
}

void VeyraHackChaoticMP::GrantItem_(const std::string&, int, int, int) {}
void VeyraHackChaoticMP::LowerEquipNumbers_() {}
void VeyraHackChaoticMP::RaiseEquipNumbers_() {}
void VeyraHackChaoticMP::CurseItems_() {}
void VeyraHackChaoticMP::BlessItems_() {}
void VeyraHackChaoticMP::RaiseTsuboCapacity_() {}
void VeyraHackChaoticMP::RemoveBlessingsAt94_() {}
void VeyraHackChaoticMP::GiveTenthFloorBonus_() {}

}  // namespace hacks
