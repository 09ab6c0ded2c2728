#pragma once

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "NoSynthesis". Its own rules are not built yet.
class VeyraHackNoSynthesis : public hack::ProfiledHack<VeyraHackNoSynthesis, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NoSynthesis", .version = "1.0.3", .dungeons = game::kDungeonGroupA
    };

    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout17(trapPop); }
};

}  // namespace hacks
