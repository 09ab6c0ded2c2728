#pragma once

// Stand-ins for MonsterPlusAllstar's row hooks and script steps: a hook that
// does nothing, and steps that note which of them ran and how many statuses
// the hack had stored when it did.
//
//   stepHack = &hack;
//   as::RunStatusWork(hack, as::kAllstarWorkSecond, {kNoHooks, kNotingSteps});
//   EXPECT_EQ(stepsRan, expected);   // {step, statuses stored}, in order

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "game/records/obj_set.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/monster_plus_allstar/allstar_status_work.h"

namespace sim::allstar_steps {

namespace as = hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status;

inline std::vector<std::pair<int, std::size_t>> stepsRan;
inline const hack::VeyraHack* stepHack = nullptr;

template <int N>
void NoteStep() {
    stepsRan.emplace_back(N, stepHack->monsterStatus.Statuses().size());
}
template <std::size_t... N>
constexpr std::array<as::ScriptStep, sizeof...(N)> NotingSteps(std::index_sequence<N...>) {
    return {NoteStep<N + 1>...};
}
inline constexpr auto kNotingSteps = NotingSteps(std::make_index_sequence<as::kScriptStepCount>());

inline void NoHook(game::ObjSet&, bool) {}
inline constexpr std::array<as::RowHook, as::kRowHookCount> kNoHooks = [] {
    std::array<as::RowHook, as::kRowHookCount> hooks{};
    hooks.fill(NoHook);
    return hooks;
}();

}  // namespace sim::allstar_steps
