#include "hacks/reproduce/job_master.h"

namespace hacks {

void VeyraHackJobMaster::Cds1MonsterStatus() {}

void VeyraHackJobMaster::Cds3MonsterSetting() {}

void VeyraHackJobMaster::Cds3MonsterStatus() {}

void VeyraHackJobMaster::SetCompanionDrop(const JobStateArea::Values&, int, int, int) {}

}  // namespace hacks
