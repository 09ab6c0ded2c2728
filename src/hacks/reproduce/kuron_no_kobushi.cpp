#include "hacks/reproduce/kuron_no_kobushi.h"

namespace hacks {

std::string VeyraHackKuronNoKobushi::GetHackName() const { return "KuronNoKobushi"; }

}  // namespace hacks
