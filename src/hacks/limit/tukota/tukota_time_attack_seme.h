/*
 * Declares a hack for a single dungeon that supplies its own item hook and leaves the hero hook,
 * which carries the play-time limit, to the base class handed to ProfiledHack.
 */
#pragma once

#include "hack/veyra_hack.h"
#include "hacks/limit/tukota/tukota_time_attack.h"

namespace hacks {

// Menu "Limit" > "TukotaTimeAttack" > "TukotaTimeAttackSeme": weapons for
// attacking.
class VeyraHackTukotaTimeAttackSeme
    : public hack::ProfiledHack<VeyraHackTukotaTimeAttackSeme, VeyraHackTukotaTimeAttack> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TukotaTimeAttackSeme", .version = "1.0.3", .dungeons = {game::kDungeonManpoNoKeiken}
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
