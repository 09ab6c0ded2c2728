#pragma once

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "ToniNige". Its own rules are not built yet.
class VeyraHackToniNige : public hack::ProfiledHack<VeyraHackToniNige, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ToniNige", .version = "1.0.2", .dungeons = game::kDungeonGroupB
    };

    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout17(trapPop); }
};

}  // namespace hacks
