// The MonsterPlus family's classes in the census of shared slots.

#include "hacks/common/floor_start_bodies.h"
#include "hacks/monster/monsterplus/monster_plus_floor_start.h"
#include "support/shared_slots.h"

namespace {

// Each row pairs a floor-start function with the hack classes listed for it, by name as strings. A
// null function doesn't define a group by itself: the three Extreme classes share one such row,
// while 2020 has its own.
const sim::SharedStatusRows kStatusRows{
    {hacks::monsterplus::ChangeInfernoMonstersAndDrops, {"VeyraHackMonsterPlusInferno2"}},
    {hacks::SetInfernoDropsAndSleep, {"VeyraHackMonsterPlusInferno"}},
    {hacks::monsterplus::SetVeryHardDrops, {"VeyraHackMonsterPlusVeryHard"}},
    {hacks::monsterplus::SetVeryHard2Drops, {"VeyraHackMonsterPlusVeryHard2"}},
    {nullptr, {"VeyraHackMonsterPlusExtreme", "VeyraHackMonsterPlusExtreme2", "VeyraHackMonsterPlusExtremeInsane"}},
    {nullptr, {"VeyraHackMonsterPlus2020"}},
};

// Grouped independently of the status rows: ExtremeInsane stands alone here, without the two
// Extreme classes beside it above.
const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kMonsterPlus2020, {"VeyraHackMonsterPlus2020"}},
    {sim::SynthesisRules::kOwn, {"VeyraHackMonsterPlusExtremeInsane"}},
};

}  // namespace
