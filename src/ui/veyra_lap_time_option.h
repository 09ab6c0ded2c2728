#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "settings/veyra_lap_time_settings.h"
#include "game/snapshot/game_snapshot.h"

namespace ui {

// The lap-time window's model: the chosen floors (its settings) and the
// play time of the first arrival on each floor 1 to 100.
class VeyraLapTimeOption {
public:
    static constexpr int kLastLapFloor = 100;

    settings::VeyraLapTimeSettings settings;
    // The displayed floor at the last arrival; 0 for none.
    int lastFloor = 0;
    // Play time at the first tick on floor n; 0: not reached yet.
    std::array<std::uint32_t, kLastLapFloor + 1> arrivals{};

    // One tick with the hero present: a new adventure (total turns 0 in a
    // dungeon with floors) clears every arrival, then a change of the
    // displayed floor records the play time for floors 1 to 100.
    void Record(const game::GameSnapshot& snapshot);
    // Adds a floor of 1 to 100 to the chosen ones, or removes it when chosen.
    void ToggleFloor(int floor);
    bool IsChosen(int floor) const;
    // A line per chosen floor: " 010F:" and, with the times shown, the
    // arrival as hh:mm:ss or "--------"; "NoData" for no floor.
    std::string ComposeText() const;
};

}  // namespace ui
