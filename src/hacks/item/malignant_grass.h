#pragma once

#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "MalignantGrass" > "MalignantGrass". Its own rules are not built yet.
class VeyraHackMalignantGrass : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_5; }
};

}  // namespace hacks
