#pragma once

// NightmareMP. Each file holds one share of its rules:
//
// nightmare_mp_setup.cpp: custom items and traps, the floor rules, synthesis.
// nightmare_mp_monsters.cpp: monster statuses and attacks.
// nightmare_mp_curse.cpp: the curse and the bells.

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// The curse in force and the lines of the hack information window.
struct NightmareCurse {
    hack::InfoTextLines lines;
    std::int32_t lastTurnCount = 0;
    // 0 = no curse in force.
    std::int32_t effect = 0;
};

// Menu "Reproduce" > "Other" > "NightmareMP". Its own rules are not built yet.
class VeyraHackNightmareMP : public hack::ProfiledHack<VeyraHackNightmareMP, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NightmareMP", .dungeons = {game::kDungeonUraHakuja}, .subWindow = {30, 10},
        .tsuboMerge = game::TsuboMergeMode::kEmptyIfFits
    };

    NightmareCurse curse;
    std::int32_t trapFloor = 0;
    std::int32_t trapCounter = 0;

    // nightmare_mp_setup.cpp

    // nightmare_mp_monsters.cpp
    void Cds1MonsterStatus() override;
    // The floor rules on every status stored, then the base store.
    void ChangeMonsterStatusAll(const game::Monster& key, const game::MonsterStatusAll& status) override;
    void Cds1MonsterAttack() override;
    void Cds3MonsterAttack() override;
    void Cds3MonsterSetting() override;
    // What the floor rules add to attack, second attack and defence on floor number `floor`.
    static int GetFloorBonus(int floor);
    // The status the floor rules work on, kept for its buffers.
    game::MonsterStatusAll ruledStatus;

    // nightmare_mp_curse.cpp
};

}  // namespace hacks
