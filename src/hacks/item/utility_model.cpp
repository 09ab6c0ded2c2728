#include "hacks/item/utility_model.h"

namespace hacks {

std::string VeyraHackUtilityModel::GetHackName() const { return "UtilityModel"; }

}  // namespace hacks
