#pragma once

#include <cstdint>

#include "game/records/record_field.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

namespace floor_enemy {
// The object hooks wait while the floor is undecided: its event byte, as the
// driver copied it this tick, is still 0, or the floor turn counter is 0.
bool FloorUndecided();
// A tengu of family 104 marked 1 mimics another monster: its status (marked),
// the name "ものまね天狗+", one row of the short or the long mimic table
// drawn, then +482 = 44.
void MimicTenguChange(game::ObjView record);
}  // namespace floor_enemy

// Menu "Monster" > "FloorEnemy". Its own rules are not built yet.
class VeyraHackFloorEnemy : public hack::ProfiledHack<VeyraHackFloorEnemy, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "FloorEnemy", .dungeons = game::kHakujaAndUraHakuja,
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };

    int AddHaveItem() override { return hacks::AddIdentifiedItem(2); }
};

}  // namespace hacks
