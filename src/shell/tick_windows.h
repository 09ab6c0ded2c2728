#pragma once

namespace shell {

// What one tick asks of the windows.
class TickWindows {
public:
    virtual ~TickWindows() = default;
    // Every window's pre-update, before the game is frozen.
    virtual void PreUpdate() = 0;
    // The window pass, while the game is frozen; true when the program is to quit.
    virtual bool Update() = 0;
};

}  // namespace shell
