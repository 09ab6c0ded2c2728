#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "OneRoom": floor settings and layout rows that make floors of
// few rooms, and a morning star and a pot of letting pass to start with.
class VeyraHackOneRoom : public hack::ProfiledHack<VeyraHackOneRoom, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OneRoom", .version = "1.1.4", .dungeons = game::kDungeonGroupC
    };

    // ---- room_rules.cpp
    void Cds1Map() override;
    int AddHaveItem() override;
};

}  // namespace hacks
