#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "NoRoom". Its own rules are not built yet.
class VeyraHackNoRoom : public hack::ProfiledHack<VeyraHackNoRoom, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "NoRoom", .version = "1.1.4", .dungeons = game::kDungeonGroupC};
};

}  // namespace hacks
