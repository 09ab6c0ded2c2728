#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "UraHakuja2". Its rules are in ura_hakuja2.cpp:
// a monster and a trap table of its own, none of the dungeon's rows kept, and
// two monster floor settings by the floor number.
class VeyraHackUraHakuja2 : public hack::ProfiledHack<VeyraHackUraHakuja2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "UraHakuja2", .version = "1.0.3", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame
    };

    // +450 by floor band (left alone outside floors 1-99), +444 cleared.
    void Cds1MonsterSetting() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
};

}  // namespace hacks
