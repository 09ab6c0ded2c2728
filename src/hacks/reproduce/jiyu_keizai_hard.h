#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "JiyuKeizaiHard". Its own rules are not built yet.
class VeyraHackJiyuKeizaiHard : public hack::ProfiledHack<VeyraHackJiyuKeizaiHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "JiyuKeizaiHard", .version = "1.0.5"};

    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout28(trapPop); }
    void Cds1MonsterSetting() override { hacks::SetFloorByte15AETo3(); }
};

}  // namespace hacks
