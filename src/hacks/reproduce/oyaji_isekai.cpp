#include "hacks/reproduce/oyaji_isekai.h"

namespace hacks {

std::string VeyraHackOyajiIsekai::GetHackName() const { return "OyajiIsekai"; }

}  // namespace hacks
