#pragma once

#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "JiyuKeizaiHard". Its own rules are not built yet.
class VeyraHackJiyuKeizaiHard : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_5; }
    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout28(trapPop); }
    void Cds1MonsterSetting() override { hacks::SetFloorByte15AETo3(); }
};

}  // namespace hacks
