#pragma once

#include "game/records/identification.h"
#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"
#include "hacks/limit/confused_god_limits.h"
#include "hacks/limit/god_mode.h"

namespace hacks {

// Menu "Limit" > "GodMode" > "PerfectGodMode": GodMode's floors with
// tighter turn limits; every item kind is known from the start, new items
// are identified and plain traps shown.
class VeyraHackPerfectGodMode : public hack::ProfiledHack<VeyraHackPerfectGodMode, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "PerfectGodMode", .version = "1.1.4", .dungeons = game::kDungeonGroupC
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override {
        return ApplyDungeonLimit(kPerfectGodModeLimit, obj);
    }
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override { return hacks::IdentifyNewItem(obj); }
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) override {
        return hacks::ShowPlainTrap(obj, ext);
    }
    void Cds1Map() override { PatchGodModeScripts(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
