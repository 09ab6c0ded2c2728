#pragma once

// The bodies the ChikaraKosoPower hacks share: a race against a play-time
// limit in which most weak items become ちからの種, the hero starts with a
// ちからの腕輪 and ミノタウロス drops its axe.

#include "hack/item_pop_control.h"
#include "hack/monster_status_control.h"

namespace hacks {

// AddHaveItem: an identified ちからの腕輪 into the first free inventory
// entry; nothing when the inventory is full. Always 1.
int AddStrengthBracelet();

// Cds1MonsterStatus: ミノタウロス drops ミノタウロスの斧.
void SetMinotaurDrop(hack::MonsterStatusControl& statuses);

// SetItemPopControlData of the timed three: the dungeon's own rows, the weak
// seeds, grasses, scrolls and bracelets as ちからの種 and 胃縮小の種 as 命の草.
void SetStrengthSeedItemPop(hack::ItemPopControl& items);

}  // namespace hacks
