#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "KakezikuUra". Its own rules are not built yet.
class VeyraHackKakezikuUra : public hack::ProfiledHack<VeyraHackKakezikuUra, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "KakezikuUra", .version = "1.0.10", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
