#pragma once

#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusExtreme". Its own rules are not built yet.
class VeyraHackMonsterPlusExtreme : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
