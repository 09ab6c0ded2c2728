#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "OnePage": the inventory holds 10 items.
class VeyraHackOnePage : public hack::ProfiledHack<VeyraHackOnePage, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OnePage", .version = "1.0.1", .dungeons = game::kDungeonGroupC
    };

    void Cds1Text() override;
};

}  // namespace hacks
