/*
 * Hands the container and address to the game's synthesis routine with the tables the current hack
 * filled, once a hack exists.
 */
#include "hack/special_synthesis.h"

#include "hack/hack_context.h"
#include "hack/veyra_hack.h"

namespace hack {

void ApplySpecialSynthesis(game::ObjView container, game::GameAddress address) {
    const VeyraHack* hack = TheHackContext().hack.get();
    if (!hack) return;
    game::ApplyTokushuGousei(container, address, hack->TokushuGouseiRows(), hack->TokushuGouseiEntries());
}

}  // namespace hack
