#pragma once

// The common base of the two ShareWeaponShield hacks: their shared answers,
// monster statuses and pop data.

#include "hacks/common/item_weights.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/share_item_base.h"
#include "hacks/cooperate/pair_floor_start.h"
#include "hack/veyra_hack.h"

namespace hacks {

// The pair's share id: dungeon type * 100 + 4127, the same on both sides.
inline constexpr hack::AlwaysNetworked kShareWeaponShieldNetwork = hack::NetworkedFamily(4127);

class VeyraHackShareWeaponShield : public VeyraHackShareItemBase {
public:
    void Cds1MonsterStatus() override { BoostMonstersByFloorSteps(*this, AttackSteps::kOneStep40); }
    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
};

}  // namespace hacks
