#pragma once

#include "shell/tick_windows.h"
#include "ui/window_manager.h"

namespace shell {

// What a tick asks of the windows, done by the window manager.
class WindowManagerTicks final : public TickWindows {
public:
    explicit WindowManagerTicks(ui::WindowManager& manager) : manager_(manager) {}
    void PreUpdate() override { manager_.PreUpdate(); }
    bool Update() override { return manager_.Update(); }

private:
    ui::WindowManager& manager_;
};

}  // namespace shell
