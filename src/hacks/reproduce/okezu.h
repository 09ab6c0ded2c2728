#pragma once

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Okezu". Its own rules are not built yet.
class VeyraHackOkezu : public hack::ProfiledHack<VeyraHackOkezu, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Okezu", .version = "1.0.7", .dungeons = game::kDungeonGroupC};

    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout17(trapPop); }
};

}  // namespace hacks
