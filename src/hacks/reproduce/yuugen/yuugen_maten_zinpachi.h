/*
 * Sets up the one-companion YuugenMaten variant through constants alone, with the class passing
 * itself to its base template.
 */
#pragma once

#include <array>

#include "hacks/reproduce/yuugen/yuugen_maten.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenZinpachi".
class VeyraHackYuugenMatenZinpachi : public YuugenMatenHack<VeyraHackYuugenMatenZinpachi> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenMatenZinpachi", .version = "1.1.2", .dungeons = {game::kDungeonIttidannketu}};
    // Raise the size together with the list.
    static constexpr std::array<YuugenCompanion, 1> kKeptCompanions{YuugenCompanion::kZinpachi};
};

}  // namespace hacks
