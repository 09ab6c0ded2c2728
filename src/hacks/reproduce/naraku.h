#pragma once

// Naraku. Each file holds one share of its rules:
//
// naraku_setup.cpp: custom items, the floor rules, the hero and item rules.
// naraku_monsters.cpp: monster settings, statuses and attacks, synthesis.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Naraku". Its own rules are not built yet.
class VeyraHackNaraku : public hack::ProfiledHack<VeyraHackNaraku, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Naraku", .version = "1.0.14", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn, .statusRepairs = hack::kStatusRepairsWithoutBit1
    };

    // naraku_setup.cpp

    // naraku_monsters.cpp
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void Cds3MonsterAttack() override;
    void InitTokushuGouseiTable() override;
};

}  // namespace hacks
