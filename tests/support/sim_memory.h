#pragma once

// Sparse 32-bit address space of a simulated game process.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "game/memory/game_address.h"
#include "game/util/bytes.h"

namespace sim {

// An address as tests write it: a number, or the tool's GameAddress.
struct Address {
    constexpr Address(std::uint32_t address) : value(address) {}
    constexpr Address(game::GameAddress address) : value(address.Value()) {}
    constexpr operator std::uint32_t() const { return value; }
    std::uint32_t value;
};

struct WriteRecord {
    std::uint32_t address = 0;
    std::vector<std::uint8_t> bytes;
};

class Memory {
public:
    // Maps [address, address + size). Regions must not overlap one another.
    void Map(Address address, std::size_t size, std::uint8_t fill = 0, bool readOnly = false);
    void Map(Address address, std::span<const std::uint8_t> contents, bool readOnly = false);
    // Removes the region that starts at `address`.
    void Unmap(Address address);
    // Removes [address, address + size) from the region that holds it whole;
    // the region's bytes before and after it stay mapped.
    void UnmapRange(Address address, std::size_t size);
    void SetReadOnly(Address regionStart, bool readOnly);

    // True when every byte of the range is mapped.
    bool IsMapped(Address address, std::size_t size) const;

    // What the process handle does: all or nothing. A failed read leaves `out`
    // untouched; a write fails as a whole when any byte is unmapped or read-only.
    bool Read(std::uint32_t address, void* out, std::size_t size) const;
    bool Write(std::uint32_t address, const void* data, std::size_t size);

    // Direct access for tests: not logged, ignores read-only, throws
    // std::out_of_range when a byte is unmapped. Little-endian, any alignment.
    std::vector<std::uint8_t> Bytes(Address address, std::size_t size) const;
    void SetBytes(Address address, std::span<const std::uint8_t> bytes);
    void Fill(Address address, std::size_t size, std::uint8_t value);
    std::uint8_t U8(Address address) const;
    std::uint16_t U16(Address address) const;
    std::uint32_t U32(Address address) const;
    void SetU8(Address address, std::uint8_t value);
    void SetU16(Address address, std::uint16_t value);
    void SetU32(Address address, std::uint32_t value);
    // A field of the game, by its typed address: `Set(record + ItemRecord::kKind, 20)`.
    template <game::GameScalar T>
    T Get(game::GameValueAt<T> at) const {
        return game::LoadLE<T>(Bytes(at.address, sizeof(T)).data());
    }
    template <game::GameScalar T>
    void Set(game::GameValueAt<T> at, std::int64_t value) {
        std::uint8_t bytes[sizeof(T)];
        game::StoreSaturatedLE<T>(bytes, value);
        SetBytes(at.address, bytes);
    }

private:
    struct Region {
        std::vector<std::uint8_t> bytes;
        bool readOnly = false;
    };

    void Insert(std::uint32_t address, std::vector<std::uint8_t> bytes, bool readOnly);

    struct Piece {
        const Region* region;
        std::size_t offset;  // in the region
        std::size_t count;
    };
    // The pieces that cover the range, in address order; false when any byte is unmapped.
    bool Cover(std::uint32_t address, std::size_t size, std::vector<Piece>& pieces) const;
    // The one piece of a range that lies in one region, which most accesses
    // do: no list of pieces needed. Null region otherwise.
    Piece WholeIn(std::uint32_t address, std::size_t size) const;
    void CoverOrThrow(std::uint32_t address, std::size_t size, std::vector<Piece>& pieces) const;

    std::map<std::uint32_t, Region> regions_;
};

}  // namespace sim
