#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "Shinsou MPI". Its own rules are not built yet.
class VeyraHackShinsouMPI : public hack::ProfiledHack<VeyraHackShinsouMPI, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Shinsou MPI", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    void Cds1MonsterStatus() override { hack::ChangeSleepWakeByFloorOfShinsouMPI(monsterStatus); }
};

// Menu "Monster" > "MonsterPlus" > "Shinsou MPI Easy". Its own rules are not built yet.
class VeyraHackShinsouMPIEasy : public hack::ProfiledHack<VeyraHackShinsouMPIEasy, VeyraHackShinsouMPI> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Shinsou MPI Easy", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };
};

// Menu "Monster" > "MonsterPlus" > "Shinsou MPI Hard". Its own rules are not built yet.
class VeyraHackShinsouMPIHard : public hack::ProfiledHack<VeyraHackShinsouMPIHard, VeyraHackShinsouMPI> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Shinsou MPI Hard", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };
};

// Menu "Monster" > "MonsterPlus" > "SMPIH 106F". Its own rules are not built yet.
class VeyraHackSMPIH106F : public hack::ProfiledHack<VeyraHackSMPIH106F, VeyraHackShinsouMPIHard> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SMPIH 106F", .version = "1.0.7", .dungeons = {game::kDungeonMeien},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };
};

}  // namespace hacks
