#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "Shinsou MPI". Its own rules are not built yet.
class VeyraHackShinsouMPI : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches7_8_11.Has(n); }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1MonsterStatus() override { hack::ChangeSleepWakeByFloorOfShinsouMPI(monsterStatus); }
};

// Menu "Monster" > "MonsterPlus" > "Shinsou MPI Easy". Its own rules are not built yet.
class VeyraHackShinsouMPIEasy : public VeyraHackShinsouMPI {
public:
    std::string GetHackName() const override;
};

// Menu "Monster" > "MonsterPlus" > "Shinsou MPI Hard". Its own rules are not built yet.
class VeyraHackShinsouMPIHard : public VeyraHackShinsouMPI {
public:
    std::string GetHackName() const override;
};

// Menu "Monster" > "MonsterPlus" > "SMPIH 106F". Its own rules are not built yet.
class VeyraHackSMPIH106F : public VeyraHackShinsouMPIHard {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_7; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons23.Has(type); }
};

}  // namespace hacks
