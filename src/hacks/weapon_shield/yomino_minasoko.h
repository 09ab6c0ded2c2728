#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Weapon/Shield" > "Yomi" > "YominoMinasoko". Its own rules are not built yet.
class VeyraHackYominoMinasoko : public hack::ProfiledHack<VeyraHackYominoMinasoko, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YominoMinasoko", .version = "1.0.2", .dungeons = game::kHakujaAndUraHakuja
    };
};

}  // namespace hacks
