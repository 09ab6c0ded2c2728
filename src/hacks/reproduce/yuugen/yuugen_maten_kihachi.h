/*
 * Keeps one companion through a one-entry list that the base's floor-start loop reads.
 */
#pragma once

#include <array>

#include "hacks/reproduce/yuugen/yuugen_maten.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenKihachi".
class VeyraHackYuugenMatenKihachi : public YuugenMatenHack<VeyraHackYuugenMatenKihachi> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenMatenKihachi", .version = "1.1.2", .dungeons = {game::kDungeonIttidannketu}};
    // Value 2 spares the block at 0xFD93; blocks 0, 1 and 3 are overwritten.
    static constexpr std::array<YuugenCompanion, 1> kKeptCompanions{YuugenCompanion::kKihachi};
};

}  // namespace hacks
