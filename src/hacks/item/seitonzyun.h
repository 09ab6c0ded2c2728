#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "Seitonzyun". Its own rules are not built yet.
class VeyraHackSeitonzyun : public hack::ProfiledHack<VeyraHackSeitonzyun, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Seitonzyun", .version = "1.0.2", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
