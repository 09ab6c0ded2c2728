#pragma once

#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Item" > "ItemPlus" > "ItemPlus". Its rules are not built yet: selected, it changes nothing beyond
// what the driver does for every hack.
class VeyraHackItemPlus : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
};

// Menu "Item" > "ItemPlus" > "ItemPlusHard". Its rules are not built yet: selected, it changes nothing
// beyond what the driver does for every hack.
class VeyraHackItemPlusHard : public VeyraHackItemPlus {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
