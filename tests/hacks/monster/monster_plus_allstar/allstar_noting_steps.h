#pragma once

// MonsterPlusAllstar's order of work run with stand-ins for its row hooks
// and script steps: hooks that do nothing, and steps that note which of them
// ran and how many statuses the hack had stored when it did.
//
//   class MyRows : public sim::AllstarStepsPass {};
//   EXPECT_EQ(StepsOn(99, as::kAllstarWorkSecond), expected);   // {step, statuses stored}, in order

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "allstar_pass.h"
#include "game/records/obj_set.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/monster_plus_allstar/allstar_status_work.h"

namespace sim {

namespace allstar_steps {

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

}  // namespace allstar_steps

class AllstarStepsPass : public AllstarDeepPass {
protected:
    // Runs the list on the floor from an empty store; the steps it ran, each
    // with the number of statuses stored when it did.
    std::vector<std::pair<int, std::size_t>> StepsOn(std::uint16_t floor,
                                                     std::span<const allstar_steps::as::Token> work) {
        OnFloor(floor);
        Allstar& hack = Hack();
        allstar_steps::stepHack = &hack;
        allstar_steps::stepsRan.clear();
        hack.monsterStatus.Clear();
        Run([&] {
            allstar_steps::as::RunStatusWork(hack, work, {allstar_steps::kNoHooks, allstar_steps::kNotingSteps});
        });
        return allstar_steps::stepsRan;
    }
};

}  // namespace sim
