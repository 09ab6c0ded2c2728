#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenKihachi". Its own rules are not built yet.
class VeyraHackYuugenMatenKihachi
    : public hack::ProfiledHack<VeyraHackYuugenMatenKihachi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "YuugenMatenKihachi", .dungeons = {game::kDungeonIttidannketu}};
};

}  // namespace hacks
