/*
 * Declares a hack that takes its base behaviour from the shared 2020 weapon and shield class and
 * sets its own profile for one dungeon. Init and ChangeHigi pass straight to shared helpers, while
 * the two item overrides have their bodies in the source file.
 */
#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/share_weapon_shield2020.h"
#include "hacks/common/registration_bodies.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlus2020".
class VeyraHackMonsterPlus2020
    : public hack::ProfiledHack<VeyraHackMonsterPlus2020, hacks::VeyraHackShareWeaponShield2020> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterPlus2020", .version = "1.0.15", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame, .tsuboMerge = game::TsuboMergeMode::kJoin,
        .removesReceivedItem = hack::IsWeaponOrShieldKind
    };

    // The helper's result is passed on as the result of Init.
    int Init() override { return Register2020Items(*this); }
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
    // Item data and tables (monster_plus2020.cpp).
    void Cds1Item() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
