#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "10". Its own rules are not built yet.
class VeyraHackTen : public hack::ProfiledHack<VeyraHackTen, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "10", .version = "1.0.3", .dungeons = game::kDungeonGroupB,
        .tsuboMerge = game::TsuboMergeMode::kEmptyPots
    };
};

}  // namespace hacks
