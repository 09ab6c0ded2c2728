#pragma once

// The ITEMDATA module's side tables that item definitions read (technique
// book prices, Ereki box rows, circuit rows), the place of a kind's name in
// its ITEMDATA entry, and the item kind table: four values per kind that new
// item records receive (+482, and the three text bases subtracted from +20
// into +152, +156 and +160).
//
// The text bases are the game's own constants; the program derives them from
// the pristine data resource (the base minus the block offset of the kind's
// description, name and reading) and checks the derivation against the
// values known from the game. Code that writes them into the game asks
// ItemKindTableCheck() first and writes nothing when it failed.
//
//   if (const auto& check = ItemKindTableCheck(); !check.ok) return Refuse(check.message);
//   record.Set(ItemRecord::kText152, base - ItemKindTableValue(kind, 1));

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/memory/game_address.h"
#include "game/data/game_data_block.h"

namespace game {

inline constexpr std::uint16_t kItemKindCount = 640;

// Offset of the name inside a kind's ITEMDATA entry, by the entry's type
// code: 34 above kind 4095, 32 for kinds 631-4095, else by the code (0 for
// an unknown code).
std::uint16_t ItemNameOffsetOfType(std::uint16_t kind, std::uint16_t typeCode);

// ---- Side tables (block offsets of the ITEMDATA module) ----

struct ErekiBoxRows {
    // Row of box kind k (414-564) at kStart + 6 (k - 414).
    static constexpr DataOffset kStart{0x676AB};
    static constexpr std::uint32_t kRowSize = 6;
    static constexpr std::uint16_t kFirstKind = 414;
    static constexpr std::uint16_t kLastKind = 564;
    static constexpr std::uint16_t kBuyPrice = 0;
    static constexpr std::uint16_t kSellPrice = 2;
    static constexpr std::uint16_t kSealCapacity = 4;
};
struct CircuitRows {
    // Row i (0-24) at kStart + 12 i; kind 606 + i; row 0 belongs to the
    // separator 606, circuits are 607-630.
    static constexpr DataOffset kStart{0x67A29};
    static constexpr std::uint32_t kRowSize = 12;
    static constexpr std::uint16_t kRowCount = 25;
    static constexpr std::uint16_t kFirstKind = 606;
    static constexpr std::uint16_t kPrice = 10;  // 0 means 100
};
// Technique books 255-350 take the technique table's row kind - 255; the
// price is the row's u16 at +18 (0 means 100).
struct TechniqueBookRows {
    static constexpr std::uint16_t kFirstKind = 255;
    static constexpr std::uint16_t kPrice = 18;
};

enum class ErekiBoxPrice : std::uint8_t { kBuy, kSell };
// The buy or sell price of the kind's box row (row k - 414 from kind 414,
// k - 1 below); 0 for a row outside the block or when nothing was read.
std::uint16_t ErekiBoxPriceOf(DataSource source, std::uint16_t kind, ErekiBoxPrice price);
// The seal capacity of the kind's box row; 0 as above.
std::uint16_t ErekiBoxCapacityOf(DataSource source, std::uint16_t kind);
// The price of the technique book: index kind - 255 from 255, else the kind
// itself; 100 past row 95, for a stored 0 or when nothing was read.
std::uint16_t TechniqueBookPriceOf(DataSource source, std::uint16_t kind);

// The text fields of a circuit row (self-relative u16 offsets).
enum class CircuitText : std::uint16_t { kName = 0, kReading = 2, kDescription = 8 };
// Row index kind - 606 from kind 606, else the number itself.
std::optional<std::uint16_t> CircuitRowOf(std::uint16_t kindOrIndex);
// The text the field leads to; empty past row 24. A text without a
// terminator ends at the block's end.
std::string CircuitTextOf(DataSource source, std::uint16_t kindOrIndex, CircuitText field);
// The price of the circuit row; 100 for a stored 0, past row 24 or when
// nothing was read.
std::uint16_t CircuitPriceOf(DataSource source, std::uint16_t kindOrIndex);

// ---- The item kind table ----

// Column 0 (the record's +482): the game's value where the program knows
// it; nothing means the record keeps its own.
std::optional<std::uint16_t> ItemKindWord482Of(int kind);
// Column 0 as above (0 where unknown), columns 1-3 the derived text bases;
// 0 outside kinds 0-639 or columns 0-3.
std::int32_t ItemKindTableValue(int kind, int column);

struct ItemKindTableStatus {
    bool ok = false;
    // Shift-JIS text for the user; empty when ok.
    std::string message;
};
// Whether the text bases derived from the pristine resource match every
// value known from the game. Computed on first use.
const ItemKindTableStatus& ItemKindTableCheck();

}  // namespace game
