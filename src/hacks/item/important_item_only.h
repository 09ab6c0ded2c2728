#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "ImportantItemOnly": every new item is redrawn from a few
// kinds of its category.
class VeyraHackImportantItemOnly
    : public hack::ProfiledHack<VeyraHackImportantItemOnly, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ImportantItemOnly", .version = "1.0.2", .dungeons = game::kDungeonGroupA
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
