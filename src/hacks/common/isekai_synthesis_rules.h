#pragma once

// The synthesis monsters' two gauge-refill rules of Isekai, which other hacks
// append to their own table.

#include "game/records/tokushu_gousei.h"

namespace hacks {

// Appends the rules: an Ereki item held with a 身代わりの腕輪 (108) or a
// 復活の草 (162) gets its gauge refilled.
void AppendGaugeRefillRules(game::TokushuGouseiEntries& table);

}  // namespace hacks
