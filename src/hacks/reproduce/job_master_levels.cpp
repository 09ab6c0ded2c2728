#include "hacks/reproduce/job_master.h"

namespace hacks {

int VeyraHackJobMaster::LevelThreshold(int, int) { return 0; }
void VeyraHackJobMaster::AddJobExp(int) {}
void VeyraHackJobMaster::AddKillExp() {}
void VeyraHackJobMaster::ChangeJob(int) {}
void VeyraHackJobMaster::ChangeToBasicJob() {}
void VeyraHackJobMaster::ChangeToAdvancedJob() {}
bool VeyraHackJobMaster::IsAdvancedJobOpen(const JobStateArea::Values&, int) { return false; }
std::optional<int> VeyraHackJobMaster::GetExpToNextLevel(int) { return 0; }
void VeyraHackJobMaster::GainJobLevel(int, int) {}
std::uint16_t VeyraHackJobMaster::GetCompanionKind(int) { return 416; }
hack::VeyraHack::Mask VeyraHackJobMaster::ObjConvertVeyra(ObjView, ObjExtView, GameAddress) { return 0; }

}  // namespace hacks
