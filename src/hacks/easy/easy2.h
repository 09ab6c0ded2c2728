#pragma once

#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Easy" > "Easy2". Its own rules are not built yet.
class VeyraHackEasy2 : public hack::ProfiledHack<VeyraHackEasy2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Easy2", .version = "1.0.3", .dungeons = game::kDungeonGroupC};

    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override {
        return hacks::RaiseHeroToLevel5OnFloor1(obj);
    }
};

}  // namespace hacks
