#include "app/memory/obj_table_view.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "app/attach/game_process_state.h"
#include "app/util/program_wide.h"
#include "game/records/obj_table.h"

namespace game {

namespace {

constexpr std::uint32_t kTableSize = ObjTable::kRecordCount * ObjTable::kRecordSize;

struct ObjTableViewState {
    enum class Table { kNotRead, kHeld, kUnreadable };

    int scopes = 0;
    // The outermost scope found a game attached.
    bool serving = false;
    Table table = Table::kNotRead;
    GameAddress base;
    // Kept from scope to scope, so the table's buffer is allocated once.
    std::vector<std::uint8_t> bytes;
};

ObjTableViewState& TheView() { return ProgramWide<ObjTableViewState>(); }

// The offset of [address, address + size) in the table; nothing when the
// range does not lie wholly inside it.
std::optional<std::uint32_t> OffsetInTable(const ObjTableViewState& view, GameAddress address, std::uint32_t size) {
    if (address < view.base || size == 0) return std::nullopt;
    const std::uint32_t offset = address - view.base;
    if (offset >= kTableSize || size > kTableSize - offset) return std::nullopt;
    return offset;
}

bool HoldTable(ObjTableViewState& view) {
    if (view.table == ObjTableViewState::Table::kNotRead) {
        view.bytes.resize(kTableSize);
        auto& process = TheGameProcessState().process;
        const bool read = process && process->Read(view.base.Value(), view.bytes.data(), kTableSize);
        view.table = read ? ObjTableViewState::Table::kHeld : ObjTableViewState::Table::kUnreadable;
    }
    return view.table == ObjTableViewState::Table::kHeld;
}

// The view holds the table of the game attached now.
bool Serves(const ObjTableViewState& view) {
    return view.serving && TheGameProcessState().objTableAddress == view.base;
}

}  // namespace

ObjTableView::ObjTableView() {
    ObjTableViewState& view = TheView();
    if (view.scopes++ > 0) return;
    const GameProcessState& state = TheGameProcessState();
    view.serving = state.process && !state.objTableAddress.IsZero();
    view.base = state.objTableAddress;
    view.table = ObjTableViewState::Table::kNotRead;
}

ObjTableView::~ObjTableView() {
    ObjTableViewState& view = TheView();
    if (--view.scopes > 0) return;
    view.serving = false;
    view.table = ObjTableViewState::Table::kNotRead;
}

bool ReadFromObjTableView(GameAddress address, void* buffer, std::uint32_t size) {
    ObjTableViewState& view = TheView();
    if (!Serves(view)) return false;
    const std::optional<std::uint32_t> offset = OffsetInTable(view, address, size);
    if (!offset || !HoldTable(view)) return false;
    std::memcpy(buffer, view.bytes.data() + *offset, size);
    return true;
}

void WriteThroughObjTableView(GameAddress address, const void* buffer, std::uint32_t size) {
    ObjTableViewState& view = TheView();
    if (!Serves(view) || view.table != ObjTableViewState::Table::kHeld) return;
    // The part of the write that overlaps the table, in 64 bits: a write may
    // start before the table or run past its end.
    const std::uint64_t start = std::max<std::uint64_t>(address.Value(), view.base.Value());
    const std::uint64_t end =
        std::min<std::uint64_t>(std::uint64_t{address.Value()} + size, std::uint64_t{view.base.Value()} + kTableSize);
    if (start >= end) return;
    std::memcpy(view.bytes.data() + (start - view.base.Value()),
                static_cast<const std::uint8_t*>(buffer) + (start - address.Value()), end - start);
}

}  // namespace game
