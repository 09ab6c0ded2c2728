/*
 * Carries the calls a hack makes on its surroundings and gives out the one shared context.
 * Questions, messages, clock reads and sleeps go through functions set at start-up, each tested
 * first because calling an empty std::function throws.
 */
#include "hack/hack_context.h"

#include <utility>

#include "game/util/program_wide.h"
#include "hack/veyra_hack.h"

namespace hack {

// Out of line: deleting the hack needs its class.
HackContextState::HackContextState() = default;
HackContextState::~HackContextState() = default;
HackContextState::HackContextState(HackContextState&&) noexcept = default;
HackContextState& HackContextState::operator=(HackContextState&&) noexcept = default;

bool HackContextState::AskYesNo(const std::string& text, const std::string& caption) const {
    return askYesNo && askYesNo(text, caption);
}

void HackContextState::ShowMessage(const std::string& text, const std::string& caption) const {
    if (showMessage) showMessage(text, caption);
}

std::uint64_t HackContextState::NowMs() const { return clock.nowMs ? clock.nowMs() : 0; }

void HackContextState::SleepMs(std::uint32_t ms) const {
    if (clock.sleepMs) clock.sleepMs(ms);
}

void HackContext::SetInfoText(std::string text) {
    std::lock_guard lock(infoTextLock);
    infoText = std::move(text);
}

// Assigns only the base part, since the mutexes of the derived class cannot be assigned. The
// selected hack is deleted here without taking a lock, so the caller must hold `hackLock`.
void HackContext::ResetProgramWide() { static_cast<HackContextState&>(*this) = HackContextState{}; }

HackContext& TheHackContext() {
    return game::ProgramWide<HackContext>();
}

}  // namespace hack
