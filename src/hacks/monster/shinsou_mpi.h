#pragma once

#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "Shinsou MPI". Its rules are not built yet: selected, it changes nothing
// beyond what the driver does for every hack.
class VeyraHackShinsouMPI : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
};

// Menu "Monster" > "MonsterPlus" > "Shinsou MPI Easy". Its rules are not built yet: selected, it changes
// nothing beyond what the driver does for every hack.
class VeyraHackShinsouMPIEasy : public VeyraHackShinsouMPI {
public:
    std::string GetHackName() const override;
};

// Menu "Monster" > "MonsterPlus" > "Shinsou MPI Hard". Its rules are not built yet: selected, it changes
// nothing beyond what the driver does for every hack.
class VeyraHackShinsouMPIHard : public VeyraHackShinsouMPI {
public:
    std::string GetHackName() const override;
};

// Menu "Monster" > "MonsterPlus" > "SMPIH 106F". Its rules are not built yet: selected, it changes nothing
// beyond what the driver does for every hack.
class VeyraHackSMPIH106F : public VeyraHackShinsouMPIHard {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
