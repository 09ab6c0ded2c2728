#pragma once

#include "hack/veyra_hack.h"
#include "hacks/limit/confused_god_limits.h"

namespace hacks {

// Menu "Limit" > "GodMode" > "GodMode": the hero dies past the turn limit
// of the dungeon type; CAMP and MAIN script patches at every floor start.
class VeyraHackGodMode : public hack::ProfiledHack<VeyraHackGodMode, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GodMode", .version = "1.1.4", .dungeons = game::kDungeonGroupC
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override {
        return ApplyDungeonLimit(kGodModeLimit, obj);
    }
    void Cds1Map() override;
};

// Cds1Map of both GodMode hacks: the CAMP menu test and choices become
// no-ops, and the MAIN bytes at 0xDF2C and 0xDF3B are rewritten.
void PatchGodModeScripts();

}  // namespace hacks
