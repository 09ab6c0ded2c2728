#include "hacks/item/aladdin_god.h"

namespace hacks {

int VeyraHackAladdinGod::Init() {
    lastFloor = 0;
    specialFloor = 0;
    floorStartTime = 0;
    giftCycle = 0;
    slowStreak = 0;
    penaltyFloors = 0;
    lastFloorSlow = 0;
    pendingGitan = 0;
    return 0;
}

}  // namespace hacks
