#pragma once

#include "hacks/common/attack_check.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Battle" > "AttackItem": up to eight players attack each other with
// the attack pot; an attack reaches every other player. One share id in
// every dungeon.
class VeyraHackAttackItem
    : public hack::ProfiledHack<VeyraHackAttackItem, VeyraHackAttacked<LowSenderFloor::kCounts>> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "AttackItem", .version = "0.0.2", .dungeons = game::kDungeonGroupA,
        .attackItemMode = hack::VeyraHackNetwork::AttackData::kToAllToo, .attackItemKind = hack::kAttackPotKind,
        .alwaysNetworked = hack::AlwaysNetworked{.idPerDungeonType = 0, .idOffset = 4119, .peers = 7}
    };

    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override {
        return hacks::RaiseNewWeaponSealCapacity(obj);
    }
};

}  // namespace hacks
