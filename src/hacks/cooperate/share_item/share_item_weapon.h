#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem" > "ShareItem-Weapon". Its own rules are not built yet.
class VeyraHackShareItemWeapon : public hack::ProfiledHack<VeyraHackShareItemWeapon, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "ShareItem-Weapon", .version = "1.1.9"};
};

}  // namespace hacks
