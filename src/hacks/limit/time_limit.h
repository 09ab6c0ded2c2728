#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "TimeLimit": every band of ten floors has a play-time
// limit; past it the hero's maximum HP is held at 1. Pots, staffs and
// scrolls are known from the start.
class VeyraHackTimeLimit : public hack::ProfiledHack<VeyraHackTimeLimit, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TimeLimit", .version = "1.0.2", .dungeons = game::kHakujaAndUraHakuja
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void ChangeShikibetsu() override;
};

// Pots, staffs and scrolls identified, in the copies and in the game.
void IdentifyPotsStaffsAndScrolls();

}  // namespace hacks
