#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "Morotegari". Its own rules are not built yet.
class VeyraHackMorotegari : public hack::ProfiledHack<VeyraHackMorotegari, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Morotegari", .version = "1.0.5", .dungeons = game::kDungeonGroupAWithKarakuriAndIttidannketu
    };
};

}  // namespace hacks
