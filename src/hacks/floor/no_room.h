#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "NoRoom": the floor settings and rows of OneRoom's shape with
// values that draw layout 0 nearly always.
class VeyraHackNoRoom : public hack::ProfiledHack<VeyraHackNoRoom, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "NoRoom", .version = "1.1.4", .dungeons = game::kDungeonGroupC};

    // ---- room_rules.cpp
    void Cds1Map() override;
};

}  // namespace hacks
