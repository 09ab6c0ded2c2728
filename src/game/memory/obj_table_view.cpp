#include "game/memory/obj_table_view.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/util/program_wide.h"
#include "game/records/obj_table.h"
#include "game/records/obj_record.h"
#include "game/records/record_field.h"

namespace game {

namespace {

// The table and the game's work area right after it, held in one read.
constexpr std::uint32_t kHeldTableSize = ObjTableLayout::kSize;
// The extension records are served from one read only when the span from the
// lowest to the end of the highest one the table points at is this small.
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

    bool Hold() {
        if (state == State::kNotRead) {
            bytes.resize(size);
            auto& process = TheGameProcessState().process;
            const bool read = process && process->Read(base.Value(), bytes.data(), size);
            state = read ? State::kHeld : State::kUnreadable;
        }
        return state == State::kHeld;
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

struct ObjTableViewState {
    int scopes = 0;
    // The outermost scope found a game attached.
    bool serving = false;
    HeldRange table;
    // The extension records the held table points at, when they lie close
    // together and apart from the table; empty otherwise.
    HeldRange exts;
    // The range of the master data block asked for by HoldDataBlockRange.
    HeldRange data;
    // The ranges asked for by HoldGameRanges: the first `fixedCount`; the
    // others keep their buffers for later scopes.
    std::vector<HeldRange> fixed;
    std::size_t fixedCount = 0;

    std::span<HeldRange> Fixed() { return std::span(fixed).first(fixedCount); }
};

ObjTableViewState& TheView() { return ProgramWide<ObjTableViewState>(); }

// The view holds the table of the game attached now.
bool Serves(const ObjTableViewState& view) {
    return view.serving && TheGameProcessState().objTableAddress == view.table.base;
}

// The span of the extension records that the table's records point at.
void FindExtRange(ObjTableViewState& view) {
    std::uint64_t low = UINT64_MAX;
    std::uint64_t high = 0;
    for (std::uint32_t i = 0; i < ObjTable::kRecordCount; ++i) {
        std::uint32_t address = 0;
        std::memcpy(&address, view.table.bytes.data() + i * ObjTable::kRecordSize + ObjRecord::kExtAddress.Offset(),
                    sizeof address);
        if (address == 0) continue;
        low = std::min<std::uint64_t>(low, address);
        high = std::max<std::uint64_t>(high, std::uint64_t{address} + ObjExtLayout::kSize);
    }
    const std::uint64_t tableStart = view.table.base.Value();
    const std::uint64_t tableEnd = tableStart + view.table.size;
    const bool usable = low < high && high - low <= kMaxExtSpan && (high <= tableStart || low >= tableEnd) &&
                        high <= UINT32_MAX + std::uint64_t{1};
    view.exts.Reset(usable ? GameAddress{static_cast<std::uint32_t>(low)} : GameAddress{},
                    usable ? static_cast<std::uint32_t>(high - low) : 0);
}

// True when `range` served the read, false when it cannot be read; nothing
// when the read does not lie wholly inside it.
std::optional<bool> ServeFrom(HeldRange& range, GameAddress address, void* buffer, std::uint32_t size) {
    const std::optional<std::uint32_t> offset = range.OffsetOf(address, size);
    if (!offset) return std::nullopt;
    if (!range.Hold()) return false;
    std::memcpy(buffer, range.bytes.data() + *offset, size);
    return true;
}

bool HoldTable(ObjTableViewState& view) {
    const bool firstRead = view.table.state == HeldRange::State::kNotRead;
    const bool held = view.table.Hold();
    if (firstRead && held) FindExtRange(view);
    return held;
}

}  // namespace

ObjTableView::ObjTableView() {
    ObjTableViewState& view = TheView();
    if (view.scopes++ > 0) return;
    const GameProcessState& state = TheGameProcessState();
    view.serving = state.process && !state.objTableAddress.IsZero();
    view.table.Reset(state.objTableAddress, kHeldTableSize);
    view.exts.Reset(GameAddress{}, 0);
    view.data.Reset(GameAddress{}, 0);
    view.fixedCount = 0;
}

ObjTableView::~ObjTableView() {
    ObjTableViewState& view = TheView();
    if (--view.scopes > 0) return;
    view.serving = false;
    view.table.Reset(view.table.base, kHeldTableSize);
    view.exts.Reset(GameAddress{}, 0);
    view.data.Reset(GameAddress{}, 0);
    view.fixedCount = 0;
}

void HoldDataBlockRange(DataOffset start, std::uint32_t size) {
    ObjTableViewState& view = TheView();
    if (!Serves(view)) return;
    const std::optional<GameAddress> base = ResolveDataRange(start, size);
    if (!base || (view.data.base == *base && view.data.size == size)) return;
    view.data.Reset(*base, size);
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

bool ReadFromObjTableView(GameAddress address, void* buffer, std::uint32_t size) {
    ObjTableViewState& view = TheView();
    if (!Serves(view)) return false;
    if (const std::optional<std::uint32_t> offset = view.table.OffsetOf(address, size)) {
        if (!HoldTable(view)) return false;
        std::memcpy(buffer, view.table.bytes.data() + *offset, size);
        return true;
    }
    // The extension records are known once the table is held.
    if (const std::optional<bool> served = ServeFrom(view.exts, address, buffer, size)) return *served;
    if (const std::optional<bool> served = ServeFrom(view.data, address, buffer, size)) return *served;
    for (HeldRange& range : view.Fixed()) {
        if (const std::optional<bool> served = ServeFrom(range, address, buffer, size)) return *served;
    }
    return false;
}

void WriteThroughObjTableView(GameAddress address, const void* buffer, std::uint32_t size) {
    ObjTableViewState& view = TheView();
    if (!Serves(view)) return;
    view.table.WriteThrough(address, buffer, size);
    view.exts.WriteThrough(address, buffer, size);
    view.data.WriteThrough(address, buffer, size);
    for (HeldRange& range : view.Fixed()) range.WriteThrough(address, buffer, size);
}

}  // namespace game
