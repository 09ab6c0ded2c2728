#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "HakuzyaHard". Its own rules are not built yet.
class VeyraHackHakuzyaHard : public hack::ProfiledHack<VeyraHackHakuzyaHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "HakuzyaHard", .version = "1.0.3"};
};

}  // namespace hacks
