#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "NoGuard": every shield at -99, weak items that may turn
// into better ones, and item tables without 白紙 and 地の恵み.
class VeyraHackNoGuard : public hack::ProfiledHack<VeyraHackNoGuard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NoGuard", .version = "1.0.10", .dungeons = game::kDungeonGroupB
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
