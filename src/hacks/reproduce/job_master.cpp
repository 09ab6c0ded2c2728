/*
 * Gives the job hack the fixed name it reports for itself.
 */
#include "hacks/reproduce/job_master.h"

namespace hacks {

std::string VeyraHackJobMaster::GetHackName() const { return "JobMaster"; }

}  // namespace hacks
