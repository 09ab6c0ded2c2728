#pragma once

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "ErekiDrop" > "ErekiSpecialSynthesis". Its own rules are not built yet.
class VeyraHackErekiSpecialSynthesis
    : public hack::ProfiledHack<VeyraHackErekiSpecialSynthesis, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "ErekiSpecialSynthesis", .version = "1.0.9"};

    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout28(trapPop); }
};

}  // namespace hacks
