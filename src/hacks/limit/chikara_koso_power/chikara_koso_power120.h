#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "ChikaraKosoPower" > "ChikaraKosoPower120". Its own rules are not built yet.
class VeyraHackChikaraKosoPower120
    : public hack::ProfiledHack<VeyraHackChikaraKosoPower120, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChikaraKosoPower120", .version = "1.0.7", .dungeons = game::kDungeonGroupB,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };
};

}  // namespace hacks
