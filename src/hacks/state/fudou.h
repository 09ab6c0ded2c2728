#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "Fudou". Its own rules are not built yet.
class VeyraHackFudou : public hack::ProfiledHack<VeyraHackFudou, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Fudou", .version = "1.1.4", .dungeons = game::kDungeonGroupC};
};

}  // namespace hacks
