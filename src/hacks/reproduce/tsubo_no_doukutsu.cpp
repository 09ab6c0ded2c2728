#include "hacks/reproduce/tsubo_no_doukutsu.h"

namespace hacks {

std::string VeyraHackTsuboNoDoukutsu::GetHackName() const { return "TsuboNoDoukutsu"; }

}  // namespace hacks
