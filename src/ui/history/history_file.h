#pragma once

// The text report of one recorded run, written into the history folder
// beside the executable.

#include <cstdint>
#include <filesystem>
#include <string>

namespace ui {

class HistoryManager;

// Whether the report carries the equipment, the item sections and the item tally.
enum class HistoryWithItems : bool { kNo, kYes };

// The report's bytes as the manager's options choose its sections: Shift-JIS
// texts, every line ended by CR LF. Names of items, traps, monsters and
// techniques are looked up now (techniques in the running game only).
std::string HistoryFileText(const HistoryManager& manager, HistoryWithItems withItems);

// WriteHistoryFileInto the executable's folder at the local time now.
void WriteHistoryFile(const HistoryManager& manager, HistoryWithItems withItems);

// Nothing without records, or when the run's dungeon type has no floors.
// Otherwise the report is made now and written after the game's release
// (game::TheAfterRelease), whole, into a new file "history" + local time of
// `time` (0: now) as %Y%m%d%H%M%S + ".txt" in the folder "VeyraHistory" of
// `baseFolder`, made when missing; while that name exists "_2", "_3"... is
// added, so no file is ever overwritten, and a file whose write failed is
// removed. When no file was written the user is told
// "ファイルが作成できませんでした" (caption "VeyraHistory").
void WriteHistoryFileInto(const std::filesystem::path& baseFolder, const HistoryManager& manager,
                          HistoryWithItems withItems, std::int64_t time = 0);

}  // namespace ui
