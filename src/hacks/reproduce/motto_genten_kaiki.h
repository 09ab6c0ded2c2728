#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "MottoGentenKaiki". Its own rules are not built yet.
class VeyraHackMottoGentenKaiki : public hack::ProfiledHack<VeyraHackMottoGentenKaiki, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MottoGentenKaiki", .version = "1.1.7", .dungeons = {game::kDungeonUraHakuja}
    };

    // motto_genten_kaiki.cpp

    // motto_genten_kaiki_monsters.cpp
};

}  // namespace hacks
