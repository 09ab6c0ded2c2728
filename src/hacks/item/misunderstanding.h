#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "Misunderstanding". Its own rules are not built yet.
class VeyraHackMisunderstanding : public hack::ProfiledHack<VeyraHackMisunderstanding, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Misunderstanding", .version = "1.0.3", .dungeons = game::kHakujaAndUraHakuja
    };
};

}  // namespace hacks
