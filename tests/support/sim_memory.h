#pragma once

// Sparse 32-bit address space of a simulated game process.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace sim {

struct WriteRecord {
    std::uint32_t address = 0;
    std::vector<std::uint8_t> bytes;
};

class Memory {
public:
    // Maps [address, address + size). Regions must not overlap one another.
    void Map(std::uint32_t address, std::size_t size, std::uint8_t fill = 0, bool readOnly = false);
    void Map(std::uint32_t address, std::span<const std::uint8_t> contents, bool readOnly = false);
    // Removes the region that starts at `address`.
    void Unmap(std::uint32_t address);
    void SetReadOnly(std::uint32_t regionStart, bool readOnly);

    // True when every byte of the range is mapped.
    bool IsMapped(std::uint32_t address, std::size_t size) const;

    // What the process handle does: all or nothing. A failed read leaves `out`
    // untouched; a write fails as a whole when any byte is unmapped or read-only.
    bool Read(std::uint32_t address, void* out, std::size_t size) const;
    bool Write(std::uint32_t address, const void* data, std::size_t size);

    // Direct access for tests: not logged, ignores read-only, throws
    // std::out_of_range when a byte is unmapped. Little-endian, any alignment.
    std::vector<std::uint8_t> Bytes(std::uint32_t address, std::size_t size) const;
    void SetBytes(std::uint32_t address, std::span<const std::uint8_t> bytes);
    void Fill(std::uint32_t address, std::size_t size, std::uint8_t value);
    std::uint8_t U8(std::uint32_t address) const;
    std::uint16_t U16(std::uint32_t address) const;
    std::uint32_t U32(std::uint32_t address) const;
    void SetU8(std::uint32_t address, std::uint8_t value);
    void SetU16(std::uint32_t address, std::uint16_t value);
    void SetU32(std::uint32_t address, std::uint32_t value);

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
    void CoverOrThrow(std::uint32_t address, std::size_t size, std::vector<Piece>& pieces) const;

    std::map<std::uint32_t, Region> regions_;
};

}  // namespace sim
