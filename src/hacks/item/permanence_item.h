#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "PermanenceItem". Its own rules are not built yet.
class VeyraHackPermanenceItem : public hack::ProfiledHack<VeyraHackPermanenceItem, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "PermanenceItem", .version = "1.0.6", .dungeons = game::kDungeonGroupC
    };

    void Cds1Higi() override { hacks::TurnOnMainAF04(); }
    void ChangeHigi() override { hacks::SetAllHigiAtStart(); }
};

}  // namespace hacks
