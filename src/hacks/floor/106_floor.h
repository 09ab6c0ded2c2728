#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "106Floor": the first arrival on floor 99 sends the hero back
// to floor 93, so floors 93 to 99 are played twice.
class VeyraHack106Floor : public hack::ProfiledHack<VeyraHack106Floor, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "106Floor", .version = "1.0.1", .dungeons = {game::kDungeonUraHakuja}
    };

    // From the bounce at floor 99 until the hero is next on floor 90 or below.
    bool isSecondPass = false;

    // ---- floor_numbers.cpp
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;
    // The second pass leaves out the monster rows of extra 1.
    void Cds3MonsterSetting() override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
