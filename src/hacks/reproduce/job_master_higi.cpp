#include "hacks/reproduce/job_master.h"

namespace hacks {

void VeyraHackJobMaster::Cds1Higi() {}

void VeyraHackJobMaster::Cds2Higi() {}

}  // namespace hacks
