#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Chest". Its own rules are not built yet.
class VeyraHackChest : public hack::ProfiledHack<VeyraHackChest, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Chest", .version = "1.0.3", .dungeons = game::kDungeonGroupC};
};

}  // namespace hacks
