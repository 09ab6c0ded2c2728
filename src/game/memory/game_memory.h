#pragma once

// Plain access to the game's memory through the attach record's process
// handle. Without an open handle every access does nothing. Inside an
// ObjTableView scope, reads in the object table come from the view
// (game/memory/obj_table_view.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "game/memory/game_address.h"
#include "game/util/bytes.h"
#include "platform/game_host.h"

namespace game {

// The game address of an offset into the game's master data block; nothing
// while the block's address is not known. The one place where an offset
// becomes an address.
std::optional<GameAddress> ResolveDataOffset(DataOffset offset);
// The game address of the range [offset, offset + size) of the master data
// block; nothing while the block's address is not known or when the range
// does not lie wholly inside the block. Writes at data offsets resolve here,
// so none reaches past the block.
std::optional<GameAddress> ResolveDataRange(DataOffset offset, std::uint32_t size);

// One read; a failed read leaves the buffer unchanged and gives false.
bool ReadGameMemory(GameAddress address, void* buffer, std::uint32_t size);
// Many reads in one call to the game: each range read as ReadGameMemory
// reads it (all or nothing, from an open view where it serves it), those the
// view does not serve in one read of many. Answers the number of ranges read.
//
//   platform::ReadRange ranges[] = {ReadInto(kHigiFlags, s.higiFlags), ReadInto(kPotNameSlots, s.potNameSlots)};
//   ReadGameRanges(ranges);
std::size_t ReadGameRanges(std::span<platform::ReadRange> ranges);
template <std::size_t N>
platform::ReadRange ReadInto(GameBytesAt<N> at, std::array<std::uint8_t, N>& bytes) {
    return platform::ReadRange{at.address.Value(), bytes.data(), N};
}
// One write; false without a handle or when the write failed.
bool WriteGameMemory(GameAddress address, const void* buffer, std::uint32_t size);
// Equal bytes fewer than this between two runs of differing bytes are
// written with them.
inline constexpr std::size_t kRunJoinGap = 16;
// The same for a batch of staged writes, whose bytes between runs were all
// read in the same frozen tick: a write costs more than copying a page of
// bytes the game holds already.
inline constexpr std::size_t kBatchRunJoinGap = 0x1000;
// `wanted` at `address`, where the game holds `held` (the same size): one
// write per run of differing bytes, runs closer than `joinGap` joined.
// Answers the number of writes.
int WriteDifferingRuns(GameAddress address, std::span<const std::uint8_t> held, std::span<const std::uint8_t> wanted,
                       std::size_t joinGap = kRunJoinGap);

// Where two spans (the same size) differ: from the first differing byte to
// one past the last; an empty range when they are equal.
struct DifferingBytes {
    std::size_t first = 0;
    std::size_t end = 0;
    bool Empty() const { return first >= end; }
};
DifferingBytes FindDifferingBytes(std::span<const std::uint8_t> held, std::span<const std::uint8_t> wanted);

// The typed read and write of one value: one read or write of exactly the
// value's width, little-endian.
//
//   std::uint32_t root = ReadGameValue(kRootPointer);
//   ReadGameValue(hero + CharaRecord::kHp, snapshot.hero.hp);   // keeps the field when nothing is read
//   WriteGameValue(hero + CharaRecord::kHp, hp + 10);          // saturated to u16
//   ReadGameValue<std::uint16_t>(DataOffset{0x1A2B3});

// Reads into `value`; false, with `value` unchanged, when nothing was read.
template <GameScalar T>
bool ReadGameValue(GameValueAt<T> at, T& value) {
    std::array<std::uint8_t, sizeof(T)> bytes;
    if (!ReadGameMemory(at.address, bytes.data(), sizeof(T))) return false;
    value = LoadLE<T>(bytes.data());
    return true;
}
// The value; 0 when nothing was read.
template <GameScalar T>
T ReadGameValue(GameValueAt<T> at) {
    T value = 0;
    ReadGameValue(at, value);
    return value;
}
template <GameScalar T>
T ReadGameValue(GameAddress address) {
    return ReadGameValue(GameValueAt<T>(address));
}
// 0 also while the data block's address is not known.
template <GameScalar T>
T ReadGameValue(DataOffset offset) {
    const std::optional<GameAddress> address = ResolveDataOffset(offset);
    return address ? ReadGameValue<T>(*address) : T{0};
}

// A game address that the game holds; `address` unchanged when nothing was read.
bool ReadGameValue(GameValueAt<std::uint32_t> at, GameAddress& address);
GameAddress ReadGameAddress(GameValueAt<std::uint32_t> at);

// Writes the value saturated to T's width; false when nothing was written.
template <GameScalar T>
bool WriteGameValue(GameValueAt<T> at, std::int64_t value) {
    std::array<std::uint8_t, sizeof(T)> bytes;
    StoreSaturatedLE<T>(bytes.data(), value);
    return WriteGameMemory(at.address, bytes.data(), sizeof(T));
}

// The same, unless the game already holds the value: inside the tick the
// read is the view's, so an unchanged value costs no call.
template <GameScalar T>
bool WriteGameValueWhereDiffers(GameValueAt<T> at, std::int64_t value) {
    std::array<std::uint8_t, sizeof(T)> wanted;
    std::array<std::uint8_t, sizeof(T)> held;
    StoreSaturatedLE<T>(wanted.data(), value);
    if (ReadGameMemory(at.address, held.data(), sizeof(T)) && held == wanted) return true;
    return WriteGameMemory(at.address, wanted.data(), sizeof(T));
}

// N bytes at once; false, with `bytes` unchanged, when nothing was read.
template <std::size_t N>
bool ReadGameBytes(GameBytesAt<N> at, std::array<std::uint8_t, N>& bytes) {
    return ReadGameMemory(at.address, bytes.data(), static_cast<std::uint32_t>(N));
}

}  // namespace game
