#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "Famine" > "Famine". Its own rules are not built yet.
class VeyraHackFamine : public hack::ProfiledHack<VeyraHackFamine, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Famine", .version = "1.0.1", .dungeons = game::kDungeonGroupC};
};

}  // namespace hacks
