#pragma once

#include <cstdint>

#include "platform/ui/menu.h"
#include "ui/base_window.h"
#include "ui/restart/restart_manager.h"

namespace ui {

inline constexpr std::uint32_t kCommandRestart = 1050;
inline constexpr std::uint32_t kCommandRestartDelete = 1051;

// "10Restart": a strip showing its title and the restart manager's state,
// which runs the manager on every tick while it is shown; its menu asks for
// the restart and, while one is possible, drops the recorded run.
class VeyraRestartWindow final : public BaseWindowClass {
public:
    VeyraRestartWindow() = default;
    // Destroys the window (which saves the settings), then the manager
    // writes the restart file.
    ~VeyraRestartWindow() override;

    bool Init() override;
    // A repaint timer of 2 s and drawing for 15 x 1 cells.
    bool OnCreate() override;
    void OnDestroy() override;
    void OnPaint(platform::ui::Canvas& canvas) override;
    void OnTimer(std::uint32_t id) override;
    void OnRButtonDown(platform::ui::Point where) override;
    // The common commands, then Restart and the deletion.
    void OnCommand(std::uint32_t id) override;
    // Shown and not closing: the manager's tick.
    void Update(bool closing) override;

    platform::ui::Menu BuildMenu() const;
    // The title, a blank and the state's name.
    std::string Text() const;
    RestartManager& Manager() { return manager_; }

private:
    RestartManager manager_;
};

}  // namespace ui
