/*
 * Sets up a YuugenMaten variant purely through compile-time constants, which the class hands to
 * its base by passing itself as the template argument.
 */
#pragma once

#include <array>

#include "hacks/reproduce/yuugen/yuugen_maten.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenMinamoAndZinpachi".
class VeyraHackYuugenMatenMinamoAndZinpachi : public YuugenMatenHack<VeyraHackYuugenMatenMinamoAndZinpachi> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenMatenMinamoAndZinpachi", .version = "1.1.2", .dungeons = {game::kDungeonIttidannketu}};
    // The size must match the list, since a larger one would add a zero-valued companion.
    static constexpr std::array<YuugenCompanion, 2> kKeptCompanions{
        YuugenCompanion::kMinamo, YuugenCompanion::kZinpachi};
};

}  // namespace hacks
