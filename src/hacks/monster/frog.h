#pragma once

// Frog: on every new turn an enemy monster may take the routines of the
// frog (monster type 314), or its own back. Six staffs have fixed pop
// numbers and one shield is sold only; from floor 94 the Nedayashi word
// stays at 0xFFFF.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Frog".
class VeyraHackFrog : public hack::ProfiledHack<VeyraHackFrog, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Frog", .version = "1.0.3", .dungeons = game::kDungeonGroupA};

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
