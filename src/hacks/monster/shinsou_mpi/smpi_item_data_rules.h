#pragma once

// The numbers the ShinsouMPI hacks give an item by its kind and the variant:
// bracelet durability (+404), pot free capacity, thrown-item counts and staff
// charges (the number, +140). Each works on the record buffer alone; the
// caller's mask makes the change reach the game. 106F takes Hard's numbers.

#include <cstdint>

#include "game/records/record_field.h"
#include "hacks/monster/shinsou_mpi/smpi_variant.h"

namespace hacks::shinsou_mpi {

// Whether a pot or staff came with the shop bargain of the item rules.
enum class ShopBargain : std::uint8_t { kNone, kGiven };
// The game's flag: only 1 means the bargain.
constexpr ShopBargain ShopBargainOfFlag(int flag) { return flag == 1 ? ShopBargain::kGiven : ShopBargain::kNone; }

// A bracelet met as a new item, or again on a new turn.
enum class RingCheck : std::uint8_t { kNewItem, kNewTurn };

// The durability of the ruled bracelet kinds. A fixed value is set on a new
// item, and on a new turn while the durability is still at the kind's
// threshold or above; the drawn kinds (56-65) only on a new item. True when
// +404 was set (also to the value it held).
bool SetRingData(game::ObjView item, SmpiVariant variant, RingCheck check);

// The free capacity of pots 388-405: the bargain's number, else a drawn, a
// fixed or the kept one; 403 and 405 never count the bargain.
void SetTsuboData(game::ObjView item, SmpiVariant variant, ShopBargain bargain);

// The count of thrown items 129-133, 142 and 145 by the current floor
// (up to 33, 34-66, 67 on); Easy has counts of its own.
void SetThrowData(game::ObjView item, SmpiVariant variant);

// The charges of staffs: the group's bargain number, else one of four values
// by the variant's weights (or a fixed or the kept number); 375, 378-382 (and
// Hard's 358) never count the bargain. 371, 375 and 378-382 are then
// identified.
void SetStaffData(game::ObjView item, SmpiVariant variant, ShopBargain bargain);

}  // namespace hacks::shinsou_mpi
