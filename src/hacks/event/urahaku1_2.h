#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Event" > "Urahaku1/2". Its own rules are not built yet.
class VeyraHackUrahaku1_2 : public hack::ProfiledHack<VeyraHackUrahaku1_2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Urahaku1/2", .version = "1.0.2", .dungeons = {game::kDungeonUraHakuja},
        .switches = {hack::kRepairPlace48Items}
    };
};

}  // namespace hacks
