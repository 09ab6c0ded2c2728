#pragma once

#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Battle" > "AttackItem". Its own rules are not built yet.
class VeyraHackAttackItem : public hack::ProfiledHack<VeyraHackAttackItem> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "AttackItem", .dungeons = game::kDungeonGroupA,
        .attackItemMode = hack::VeyraHackNetwork::AttackData::kToAllToo, .attackItemKind = hack::kAttackPotKind
    };

    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override {
        return hacks::RaiseNewWeaponSealCapacity(obj);
    }
};

}  // namespace hacks
