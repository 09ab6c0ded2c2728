#pragma once

// CharSenyou: 21 particular monsters (family and level) come onto the floor
// at speed 6.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "CharSenyou".
class VeyraHackCharSenyou : public hack::ProfiledHack<VeyraHackCharSenyou, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "CharSenyou", .version = "1.0.1", .dungeons = game::kDungeonGroupC
    };

    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
