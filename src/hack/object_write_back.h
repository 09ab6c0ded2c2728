#pragma once

// What each bit of a per-object write-back mask writes from the record
// buffers into the game, as one table in write order, and its one applier.

#include <array>
#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace hack {

// The buffer a range is taken from.
enum class WriteBackTarget : std::uint8_t { kRecord, kExt };

// When a range is written besides its bit being set.
enum class WriteBackWhen : std::uint8_t {
    kAlways,
    kSubState2Or3Or9,    // record +38 is 2, 3 or 9
    kWord208OrWord444,   // the u32 at +208 or the u16 at +444 is non-zero
    kWord208,            // the u32 at +208 is non-zero
};

struct WriteBackRange {
    game::WriteBackMask bit;
    WriteBackTarget target;
    std::uint16_t offset;
    std::uint16_t size;
    WriteBackWhen when = WriteBackWhen::kAlways;
};

// The ranges of every bit, in the order they are written.
inline constexpr auto kWriteBackRanges = [] {
    using enum WriteBackTarget;
    using enum WriteBackWhen;
    return std::array{
        WriteBackRange{0x1, kRecord, 4, 4},
        WriteBackRange{0x1, kRecord, 12, 500},
        WriteBackRange{0x2, kExt, 196, 16},
        WriteBackRange{0x1000, kRecord, 100, 4},
        WriteBackRange{0x1000, kRecord, 128, 8},
        WriteBackRange{0x1000, kRecord, 342, 2},
        WriteBackRange{0x1000, kRecord, 354, 2},
        WriteBackRange{0x1000, kRecord, 358, 16},
        WriteBackRange{0x1000, kRecord, 384, 2},
        WriteBackRange{0x1000, kRecord, 400, 50},
        WriteBackRange{0x1000, kRecord, 492, 8},
        WriteBackRange{0x1000, kRecord, 208, 4, kWord208},
        WriteBackRange{0x4000, kRecord, 398, 2},
        WriteBackRange{0x2000, kExt, 14, 1},
        WriteBackRange{0x10000, kRecord, 456, 2},
        WriteBackRange{0x10000, kRecord, 464, 16},
        WriteBackRange{0x10000, kRecord, 342, 2},
        WriteBackRange{0x20000, kRecord, 482, 2},
        WriteBackRange{0x10, kRecord, 38, 1, kSubState2Or3Or9},
        WriteBackRange{0x10, kRecord, 99, 5},
        WriteBackRange{0x10, kRecord, 128, 4},
        WriteBackRange{0x10, kRecord, 148, 1},
        WriteBackRange{0x10, kRecord, 156, 30},
        WriteBackRange{0x10, kRecord, 208, 4, kWord208OrWord444},
        WriteBackRange{0x10, kRecord, 224, 20},
        WriteBackRange{0x10, kRecord, 340, 56},
        WriteBackRange{0x10, kRecord, 400, 48},
        WriteBackRange{0x10, kRecord, 398, 2},
        WriteBackRange{0x10, kRecord, 450, 4},
        WriteBackRange{0x10, kRecord, 456, 36},
        WriteBackRange{0x10, kRecord, 492, 8},
        WriteBackRange{0x20, kExt, 14, 1},
        WriteBackRange{0x20, kExt, 16, 3},
        WriteBackRange{0x20, kExt, 28, 2},
        WriteBackRange{0x20, kExt, 67, 1},
        WriteBackRange{0x400, kExt, 0, 1},
        WriteBackRange{0x40, kRecord, 454, 2},
        WriteBackRange{0x80, kRecord, 60, 2},
        WriteBackRange{0x80, kRecord, 96, 1},
        WriteBackRange{0x200, kRecord, 148, 1},
        WriteBackRange{0x200, kRecord, 504, 1},
        WriteBackRange{0x100, kRecord, 2, 1},
        WriteBackRange{0x40000, kRecord, 2, 1},
        WriteBackRange{0x40000, kRecord, 38, 1},
        WriteBackRange{0x40000, kRecord, 96, 4},
        WriteBackRange{0x40000, kRecord, 128, 4},
        WriteBackRange{0x40000, kRecord, 336, 4},
        WriteBackRange{0x40000, kRecord, 344, 4},
        WriteBackRange{0x40000, kRecord, 492, 8},
        WriteBackRange{0x40000, kExt, 0, 1},
        WriteBackRange{0x40000, kExt, 17, 2},
        WriteBackRange{game::WriteBack::kFloorChange, kRecord, 336, 2},
        WriteBackRange{game::WriteBack::kFloorChange, kRecord, 340, 2},
    };
}();

static_assert([] {
    for (const WriteBackRange& range : kWriteBackRanges) {
        const std::uint32_t size =
            range.target == WriteBackTarget::kRecord ? game::ObjLayout::kSize : game::ObjExtLayout::kSize;
        if (range.size == 0 || range.offset + range.size > size) return false;
    }
    return true;
}());

// Bytes a hook stores in the buffer under a bit that does not write them, on
// purpose: they reach the game only when another bit of the record's mask
// writes them.
struct BufferOnlyRange {
    game::WriteBackMask bit;
    WriteBackTarget target;
    std::uint16_t offset;
    std::uint16_t size;
};
inline constexpr auto kBufferOnlyRanges = [] {
    using enum WriteBackTarget;
    return std::array{
        // A custom trap's definition: value 0 goes to the game through
        // extension bytes 17 and 18, the routine ids not at all.
        BufferOnlyRange{0x40000, kRecord, 340, 2},
        BufferOnlyRange{0x40000, kRecord, 348, 6},
        // A speed change under the main fields writes the word at +384 only.
        BufferOnlyRange{0x1000, kRecord, 382, 2},
        BufferOnlyRange{0x1000, kRecord, 386, 2},
    };
}();

// Writes the ranges of the bits set in `mask` from the buffers: only the
// bytes the game does not hold already, as runs of differing bytes (compared
// with the tick's view); extension ranges only when extAddress is not 0.
void WriteBackObject(game::WriteBackMask mask, game::ConstObjView obj, game::ConstObjExtView ext,
                     game::GameAddress objAddress, game::GameAddress extAddress);

// The bits of `mask` whose ranges WriteBackObject writes over that byte of
// the target's buffer, with the record as `obj` holds it.
game::WriteBackMask BitsWritingByte(game::WriteBackMask mask, WriteBackTarget target, std::uint16_t offset,
                                    game::ConstObjView obj);
// Whether a bit of `mask` may leave that byte in the buffer only.
bool IsBufferOnlyByte(game::WriteBackMask mask, WriteBackTarget target, std::uint16_t offset);

}  // namespace hack
