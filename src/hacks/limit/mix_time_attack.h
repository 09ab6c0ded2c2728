#pragma once

#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "MixTimeAttack". Its own rules are not built yet.
class VeyraHackMixTimeAttack : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_4; }
    int GetTsuboGouseiMode() const override { return hack::kTsuboGouseiMode2; }
};

}  // namespace hacks
