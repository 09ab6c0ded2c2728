// The Cooperate classes outside the ShareItem and ShareWeaponShield families
// in the census of shared slots.

#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {nullptr, {"VeyraHackShareFloorTimeLimit"}},
};

}  // namespace
