#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "EnkiMaten". Its own rules are not built yet.
class VeyraHackEnkiMaten : public hack::ProfiledHack<VeyraHackEnkiMaten, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "EnkiMaten", .version = "1.0.2"};
};

}  // namespace hacks
