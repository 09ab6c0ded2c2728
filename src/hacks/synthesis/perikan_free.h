#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "PerikanFree". Its own rules are not built yet.
class VeyraHackPerikanFree : public hack::ProfiledHack<VeyraHackPerikanFree, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "PerikanFree", .version = "1.0.4", .dungeons = {game::kDungeonUraHakuja}
    };

    int AddHaveItem() override { return hacks::AddIdentifiedItem(2); }
};

}  // namespace hacks
