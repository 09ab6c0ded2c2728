#pragma once

// Item rules of the hacks that depend on the hack context or on the floor
// start (IsFloorStart).

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"

namespace hack {

// Items a hack may convert: weapons but the special ones (9, 16, 21, 30),
// shields but 60 and 62, bracelets, staffs, scrolls, pots, grass (the status
// grasses 173-175 only at the floor start), rice balls only at the floor
// start, and thrown items whose number is not 1.
bool IsReplaceableItem(game::ConstObjView item);
// The same with every weapon and shield.
bool IsReplaceableItemAll(game::ConstObjView item);

// At the floor start, an item in place state 16 (not gitan, not 568-569)
// while the driver's floor-state counter is below limit.
bool IsState16ItemUnderLimit(game::ConstObjView item, int limit);
// A stamped item (+492 not 0) that may take another kind: neither a
// special weapon nor a special shield, and a gitan pile only while it lies
// in a pot of `gitanPotKind` (this tick's pot contents).
bool IsConvertibleKnownItem(game::ConstObjView item, game::GameAddress address, std::uint16_t gitanPotKind);
// At the floor start, an item in place state 80.
bool IsState80ItemAtFloorStart(game::ConstObjView item);

// Sets or clears bit 0x08 of +97; while the ring option is on, bracelets keep it.
bool SetItemCorrosionProof(game::ObjView item, bool proof);

}  // namespace hack
