#include "hacks/item/item_plus.h"

namespace hacks {

std::string VeyraHackItemPlus::GetHackName() const { return "ItemPlus"; }

std::string VeyraHackItemPlusHard::GetHackName() const { return "ItemPlusHard"; }

}  // namespace hacks
