#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "GoQuick" > "GoQuick": enemy monsters grow dangerous once
// the hero lingers on a floor.
class VeyraHackGoQuick : public hack::ProfiledHack<VeyraHackGoQuick, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GoQuick", .version = "1.0.7", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };

    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
