/*
 * Simulates a sparse 32-bit address space as a map from start address to a block of bytes with a
 * read-only flag. Insert keeps the blocks non-empty and free of overlap, and the lookups rely on
 * this to find the one block that can hold an address. Neighbouring blocks are not merged, so a
 * range may span several: Cover cuts it into pieces, one per block, and fails at the first gap.
 * Read and Write report a bad range by returning false, while the direct accessors end in Bytes or
 * SetBytes, which throw.
 */
#include "support/sim_memory.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/util/bytes.h"

using namespace game;

namespace sim {

namespace {

// One past the last 32-bit address, so range ends are exclusive and need 64 bits.
constexpr std::uint64_t kAddressSpace = std::uint64_t{1} << 32;

std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

}  // namespace

void Memory::Map(Address address, std::size_t size, std::uint8_t fill, bool readOnly) {
    Insert(address, std::vector<std::uint8_t>(size, fill), readOnly);
}

void Memory::Map(Address address, std::span<const std::uint8_t> contents, bool readOnly) {
    Insert(address, std::vector<std::uint8_t>(contents.begin(), contents.end()), readOnly);
}

// Both Map overloads and UnmapRange add regions through here, so the no-overlap rule is checked in
// one place.
void Memory::Insert(std::uint32_t address, std::vector<std::uint8_t> bytes, bool readOnly) {
    // Summed in 64 bits: 0xFFFFF000 + 0x1000 gives 0x100000000, which is allowed, where a 32-bit
    // sum would wrap to 0.
    const std::uint64_t end = std::uint64_t{address} + bytes.size();
    if (bytes.empty() || end > kAddressSpace) {
        throw std::invalid_argument("sim::Memory::Map: bad region at " + Hex(address));
    }
    // As stored regions never overlap, only the two neighbours can collide: the first region at or
    // above the address, and the one before it. Touching is fine: a new region ending at 0x2000
    // may sit below one starting there.
    auto next = regions_.lower_bound(address);
    if (next != regions_.end() && next->first < end) {
        throw std::invalid_argument("sim::Memory::Map: overlapping region at " + Hex(address));
    }
    if (next != regions_.begin()) {
        auto prev = std::prev(next);
        if (prev->first + prev->second.bytes.size() > address) {
            throw std::invalid_argument("sim::Memory::Map: overlapping region at " + Hex(address));
        }
    }
    regions_.emplace(address, Region{std::move(bytes), readOnly});
}

void Memory::Unmap(Address address) {
    // Erases by exact key, so an address inside a region, or in a gap, changes nothing and raises
    // no error.
    regions_.erase(address);
}

// Cuts a hole by taking the region out and inserting what is left on either side, with the same
// read-only flag. With 0x100 bytes at 0x1000, removing 0x20 at 0x1040 leaves 0x40 bytes at 0x1000
// and 0xA0 bytes at 0x1060.
void Memory::UnmapRange(Address address, std::size_t size) {
    auto it = regions_.upper_bound(address);
    if (it == regions_.begin()) throw std::out_of_range("sim::Memory::UnmapRange: nothing at " + Hex(address));
    --it;
    const std::uint32_t start = it->first;
    const std::size_t before = address - start;
    if (size == 0 || before + size > it->second.bytes.size()) {
        throw std::out_of_range("sim::Memory::UnmapRange: no region holds the range at " + Hex(address));
    }
    // The old region must leave the map before the remainders go in, or Insert would reject them
    // as overlapping. Its bytes are moved out first because erase destroys the node.
    Region region = std::move(it->second);
    regions_.erase(it);
    const auto bytes = region.bytes.begin();
    if (before > 0) Insert(start, std::vector<std::uint8_t>(bytes, bytes + before), region.readOnly);
    const auto after = static_cast<std::ptrdiff_t>(before + size);
    if (region.bytes.begin() + after != region.bytes.end()) {
        Insert(address + static_cast<std::uint32_t>(size), std::vector<std::uint8_t>(bytes + after, region.bytes.end()),
               region.readOnly);
    }
}

void Memory::SetReadOnly(Address regionStart, bool readOnly) {
    // Needs the exact start of a region; an address further inside it throws. The flag covers the
    // whole region.
    auto it = regions_.find(regionStart);
    if (it == regions_.end()) {
        throw std::out_of_range("sim::Memory::SetReadOnly: no region at " + Hex(regionStart));
    }
    it->second.readOnly = readOnly;
}

Memory::Piece Memory::WholeIn(std::uint32_t address, std::size_t size) const {
    // The region that could hold the address is the last one starting at or below it, which is the
    // one just before upper_bound.
    auto it = regions_.upper_bound(address);
    if (it == regions_.begin()) return Piece{nullptr, 0, 0};
    --it;
    const std::uint64_t end = std::uint64_t{address} + size;
    if (end > std::uint64_t{it->first} + it->second.bytes.size()) return Piece{nullptr, 0, 0};
    return Piece{&it->second, address - it->first, size};
}

bool Memory::Cover(std::uint32_t address, std::size_t size, std::vector<Piece>& pieces) const {
    pieces.clear();
    std::uint64_t at = address;
    const std::uint64_t end = std::uint64_t{address} + size;
    if (end > kAddressSpace) {
        return false;
    }
    // Each round takes the part of the range that lies in one region. With regions of 0x100 bytes
    // at 0x1000 and 0x1100, 0x20 bytes at 0x10F0 become 0x10 bytes at offset 0xF0 of the first and
    // 0x10 at offset 0 of the second. A size of zero yields no pieces and succeeds.
    while (at < end) {
        auto it = regions_.upper_bound(static_cast<std::uint32_t>(at));
        if (it == regions_.begin()) {
            return false;
        }
        --it;
        const std::uint64_t regionEnd = std::uint64_t{it->first} + it->second.bytes.size();
        // The nearest region below ends before this byte, so the byte lies in a gap.
        if (at >= regionEnd) {
            return false;
        }
        const std::uint64_t count = std::min(regionEnd, end) - at;
        pieces.push_back(Piece{&it->second, static_cast<std::size_t>(at - it->first),
                               static_cast<std::size_t>(count)});
        at += count;
    }
    return true;
}

void Memory::CoverOrThrow(std::uint32_t address, std::size_t size, std::vector<Piece>& pieces) const {
    if (!Cover(address, size, pieces)) {
        throw std::out_of_range("sim::Memory: unmapped bytes in " + Hex(address) + " + " +
                                std::to_string(size));
    }
}

bool Memory::IsMapped(Address address, std::size_t size) const {
    std::vector<Piece> pieces;
    return Cover(address, size, pieces);
}

bool Memory::Read(std::uint32_t address, void* out, std::size_t size) const {
    if (const Piece whole = WholeIn(address, size); whole.region) {
        std::memcpy(out, whole.region->bytes.data() + whole.offset, size);
        return true;
    }
    std::vector<Piece> pieces;
    // All pieces are found before the first copy, which is what keeps the output untouched on
    // failure.
    if (!Cover(address, size, pieces)) {
        return false;
    }
    auto* dest = static_cast<std::uint8_t*>(out);
    for (const Piece& piece : pieces) {
        std::memcpy(dest, piece.region->bytes.data() + piece.offset, piece.count);
        dest += piece.count;
    }
    return true;
}

bool Memory::Write(std::uint32_t address, const void* data, std::size_t size) {
    if (const Piece whole = WholeIn(address, size); whole.region) {
        if (whole.region->readOnly) return false;
        // The regions belong to this (non-const) object.
        std::memcpy(const_cast<Region*>(whole.region)->bytes.data() + whole.offset, data, size);
        return true;
    }
    std::vector<Piece> pieces;
    if (!Cover(address, size, pieces)) {
        return false;
    }
    // Every piece is checked before any byte is copied, because SetBytes ignores the flag and a
    // range that turns read-only halfway would otherwise be partly written.
    for (const Piece& piece : pieces) {
        if (piece.region->readOnly) {
            return false;
        }
    }
    SetBytes(address, {static_cast<const std::uint8_t*>(data), size});
    return true;
}

std::vector<std::uint8_t> Memory::Bytes(Address address, std::size_t size) const {
    std::vector<Piece> pieces;
    // Throws before the buffer is allocated, and lets the result of Read below go unchecked.
    CoverOrThrow(address, size, pieces);
    std::vector<std::uint8_t> bytes(size);
    Read(address, bytes.data(), size);
    return bytes;
}

void Memory::SetBytes(Address address, std::span<const std::uint8_t> bytes) {
    std::vector<Piece> pieces;
    // Covering the range first means a throw leaves the memory unchanged.
    CoverOrThrow(address, bytes.size(), pieces);
    const std::uint8_t* source = bytes.data();
    for (const Piece& piece : pieces) {
        // The regions belong to this (non-const) object.
        auto& target = const_cast<Region*>(piece.region)->bytes;
        std::memcpy(target.data() + piece.offset, source, piece.count);
        source += piece.count;
    }
}

void Memory::Fill(Address address, std::size_t size, std::uint8_t value) {
    std::vector<std::uint8_t> bytes(size, value);
    SetBytes(address, bytes);
}

std::uint8_t Memory::U8(Address address) const {
    return Bytes(address, 1)[0];
}

std::uint16_t Memory::U16(Address address) const {
    // The temporary vector lives until the end of the full expression, so the pointer stays valid
    // during the call.
    return ReadU16At(Bytes(address, 2).data(), 0);
}

std::uint32_t Memory::U32(Address address) const {
    return ReadU32At(Bytes(address, 4).data(), 0);
}

void Memory::SetU8(Address address, std::uint8_t value) {
    SetBytes(address, std::span<const std::uint8_t>(&value, 1));
}

void Memory::SetU16(Address address, std::uint16_t value) {
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
    SetBytes(address, b);
}

void Memory::SetU32(Address address, std::uint32_t value) {
    // Lowest byte first whatever the host's byte order: 0x12345678 is stored as 78 56 34 12.
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                               static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    SetBytes(address, b);
}

}  // namespace sim
