// The ShareItem family's classes in the census of shared slots.

#include "hacks/common/floor_start_bodies.h"
#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {hacks::SetNoDropRate3Types181To183And286To288,
     {"VeyraHackShareItem3Grass", "VeyraHackShareItem4Staff", "VeyraHackShareItemShortShield"}},
};

}  // namespace
