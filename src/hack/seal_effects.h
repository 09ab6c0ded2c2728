#pragma once

// A seal's effect switched on from a number of equipped copies.

#include <cstdint>

namespace hack {

// Seal id acts once the weapon and shield carry at least n copies of it
// (ApplySealPatches with 1, else 0), and never while the hero's status
// counter (+432, as the snapshot holds it) runs. For seal 72, n also becomes
// the context's shield-attack threshold.
void UpdateSealEffect(std::uint8_t id, int n);

}  // namespace hack
