/*
 * Both tests read the selected hack and the snapshot's dungeon type afresh on each call.
 */
#include "hack/hack_in_dungeon.h"

#include "game/snapshot/game_snapshot.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"

namespace hack {

bool HackRunsInDungeon() {
    const VeyraHack* hack = TheHackContext().hack.get();
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    // The null test comes first; in dungeon type 1 the hack is then not asked at all.
    return hack != nullptr && (type == kEveryHackDungeonType || hack->CanPlayDungeon(type));
}

bool HackAcceptsDungeon() {
    const VeyraHack* hack = TheHackContext().hack.get();
    return hack != nullptr && hack->CanPlayDungeon(game::TheGameSnapshot().dungeonType);
}

}  // namespace hack
