#pragma once

// Reads of the master block for item definitions and the item tables: from
// the pristine copy, from a copy of the block, or from the game's block a
// few bytes at a time. Every read lies inside the 949,696-byte block; a read
// that would leave it, or fails, gives zeros; a text without a terminator
// ends at the block's end.

#include <cstdint>
#include <span>
#include <string>

#include "game/data/game_data_block.h"
#include "game/records/item_tables.h"

namespace game {

class ItemBlockReader {
public:
    explicit ItemBlockReader(DataSource source);
    explicit ItemBlockReader(std::span<const std::uint8_t> block);

    // False while nothing can be read (no resource, or no game block).
    bool Ok() const { return ok_; }
    std::uint32_t Size() const { return size_; }
    bool Inside(std::uint32_t offset, std::uint32_t count) const { return offset <= size_ && count <= size_ - offset; }

    // The bytes at offset; false, with `out` zeroed, when they could not be read.
    bool Read(std::uint32_t offset, std::uint8_t* out, std::uint32_t count) const;
    std::uint8_t U8(std::uint32_t offset) const;
    std::uint16_t U16(std::uint32_t offset) const;
    // The target of the self-relative u16 at `field`.
    std::uint32_t Relative(std::uint32_t field) const { return field + U16(field); }
    // The zero-terminated text at offset.
    std::string Text(std::uint32_t offset) const;

private:
    std::span<const std::uint8_t> bytes_;  // empty: the game's block
    std::uint32_t size_ = 0;
    bool ok_ = false;
};

}  // namespace game

namespace game {

// The item table readers over a reader (item_tables.h gives them by source).
std::uint16_t ErekiBoxRowValue(const ItemBlockReader& reader, std::uint16_t kind, std::uint16_t field);
std::uint16_t TechniqueBookPriceOf(const ItemBlockReader& reader, std::uint16_t kind);
std::string CircuitTextOf(const ItemBlockReader& reader, std::uint16_t kindOrIndex, CircuitText field);
std::uint16_t CircuitPriceOf(const ItemBlockReader& reader, std::uint16_t kindOrIndex);

}  // namespace game
