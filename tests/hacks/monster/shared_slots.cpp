// The monster category's own classes in the census of shared slots.

#include "hacks/common/floor_start_bodies.h"
#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {hacks::ClearDropTypes286To288, {"VeyraHackTanren"}},
    {nullptr, {"VeyraHackMonsterChaos"}},
    {nullptr, {"VeyraHackOoikari", "VeyraHackOoikariBasic", "VeyraHackOoikariEasy"}},
    {nullptr, {"VeyraHackChouhiHard2"}},
};

}  // namespace
