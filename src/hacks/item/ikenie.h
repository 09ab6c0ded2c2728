#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "Ikenie". Its own rules are not built yet.
class VeyraHackIkenie : public hack::ProfiledHack<VeyraHackIkenie, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Ikenie", .version = "1.0.2"};
};

}  // namespace hacks
