#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "Misunderstanding": weak weapons become one of five others,
// two weapons with 5 seal slots, 使い捨ての盾 sealed, ちからの腕輪 rust-proof
// while two are worn, and behaviour bits of some monsters flipped.
class VeyraHackMisunderstanding : public hack::ProfiledHack<VeyraHackMisunderstanding, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Misunderstanding", .version = "1.0.3", .dungeons = game::kHakujaAndUraHakuja
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
