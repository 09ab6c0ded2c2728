#include "hacks/escape/zibun_hojo.h"

namespace hacks {

std::string VeyraHackZibunHojo::GetHackName() const { return "ZibunHojo"; }

}  // namespace hacks
