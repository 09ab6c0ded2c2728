#include "hacks/ereki/meat_box.h"

namespace hacks {

std::string VeyraHackMeatBox::GetHackName() const { return "MeatBox"; }

}  // namespace hacks
