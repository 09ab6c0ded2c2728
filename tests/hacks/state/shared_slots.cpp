// The state category's classes in the census of shared slots.

#include "hacks/common/floor_start_bodies.h"
#include "support/shared_slots.h"

namespace {

// Lists which state classes share a status change or synthesis rules, as data for the census. A
// status row names the common function, or nullptr where none is given, followed by its classes.
const sim::SharedStatusRows kStatusRows{
    {hacks::ClearDropTypes181To183And259To264And286To288, {"VeyraHackGrassOnly", "VeyraHackYokukiki"}},
    {hacks::CopyType200RoutinesTo298To300, {"VeyraHackHardHealing"}},
    {nullptr, {"VeyraHackYokeinaOsewa", "VeyraHackYokeinaOsewaHard"}},
    {nullptr, {"VeyraHackBaika", "VeyraHackDatteOnnnanokoDamon"}},
    {nullptr, {"VeyraHackGrassOnlyHard"}},
    {nullptr, {"VeyraHackDonsokuLife", "VeyraHackNoHeal"}},
    {nullptr, {"VeyraHackFudou"}},
};

// Both classes are grouped under kOwn rules.
const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kOwn, {"VeyraHackGrassOnly", "VeyraHackGrassOnlyHard"}},
};

}  // namespace
