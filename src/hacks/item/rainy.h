#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "Rainy". Its own rules are not built yet.
class VeyraHackRainy : public hack::ProfiledHack<VeyraHackRainy, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Rainy", .version = "1.0.5", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
