#pragma once

#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "ChikaraKosoPower" > "ChikaraKosoPower2". Its own rules are not built yet.
class VeyraHackChikaraKosoPower2
    : public hack::ProfiledHack<VeyraHackChikaraKosoPower2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChikaraKosoPower2", .version = "1.0.4", .dungeons = game::kDungeonGroupB,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override {
        return hacks::KillHeroAfterPlayTimeLimit(obj);
    }
};

}  // namespace hacks
