/*
 * Supplies the do-nothing defaults of a trap's hooks and keeps its definition: a value, record
 * fields and texts. Hooks that report write-back bits answer 0, meaning nothing was written.
 */
#include "hack/core/original_trap.h"

#include <utility>

namespace hack {

void OriginalTrap::SetTrapInfo() {}

game::WriteBackMask OriginalTrap::WriteTrapObj(std::uint16_t, game::ObjView, game::ObjExtView, game::GameAddress) {
    return 0;
}

game::WriteBackMask OriginalTrap::ObjConvert(std::uint16_t, game::ObjView, game::ObjExtView, game::GameAddress) {
    return 0;
}

void OriginalTrap::WriteTrapData(std::uint16_t) {}

void OriginalTrap::OnTick(std::uint16_t) {}

void OriginalTrap::OnNewTurn(std::uint16_t) {}

void OriginalTrap::ResetDefinition() {
    value = kNoValue;
    // Left in place, keys that the next SetTrapInfo does not set would survive into the new
    // definition.
    fields.clear();
    texts.clear();
}

std::string OriginalTrap::Text(std::uint32_t key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? std::string() : found->second;
}

void OriginalTrap::SetText(std::uint32_t key, std::string text) { texts[key] = std::move(text); }

}  // namespace hack
