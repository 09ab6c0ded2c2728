#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Weapon/Shield" > "Yomi" > "YominoMikogami". Its own rules are not built yet.
class VeyraHackYominoMikogami : public hack::ProfiledHack<VeyraHackYominoMikogami, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YominoMikogami", .version = "1.0.2", .dungeons = game::kHakujaAndUraHakuja
    };
};

}  // namespace hacks
