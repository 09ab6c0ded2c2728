#pragma once

#include <functional>

#include "platform/game_host.h"

namespace game {

// What the screen shows in the game window's client area, handed to
// `consumer` during the call; false without a game process or window, or
// when nothing could be taken.
bool CaptureGameWindow(const std::function<void(const platform::ScreenImage&)>& consumer);

}  // namespace game
