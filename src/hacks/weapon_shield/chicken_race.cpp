/*
 * Gives the hack's name, which matches the profile's name field.
 */
#include "hacks/weapon_shield/chicken_race.h"

namespace hacks {

std::string VeyraHackChickenRace::GetHackName() const { return "ChickenRace"; }

}  // namespace hacks
