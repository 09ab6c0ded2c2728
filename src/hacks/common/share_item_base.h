#pragma once

// The bases of the item- and equipment-sharing hacks of the Cooperate
// category (and of MonsterPlus2020): each player's dungeon lacks some item
// categories, which the partners send through the send pot.

#include <cstdint>

#include "game/records/item_record.h"
#include "hack/veyra_hack.h"

namespace hacks {

// The send pot 411, the +5 cap of received weapons and shields and shared
// identification: the three answers of the ordinary hacks' base.
class VeyraHackShareItemBase : public hack::VeyraHackNormalHackBase {};

// An item in the send pot goes out unless its place state carries bit 0x40,
// whatever floor it came from.
inline bool SendsUnmarkedPotItem(game::ConstObjView item) {
    constexpr std::uint8_t kKeptInPot = 0x40;
    return (item[game::ItemRecord::kPlaceState] & kKeptInPot) == 0;
}

}  // namespace hacks
