// The Mission hack's shopkeepers: checkpoint, golden and disguised
// shopkeepers by the floor's mode, and the checkpoint's toll.

#include "hacks/floor/mission/mission.h"

namespace hacks::mission {

MissionControl::Mask MissionControl::ConvertShopkeeper(game::ObjView, game::ObjExtView, game::GameAddress) {
    return 0;
}

}  // namespace hacks::mission
