#include "hacks/item/permanence_item.h"

namespace hacks {

std::string VeyraHackPermanenceItem::GetHackName() const { return "PermanenceItem"; }

}  // namespace hacks
