// The floor category's classes in the census of shared slots.

#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {nullptr,
     {"VeyraHackBubbleBurst", "VeyraHackJudgement", "VeyraHackLabyrinth", "VeyraHackMeien1_10",
      "VeyraHackNikuNoKabe", "VeyraHackProportionToFloor", "VeyraHackSeason", "VeyraHackShinsouLoop"}},
};
const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kOwn, {"VeyraHackMeien1_10"}},
};

}  // namespace
