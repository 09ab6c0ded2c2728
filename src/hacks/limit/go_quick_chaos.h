#pragma once

#include "hack/veyra_hack.h"
#include "hacks/limit/go_quick.h"

namespace hacks {

// Menu "Limit" > "GoQuick" > "GoQuickChaos+": GoQuick with its own
// thresholds, chaos monsters and capped bracelets.
class VeyraHackGoQuickChaos : public hack::ProfiledHack<VeyraHackGoQuickChaos, VeyraHackGoQuick> {
public:
    static constexpr hack::HackProfile kProfile = VeyraHackGoQuick::kProfile.Named("GoQuickChaos+", "1.0.11");

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
