#pragma once

// Item definitions of the synthetic master block: an ITEMDATA entry for
// every kind 1-639 (separators included), the Ereki box rows, the circuit
// rows 1-24, the price of technique row 1, and the ITEMMSG lists.
//
// Kind 1 is the club ("こんぼう", reading "こんぼう", 400/200, strength 3,
// capacity 3, word +36 4835); kinds 2 and 3 store the prices 65436 and
// 20000; kinds 5 and 6 share the name "ふたつの剣". Other kinds are named
// SyntheticItemName(kind), read SyntheticItemReading(kind) and carry the
// description SyntheticItemDescription(kind) (message id = kind). The texts
// of kinds 1, 414, 607 and 639 lie where the game's item kind table points
// (the base minus each text's block offset), so its check passes.

#include <cstdint>
#include <span>
#include <string>

namespace sim {

inline constexpr std::uint16_t kClubKind = 1;
inline constexpr std::uint16_t kClubWord36 = 4835;
inline constexpr std::uint16_t kSharedNameKinds[] = {5, 6};
// The message id that two lists carry; the later text is "後の説明".
inline constexpr std::uint16_t kRepeatedMessageId = 7;

std::string SyntheticItemName(std::uint16_t kind);
std::string SyntheticItemReading(std::uint16_t kind);
std::string SyntheticItemDescription(std::uint16_t kind);
// Stored prices (before decoding) and extras.
std::uint16_t SyntheticItemBuyPrice(std::uint16_t kind);
std::uint16_t SyntheticItemSellPrice(std::uint16_t kind);
// Ereki box rows: buy, sell, capacity.
std::uint16_t SyntheticBoxValue(std::uint16_t kind, int field);

// Writes the content into the master block (after the technique table and
// the status table are written).
void WriteSyntheticItemData(std::span<std::uint8_t> masterBlock);

}  // namespace sim
