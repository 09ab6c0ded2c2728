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

// Menu "Monster" > "FloorEnemy". A fresh floor may get a theme (every
// monster there at its start becomes one kind); from floor 9 on monsters
// turn into hybrids named by their new family, floors ending in 9 get a
// boss, one child tank per floor fights for the hero, the hero starts at
// level 5, and floor items follow the theme.
class VeyraHackFloorEnemy : public hack::ProfiledHack<VeyraHackFloorEnemy, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "FloorEnemy", .version = "1.0.22", .dungeons = game::kHakujaAndUraHakuja,
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };

    // Bosses placed on the current floor (floors ending in 9).
    std::uint8_t bossCount = 0;
    // 1 once the current floor's friendly tank is made.
    std::uint8_t allyTankPlaced = 0;

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Draws a fresh floor's event into the game; always 0.
    Mask ObjConvertFloorState(ObjView obj, GameAddress objAddress) override;
    // The staff of family 109 at level 1: drawn each turn on floors ending in
    // 7 without an event, else the pristine one.
    void Cds3MonsterAttack() override;
    void SetTrapPopControlData() override;
    int AddHaveItem() override { return hacks::AddIdentifiedItem(2); }

private:
    // The floor rules of a monster the pass has not recorded yet.
    Mask ConvertNewMonster_(ObjView obj, ObjExtView ext);
    Mask ConvertOnFloorDigit_(ObjView obj, ObjExtView ext);
    Mask MakeFriendlyTank_(ObjView obj, ObjExtView ext);
};

}  // namespace hacks
