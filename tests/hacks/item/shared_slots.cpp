// The item category's classes in the census of shared slots.

#include "hacks/common/floor_start_bodies.h"
#include "support/shared_slots.h"

namespace {

// Tabulates hack classes by what they have in common: a status row pairs a function, or null, with
// class names, and a synthesis row pairs a rule with them.
const sim::SharedStatusRows kStatusRows{
    {hacks::ClearDropTypes181To183And286To288, {"VeyraHackGrassPot", "VeyraHackHakushi", "VeyraHackIiItemDenai"}},
    {nullptr, {"VeyraHackRainy"}},
    {nullptr, {"VeyraHackTaoshiteUbae", "VeyraHackTaoshiteUbae2"}},
    {nullptr, {"VeyraHackItemPlus", "VeyraHackItemPlusHard"}},
    {nullptr, {"VeyraHackAladdinGod", "VeyraHackAladdinGodUnforgivable"}},
    {nullptr, {"VeyraHackChangeLoop"}},
    {nullptr, {"VeyraHackSeitonzyun"}},
    {nullptr, {"VeyraHackUkenagashiDungeon"}},
    {nullptr, {"VeyraHackBeHappy"}},
};
// VeyraHackRainy stands here and in the status rows, so a rename has to reach both tables.
const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kOwn, {"VeyraHackRainy"}},
    {sim::SynthesisRules::kOwn, {"VeyraHackTen"}},
};

}  // namespace
