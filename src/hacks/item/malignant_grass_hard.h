#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "MalignantGrass" > "MalignantGrassHard". Its own rules are not built yet.
class VeyraHackMalignantGrassHard
    : public hack::ProfiledHack<VeyraHackMalignantGrassHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "MalignantGrassHard", .version = "1.0.1"};
};

}  // namespace hacks
