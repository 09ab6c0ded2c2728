#pragma once

#include <cstdint>

#include "platform/ui/menu.h"
#include "ui/base_window.h"
#include "ui/veyra_lap_time_option.h"

namespace ui {

// Commands of the lap-time window: 1050 + floor switches a floor of 1 to 100.
inline constexpr std::uint32_t kCommandLapFloorBase = 1050;
// Its repaint timer.
inline constexpr std::uint32_t kLapTimeTimerId = 1;

// "05LapTime": the play time of the first arrival on each chosen floor
// (every tenth up to 100 by default), a line per floor, dashes while it has
// not been reached; recorded at every tick, cleared by a new adventure.
class VeyraLapTimeWindow final : public BaseWindowClass {
public:
    VeyraLapTimeWindow() = default;
    // Destroys the window, which saves the settings.
    ~VeyraLapTimeWindow() override;

    bool Init() override;
    // Loads the settings, starts the timer at the refresh time and sets up
    // drawing for 7 x 25 cells.
    bool OnCreate() override;
    // Saves the common and the window's settings.
    void OnDestroy() override;
    void OnPaint(platform::ui::Canvas& canvas) override;
    // While shown: 7 cells wide and a line per chosen floor (one at least)
    // high, then repaints.
    void OnTimer(std::uint32_t id) override;
    void OnRButtonDown(platform::ui::Point where) override;
    // The common commands, then the floor switches.
    void OnCommand(std::uint32_t id) override;
    // Shown, not closing and the hero present: records the arrivals.
    void Update(bool closing) override;

    platform::ui::Menu BuildMenu() const;
    VeyraLapTimeOption& Option() { return option_; }

private:
    VeyraLapTimeOption option_;
};

}  // namespace ui
