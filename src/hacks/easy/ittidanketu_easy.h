#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Easy" > "IttidanketuEasy". Its own rules are not built yet.
class VeyraHackIttidanketuEasy : public hack::ProfiledHack<VeyraHackIttidanketuEasy, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "IttidanketuEasy", .version = "1.0.1", .dungeons = {game::kDungeonIttidannketu}
    };
};

}  // namespace hacks
