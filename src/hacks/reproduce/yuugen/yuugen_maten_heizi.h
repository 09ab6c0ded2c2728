#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenHeizi". Its own rules are not built yet.
class VeyraHackYuugenMatenHeizi : public hack::ProfiledHack<VeyraHackYuugenMatenHeizi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "YuugenMatenHeizi", .dungeons = {game::kDungeonIttidannketu}};
};

}  // namespace hacks
