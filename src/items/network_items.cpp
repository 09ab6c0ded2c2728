/*
 * Builds the item for a NetworkItem value and hands its ownership to the caller. A value outside
 * the four cases falls through to null, so the result needs a test before use.
 */
#include "items/network_items.h"

#include "items/original_item_shield.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"

namespace items {

std::unique_ptr<hack::OriginalItemBase> MakeNetworkItem(hack::NetworkItem which) {
    switch (which) {
        case hack::NetworkItem::kSendPot:
            return std::make_unique<OriginalItemTsuboSend>();
        case hack::NetworkItem::kAttackPot:
            return std::make_unique<OriginalItemTsuboAttack>();
        case hack::NetworkItem::kWeaponCarrier:
            return std::make_unique<OriginalItemWeaponFriend>();
        case hack::NetworkItem::kShieldCarrier:
            return std::make_unique<OriginalItemShieldFriend>();
    }
    return nullptr;
}

}  // namespace items
