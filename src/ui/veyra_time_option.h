#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/veyra_time_settings.h"
#include "game/snapshot/game_snapshot.h"

namespace ui {

// One text of the time window: the flag that enables it, its menu item and
// how many pixels it adds to the line height's four cells.
struct TimeText {
    bool settings::VeyraTimeSettings::*flag;
    const char* menuText;
    int extraWidth;
};
// In the order of the flags (and of the menu items, from command 1050 on).
inline constexpr std::array<TimeText, 8> kTimeTexts{{
    {&settings::VeyraTimeSettings::printTime, "時間(hh:mm:ss)", 6},
    {&settings::VeyraTimeSettings::printTime2, "時間(hh:mm)", 4},
    {&settings::VeyraTimeSettings::printAllTurn, "ダンジョンでの経過ターン", 4},
    {&settings::VeyraTimeSettings::printFloorTurn, "フロアでの経過ターン", 4},
    {&settings::VeyraTimeSettings::printExp, "経験値", 6},
    {&settings::VeyraTimeSettings::printKilledMonster, "倒したモンスター数", 4},
    {&settings::VeyraTimeSettings::printRandomNumber, "乱数値", 4},
    {&settings::VeyraTimeSettings::printPcTime, "時間(PC)", 6},
}};

// The time window's model: its settings and one text per flag.
class VeyraTimeOption {
public:
    settings::VeyraTimeSettings settings;
    // One per entry of kTimeTexts; empty until the first update.
    std::array<std::string, kTimeTexts.size()> texts;

    // Rebuilds all eight texts, enabled or not, from the snapshot (the run
    // seed is the one the options tick keeps for the floor) and the local
    // time `now` (0: the clock's now).
    void UpdateTexts(const game::GameSnapshot& snapshot, std::int64_t now = 0);
    // The enabled texts joined by a blank: run seed, killed monsters,
    // experience, floor turns, total turns, h:m, h:m:s, PC time; "NoData"
    // when none is enabled.
    std::string ComposeText() const;
    // The window width for the enabled texts at `lineHeight`.
    int Width(int lineHeight) const;

    bool IsEnabled(std::size_t text) const { return settings.*kTimeTexts[text].flag; }
};

}  // namespace ui
