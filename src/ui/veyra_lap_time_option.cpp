/*
 * Keeps the play time at which each floor was reached and turns it into the window's text. Record
 * notes a time whenever the displayed floor changes, indexed by floor number; ComposeText looks
 * the times up for the floors in settings.lapFloors. That list has to stay sorted: both searches
 * depend on it, and the lines appear in its order.
 */
#include "ui/veyra_lap_time_option.h"

#include <algorithm>

#include "game/util/brace_format.h"
#include "game/util/time_format.h"
#include "game/data/dungeon_data.h"

namespace ui {

namespace {

constexpr char kNoData[] = "NoData";
constexpr char kNotReached[] = "--------";

}  // namespace

void VeyraLapTimeOption::Record(const game::GameSnapshot& snapshot) {
    // Resetting lastFloor too lets a new adventure record its floor even when the last one ended
    // on the same number. The block runs at every tick until a turn is counted, so the starting
    // floor's time keeps moving up to then.
    if (game::LastFloorOf(snapshot.dungeonType) != 0 && snapshot.totalTurns == 0) {
        arrivals.fill(0);
        lastFloor = 0;
    }
    const int floor = snapshot.displayedFloor;
    if (floor == 0 || floor == lastFloor) return;
    // Moves on above floor 100 as well, where nothing is stored. The array has 101 slots, so floor
    // 100 is a valid index and slot 0 stays unused.
    lastFloor = floor;
    if (floor <= kLastLapFloor) arrivals[static_cast<std::size_t>(floor)] = snapshot.playTime;
}

bool VeyraLapTimeOption::IsChosen(int floor) const {
    return std::binary_search(settings.lapFloors.begin(), settings.lapFloors.end(), floor);
}

void VeyraLapTimeOption::ToggleFloor(int floor) {
    if (floor < 1 || floor > kLastLapFloor) return;
    std::vector<int>& floors = settings.lapFloors;
    // Finds either the floor itself or the place where inserting it keeps the list sorted and free
    // of duplicates.
    const auto place = std::lower_bound(floors.begin(), floors.end(), floor);
    if (place != floors.end() && *place == floor) {
        floors.erase(place);
    } else {
        floors.insert(place, floor);
    }
}

std::string VeyraLapTimeOption::ComposeText() const {
    std::string text;
    for (int floor : settings.lapFloors) {
        if (floor < 1 || floor > kLastLapFloor) continue;
        game::AppendBraceFormat(text, " {:03d}F:", {floor});
        if (settings.printTime) {
            const std::uint32_t arrival = arrivals[static_cast<std::size_t>(floor)];
            text += arrival == 0 ? kNotReached : game::FormatPlayClock(arrival);
        }
        text += '\n';
    }
    return text.empty() ? kNoData : text;
}

}  // namespace ui
