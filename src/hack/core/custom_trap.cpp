/*
 * Reads look the key up without inserting an empty entry; setting a key again replaces its text.
 */
#include "hack/core/custom_trap.h"

#include <utility>

namespace hack {

std::string CustomTrap::Text(std::uint32_t key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? std::string() : found->second;
}

void CustomTrap::SetText(std::uint32_t key, std::string text) { texts_[key] = std::move(text); }

}  // namespace hack
