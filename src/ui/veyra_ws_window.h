#pragma once

#include <cstdint>

#include "platform/ui/menu.h"
#include "ui/base_window.h"
#include "ui/veyra_ws_option.h"

namespace ui {

// Commands of the equipment window.
inline constexpr std::uint32_t kCommandWsCopy = 1050;
inline constexpr std::uint32_t kCommandWsModeFirst = 1051;     // 1051-1053: one to three lines
inline constexpr std::uint32_t kCommandWsSwitchFirst = 1054;   // 1054-1063: the display switches
inline constexpr std::uint32_t kCommandWsBracketFirst = 1064;  // 1064-1066: bracket styles 0-2
inline constexpr std::uint32_t kCommandWsLast = 1066;
// Its repaint timer.
inline constexpr std::uint32_t kWsTimerId = 1;

// "03Ws": what the hero has equipped, read at every tick while the window is
// shown and the hero is present, repainted at its refresh interval; the
// text can be copied to the clipboard.
class VeyraWSWindow final : public BaseWindowClass {
public:
    VeyraWSWindow() = default;
    // Destroys the window, which saves the settings.
    ~VeyraWSWindow() override;

    bool Init() override;
    // Loads the settings, starts the timer and sets up drawing for 177 x 4 cells.
    bool OnCreate() override;
    // Saves the common and the window's settings.
    void OnDestroy() override;
    // Sizes the window to the text, then paints it.
    void OnPaint(platform::ui::Canvas& canvas) override;
    void OnTimer(std::uint32_t id) override;
    void OnRButtonDown(platform::ui::Point where) override;
    // The common commands, then the window's.
    void OnCommand(std::uint32_t id) override;
    // Shown and not closing: follows the game window with preset 1012 and
    // reads the equipment while the hero is present.
    void Update(bool closing) override;

    platform::ui::Menu BuildMenu() const;
    // The width the window takes for its text and settings.
    int TextWidth(const std::string& text) const;
    VeyraWSOption& Option() { return option_; }

private:
    VeyraWSOption option_;
};

}  // namespace ui
