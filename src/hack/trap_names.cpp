/*
 * Looks up a trap's name in the hack first; an empty answer there falls through to the game's own
 * name.
 */
#include "hack/trap_names.h"

#include "game/data/trap_data.h"
#include "hack/hack_context.h"
#include "hack/hack_in_dungeon.h"
#include "hack/veyra_hack.h"

namespace hack {

std::string TrapNameWithCustomOf(std::uint16_t kind) {
    if (HackAcceptsDungeon()) {
        std::string name = TheHackContext().hack->OriginalTrapName(kind);
        if (!name.empty()) return name;
    }
    return game::TrapNameOfPlacedKind(kind);
}

}  // namespace hack
