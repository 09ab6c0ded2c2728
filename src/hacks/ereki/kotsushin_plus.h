#pragma once

#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "KotsushinPlus" > "KotsushinPlus". Its rules are not built yet: selected, it changes
// nothing beyond what the driver does for every hack.
class VeyraHackKotsushinPlus : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
};

// Menu "Ereki" > "KotsushinPlus" > "KotsushinPlus2". Its rules are not built yet: selected, it changes
// nothing beyond what the driver does for every hack.
class VeyraHackKotsushinPlus2 : public VeyraHackKotsushinPlus {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
