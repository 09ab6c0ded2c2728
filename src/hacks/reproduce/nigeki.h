#pragma once

// Nigeki: its rules are in nigeki.cpp.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Nigeki".
class VeyraHackNigeki : public hack::ProfiledHack<VeyraHackNigeki, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Nigeki", .version = "1.1.7", .dungeons = game::kDungeonGroupA};
};

}  // namespace hacks
