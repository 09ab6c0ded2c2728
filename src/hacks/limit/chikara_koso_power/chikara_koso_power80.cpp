/*
 * Returns the hack's name, the same string as the profile's .name.
 */
#include "hacks/limit/chikara_koso_power/chikara_koso_power80.h"

namespace hacks {

std::string VeyraHackChikaraKosoPower80::GetHackName() const { return "ChikaraKosoPower80"; }

}  // namespace hacks
