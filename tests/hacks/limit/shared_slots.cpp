// The limit category's classes in the census of shared slots.

#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {nullptr, {"VeyraHackGachinkoLowLevel", "VeyraHackTimeLimitMix"}},
};

}  // namespace
