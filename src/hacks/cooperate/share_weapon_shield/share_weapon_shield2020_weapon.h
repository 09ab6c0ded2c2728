/*
 * Describes the weapon side through a constant profile and leaves the item weights and pop tables
 * to bodies defined beside those of the shield side.
 */
#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/share_weapon_shield2020.h"
#include "hacks/common/registration_bodies.h"

namespace hacks {

// Menu "Cooperate" > "ShareWeaponShield2020" > "ShareWeaponShield2020-Weapon".
class VeyraHackShareWeaponShield2020Weapon
    : public hack::ProfiledHack<VeyraHackShareWeaponShield2020Weapon, hacks::VeyraHackShareWeaponShield2020> {
public:
    // The carrier rule and the received-item test are functions, called with the item at hand,
    // while the other entries are plain values. The shared states and network id come from
    // constants outside this class.
    static constexpr hack::HackProfile kProfile{
        .name = "ShareWeaponShield2020-Weapon", .version = "1.0.15", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame | hack::kSealBonusOnNewTurn,
        .tsuboMerge = game::TsuboMergeMode::kJoin, .shareWsShieldKind = hack::kShieldCarrierKind,
        .carrierRule = Clear2020DescribedKindBit,
        .removesReceivedItem = hack::IsWeaponOrShieldKind, .alwaysNetworked = k2020Network,
        .shareStateIds = k2020SharedStates, .sendsFloor = true, .sharesNedayashi = true
    };

    int Init() override { return Register2020Items(*this); }
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
    // Item data and tables (share_weapon_shield2020_items.cpp).
    void Cds1Item() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
