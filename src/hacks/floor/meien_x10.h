#pragma once

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "MeienX10". Its own rules are not built yet.
class VeyraHackMeienX10 : public hack::ProfiledHack<VeyraHackMeienX10, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MeienX10", .version = "1.0.2", .dungeons = {game::kDungeonMeien},
        .switches = {hack::kRepairPlace48Items}
    };

    void SetItemPopControlData() override { hacks::SetItemPopDataWithout182(itemPop); }
};

}  // namespace hacks
