#pragma once

// The hack context's map of pot contents: pot kind -> the content addresses
// of the pots of that kind on the floor, rebuilt every tick before the
// per-object pass.

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/obj_table_copy.h"

namespace hack {

// Refills the map from one read of the object table: an empty list for
// every pot kind, then the contents (up to each pot's count, at most ten,
// stopping at the first empty entry) of every pot of type 6.
void RebuildTsuboContentsMap();
// The same from `table` while it is current (nothing written into the table
// since its read in the tick's view); from a new read otherwise.
void RebuildTsuboContentsMap(const game::ObjTableCopy& table);
// The address is listed for that pot kind; false for any other kind.
bool IsTsuboContentOf(std::uint16_t potKind, game::GameAddress address);

}  // namespace hack
