#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SameProbability" > "NoPerikanNoRyoItem". Its own rules are not built yet.
class VeyraHackNoPerikanNoRyoItem
    : public hack::ProfiledHack<VeyraHackNoPerikanNoRyoItem, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NoPerikanNoRyoItem", .version = "1.0.4", .dungeons = game::kDungeonGroupA
    };

    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
};

}  // namespace hacks
