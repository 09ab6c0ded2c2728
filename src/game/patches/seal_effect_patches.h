#pragma once

// Seal effects through the game's script: every command that asks how many
// copies of a seal the hero's equipment carries is overwritten with a fixed
// answer, or given its pristine bytes back. Also the seal price table.
//
//   ApplySealPatches(5, 1);    // seal 5 acts as if one copy were equipped
//   ApplySealPatches(5, -1);   // the pristine questions back
//
// Sites are block offsets of two script forms:
//   query (11 bytes): 1A var var 33|34 fn fn pp pp 01 00 id
//   call   (9 bytes): 1A var var 35 dd dd 01 00 id
// A patched site becomes 1F var var 00 n followed by script no-ops.

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/data_array.h"

namespace game {

inline constexpr std::uint32_t kSealQuerySiteSize = 11;
inline constexpr std::uint32_t kSealCallSiteSize = 9;

// The 11-byte sites of the seal, without its gold site; empty for an id
// without sites.
Data::Array<DataOffset> SealQuerySites(std::uint8_t id);
// The 9-byte sites of the seal.
Data::Array<DataOffset> SealCallSites(std::uint8_t id);
// The one 11-byte site of seals 11, 12, 62 and 63 whose call also passes a
// second operand; empty for every other id.
Data::Array<DataOffset> GoldSealSites(std::uint8_t id);

// n 0-255: every site of the seal answers n (query sites, call sites, then
// the gold site). n < 0: the pristine bytes of every site back. n > 255:
// nothing written, -1. Otherwise 0.
int ApplySealPatches(std::uint8_t id, int n);

// Which word of a seal's price row.
enum class SealPriceField : std::uint8_t { kBuy = 0, kSell = 2 };
// The buy or sell word of seal id 1-95 in the game's price table; other ids
// write nothing.
void SetSealTableWord(int id, SealPriceField field, std::uint16_t value);

}  // namespace game
