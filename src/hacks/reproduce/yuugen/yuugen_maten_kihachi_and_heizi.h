#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenKihachiAndHeizi". Its own rules are not built yet.
class VeyraHackYuugenMatenKihachiAndHeizi
    : public hack::ProfiledHack<VeyraHackYuugenMatenKihachiAndHeizi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenMatenKihachiAndHeizi", .dungeons = {game::kDungeonIttidannketu}
    };
};

}  // namespace hacks
