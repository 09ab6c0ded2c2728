#pragma once

#include <cstdint>
#include <memory>

#include "game/memory/game_address.h"
#include "platform/game_host.h"

namespace game {

// The attach record: how far this tick got in reaching the game, and the
// game's addresses. One for the whole program.
struct GameProcessState {
    // 0 not attached in this tick, 1 no game, 2 open failed, 3 table not found,
    // 4 record 0 is not the hero, 5 attached.
    std::int32_t state = 0;
    std::uint32_t processId = 0;
    std::int32_t rescanCounter = 0;
    // Open only within a tick.
    std::unique_ptr<platform::ProcessHandle> process;
    platform::Rect gameWindowRect;
    platform::WindowHandle gameWindow = 0;
    GameAddress objTableAddress;
    GameAddress dataBlockAddress;
    // The value at root + 0x0C.
    GameAddress rootWord0C;
    // The machine the game is looked for on (its windows, the tool's own
    // priority); set while a GameProcess lives.
    platform::GameHost* host = nullptr;
};

GameProcessState& TheGameProcessState();

}  // namespace game
