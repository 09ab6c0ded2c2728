// The synthesis category's classes in the census of shared slots.

#include "hacks/common/floor_start_bodies.h"
#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {nullptr, {"VeyraHackNoSynthesis", "VeyraHackPerikanFree"}},
    {hacks::SetNoDropRate3Types181To183And286To288,
     {"VeyraHackGoldSet", "VeyraHackSpecialSynthesisPlus", "VeyraHackSpecialSynthesisPlus3"}},
    {nullptr, {"VeyraHackSecurityPerikan"}},
};

const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kOwn, {"VeyraHackChaosSynthesis", "VeyraHackSecurityPerikan"}},
};

}  // namespace
