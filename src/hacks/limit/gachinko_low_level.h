#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "GachinkoLowLevel". Its own rules are not built yet.
class VeyraHackGachinkoLowLevel : public hack::ProfiledHack<VeyraHackGachinkoLowLevel, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "GachinkoLowLevel", .version = "1.0.3"};
};

}  // namespace hacks
