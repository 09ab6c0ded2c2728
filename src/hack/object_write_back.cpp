#include "hack/object_write_back.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <span>

#include "game/memory/game_memory.h"
#include "game/records/obj_record.h"

namespace hack {

namespace {

constexpr game::ObjField<std::uint32_t> kWord208{208};
constexpr game::ObjField<std::uint16_t> kWord444{444};

bool RangeAppliesBesidesAlways(WriteBackWhen when, game::ConstObjView obj) {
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

// Most ranges are written whenever their bit is set.
inline bool RangeApplies(WriteBackWhen when, game::ConstObjView obj) {
    return when == WriteBackWhen::kAlways || RangeAppliesBesidesAlways(when, obj);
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

// For each mask bit, the indices in kRangesOf of its ranges, as bits.
template <WriteBackTarget Target>
constexpr auto kRangeIndicesOfBit = [] {
    static_assert(kRangesOf<Target>.size() <= 64);
    std::array<std::uint64_t, 32> indices{};
    for (std::size_t k = 0; k < kRangesOf<Target>.size(); ++k) {
        indices[static_cast<std::size_t>(std::countr_zero(kRangesOf<Target>[k].bit))] |= std::uint64_t{1} << k;
    }
    return indices;
}();
static_assert(std::ranges::all_of(kWriteBackRanges, [](const WriteBackRange& range) {
    return std::has_single_bit(range.bit);
}));

// The indices in kRangesOf of the ranges `mask` names, as bits: visited
// lowest first, they come in table order.
template <WriteBackTarget Target>
std::uint64_t RangesNamedBy(game::WriteBackMask mask) {
    std::uint64_t named = 0;
    for (game::WriteBackMask bits = mask & kBitsOf<Target>; bits != 0; bits &= bits - 1) {
        named |= kRangeIndicesOfBit<Target>[static_cast<std::size_t>(std::countr_zero(bits))];
    }
    return named;
}

// Writes the ranges of one buffer that `mask` names where they differ from
// what the game holds at `address`: a range the game holds already costs
// nothing, the others go in one write from the first differing byte to the
// last, the game's own bytes in between. When the game's bytes cannot be
// read, each range is written whole.
template <WriteBackTarget Target, std::size_t N>
void WriteRanges(game::WriteBackMask mask, game::ConstObjView obj, game::GameAddress address,
                 std::span<const std::uint8_t, N> buffer) {
    const std::uint64_t named = RangesNamedBy<Target>(mask);
    if (named == 0) return;
    enum class Held { kNotRead, kRead, kUnreadable };
    Held state = Held::kNotRead;
    // Filled before use: held by a read that succeeds, wanted from held
    // between the first and last differing byte.
    std::array<std::uint8_t, N> held;
    std::array<std::uint8_t, N> wanted;
    // The differing bytes lie in [first, last).
    std::size_t first = N;
    std::size_t last = 0;
    // The named ranges whose condition holds, as bits of their indices.
    std::uint64_t written = 0;
    for (std::uint64_t left = named; left != 0; left &= left - 1) {
        const auto index = static_cast<std::size_t>(std::countr_zero(left));
        const WriteBackRange& range = kRangesOf<Target>[index];
        if (!RangeApplies(range.when, obj)) continue;
        written |= std::uint64_t{1} << index;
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
    for (std::uint64_t left = written; left != 0; left &= left - 1) {
        const WriteBackRange& range = kRangesOf<Target>[static_cast<std::size_t>(std::countr_zero(left))];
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
