#include "hacks/reproduce/jinja_no_kakushiana.h"

namespace hacks {

std::string VeyraHackJinjaNoKakushiana::GetHackName() const { return "JinjaNoKakushiana"; }

}  // namespace hacks
