/*
 * Takes one image of the game's window through the host and lends it to a callback.
 */
#include "game/attach/game_window_capture.h"

#include <optional>

#include "game/attach/game_process_state.h"

namespace game {

bool CaptureGameWindow(const std::function<void(const platform::ScreenImage&)>& consumer) {
    const GameProcessState& state = TheGameProcessState();
    // Detach closes the process handle, so a remembered window alone is not enough.
    if (!state.process || state.gameWindow == 0 || state.host == nullptr) return false;
    const std::optional<platform::ScreenImage> image = state.host->CaptureClientArea(state.gameWindow);
    if (!image) return false;
    consumer(*image);
    return true;
}

}  // namespace game
