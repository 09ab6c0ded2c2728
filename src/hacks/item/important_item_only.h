#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "ImportantItemOnly". Its own rules are not built yet.
class VeyraHackImportantItemOnly
    : public hack::ProfiledHack<VeyraHackImportantItemOnly, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ImportantItemOnly", .version = "1.0.2", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
