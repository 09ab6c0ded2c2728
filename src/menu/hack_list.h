#pragma once

// The hack window's model: the menu table, built once at start, and the
// selection state that the settings file keeps ("LastHack", "LastHackName",
// "SelectLastHack" in section "VeyraHack").

#include <array>
#include <cstdint>

#include "settings/veyra_hack_settings.h"
#include "game/util/time_format.h"
#include "hack/hack_context.h"
#include "hack/hack_menu_table.h"

namespace menu {

using game::IsAprilFirst;

// Writes the 23 categories from index 0 in menu order and returns the number
// of entries written (997; 1,001 on 1 April).
int InitCtrlAll(hack::HackTable table, hack::MenuDay day);

class HackList {
public:
    // Builds the table for the day of `time` (0 = now), asked once: the menu
    // keeps its shape for the whole run.
    explicit HackList(std::int64_t time = 0);
    // Deletes the current hack, then the entries.
    ~HackList();
    HackList(const HackList&) = delete;
    HackList& operator=(const HackList&) = delete;

    hack::HackTable Table() { return entries_; }
    const hack::VeyraHackType& Entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }
    // InitCtrlAll's result; at kMaxHack or beyond the table overflowed (and
    // nothing was written past it).
    int Count() const { return count_; }
    hack::HackContext& Context() const { return *context_; }

    // The section "VeyraHack": lastHack (-1: none), lastHackName and
    // selectLastHack are the one copy of the selection's saved state.
    settings::VeyraHackSettings settings;
    // Raised by a successful selection; the hack driver starts the hack on
    // its next tick and lowers it.
    std::uint8_t selectionPending = 0;
    // The index of the hack the selection created last; read only while a
    // hack is current.
    std::int32_t currentIndex = 0;
    // Raised by the hack driver around its one re-creation of the current hack.
    std::uint8_t recreatedOnce = 0;

private:
    std::array<hack::VeyraHackType, hack::kMaxHack> entries_;
    hack::HackContext* context_;
    int count_ = 0;
};

}  // namespace menu
