#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "SpecialSynthesisPlus" > "SpecialSynthesisPlus". Its own rules are not built yet.
class VeyraHackSpecialSynthesisPlus
    : public hack::ProfiledHack<VeyraHackSpecialSynthesisPlus, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SpecialSynthesisPlus", .version = "1.0.7", .dungeons = game::kDungeonGroupAWithKarakuriAndIttidannketu
    };

    void Cds1MonsterStatus() override { hacks::SetNoDropRate3Types181To183And286To288(monsterStatus); }
};

}  // namespace hacks
