#include "hacks/shop/money_no_tora.h"

namespace hacks {

std::string VeyraHackMoneyNoTora::GetHackName() const { return "MoneyNoTora"; }

}  // namespace hacks
