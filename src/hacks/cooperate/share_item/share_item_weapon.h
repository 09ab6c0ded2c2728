#pragma once

#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem" > "ShareItem-Weapon". Its own rules are not built yet.
class VeyraHackShareItemWeapon : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_1_9; }
};

}  // namespace hacks
