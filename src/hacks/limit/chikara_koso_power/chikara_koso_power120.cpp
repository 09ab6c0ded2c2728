/*
 * Defines the name getter, which repeats the text in kProfile.
 */
#include "hacks/limit/chikara_koso_power/chikara_koso_power120.h"

namespace hacks {

std::string VeyraHackChikaraKosoPower120::GetHackName() const { return "ChikaraKosoPower120"; }

}  // namespace hacks
