#pragma once

// Follows a run of the game on the history window's tick: notices its start
// and end, makes a record per new floor, scans the floor into it and has the
// report written when the run ends.

#include <cstdint>
#include <functional>
#include <string>

#include "settings/veyra_history_settings.h"
#include "ui/history/history_file.h"
#include "ui/history/history_records.h"

namespace ui {

enum class HistoryState : std::uint8_t { kIdle, kRecording };

class HistoryManager {
public:
    // Writes the report; the default is WriteHistoryFile.
    using Writer = std::function<void(const HistoryManager&, HistoryWithItems)>;

    HistoryManager();
    explicit HistoryManager(Writer writer);

    // Idle, no pending acquisition, no records.
    void Clear();
    // One tick with the game attached and the hero present (threads frozen,
    // snapshot current): ends a run whose turn counter went to 0 or whose
    // dungeon changed (report with items), starts one in a dungeon, and
    // while recording (every tick, or once per SetData in manual mode) makes
    // the record of a new floor, copies the terrain at the floor's first
    // turns and scans the floor into its record.
    void Update();
    // The window was hidden: the run is dropped without a report; its
    // records stay until the next Clear.
    void Abandon();
    // The game's process has gone: a run being recorded is reported, with
    // items only when `iws8nn1` says so, and cleared.
    void GameGone();
    // The run ended while the window was shown: the report as the options say.
    void WriteHistoryFile(HistoryWithItems withItems) const;

    HistoryState state = HistoryState::kIdle;
    // The section switches and the rest of "VeyraHistory".
    settings::VeyraHistorySettings options;
    // One manual acquisition is pending.
    bool acquireNow = false;
    // The window's title, the report's first line.
    std::string title;
    std::uint8_t runDungeonType = 0;
    // Displayed floor of the newest record; 0 at the start of a run.
    std::uint16_t lastFloor = 0;
    // Name and version of the hack running in this dungeon at the last new
    // floor; empty otherwise.
    std::string hackText;
    HistoryFloorMap floors;

private:
    Writer writer_;
};

}  // namespace ui
