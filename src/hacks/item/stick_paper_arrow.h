#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "StickPaperArrow": most new items become plain weapons and
// shields, a few bracelets, grasses, scrolls, staffs and pots, or arrows and
// other thrown items; shop goods at the floor start may become 風魔石.
class VeyraHackStickPaperArrow : public hack::ProfiledHack<VeyraHackStickPaperArrow, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "StickPaperArrow", .version = "1.0.3", .dungeons = game::kDungeonGroupA
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
