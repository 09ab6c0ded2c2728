// The limit category's classes in the census of shared slots.

#include "support/shared_slots.h"

namespace {

// Lists the category's hack classes by shared slot: eleven for status, three for synthesis. The
// OverKill classes stand in both lists, and neither list is derived from the other, so a change
// may concern both.
const sim::SharedStatusRows kStatusRows{
    {nullptr,
     {"VeyraHackChikaraKosoPower100", "VeyraHackChikaraKosoPower120", "VeyraHackChikaraKosoPower2",
      "VeyraHackChikaraKosoPower80", "VeyraHackGachinkoLowLevel", "VeyraHackOverKill", "VeyraHackOverKillEasy",
      "VeyraHackOverKillHard", "VeyraHackSpeedAndLimit", "VeyraHackTimeLimitMix", "VeyraHackYoutonjo"}},
};

const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kOwn, {"VeyraHackOverKill", "VeyraHackOverKillEasy", "VeyraHackOverKillHard"}},
};

}  // namespace
