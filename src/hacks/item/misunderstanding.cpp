#include "hacks/item/misunderstanding.h"

namespace hacks {

std::string VeyraHackMisunderstanding::GetHackName() const { return "Misunderstanding"; }

}  // namespace hacks
