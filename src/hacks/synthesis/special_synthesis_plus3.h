#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "SpecialSynthesisPlus" > "SpecialSynthesisPlus3". Its own rules are not built yet.
class VeyraHackSpecialSynthesisPlus3
    : public hack::ProfiledHack<VeyraHackSpecialSynthesisPlus3, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SpecialSynthesisPlus3", .version = "1.0.15",
        .dungeons = game::kDungeonGroupAWithKarakuriAndIttidannketu
    };

    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout17(trapPop); }
    void Cds1MonsterStatus() override { hacks::SetNoDropRate3Types181To183And286To288(monsterStatus); }
};

}  // namespace hacks
