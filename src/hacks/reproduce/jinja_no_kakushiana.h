#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "JinjaNoKakushiana". Its own rules are not built yet.
class VeyraHackJinjaNoKakushiana
    : public hack::ProfiledHack<VeyraHackJinjaNoKakushiana, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "JinjaNoKakushiana", .version = "1.0.4", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
