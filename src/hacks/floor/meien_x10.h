#pragma once

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "MeienX10": the 9,999-floor dungeon ten times as long, its
// laps counted in the game's technique-flag block.
class VeyraHackMeienX10 : public hack::ProfiledHack<VeyraHackMeienX10, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MeienX10", .version = "1.0.2", .dungeons = {game::kDungeonMeien},
        .switches = {hack::kRepairPlace48Items}, .subWindow = {8, 1}
    };

    void SetItemPopControlData() override { hacks::SetItemPopDataWithout182(itemPop); }

    // ---- meien_x10.cpp
    // The lap counter lives in bytes 0-3 of the technique-flag block.
    void OnFloorStart() override;
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;
    void ChangeHigi() override;
};

}  // namespace hacks
