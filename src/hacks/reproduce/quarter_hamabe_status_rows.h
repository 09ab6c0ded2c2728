#pragma once

// The QuarterHamabe chain's status rows beyond its own file: QHFrightNight's
// table, in the notation of the status rows' applier.

#include <span>

#include "hacks/common/monster_status_edits.h"

namespace hacks::monster_status_edits::quarter_hamabe {

// The rows of the QHFrightNight table.
std::span<const Edit> FrightNightEdits();

}  // namespace hacks::monster_status_edits::quarter_hamabe
