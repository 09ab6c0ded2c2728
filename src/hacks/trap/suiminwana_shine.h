#pragma once

#include <string>

#include "hack/core/veyra_hack.h"
#include "hacks/reproduce/readjustment.h"

namespace hacks {

// Menu "Trap" > "SuiminwanaShine". Its rules are not built yet: selected, it changes nothing beyond what the
// driver does for every hack.
class VeyraHackSuiminwanaShine : public VeyraHackReadjustment {
public:
    std::string GetHackName() const override;
};

// Menu "Trap" > "TrapCrasher". Its rules are not built yet: selected, it changes nothing beyond what the
// driver does for every hack.
class VeyraHackTrapCrasher : public VeyraHackSuiminwanaShine {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
