#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Easy" > "Easy". Its own rules are not built yet.
class VeyraHackEasy : public hack::ProfiledHack<VeyraHackEasy, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Easy", .version = "1.0.3", .dungeons = game::kDungeonGroupB};
};

}  // namespace hacks
