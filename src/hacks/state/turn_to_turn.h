#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "TurnToTurn" > "TurnToTurn10": the hero and the companions are invincible in one half of a
// turn cycle, the enemy families in the other; cursed bracelets, a sealed shield and two special monsters.
class VeyraHackTurnToTurn : public hack::ProfiledHack<VeyraHackTurnToTurn, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TurnToTurn10", .version = "1.0.6", .dungeons = game::kDungeonGroupC
    };
    static constexpr std::uint32_t kPeriod = 10;

    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // Turns in each half of the cycle.
    std::uint32_t period = 0;

protected:
    // The floor turn counter lies in the second half of the cycle.
    bool InSecondHalf() const;
};

}  // namespace hacks
