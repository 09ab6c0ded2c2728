#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// The base of TukotaTimeAttackSeme and TukotaTimeAttackNige: the run ends
// after 95 minutes of play. Never selected itself.
class VeyraHackTukotaTimeAttack : public hack::VeyraHackNormalHackBase {
public:
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
