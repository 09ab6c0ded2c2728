/*
 * Gives a trap kind's name, preferring the active hack's custom one; an empty custom name, or no
 * active hack, falls back to the game's name.
 */
#include "hack/core/trap_names.h"

#include "game/data/trap_data.h"
#include "hack/core/hack_context.h"
#include "hack/core/item_rules.h"
#include "hack/core/veyra_hack.h"

namespace hack {

std::string TrapNameWithCustomOf(std::uint16_t kind) {
    if (IsActiveHackForDungeon()) {
        std::string name = TheHackContext().hack->OriginalTrapName(kind);
        if (!name.empty()) return name;
    }
    return game::TrapNameOfPlacedKind(kind);
}

}  // namespace hack
