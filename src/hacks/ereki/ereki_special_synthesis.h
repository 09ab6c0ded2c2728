#pragma once

#include <string>

#include "hacks/common/pop_data_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "ErekiDrop" > "ErekiSpecialSynthesis". Its own rules are not built yet.
class VeyraHackErekiSpecialSynthesis : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_9; }
    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout28(trapPop); }
};

}  // namespace hacks
