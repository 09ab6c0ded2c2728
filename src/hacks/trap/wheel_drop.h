#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Trap" > "WheelDrop": weapons become kind 32 and shields kind 69, the
// starting bracelet never wears out, and shop goods may become wind stones.
class VeyraHackWheelDrop : public hack::ProfiledHack<VeyraHackWheelDrop, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "WheelDrop", .version = "1.0.2", .dungeons = game::kHakujaAndUraHakuja
    };
    static constexpr std::uint16_t kBracelet = 106;

    int AddHaveItem() override { return hacks::AddIdentifiedItem(kBracelet); }
    void Cds1Item() override;
    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And286To288(monsterStatus); }
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
