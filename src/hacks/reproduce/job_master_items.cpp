#include "hacks/reproduce/job_master.h"

namespace hacks {

bool VeyraHackJobMaster::CanJobEquip(const JobStateArea::Values&, int, std::uint16_t) { return true; }

hack::VeyraHack::Mask VeyraHackJobMaster::ObjConvertItem(ObjView, ObjExtView, GameAddress) { return 0; }

void VeyraHackJobMaster::Cds1Map() {}

void VeyraHackJobMaster::Cds1Equip() {}

void VeyraHackJobMaster::Cds2Veyra() {}

void VeyraHackJobMaster::Cds2Item() {}

}  // namespace hacks
