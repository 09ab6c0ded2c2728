#pragma once

// Making a hack the context's current hack: the steps the menu's selection
// takes once it has decided to select an entry, and the only way a hack
// becomes current.

#include <cstdint>
#include <optional>
#include <string>

#include "hack/hack_context.h"
#include "hack/hack_factory.h"

namespace hack {

// Told to the player when making a hack throws; the error's text follows.
inline constexpr char kHackInitErrorMessage[] = "Hackの初期化中にエラーが発生したため、選択できませんでした。\n";
// Caption of the hack window's messages.
inline constexpr char kHackCaption[] = "VeyraHack";

// Stops and deletes the current hack (under the hack lock), then creates a
// new one through `factory`, gives it `menuIndex` and sets the seal-72 value
// to 1, empties its item queue and registrations, and runs Init and
// NetworkInit on it without the lock (nobody else reaches it yet). When both
// accept it, its synthesis table is filled and it becomes current under the
// lock.
// The new hack's name, read before it became current; nothing, with no hack
// current, when Init or NetworkInit refused it or making it threw (the
// player is told the error through the context's message box).
std::optional<std::string> MakeCurrentHack(HackContext& context, const HackFactory& factory, std::int32_t menuIndex);

}  // namespace hack
