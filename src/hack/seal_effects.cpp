/*
 * Decides from the snapshot's status counter and the equipped seal count whether a seal's patches
 * go on or off, storing n for seal 72 whatever the outcome.
 */
#include "hack/seal_effects.h"

#include "game/snapshot/game_snapshot.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/seals.h"
#include "hack/hack_context.h"

namespace hack {

void UpdateSealEffect(std::uint8_t id, int n) {
    constexpr std::uint8_t kShieldAttack = 72;
    if (id == kShieldAttack) TheHackContext().seal72Value = n;
    const bool statusRuns = game::TheGameSnapshot().record2Word432 != 0;
    const bool enough = game::CountEquippedSeal(id, game::SealedEquipment::kBoth) >= n;
    game::ApplySealPatches(id, !statusRuns && enough ? 1 : 0);
}

}  // namespace hack
