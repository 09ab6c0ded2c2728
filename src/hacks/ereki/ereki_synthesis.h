#pragma once

#include "hacks/ereki/ereki_drop.h"

namespace hacks {

// Menu "Ereki" > "ErekiDrop" > "ErekiSynthesis". Its own rules are not built yet.
class VeyraHackErekiSynthesis : public hack::ProfiledHack<VeyraHackErekiSynthesis, VeyraHackErekiDrop> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ErekiSynthesis", .version = "1.0.7", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
