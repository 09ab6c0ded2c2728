#pragma once

#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

namespace NS_VeyraHackMonsterPlusAllstar {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusAllstar". Its rules are not built yet: selected, it changes
// nothing beyond what the driver does for every hack.
class VeyraHackMonsterPlusAllstar : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
};

}  // namespace NS_VeyraHackMonsterPlusAllstar

}  // namespace hacks
