#include "hacks/reproduce/job_master.h"

namespace hacks {

int VeyraHackJobMaster::Init() { return 0; }

void VeyraHackJobMaster::OnFloorStart() {}

void VeyraHackJobMaster::ChangeShikibetsu() {}

void VeyraHackJobMaster::InitTokushuGouseiTable() {}

}  // namespace hacks
