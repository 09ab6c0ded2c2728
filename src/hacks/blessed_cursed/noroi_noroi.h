#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Blessed/Cursed" > "NoroiNoroi". Its own rules are not built yet.
class VeyraHackNoroiNoroi : public hack::ProfiledHack<VeyraHackNoroiNoroi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NoroiNoroi", .version = "1.0.4", .dungeons = game::kDungeonGroupA
    };

    int AddHaveItem() override { return hacks::AddIdentifiedItem(202); }
};

}  // namespace hacks
