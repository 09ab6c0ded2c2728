#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "InstantEreki". Its own rules are not built yet.
class VeyraHackInstantEreki : public hack::ProfiledHack<VeyraHackInstantEreki, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "InstantEreki", .dungeons = {game::kDungeonKotsushin}};
};

}  // namespace hacks
