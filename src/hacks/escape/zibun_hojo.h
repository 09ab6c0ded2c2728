#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "ZibunHojo". Its own rules are not built yet.
class VeyraHackZibunHojo : public hack::ProfiledHack<VeyraHackZibunHojo, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ZibunHojo", .version = "1.0.5", .dungeons = game::kDungeonGroupA
    };

    void Cds1Map() override { hacks::SetSection4RowsFirstWordTo8(); }
};

}  // namespace hacks
