#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "HalfFloor": every even floor is left on arrival for the
// next one, so floors 1, 3, 5 and so on are played; new bracelets and staffs
// come weaker.
class VeyraHackHalfFloor : public hack::ProfiledHack<VeyraHackHalfFloor, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "HalfFloor", .version = "1.0.1", .dungeons = game::kHakujaAndUraHakuja
    };

    // ---- floor_numbers.cpp
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;
    // Bracelets get a durability of 15-20, staffs but 371 half their charges plus one.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
