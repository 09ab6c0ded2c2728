#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenKihachi". Its own rules are not built yet.
class VeyraHackYuugenMatenKihachi : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons31.Has(type); }
};

}  // namespace hacks
