#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "JiyuKeizai". Its own rules are not built yet.
class VeyraHackJiyuKeizai : public hack::ProfiledHack<VeyraHackJiyuKeizai, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "JiyuKeizai", .version = "1.0.3"};
};

}  // namespace hacks
