#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem" > "ShareItem-Shield". Its own rules are not built yet.
class VeyraHackShareItemShield : public hack::ProfiledHack<VeyraHackShareItemShield, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "ShareItem-Shield", .version = "1.1.9"};
};

}  // namespace hacks
