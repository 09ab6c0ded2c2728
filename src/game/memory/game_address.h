#pragma once

// Places in the game's memory. A GameAddress is an absolute address in the
// game's 32-bit address space; a DataOffset is an offset into the game's
// master data block, which becomes an address only through
// ResolveDataOffset (game_memory.h). The two never convert into each other.
//
// Lists of them take the game's numbers as literals, so patch tables read as
// the game holds them:
//
//   WriteGameBytes(DataOffsets{0x2C785, 0x2C786}, {0x06, 0x06});
//   WriteGameBytes(GameAddresses{0xB714C0}, {1});

#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "game/util/bytes.h"
#include "game/records/data_array.h"

namespace game {

template <typename Tag>
class GameLocation {
public:
    constexpr GameLocation() = default;
    constexpr explicit GameLocation(std::uint32_t value) : value_(value) {}

    constexpr std::uint32_t Value() const { return value_; }
    constexpr bool IsZero() const { return value_ == 0; }

    // Wraps as the game's 32-bit arithmetic does.
    friend constexpr GameLocation operator+(GameLocation at, std::uint32_t delta) {
        return GameLocation(at.value_ + delta);
    }
    friend constexpr GameLocation operator-(GameLocation at, std::uint32_t delta) {
        return GameLocation(at.value_ - delta);
    }
    // Distance from `from` to `to`.
    friend constexpr std::uint32_t operator-(GameLocation to, GameLocation from) { return to.value_ - from.value_; }
    friend constexpr auto operator<=>(GameLocation, GameLocation) = default;

private:
    std::uint32_t value_ = 0;
};

struct GameAddressTag;
struct DataOffsetTag;
using GameAddress = GameLocation<GameAddressTag>;
using DataOffset = GameLocation<DataOffsetTag>;

// A list of game addresses or of data-block offsets.
template <typename Location>
class LocationList {
public:
    LocationList() = default;
    // The game's numbers, written as literals.
    LocationList(std::initializer_list<std::uint32_t> values) : items_(static_cast<std::uint32_t>(values.size())) {
        std::uint32_t i = 0;
        for (const std::uint32_t value : values) items_[i++] = Location(value);
    }
    LocationList(std::initializer_list<Location> locations) : items_(locations) {}

    std::uint32_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    Location operator[](std::uint32_t i) const { return items_[i]; }
    const Location* begin() const { return items_.begin(); }
    const Location* end() const { return items_.end(); }

private:
    Data::Array<Location> items_;
};

// A value of type T at a game address: reads and writes of it take T's width.
template <GameScalar T>
struct GameValueAt {
    constexpr explicit GameValueAt(GameAddress at) : address(at) {}
    constexpr explicit GameValueAt(std::uint32_t at) : address(at) {}
    GameAddress address;
};

// N bytes at a game address.
template <std::size_t N>
struct GameBytesAt {
    constexpr explicit GameBytesAt(GameAddress at) : address(at) {}
    constexpr explicit GameBytesAt(std::uint32_t at) : address(at) {}
    GameAddress address;
};

// [start, start + size) of the game's memory.
struct GameRange {
    GameAddress start;
    std::uint32_t size = 0;
};

// From the first byte of `first` to the last of `last`.
template <std::size_t N, std::size_t M>
constexpr GameRange Spanning(GameBytesAt<N> first, GameBytesAt<M> last) {
    return GameRange{first.address, static_cast<std::uint32_t>(last.address - first.address + M)};
}

using GameAddresses = LocationList<GameAddress>;
using DataOffsets = LocationList<DataOffset>;

}  // namespace game
