#pragma once

#include "hacks/reproduce/kobamidani.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Kobamidani30": Kobamidani100 ending at floor 30.
class VeyraHackKobamidani30 : public hack::ProfiledHack<VeyraHackKobamidani30, VeyraHackKobamidani> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Kobamidani30", .version = "1.2.9", .dungeons = {game::kDungeonUraHakuja}, .switches = kSwitches
    };
};

}  // namespace hacks
