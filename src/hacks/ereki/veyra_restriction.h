#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "VeyraRestriction". Its own rules are not built yet.
class VeyraHackVeyraRestriction : public hack::ProfiledHack<VeyraHackVeyraRestriction, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "VeyraRestriction", .version = "1.0.7",
        .dungeons = {game::kDungeonGinneko, game::kDungeonYuugen, game::kDungeonKotsushin, game::kDungeonChouhi,
                     game::kDungeonKarakuriHakuja, game::kDungeonIttidannketu, game::kDungeonFightIppatsu}
    };
};

}  // namespace hacks
