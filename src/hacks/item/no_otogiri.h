#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "NoGrass" > "NoOtogiri". Its own rules are not built yet.
class VeyraHackNoOtogiri : public hack::ProfiledHack<VeyraHackNoOtogiri, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NoOtogiri", .version = "1.0.1", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
