#pragma once

// The text report of one recorded run, written into the history folder
// beside the executable.

namespace ui {

class HistoryManager;

// Whether the report carries the equipment, the item sections and the item tally.
enum class HistoryWithItems : bool { kNo, kYes };

void WriteHistoryFile(const HistoryManager& manager, HistoryWithItems withItems);

}  // namespace ui
