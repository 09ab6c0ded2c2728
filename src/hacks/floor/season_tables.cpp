// Season: the item weights and tables, the map sections, count pairs and
// turn limits, and the trap table of a floor start.

#include "hacks/floor/season.h"

#include "game/snapshot/game_snapshot.h"

namespace hacks {

VeyraHackSeason::CountBand VeyraHackSeason::GetFloorBand() const {
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    if (floor >= 1 && floor <= 9) return {8, 12};
    if (floor >= 10 && floor <= 19) return {10, 14};
    if (floor >= 20 && floor <= 29) return {8, 16};
    if (floor >= 30 && floor <= 59) return {10, 20};
    if (floor >= 60 && floor <= 79) return {15, 22};
    if (floor >= 80 && floor <= 99) {
        if (season != kSpring) return {22, 25};
        return flowerViewing ? CountBand{40, 45} : CountBand{30, 35};
    }
    return {10, 10};
}

void VeyraHackSeason::Cds1Item() { hack::VeyraHackNormalHackBase::Cds1Item(); }
void VeyraHackSeason::Cds1Map() { hack::VeyraHackNormalHackBase::Cds1Map(); }
void VeyraHackSeason::Cds1Trap() { hack::VeyraHackNormalHackBase::Cds1Trap(); }
void VeyraHackSeason::SetItemPopControlData() { hack::VeyraHackNormalHackBase::SetItemPopControlData(); }
void VeyraHackSeason::SetTrapPopControlData() { hack::VeyraHackNormalHackBase::SetTrapPopControlData(); }

}  // namespace hacks
