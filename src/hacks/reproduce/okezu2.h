#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Okezu2". Its own rules are not built yet.
class VeyraHackOkezu2 : public hack::ProfiledHack<VeyraHackOkezu2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Okezu2", .version = "1.0.8", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
