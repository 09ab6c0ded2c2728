#pragma once

// The ShareItemHard pair: no shared equipment; what the own dungeon lacks
// comes through the send pot.

#include "hacks/common/item_weights.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/share_item_base.h"
#include "hacks/cooperate/pair_floor_start.h"
#include "hack/hack_profile.h"

namespace hacks {

// The pair's share id: dungeon type * 100 + 4124, the same on both sides.
inline constexpr hack::AlwaysNetworked kShareItemHardNetwork = hack::NetworkedFamily(4124);

class VeyraHackShareItemHard : public VeyraHackShareItemBase {
public:
    void Cds1MonsterStatus() override { BoostMonstersByFloorSteps(*this, AttackSteps::kTwoDraws30Random); }
    // The attack operands raised by one GetFloorStep30Random.
    void Cds1MonsterAttack() override;
    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
};

}  // namespace hacks
