#include "hacks/item/waver_item.h"

namespace hacks {

std::string VeyraHackWaverItem::GetHackName() const { return "WaverItem"; }

}  // namespace hacks
