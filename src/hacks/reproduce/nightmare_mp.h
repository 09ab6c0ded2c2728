#pragma once

// NightmareMP. Each file holds one share of its rules:
//
// nightmare_mp_setup.cpp: custom items and traps, the floor rules, synthesis.
// nightmare_mp_monsters.cpp: monster statuses and attacks.
// nightmare_mp_curse.cpp: the curse and the bells.
// nightmare_mp_objects.cpp: the item, trap and monster hooks.
// nightmare_mp_pop.cpp: the monster, trap and item tables.

#include <cstdint>
#include <memory>

#include "hack/veyra_hack.h"

namespace items {
class OriginalTrapNiseKaidan;
}  // namespace items

namespace hacks {

// The curse in force and the lines of the hack information window.
struct NightmareCurse {
    hack::InfoTextLines lines;
    std::int32_t lastTurnCount = 0;
    // 0 = no curse in force.
    std::int32_t effect = 0;

    // The curse in force on one record of the pass: the hero, the equipped
    // weapon and shield, or a monster on the map.
    game::WriteBackMask ApplyEffect(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress);
    // The message of the curse in force as the last line.
    void ShowEffectMessage();
    // Each bell whose total turns were passed since the last check, alone
    // after line 1; the last one holds the game frozen.
    void RingBells();
};

// Menu "Reproduce" > "Other" > "NightmareMP".
class VeyraHackNightmareMP : public hack::ProfiledHack<VeyraHackNightmareMP, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NightmareMP", .version = "1.1.18", .dungeons = {game::kDungeonUraHakuja}, .subWindow = {30, 10},
        .tsuboMerge = game::TsuboMergeMode::kEmptyIfFits
    };

    NightmareCurse curse;
    // The floor trapCountdown was drawn for, and how many more one-way traps become kind 24 there.
    std::int32_t trapFloor = 0;
    std::int32_t trapCountdown = 0;

    // nightmare_mp_setup.cpp
    int Init() override;
    // Fake stairs acting as trap kind 31, 21, 29 or 38.
    static std::unique_ptr<items::OriginalTrapNiseKaidan> CreateOriginalTrapNiseKaidan();
    void Cds1Higi() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1House() override;
    void InitTokushuGouseiTable() override;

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
    Mask ObjConvertAll(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // nightmare_mp_objects.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    enum class ArmVisit : std::uint8_t { kNewItem, kNewTurn };
    // Seal capacity (new items only) and base strength of the ruled kinds;
    // true for every new item, else when the buffer changed.
    static bool SetArmBaseValues(ObjView item, ArmVisit visit);

    // nightmare_mp_pop.cpp
    // Mode 2: the dungeon's rows, moved and added ones (extra 0) and every
    // (family, level) spread down to floor 1 (extra 1).
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
