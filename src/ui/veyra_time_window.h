#pragma once

#include <cstdint>

#include "platform/ui/menu.h"
#include "ui/base_window.h"
#include "ui/veyra_time_option.h"

namespace ui {

// Commands of the time window: 1050-1057 switch the texts in the order of
// kTimeTexts.
inline constexpr std::uint32_t kCommandTimeTextFirst = 1050;
// Its repaint timer.
inline constexpr std::uint32_t kTimeTimerId = 1;

// "04Time": a one-line strip of play time, turn counters, experience,
// monsters killed, the floor's run seed and the PC clock, as chosen; it
// widens to the texts shown and can stick below the game window's left or
// right corner.
class VeyraTimeWindow final : public BaseWindowClass {
public:
    VeyraTimeWindow() = default;
    // Destroys the window, which saves the settings.
    ~VeyraTimeWindow() override;

    bool Init() override;
    // Loads the settings, starts the timer at the refresh time and sets up
    // drawing for 40 x 1 cells.
    bool OnCreate() override;
    // Saves the common and the window's settings.
    void OnDestroy() override;
    void OnPaint(platform::ui::Canvas& canvas) override;
    // While shown: takes the texts' width, then repaints.
    void OnTimer(std::uint32_t id) override;
    void OnRButtonDown(platform::ui::Point where) override;
    // The common commands, then the text switches.
    void OnCommand(std::uint32_t id) override;
    // Shown and not closing: follows the game window with presets 1012 and
    // 1014, and rebuilds the texts while the hero is present.
    void Update(bool closing) override;

    platform::ui::Menu BuildMenu() const;
    VeyraTimeOption& Option() { return option_; }

private:
    VeyraTimeOption option_;
};

}  // namespace ui
