#pragma once

// MonsterPlusAllstar's order of work at each floor start, in the notation of
// allstar_status.h: the rows of ids 166-235 with their steps and level
// families (allstar_rows_first.h), then those from 236 on
// (allstar_rows_second.h). The row hooks and the script steps are numbered
// tables of their own sources.

#include <cstdint>
#include <span>

#include "hacks/monster/monster_plus_allstar/allstar_status.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status {

// H1 to H13 (allstar_hooks.cpp).
inline constexpr std::size_t kRowHookCount = 13;
std::span<const RowHook> AllstarRowHooks();

// S1 to S40 between rows, then the patches and routine writes made inside
// rows, each choosing its own floor variant (allstar_steps.cpp).
inline constexpr std::uint16_t kStepOfRow174 = 41;
inline constexpr std::uint16_t kStepOfRow216 = 42;
inline constexpr std::uint16_t kStepOfRow228 = 43;
inline constexpr std::uint16_t kStepOfRow235 = 44;
inline constexpr std::uint16_t kStepOfRow264 = 45;
inline constexpr std::uint16_t kStepOfRow282 = 46;
inline constexpr std::uint16_t kStepOfRow311 = 47;
inline constexpr std::uint16_t kStepOfRow332 = 48;
inline constexpr std::size_t kScriptStepCount = 48;
std::span<const ScriptStep> AllstarSteps();

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status
