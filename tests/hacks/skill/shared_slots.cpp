// The skill category's classes in the census of shared slots.

#include "hacks/common/floor_start_bodies.h"
#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {hacks::SetInfernoDropsAndSleep, {"VeyraHackVeyraLoid"}},
    {nullptr, {"VeyraHackSkillFlashingHard"}},
};
const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kOwn, {"VeyraHackVeyraLoid"}},
};

}  // namespace
