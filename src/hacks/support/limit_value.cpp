/*
 * Returns the name "LimitValue", written here and in kProfile alike.
 */
#include "hacks/support/limit_value.h"

namespace hacks {

std::string VeyraHackLimitValue::GetHackName() const { return "LimitValue"; }

}  // namespace hacks
