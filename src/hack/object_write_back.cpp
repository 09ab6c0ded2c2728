#include "hack/object_write_back.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>

#include "game/memory/game_memory.h"
#include "game/records/obj_record.h"

namespace hack {

namespace {

constexpr game::ObjField<std::uint32_t> kWord208{208};
constexpr game::ObjField<std::uint16_t> kWord444{444};

bool RangeApplies(WriteBackWhen when, game::ConstObjView obj) {
    switch (when) {
    case WriteBackWhen::kAlways:
        return true;
    case WriteBackWhen::kSubState2Or3Or9: {
        const std::uint8_t state = obj[game::ObjRecord::kSubState];
        return state == 2 || state == 3 || state == 9;
    }
    case WriteBackWhen::kWord208OrWord444:
        return obj[kWord208] != 0 || obj[kWord444] != 0;
    case WriteBackWhen::kWord208:
        return obj[kWord208] != 0;
    }
    return false;
}

// Whether WriteBackObject writes the range for that mask and record.
bool Writes(const WriteBackRange& range, game::WriteBackMask mask, game::ConstObjView obj) {
    return (mask & range.bit) != 0 && RangeApplies(range.when, obj);
}

// The ranges of one target in table order, and the union of their bits.
template <WriteBackTarget Target>
constexpr auto kRangesOf = [] {
    constexpr auto count = std::ranges::count(kWriteBackRanges, Target, &WriteBackRange::target);
    std::array<WriteBackRange, count> ranges{};
    std::ranges::copy_if(kWriteBackRanges, ranges.begin(),
                         [](const WriteBackRange& range) { return range.target == Target; });
    return ranges;
}();
template <WriteBackTarget Target>
constexpr game::WriteBackMask kBitsOf = [] {
    game::WriteBackMask bits = 0;
    for (const WriteBackRange& range : kRangesOf<Target>) bits |= range.bit;
    return bits;
}();

// Writes the ranges of one buffer that `mask` names where they differ from
// what the game holds at `address`: a range the game holds already costs
// nothing, the others go in one write from the first differing byte to the
// last, the game's own bytes in between. When the game's bytes cannot be
// read, each range is written whole.
template <WriteBackTarget Target, std::size_t N>
void WriteRanges(game::WriteBackMask mask, game::ConstObjView obj, game::GameAddress address,
                 std::span<const std::uint8_t, N> buffer) {
    if ((mask & kBitsOf<Target>) == 0) return;
    enum class Held { kNotRead, kRead, kUnreadable };
    Held state = Held::kNotRead;
    // Filled before use: held by a read that succeeds, wanted from held
    // between the first and last differing byte.
    std::array<std::uint8_t, N> held;
    std::array<std::uint8_t, N> wanted;
    // The differing bytes lie in [first, last).
    std::size_t first = N;
    std::size_t last = 0;
    for (const WriteBackRange& range : kRangesOf<Target>) {
        if (!Writes(range, mask, obj)) continue;
        if (state == Held::kNotRead) {
            state = game::ReadGameMemory(address, held.data(), N) ? Held::kRead : Held::kUnreadable;
        }
        const std::uint8_t* bytes = buffer.data() + range.offset;
        if (state == Held::kUnreadable) {
            game::WriteGameMemory(address + range.offset, bytes, range.size);
            continue;
        }
        const game::DifferingBytes differing = game::FindDifferingBytes(
            std::span(held).subspan(range.offset, range.size), std::span(bytes, range.size));
        if (differing.Empty()) continue;
        first = std::min<std::size_t>(first, range.offset + differing.first);
        last = std::max<std::size_t>(last, range.offset + differing.end);
    }
    if (first >= last) return;
    // The game's bytes with every written range over them.
    std::memcpy(wanted.data() + first, held.data() + first, last - first);
    for (const WriteBackRange& range : kRangesOf<Target>) {
        if (!Writes(range, mask, obj)) continue;
        const std::size_t from = std::max<std::size_t>(range.offset, first);
        const std::size_t to = std::min<std::size_t>(range.offset + range.size, last);
        if (from < to) std::memcpy(wanted.data() + from, buffer.data() + from, to - from);
    }
    game::WriteGameMemory(address + static_cast<std::uint32_t>(first), wanted.data() + first,
                          static_cast<std::uint32_t>(last - first));
}

}  // namespace

void WriteBackObject(game::WriteBackMask mask, game::ConstObjView obj, game::ConstObjExtView ext,
                     game::GameAddress objAddress, game::GameAddress extAddress) {
    if (mask == 0) return;
    WriteRanges<WriteBackTarget::kRecord>(mask, obj, objAddress, obj.Bytes());
    if (!extAddress.IsZero()) WriteRanges<WriteBackTarget::kExt>(mask, obj, extAddress, ext.Bytes());
}

game::WriteBackMask BitsWritingByte(game::WriteBackMask mask, WriteBackTarget target, std::uint16_t offset,
                                    game::ConstObjView obj) {
    game::WriteBackMask bits = 0;
    for (const WriteBackRange& range : kWriteBackRanges) {
        if (range.target == target && range.offset <= offset && offset < range.offset + range.size &&
            Writes(range, mask, obj)) {
            bits |= range.bit;
        }
    }
    return bits;
}

bool IsBufferOnlyByte(game::WriteBackMask mask, WriteBackTarget target, std::uint16_t offset) {
    return std::ranges::any_of(kBufferOnlyRanges, [&](const BufferOnlyRange& range) {
        return (mask & range.bit) != 0 && range.target == target && range.offset <= offset &&
               offset < range.offset + range.size;
    });
}

}  // namespace hack
