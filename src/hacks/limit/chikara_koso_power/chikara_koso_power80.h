#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "ChikaraKosoPower" > "ChikaraKosoPower80". Its own rules are not built yet.
class VeyraHackChikaraKosoPower80
    : public hack::ProfiledHack<VeyraHackChikaraKosoPower80, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChikaraKosoPower80", .version = "1.0.7", .dungeons = game::kDungeonGroupB,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };
};

}  // namespace hacks
