#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "MixTimeAttack". Its own rules are not built yet.
class VeyraHackMixTimeAttack : public hack::ProfiledHack<VeyraHackMixTimeAttack, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MixTimeAttack", .version = "1.0.4", .tsuboMerge = game::TsuboMergeMode::kEmptyPots
    };
};

}  // namespace hacks
