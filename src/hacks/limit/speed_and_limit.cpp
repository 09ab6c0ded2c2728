/*
 * Builds the rule list from addresses of the object's own rule members, which are declared before
 * it and so constructed first.
 */
#include "hacks/limit/speed_and_limit.h"

namespace hacks {

VeyraHackSpeedAndLimit::VeyraHackSpeedAndLimit()
    : limits{&limitTime,   &limitManpuku, &limitWeapon, &limitShield, &limitRing,   &limitTouteki,
             &limitRing3,  &limitScroll,  &limitStaff7, &limitStaff6, &limitStaff5, &limitTsubo6,
             &limitTsubo5, &limitTsubo4,  &limitTsubo3, &limitGrass2, &limitGrass4} {}

}  // namespace hacks
