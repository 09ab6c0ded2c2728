// The special-attack category's classes in the census of shared slots.

#include "hacks/common/floor_start_bodies.h"
#include "support/shared_slots.h"

namespace {

// Files the category's class names for the census under the drop-clearing function each is listed
// with, or under null for six of them, and gives both Freezer classes the synthesis rule kOwn.
const sim::SharedStatusRows kStatusRows{
    {hacks::ClearDropTypes181To183And286To288, {"VeyraHackFire"}},
    {hacks::ClearDropTypes286To288, {"VeyraHackWashlet"}},
    {nullptr,
     {"VeyraHackFire2", "VeyraHackFreezer", "VeyraHackFreezer2", "VeyraHackGomIsGod", "VeyraHackThunder",
      "VeyraHackWashletSimple"}},
};
const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kOwn, {"VeyraHackFreezer", "VeyraHackFreezer2"}},
};

}  // namespace
