#pragma once

// What an item thrown at the hero through the attack pot does: damage, a
// lower level, fullness, maximum HP, maximum fullness, strength or gitan, a
// status, a seal added to or taken off a weapon or shield of the inventory,
// or a weapon's or shield's number changed. Each step writes its change into
// the game at once (and into this tick's snapshot, so later steps see it)
// and adds one message. The item's number comes from the peer: amounts are
// computed in 64 bits, a damage never heals, HP stays at least the hero's
// level (and 1), gitan stays within 0 .. 999,999.
//
//   ApplyAttackItemEffect(attack, networkData);   // inside a tick, game frozen

#include <cstdint>
#include <string>

#include "game/memory/game_address.h"
#include "game/records/item_data.h"
#include "hack/sub_window_message_control.h"

namespace net {

// Runs the steps of the item's kind in order, one message each; a kind
// without an effect gives "しかし、何もおこらなかった".
void ApplyAttackItemEffect(const game::AttackItemData& attack, hack::VeyraHackSubWindowMessageControl& messages);

// The two steps on an item at a game address. The address must be a record
// of the object table that can be read; otherwise, and when the step cannot
// apply, the message is "しかし、何ともなかった" and nothing is written.
// One seal id on the item.
std::string AttackAddSeal(game::GameAddress item, std::uint16_t sealId);
// The item's number changed by `change`, within -(its base value) .. 99.
std::string AttackChangeNumber(game::GameAddress item, std::int64_t change);

}  // namespace net
