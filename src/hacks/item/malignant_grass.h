#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "MalignantGrass" > "MalignantGrass". Its own rules are not built yet.
class VeyraHackMalignantGrass : public hack::ProfiledHack<VeyraHackMalignantGrass, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "MalignantGrass", .version = "1.0.5"};
};

}  // namespace hacks
