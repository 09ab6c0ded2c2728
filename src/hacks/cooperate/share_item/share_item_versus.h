#pragma once

#include <array>

#include "hacks/common/attack_check.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Cooperate" > "ShareItemVersus": two pairs of players; partners send
// each other items, and attacks reach the other pair. Attacks sent from
// floor 1 or 2 do nothing.
class VeyraHackShareItemVersus
    : public hack::ProfiledHack<VeyraHackShareItemVersus, VeyraHackAttacked<LowSenderFloor::kHarmless>> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItemVersus", .version = "0.3.5", .dungeons = {game::kDungeonUraHakuja},
        .sendItemMode = hack::VeyraHackNetwork::SendItemData::kPairs,
        .sendItemKind = hack::VeyraHackNormalHackBase::kSendPotKind,
        .attackItemMode = hack::VeyraHackNetwork::AttackData::kSidesToo, .attackItemKind = hack::kAttackPotKind,
        .alwaysNetworked = hack::NetworkedFamily(4118, 3)
    };
    // 剛剣マンジカブラ and 風魔の盾.
    static constexpr std::array<IdentifiedItem, 2> kStartingItems{{{6}, {50}}};

    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override {
        return hacks::RaiseNewWeaponSealCapacity(obj);
    }
    int AddHaveItem() override { return hacks::AddIdentifiedItems(kStartingItems); }
};

}  // namespace hacks
