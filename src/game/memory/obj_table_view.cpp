#include "game/memory/obj_table_view.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/data/game_data_resource.h"
#include "game/memory/game_memory.h"
#include "game/util/program_wide.h"
#include "game/records/obj_table.h"
#include "game/records/obj_record.h"
#include "game/records/record_field.h"
#include "platform/game_host.h"

namespace game {

namespace {

// The table and the game's work area right after it, held in one read.
constexpr std::uint32_t kHeldTableSize = ObjTableLayout::kSize;
// Extension records this close are read as one run, the gap with them; a run
// is at most kMaxExtSpan long.
constexpr std::uint32_t kExtJoinGap = 0x1000;
constexpr std::uint32_t kMaxExtSpan = 0x40000;

// One range of game memory read at once, at the first read inside it.
struct HeldRange {
    enum class State { kNotRead, kHeld, kUnreadable };

    GameAddress base;
    std::uint32_t size = 0;
    State state = State::kNotRead;
    // Kept from scope to scope, so the buffer is allocated once.
    std::vector<std::uint8_t> bytes;

    // The offset of [address, address + size) in the range; nothing when it
    // does not lie wholly inside it.
    std::optional<std::uint32_t> OffsetOf(GameAddress address, std::uint32_t length) const {
        if (this->size == 0 || address < base || length == 0) return std::nullopt;
        const std::uint32_t offset = address - base;
        if (offset >= this->size || length > this->size - offset) return std::nullopt;
        return offset;
    }

    // The read of a range not read yet, its buffer sized (zeroed only when it grows).
    platform::ReadRange ToRead() {
        bytes.resize(size);
        return {base.Value(), bytes.data(), size};
    }

    void Reset(GameAddress newBase, std::uint32_t newSize) {
        base = newBase;
        size = newSize;
        state = State::kNotRead;
    }

    void WriteThrough(GameAddress address, const void* buffer, std::uint32_t length) {
        if (state != State::kHeld) return;
        // The part of the write that overlaps the range, in 64 bits: a write
        // may start before it or run past its end.
        const std::uint64_t start = std::max<std::uint64_t>(address.Value(), base.Value());
        const std::uint64_t end =
            std::min<std::uint64_t>(std::uint64_t{address.Value()} + length, std::uint64_t{base.Value()} + size);
        if (start >= end) return;
        std::memcpy(bytes.data() + (start - base.Value()),
                    static_cast<const std::uint8_t*>(buffer) + (start - address.Value()), end - start);
    }
};

// The extension records the held table points at, as runs of records lying
// close together, every run read in one read of many at the first read
// inside one of them. Records overlapping the table are left out.
struct ExtRuns {
    struct Run {
        GameAddress base;
        std::uint32_t size = 0;
        // Where the run's bytes start in `bytes`.
        std::uint32_t at = 0;
        bool held = false;
    };

    // By address, apart from one another.
    std::vector<Run> runs;
    bool read = false;
    // Kept from scope to scope, so the buffers are allocated once.
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint32_t> addresses;
    std::vector<platform::ReadRange> reads;

    void Clear() {
        runs.clear();
        read = false;
    }

    // The runs of the records at `addresses`, none overlapping [tableStart, tableEnd).
    void Find(std::uint64_t tableStart, std::uint64_t tableEnd) {
        Clear();
        std::sort(addresses.begin(), addresses.end());
        std::uint32_t total = 0;
        for (const std::uint32_t address : addresses) {
            const std::uint64_t start = address;
            const std::uint64_t end = start + ObjExtLayout::kSize;
            if (end > UINT32_MAX + std::uint64_t{1} || (start < tableEnd && end > tableStart)) continue;
            if (!runs.empty()) {
                Run& last = runs.back();
                const std::uint64_t lastEnd = std::uint64_t{last.base.Value()} + last.size;
                const bool crossesTable = lastEnd <= tableStart && end > tableStart;
                const bool near = start <= lastEnd + kExtJoinGap && end - last.base.Value() <= kMaxExtSpan;
                if (start < lastEnd || (near && !crossesTable)) {
                    if (end > lastEnd) {
                        total += static_cast<std::uint32_t>(end - lastEnd);
                        last.size = static_cast<std::uint32_t>(end - last.base.Value());
                    }
                    continue;
                }
            }
            runs.push_back(Run{GameAddress{address}, ObjExtLayout::kSize, total, false});
            total += ObjExtLayout::kSize;
        }
        if (bytes.size() < total) bytes.resize(total);
    }

    // The run that holds [address, address + length) wholly; null when none does.
    Run* RunOf(GameAddress address, std::uint32_t length) {
        auto after = std::upper_bound(runs.begin(), runs.end(), address,
                                      [](GameAddress a, const Run& run) { return a < run.base; });
        if (after == runs.begin() || length == 0) return nullptr;
        Run& run = *(after - 1);
        const std::uint32_t offset = address - run.base;
        return offset < run.size && length <= run.size - offset ? &run : nullptr;
    }

    // Reads every run in one call to the game, once per scope.
    void Hold() {
        if (read) return;
        read = true;
        reads.clear();
        for (const Run& run : runs) reads.push_back({run.base.Value(), bytes.data() + run.at, run.size});
        auto& process = TheGameProcessState().process;
        if (process) process->ReadMany(reads);
        for (std::size_t k = 0; k < runs.size(); ++k) runs[k].held = process && reads[k].read;
    }

    void WriteThrough(GameAddress address, const void* buffer, std::uint32_t length) {
        if (!read) return;
        const std::uint64_t writeStart = address.Value();
        const std::uint64_t writeEnd = writeStart + length;
        auto run = std::upper_bound(runs.begin(), runs.end(), address,
                                    [](GameAddress a, const Run& r) { return a < r.base; });
        if (run != runs.begin()) --run;
        for (; run != runs.end() && run->base.Value() < writeEnd; ++run) {
            const std::uint64_t start = std::max<std::uint64_t>(writeStart, run->base.Value());
            const std::uint64_t end = std::min<std::uint64_t>(writeEnd, std::uint64_t{run->base.Value()} + run->size);
            if (!run->held || start >= end) continue;
            std::memcpy(bytes.data() + run->at + (start - run->base.Value()),
                        static_cast<const std::uint8_t*>(buffer) + (start - writeStart), end - start);
        }
    }
};

struct ObjTableViewState {
    int scopes = 0;
    // The outermost scope found a game attached.
    bool serving = false;
    // Raised at each outermost scope and each write into the master data
    // block: what was worked out from the block's bytes under one value
    // still holds.
    std::uint64_t dataSerial = 0;
    // The same for the object table's bytes.
    std::uint64_t tableSerial = 0;
    // Searches for a free record from `first` that found `found` the first
    // free one (or reached it with none), no write since freeing a record
    // before it; one for each start the searches use.
    struct FreeSearch {
        bool known = false;
        std::uint32_t first = 0;
        std::uint32_t found = 0;
    };
    std::array<FreeSearch, 2> freeSearches{};
    HeldRange table;
    // The extension records the held table points at.
    ExtRuns exts;
    // The ranges of the master data block asked for by HoldDataBlockRange,
    // the first dataCount of them; a range asked for when all are taken
    // takes the place of the last.
    static constexpr std::size_t kDataRanges = 4;
    std::array<HeldRange, kDataRanges> data;
    std::size_t dataCount = 0;
    // The ranges asked for by HoldGameRanges: the first `fixedCount`; the
    // others keep their buffers for later scopes.
    std::vector<HeldRange> fixed;
    std::size_t fixedCount = 0;
    std::vector<platform::ReadRange> reads;

    std::span<HeldRange> DataRanges() { return std::span(data).first(dataCount); }
    std::span<HeldRange> Fixed() { return std::span(fixed).first(fixedCount); }

    // The first data-block or fixed range holding [address, address + size).
    HeldRange* AskedRangeOf(GameAddress address, std::uint32_t size) {
        for (HeldRange& range : DataRanges()) {
            if (range.OffsetOf(address, size)) return &range;
        }
        for (HeldRange& range : Fixed()) {
            if (range.OffsetOf(address, size)) return &range;
        }
        return nullptr;
    }
    // The data-block and fixed ranges, each in turn.
    template <typename Visit>
    void ForEachAsked(Visit visit) {
        for (HeldRange& range : DataRanges()) visit(range);
        for (HeldRange& range : Fixed()) visit(range);
    }
};

ObjTableViewState& TheView() { return ProgramWide<ObjTableViewState>(); }

// The view holds the table of the game attached now.
bool Serves(const ObjTableViewState& view) {
    return view.serving && TheGameProcessState().objTableAddress == view.table.base;
}

// The runs of the extension records that the table's records point at.
void FindExtRuns(ObjTableViewState& view) {
    std::vector<std::uint32_t>& addresses = view.exts.addresses;
    addresses.clear();
    for (std::uint32_t i = 0; i < ObjTable::kRecordCount; ++i) {
        std::uint32_t address = 0;
        std::memcpy(&address, view.table.bytes.data() + i * ObjTable::kRecordSize + ObjRecord::kExtAddress.Offset(),
                    sizeof address);
        if (address != 0) addresses.push_back(address);
    }
    const std::uint64_t tableStart = view.table.base.Value();
    view.exts.Find(tableStart, tableStart + view.table.size);
}

// Reads `range` and the data-block and fixed ranges not read yet, all in one
// call: the ranges asked for before the table's first read come with it.
void HoldNotRead(ObjTableViewState& view, HeldRange& range) {
    view.reads.clear();
    const auto take = [&view](HeldRange& held) {
        if (held.state == HeldRange::State::kNotRead) view.reads.push_back(held.ToRead());
    };
    take(range);
    view.ForEachAsked([&](HeldRange& asked) {
        if (&asked != &range) take(asked);
    });
    auto& process = TheGameProcessState().process;
    if (process && !view.reads.empty()) process->ReadMany(view.reads);
    std::size_t next = 0;
    const auto settle = [&](HeldRange& held) {
        if (held.state != HeldRange::State::kNotRead) return;
        held.state = process && view.reads[next].read ? HeldRange::State::kHeld : HeldRange::State::kUnreadable;
        ++next;
    };
    const bool tableFirstRead = &range == &view.table;
    settle(range);
    view.ForEachAsked([&](HeldRange& asked) {
        if (&asked != &range) settle(asked);
    });
    if (tableFirstRead && view.table.state == HeldRange::State::kHeld) FindExtRuns(view);
}

// The range's bytes, read at the first read inside it.
bool Hold(ObjTableViewState& view, HeldRange& range) {
    if (range.state == HeldRange::State::kNotRead) HoldNotRead(view, range);
    return range.state == HeldRange::State::kHeld;
}

}  // namespace

ObjTableView::ObjTableView() {
    ObjTableViewState& view = TheView();
    if (view.scopes++ > 0) return;
    ++view.dataSerial;
    ++view.tableSerial;
    view.freeSearches = {};
    const GameProcessState& state = TheGameProcessState();
    view.serving = state.process && !state.objTableAddress.IsZero();
    view.table.Reset(state.objTableAddress, kHeldTableSize);
    view.exts.Clear();
    view.dataCount = 0;
    view.fixedCount = 0;
}

ObjTableView::~ObjTableView() {
    ObjTableViewState& view = TheView();
    if (--view.scopes > 0) return;
    view.serving = false;
    view.table.Reset(view.table.base, kHeldTableSize);
    view.exts.Clear();
    view.dataCount = 0;
    view.fixedCount = 0;
}

void HoldDataBlockRange(DataOffset start, std::uint32_t size) {
    ObjTableViewState& view = TheView();
    if (!Serves(view)) return;
    const std::optional<GameAddress> base = ResolveDataRange(start, size);
    if (!base) return;
    for (const HeldRange& range : view.DataRanges()) {
        if (range.base == *base && range.size == size) return;
    }
    if (view.dataCount < view.data.size()) ++view.dataCount;
    view.data[view.dataCount - 1].Reset(*base, size);
}

void HoldGameRanges(std::span<const GameRange> ranges) {
    ObjTableViewState& view = TheView();
    if (!Serves(view)) return;
    for (const GameRange& range : ranges) {
        const std::span<HeldRange> held = view.Fixed();
        const bool known = std::any_of(held.begin(), held.end(), [&range](const HeldRange& h) {
            return h.base == range.start && h.size == range.size;
        });
        if (known) continue;
        if (view.fixedCount == view.fixed.size()) view.fixed.emplace_back();
        view.fixed[view.fixedCount++].Reset(range.start, range.size);
    }
}

namespace {

// Whether a read may make the game read of a range not read yet.
enum class ViewRead { kReadRange, kHeldOnly };

bool ReadFromView(GameAddress address, void* buffer, std::uint32_t size, ViewRead mode) {
    ObjTableViewState& view = TheView();
    if (!Serves(view)) return false;
    const bool readRange = mode == ViewRead::kReadRange;
    if (const std::optional<std::uint32_t> offset = view.table.OffsetOf(address, size)) {
        if (!readRange && view.table.state != HeldRange::State::kHeld) return false;
        if (!Hold(view, view.table)) return false;
        std::memcpy(buffer, view.table.bytes.data() + *offset, size);
        return true;
    }
    // The extension records are known once the table is held.
    if (ExtRuns::Run* run = view.exts.RunOf(address, size)) {
        if (!readRange && !view.exts.read) return false;
        view.exts.Hold();
        if (!run->held) return false;
        std::memcpy(buffer, view.exts.bytes.data() + run->at + (address - run->base), size);
        return true;
    }
    if (HeldRange* range = view.AskedRangeOf(address, size)) {
        if (!readRange && range->state != HeldRange::State::kHeld) return false;
        if (!Hold(view, *range)) return false;
        std::memcpy(buffer, range->bytes.data() + *range->OffsetOf(address, size), size);
        return true;
    }
    return false;
}

}  // namespace

bool ReadFromObjTableView(GameAddress address, void* buffer, std::uint32_t size) {
    return ReadFromView(address, buffer, size, ViewRead::kReadRange);
}

bool ReadHeldFromObjTableView(GameAddress address, void* buffer, std::uint32_t size) {
    return ReadFromView(address, buffer, size, ViewRead::kHeldOnly);
}

void WriteThroughObjTableView(GameAddress address, const void* buffer, std::uint32_t size) {
    ObjTableViewState& view = TheView();
    if (!Serves(view)) return;
    view.table.WriteThrough(address, buffer, size);
    view.exts.WriteThrough(address, buffer, size);
    view.ForEachAsked([&](HeldRange& range) { range.WriteThrough(address, buffer, size); });
}

std::optional<std::uint64_t> HeldDataSerial() {
    const ObjTableViewState& view = TheView();
    if (!Serves(view)) return std::nullopt;
    return view.dataSerial;
}

std::optional<std::uint64_t> HeldTableSerial() {
    const ObjTableViewState& view = TheView();
    if (!Serves(view)) return std::nullopt;
    return view.tableSerial;
}

std::uint32_t FreeRecordSearchStart(std::uint32_t first) {
    const ObjTableViewState& view = TheView();
    if (!Serves(view)) return first;
    for (const ObjTableViewState::FreeSearch& search : view.freeSearches) {
        if (search.known && search.first == first) return search.found;
    }
    return first;
}

void NoteFreeRecordFound(std::uint32_t first, std::uint32_t found) {
    ObjTableViewState& view = TheView();
    if (!Serves(view) || found < first) return;
    auto& searches = view.freeSearches;
    const auto same = std::ranges::find_if(searches, [first](const auto& s) { return s.known && s.first == first; });
    const auto unused = std::ranges::find_if(searches, [](const auto& s) { return !s.known; });
    auto& search = same != searches.end() ? *same : unused != searches.end() ? *unused : searches.front();
    search = {true, first, found};
}

namespace {

// Whether a write of [start, start + size) into the table may free a record
// before `limit`: it puts the free marker into a type word there, or touches
// only part of one.
bool MayFreeRecordBefore(std::uint64_t tableStart, std::uint64_t start, const void* buffer, std::uint32_t size,
                         std::uint32_t limit) {
    constexpr std::uint64_t kWord = sizeof(kFreeObjMarker);
    const std::uint64_t end = start + size;
    const std::uint64_t recordsEnd = tableStart + std::uint64_t{ObjTable::kRecordSize} * limit;
    if (end <= tableStart || start >= recordsEnd) return false;
    const std::uint64_t first = start > tableStart ? (start - tableStart) / ObjTable::kRecordSize : 0;
    for (std::uint64_t i = first; i < limit; ++i) {
        const std::uint64_t word = tableStart + i * ObjTable::kRecordSize + ObjRecord::kTypeWord.Offset();
        if (word >= end) break;
        if (word + kWord <= start) continue;
        if (word < start || word + kWord > end) return true;
        std::uint16_t value = 0;
        std::memcpy(&value, static_cast<const std::uint8_t*>(buffer) + (word - start), sizeof value);
        if (value == kFreeObjMarker) return true;
    }
    return false;
}

}  // namespace

void NoteGameWriteForObjTableView(GameAddress address, const void* buffer, std::uint32_t size) {
    ObjTableViewState& view = TheView();
    if (view.scopes == 0) return;
    const GameProcessState& state = TheGameProcessState();
    const std::uint64_t start = address.Value();
    const std::uint64_t blockStart = state.dataBlockAddress.Value();
    if (start < blockStart + GameDataResource::kMasterBlockSize && blockStart < start + size) ++view.dataSerial;
    const std::uint64_t tableStart = state.objTableAddress.Value();
    if (start < tableStart + kHeldTableSize && tableStart < start + size) {
        ++view.tableSerial;
        for (ObjTableViewState::FreeSearch& search : view.freeSearches) {
            if (search.known && MayFreeRecordBefore(tableStart, start, buffer, size, search.found)) search.known = false;
        }
    }
}

}  // namespace game
