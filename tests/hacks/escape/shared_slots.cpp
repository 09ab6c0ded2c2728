// The escape category's classes in the census of shared slots.

#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {nullptr,
     {"VeyraHackDragon", "VeyraHackJobutsu", "VeyraHackLevelDown", "VeyraHackPonto", "VeyraHackPonto2Hard",
      "VeyraHackPonto2VeryHard", "VeyraHackSelectingBracelets", "VeyraHackZibunHojo"}},
    {nullptr, {"VeyraHackTsuboYarisugoshi"}},
    {nullptr, {"VeyraHackToniNige"}},
};
const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kOwn, {"VeyraHackJobutsu", "VeyraHackSelectingBracelets"}},
};

}  // namespace
