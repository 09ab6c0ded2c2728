#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Trap" > "StateOfKiguni": a starting staff, bracelet and technique
// books; blessed books, cursed sanctuary scrolls on the floor, and floor
// items turned into sanctuary scrolls, a bracelet or cursed books, while
// later items become scrolls or staffs.
class VeyraHackStateOfKiguni : public hack::ProfiledHack<VeyraHackStateOfKiguni, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "StateOfKiguni", .version = "1.0.8", .dungeons = game::kDungeonGroupA
    };

    int AddHaveItem() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
