#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "Shuffle": every floor takes a map variant drawn anew; the
// big-room, flooding, drying and digging items leave the floors, gitan weighs
// 10 among the item categories and every new water jar holds 5 to 7 water.
class VeyraHackShuffle : public hack::ProfiledHack<VeyraHackShuffle, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Shuffle", .version = "1.0.4", .dungeons = game::kHakujaAndUraHakuja
    };

    // ---- shuffle.cpp
    void Cds1Item() override;
    void Cds1Map() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
