#pragma once

#include <cstdint>

namespace game {

// The game script's one-byte no-op; patched script ranges are blanked with it.
inline constexpr std::uint8_t kScriptNop = 0x06;

}  // namespace game
