// ChaoticMP+ in the census of shared slots.

#include "hack/monster_status_control.h"
#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {nullptr, {"VeyraHackChaoticMP"}},
};

}  // namespace
