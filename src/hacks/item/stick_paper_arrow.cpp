#include "hacks/item/stick_paper_arrow.h"

namespace hacks {

std::string VeyraHackStickPaperArrow::GetHackName() const { return "StickPaperArrow"; }

}  // namespace hacks
