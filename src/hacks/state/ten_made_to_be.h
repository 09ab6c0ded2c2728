#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "TenMadeToBe": two bracelet tests of the scripts always pass.
class VeyraHackTenMadeToBe : public hack::ProfiledHack<VeyraHackTenMadeToBe, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TenMadeToBe", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };

    void Cds1Item() override;
};

}  // namespace hacks
