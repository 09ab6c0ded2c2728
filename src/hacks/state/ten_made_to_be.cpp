/*
 * Overwrites two eight-byte script tests with no-ops when the item hook runs.
 */
#include "hacks/state/ten_made_to_be.h"

#include "game/patches/patch_family.h"
#include "hacks/state/ten_made_to_be_rows.h"

namespace hacks {

void VeyraHackTenMadeToBe::Cds1Item() { game::ApplyFill(ten_made_to_be_rows::kBlankedRanges, game::Switch::kOn); }

}  // namespace hacks
