#include "hacks/item/keep_item.h"

namespace hacks {

std::string VeyraHackKeepItem::GetHackName() const { return "KeepItem"; }

}  // namespace hacks
