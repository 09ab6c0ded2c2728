#include "game/memory/staged_writes.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/memory/obj_table_view.h"
#include "game/util/program_wide.h"

namespace game {

namespace {

// Writes are staged by whole pages of this size where they can be read.
constexpr std::uint64_t kPageSize = 0x1000;
constexpr std::uint64_t kAddressSpaceEnd = std::uint64_t{1} << 32;

// One staged range: the bytes the game held when it was first touched, and
// the bytes it is to hold.
struct StagedRange {
    std::vector<std::uint8_t> held;
    std::vector<std::uint8_t> wanted;
};

struct StagedWritesState {
    int scopes = 0;
    bool staging = false;
    // By start address; the ranges do not overlap.
    std::map<std::uint64_t, StagedRange> ranges;
    // Pages that could not be read whole: their writes are staged exactly.
    std::set<std::uint64_t> unreadablePages;
};

StagedWritesState& TheStaging() { return ProgramWide<StagedWritesState>(); }

using RangeMap = std::map<std::uint64_t, StagedRange>;

std::uint64_t EndOf(RangeMap::const_iterator range) { return range->first + range->second.held.size(); }

// The first range that ends after `start`.
RangeMap::iterator FirstEndingAfter(RangeMap& ranges, std::uint64_t start) {
    auto range = ranges.upper_bound(start);
    if (range != ranges.begin() && EndOf(std::prev(range)) > start) --range;
    return range;
}

// What the game holds, through the tick's view, without the staged bytes.
bool ReadHeld(std::uint64_t start, std::uint8_t* out, std::uint64_t size) {
    auto& process = TheGameProcessState().process;
    const GameAddress address{static_cast<std::uint32_t>(start)};
    const auto length = static_cast<std::uint32_t>(size);
    return process && (ReadFromObjTableView(address, out, length) || process->Read(address.Value(), out, length));
}

// Makes [start, end) part of one staged range, merging the ranges it
// overlaps and reading the gaps between them from the game. False, with
// nothing changed, when a gap cannot be read.
bool Cover(RangeMap& ranges, std::uint64_t start, std::uint64_t end) {
    const auto first = FirstEndingAfter(ranges, start);
    auto last = first;
    while (last != ranges.end() && last->first < end) ++last;
    if (first != last && std::next(first) == last && first->first <= start && EndOf(first) >= end) return true;

    const std::uint64_t from = first != last ? std::min(start, first->first) : start;
    const std::uint64_t to = first != last ? std::max(end, EndOf(std::prev(last))) : end;
    StagedRange merged;
    merged.held.resize(to - from);
    std::uint64_t at = from;
    for (auto range = first; range != last; ++range) {
        if (range->first > at && !ReadHeld(at, merged.held.data() + (at - from), range->first - at)) return false;
        std::ranges::copy(range->second.held, merged.held.begin() + static_cast<std::ptrdiff_t>(range->first - from));
        at = EndOf(range);
    }
    if (to > at && !ReadHeld(at, merged.held.data() + (at - from), to - at)) return false;
    merged.wanted = merged.held;
    for (auto range = first; range != last; ++range) {
        std::ranges::copy(range->second.wanted,
                          merged.wanted.begin() + static_cast<std::ptrdiff_t>(range->first - from));
    }
    ranges.erase(first, last);
    ranges.emplace(from, std::move(merged));
    return true;
}

// Calls `copy(range bytes, offset in range, offset in the access, count)` for
// every part of [start, start + size) that a staged range holds.
template <typename Copy>
void ForEachOverlap(RangeMap& ranges, std::uint64_t start, std::uint64_t size, Copy copy) {
    const std::uint64_t end = start + size;
    for (auto range = FirstEndingAfter(ranges, start); range != ranges.end() && range->first < end; ++range) {
        const std::uint64_t from = std::max(start, range->first);
        const std::uint64_t to = std::min(end, EndOf(range));
        copy(range->second, from - range->first, from - start, to - from);
    }
}

}  // namespace

StagedWrites::StagedWrites() {
    StagedWritesState& state = TheStaging();
    if (state.scopes++ > 0) return;
    state.staging = static_cast<bool>(TheGameProcessState().process);
    state.ranges.clear();
    state.unreadablePages.clear();
}

StagedWrites::~StagedWrites() {
    StagedWritesState& state = TheStaging();
    if (--state.scopes > 0) return;
    if (!state.staging) return;
    state.staging = false;
    const RangeMap ranges = std::move(state.ranges);
    state.ranges.clear();
    for (const auto& [start, range] : ranges) {
        WriteDifferingRuns(GameAddress{static_cast<std::uint32_t>(start)}, range.held, range.wanted, kBatchRunJoinGap);
    }
}

bool StageWrite(GameAddress address, const void* buffer, std::uint32_t size) {
    StagedWritesState& state = TheStaging();
    if (!state.staging || size == 0) return false;
    const std::uint64_t start = address.Value();
    const std::uint64_t end = start + size;
    if (end > kAddressSpaceEnd) return false;
    const std::uint64_t pageStart = start & ~(kPageSize - 1);
    const std::uint64_t pageEnd = std::min((end + kPageSize - 1) & ~(kPageSize - 1), kAddressSpaceEnd);
    const bool onePage = pageEnd - pageStart == kPageSize;
    const bool pageUnreadable = onePage && state.unreadablePages.contains(pageStart);
    if (pageUnreadable || !Cover(state.ranges, pageStart, pageEnd)) {
        if (onePage) state.unreadablePages.insert(pageStart);
        if (!Cover(state.ranges, start, end)) return false;
    }
    ForEachOverlap(state.ranges, start, size,
                   [&](StagedRange& range, std::uint64_t inRange, std::uint64_t inWrite, std::uint64_t count) {
                       std::memcpy(range.wanted.data() + inRange, static_cast<const std::uint8_t*>(buffer) + inWrite,
                                   count);
                   });
    return true;
}

void WriteThroughStagedWrites(GameAddress address, const void* buffer, std::uint32_t size) {
    StagedWritesState& state = TheStaging();
    if (!state.staging) return;
    ForEachOverlap(state.ranges, address.Value(), size,
                   [&](StagedRange& range, std::uint64_t inRange, std::uint64_t inWrite, std::uint64_t count) {
                       const auto* bytes = static_cast<const std::uint8_t*>(buffer) + inWrite;
                       std::memcpy(range.held.data() + inRange, bytes, count);
                       std::memcpy(range.wanted.data() + inRange, bytes, count);
                   });
}

bool ReadFromStagedWrites(GameAddress address, void* buffer, std::uint32_t size) {
    StagedWritesState& state = TheStaging();
    if (!state.staging || size == 0) return false;
    const std::uint64_t start = address.Value();
    const auto range = FirstEndingAfter(state.ranges, start);
    if (range == state.ranges.end() || range->first > start || EndOf(range) < start + size) return false;
    std::memcpy(buffer, range->second.wanted.data() + (start - range->first), size);
    return true;
}

void OverlayStagedWrites(GameAddress address, void* buffer, std::uint32_t size) {
    StagedWritesState& state = TheStaging();
    if (!state.staging) return;
    ForEachOverlap(state.ranges, address.Value(), size,
                   [&](StagedRange& range, std::uint64_t inRange, std::uint64_t inRead, std::uint64_t count) {
                       std::memcpy(static_cast<std::uint8_t*>(buffer) + inRead, range.wanted.data() + inRange, count);
                   });
}

}  // namespace game
