// The ShareItem family's classes in the census of shared slots.

#include "hacks/common/floor_start_bodies.h"
#include "hacks/cooperate/share_item/share_item_x.h"
#include "support/shared_slots.h"

namespace {

// Each row ties a status function to the classes expected to share it. The names are strings, so
// the compiler does not notice a renamed class. A nullptr row names no function, and
// ShareItemShield stays apart from the two Hard classes.
const sim::SharedStatusRows kStatusRows{
    {hacks::SetNoDropRate3Types181To183And286To288,
     {"VeyraHackShareItem3Grass", "VeyraHackShareItem4Staff", "VeyraHackShareItemShortShield",
      "VeyraHackShareStateShield"}},
    {hacks::SetNoDropsRate3<hacks::kScrollSideNoDrops>, {"VeyraHackShareItem3Shield", "VeyraHackShareItem4Scroll"}},
    {hacks::SetNoDropsRate3<hacks::kShareItem4WeaponNoDrops>, {"VeyraHackShareItem4Weapon"}},
    {hacks::SetNoDropsRate3<hacks::kShareItem4ShieldNoDrops>, {"VeyraHackShareItem4Shield"}},
    {nullptr, {"VeyraHackShareItemShield"}},
    {nullptr, {"VeyraHackShareItemHardShield", "VeyraHackShareItemHardWeapon"}},
};

}  // namespace
