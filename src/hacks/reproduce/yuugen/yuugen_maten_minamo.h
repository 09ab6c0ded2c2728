#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenMinamo". Its own rules are not built yet.
class VeyraHackYuugenMatenMinamo
    : public hack::ProfiledHack<VeyraHackYuugenMatenMinamo, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "YuugenMatenMinamo", .dungeons = {game::kDungeonIttidannketu}};
};

}  // namespace hacks
