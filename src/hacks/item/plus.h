#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "Plus". Its own rules are not built yet.
class VeyraHackPlus : public hack::ProfiledHack<VeyraHackPlus, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Plus", .version = "1.0.10", .dungeons = game::kDungeonGroupC};
};

}  // namespace hacks
