// The Mission hack's draws of the mission, the bonus and the penalty, and
// its status text.

#include <cstdint>
#include <string>

#include "hacks/floor/mission/mission.h"

namespace hacks::mission {

void MissionControl::SelectMission() {}
void MissionControl::SelectBonus() {}
void MissionControl::SelectPenalty() {}
void MissionControl::UpdateInfoText() const {}
std::string MissionControl::GetLevelText(std::int32_t) const { return {}; }

}  // namespace hacks::mission
