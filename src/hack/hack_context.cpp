#include "hack/hack_context.h"

#include "game/util/program_wide.h"
#include "hack/veyra_hack.h"

namespace hack {

// Out of line: deleting the hack needs its class.
HackContextState::HackContextState() = default;
HackContextState::~HackContextState() = default;
HackContextState::HackContextState(HackContextState&&) noexcept = default;
HackContextState& HackContextState::operator=(HackContextState&&) noexcept = default;

void HackContext::ResetProgramWide() { static_cast<HackContextState&>(*this) = HackContextState{}; }

HackContext& TheHackContext() {
    return game::ProgramWide<HackContext>();
}

}  // namespace hack
