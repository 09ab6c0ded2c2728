#include <array>

#include "hacks/monster/monster_plus_allstar/allstar_status_work.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status {

namespace {

// Stub.
void NoStep() {}
constexpr std::array<ScriptStep, kScriptStepCount> kSteps = [] {
    std::array<ScriptStep, kScriptStepCount> steps{};
    steps.fill(NoStep);
    return steps;
}();

}  // namespace

std::span<const ScriptStep> AllstarSteps() { return kSteps; }

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status
