#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "InstantEreki". Its own rules are not built yet.
class VeyraHackInstantEreki : public hack::ProfiledHack<VeyraHackInstantEreki, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "InstantEreki", .version = "0.1.6", .dungeons = {game::kDungeonKotsushin}};
};

}  // namespace hacks
