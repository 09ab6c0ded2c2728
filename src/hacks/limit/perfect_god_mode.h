#pragma once

#include "game/records/identification.h"
#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "GodMode" > "PerfectGodMode". Its own rules are not built yet.
class VeyraHackPerfectGodMode : public hack::ProfiledHack<VeyraHackPerfectGodMode, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "PerfectGodMode", .version = "1.1.4", .dungeons = game::kDungeonGroupC
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override { return hacks::IdentifyNewItem(obj); }
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) override {
        return hacks::ShowPlainTrap(obj, ext);
    }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
