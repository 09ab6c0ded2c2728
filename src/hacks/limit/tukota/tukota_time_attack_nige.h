/*
 * Declares a hack for a single dungeon that overrides the item hook itself, while the hero hook
 * with the play-time limit comes from the base class handed to ProfiledHack.
 */
#pragma once

#include "hack/veyra_hack.h"
#include "hacks/limit/tukota/tukota_time_attack.h"

namespace hacks {

// Menu "Limit" > "TukotaTimeAttack" > "TukotaTimeAttackNige": tools for
// escaping.
class VeyraHackTukotaTimeAttackNige
    : public hack::ProfiledHack<VeyraHackTukotaTimeAttackNige, VeyraHackTukotaTimeAttack> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TukotaTimeAttackNige", .version = "1.0.3", .dungeons = {game::kDungeonManpoNoKeiken}
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
