#pragma once

#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Cooperate" > "ShareItemVersus". Its own rules are not built yet.
class VeyraHackShareItemVersus : public hack::ProfiledHack<VeyraHackShareItemVersus> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItemVersus", .dungeons = {game::kDungeonUraHakuja},
        .sendItemMode = hack::VeyraHackNetwork::SendItemData::kPairs,
        .sendItemKind = hack::VeyraHackNormalHackBase::kSendPotKind,
        .attackItemMode = hack::VeyraHackNetwork::AttackData::kSidesToo, .attackItemKind = hack::kAttackPotKind
    };

    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override {
        return hacks::RaiseNewWeaponSealCapacity(obj);
    }
};

}  // namespace hacks
