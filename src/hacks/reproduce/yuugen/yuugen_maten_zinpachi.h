#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenZinpachi". Its own rules are not built yet.
class VeyraHackYuugenMatenZinpachi
    : public hack::ProfiledHack<VeyraHackYuugenMatenZinpachi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenMatenZinpachi", .dungeons = {game::kDungeonIttidannketu}
    };
};

}  // namespace hacks
