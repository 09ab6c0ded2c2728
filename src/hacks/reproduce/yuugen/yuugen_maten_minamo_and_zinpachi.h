#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenMinamoAndZinpachi". Its own rules are not built
// yet.
class VeyraHackYuugenMatenMinamoAndZinpachi
    : public hack::ProfiledHack<VeyraHackYuugenMatenMinamoAndZinpachi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenMatenMinamoAndZinpachi", .dungeons = {game::kDungeonIttidannketu}
    };
};

}  // namespace hacks
