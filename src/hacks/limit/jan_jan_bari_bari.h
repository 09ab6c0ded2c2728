#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "JanJanBariBari". Its own rules are not built yet.
class VeyraHackJanJanBariBari : public hack::ProfiledHack<VeyraHackJanJanBariBari, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "JanJanBariBari", .version = "1.0.3", .dungeons = {game::kDungeonKotsushin}
    };
};

}  // namespace hacks
