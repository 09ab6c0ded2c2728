#include "hacks/limit/chikara_koso_power/chikara_koso_power2.h"

namespace hacks {

std::string VeyraHackChikaraKosoPower2::GetHackName() const { return "ChikaraKosoPower2"; }

}  // namespace hacks
