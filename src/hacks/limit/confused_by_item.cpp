#include "hacks/limit/confused_by_item.h"

namespace hacks {

std::string VeyraHackConfusedByItem::GetHackName() const { return "ConfusedByItem"; }

}  // namespace hacks
