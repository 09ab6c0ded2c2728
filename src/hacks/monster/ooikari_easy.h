#pragma once

#include "hacks/monster/ooikari.h"

namespace hacks {

// Menu "Monster" > "Ooikari" > "OoikariEasy": Ooikari with starting items
// and softer values.
class VeyraHackOoikariEasy : public hack::ProfiledHack<VeyraHackOoikariEasy, VeyraHackOoikari> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OoikariEasy", .version = "1.0.8", .dungeons = game::kDungeonGroupC
    };

    ooikari::OoikariVariant Variant() const override { return ooikari::OoikariVariant::kEasy; }

    // ooikari.cpp: the silver arrows, the treasure pot and a weapon.
    int AddHaveItem() override;
};

}  // namespace hacks
