/*
 * Keeps two companions through a list that the base's floor-start loop searches for each block.
 */
#pragma once

#include <array>

#include "hacks/reproduce/yuugen/yuugen_maten.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenKihachiAndHeizi".
class VeyraHackYuugenMatenKihachiAndHeizi : public YuugenMatenHack<VeyraHackYuugenMatenKihachiAndHeizi> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenMatenKihachiAndHeizi", .version = "1.1.2", .dungeons = {game::kDungeonIttidannketu}};
    // Values 2 and 3 spare 0xFD93 and 0xFDA8; blocks 0 and 1 are overwritten.
    static constexpr std::array<YuugenCompanion, 2> kKeptCompanions{YuugenCompanion::kKihachi, YuugenCompanion::kHeizi};
};

}  // namespace hacks
