// Season: the seal and bracelet effects of the season, the temperature and
// the charms, and the item hook.

#include "hacks/floor/season.h"

namespace hacks {

void VeyraHackSeason::SetLightScrollTexts(ObjView, GameAddress) {}
void VeyraHackSeason::SetHouseScrollTexts(ObjView, GameAddress) {}

void VeyraHackSeason::Cds2Veyra() { hack::VeyraHackNormalHackBase::Cds2Veyra(); }

VeyraHackSeason::Mask VeyraHackSeason::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return hack::VeyraHackNormalHackBase::ObjConvertItem(obj, ext, objAddress);
}

}  // namespace hacks
