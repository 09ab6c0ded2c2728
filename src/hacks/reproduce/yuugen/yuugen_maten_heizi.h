/*
 * Keeps one companion through a one-entry list that the base's floor-start loop reads.
 */
#pragma once

#include <array>

#include "hacks/reproduce/yuugen/yuugen_maten.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenHeizi".
class VeyraHackYuugenMatenHeizi : public YuugenMatenHack<VeyraHackYuugenMatenHeizi> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenMatenHeizi", .version = "1.1.2", .dungeons = {game::kDungeonIttidannketu}};
    // Value 3 spares the block at 0xFDA8; blocks 0 to 2 are overwritten.
    static constexpr std::array<YuugenCompanion, 1> kKeptCompanions{YuugenCompanion::kHeizi};
};

}  // namespace hacks
