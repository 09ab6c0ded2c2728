#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "TukotaPhoenix". Its own rules are not built yet.
class VeyraHackTukotaPhoenix : public hack::ProfiledHack<VeyraHackTukotaPhoenix, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TukotaPhoenix", .version = "1.0.4", .dungeons = {game::kDungeonMumyouJigoku}
    };
};

}  // namespace hacks
