#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "StickPaperArrow". Its own rules are not built yet.
class VeyraHackStickPaperArrow : public hack::ProfiledHack<VeyraHackStickPaperArrow, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "StickPaperArrow", .version = "1.0.3", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
