#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "TorareteTamaruka". Its own rules are not built yet.
class VeyraHackTorareteTamaruka : public hack::ProfiledHack<VeyraHackTorareteTamaruka, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TorareteTamaruka", .version = "1.0.3", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
