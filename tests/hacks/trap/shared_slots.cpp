// The trap category's classes in the census of shared slots.

#include "hacks/common/floor_start_bodies.h"
#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {hacks::ClearDropTypes181To183And286To288, {"VeyraHackWheelDrop"}},
    // Readjustment's statuses, inherited.
    {nullptr, {"VeyraHackSuiminwanaShine", "VeyraHackTrapCrasher"}},
    {nullptr, {"VeyraHackGinnekoHard", "VeyraHackGinnekoVeryHard", "VeyraHackGinnekoHardest"}},
    {nullptr, {"VeyraHackLightningTrap"}},
};

}  // namespace
