#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "RandomCircuit". Its own rules are not built yet.
class VeyraHackRandomCircuit : public hack::ProfiledHack<VeyraHackRandomCircuit, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "RandomCircuit", .version = "1.0.1", .dungeons = {game::kDungeonKotsushin}
    };
};

}  // namespace hacks
