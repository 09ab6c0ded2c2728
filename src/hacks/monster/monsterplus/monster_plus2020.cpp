/*
 * Fills the item weights and item appearance rows of MonsterPlus2020 from the shared weapon and
 * shield builders, using the weights for both sides and halved shop rows.
 */
#include "hacks/monster/monsterplus/monster_plus2020.h"

#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/share_weapon_shield2020_items.h"

namespace hacks {

namespace ws2020 = share_weapon_shield2020;

void VeyraHackMonsterPlus2020::Cds1Item() {
    ws2020::WriteItemWeights(ws2020::kBothSidesWeights);
    ws2020::Cds1ItemCommon();
}

// The builders' rows alone: no table of the dungeon's own.
void VeyraHackMonsterPlus2020::SetItemPopControlData() {
    // Clears the table first, since the three builders below each add to it.
    ResetItemPopData(itemPop);
    ws2020::SetItemPopControlDataCommon(itemPop);
    ws2020::SetItemPopControlDataWeapon(itemPop, ws2020::ShopPops::kHalved);
    ws2020::SetItemPopControlDataShield(itemPop, ws2020::ShopPops::kHalved);
}

}  // namespace hacks
