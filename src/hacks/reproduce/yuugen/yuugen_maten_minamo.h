/*
 * Keeps one companion through a one-entry list that the base's floor-start loop reads.
 */
#pragma once

#include <array>

#include "hacks/reproduce/yuugen/yuugen_maten.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenMinamo".
class VeyraHackYuugenMatenMinamo : public YuugenMatenHack<VeyraHackYuugenMatenMinamo> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenMatenMinamo", .version = "1.1.2", .dungeons = {game::kDungeonIttidannketu}};
    // Value 0 spares the block at 0xFD69; blocks 1 to 3 are overwritten.
    static constexpr std::array<YuugenCompanion, 1> kKeptCompanions{YuugenCompanion::kMinamo};
};

}  // namespace hacks
