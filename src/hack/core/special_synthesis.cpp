/*
 * Applies the selected hack's special-synthesis rows and entries to one container record; with no
 * hack selected, the container is left untouched.
 */
#include "hack/core/special_synthesis.h"

#include "game/records/tokushu_gousei.h"
#include "hack/core/hack_context.h"
#include "hack/core/veyra_hack.h"

namespace hack {

void ApplySpecialSynthesis(game::ObjView container, game::GameAddress address) {
    const VeyraHack* hack = TheHackContext().hack.get();
    if (!hack) return;
    game::ApplyTokushuGousei(container, address, hack->TokushuGouseiRows(), hack->TokushuGouseiEntries());
}

}  // namespace hack
