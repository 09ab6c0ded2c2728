/*
 * Supplies the hack's name, the same string its kProfile holds.
 */
#include "hacks/limit/chikara_koso_power/chikara_koso_power100.h"

namespace hacks {

std::string VeyraHackChikaraKosoPower100::GetHackName() const { return "ChikaraKosoPower100"; }

}  // namespace hacks
