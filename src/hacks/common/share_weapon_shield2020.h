#pragma once

// The common base of the MonsterPlus2020 group (MonsterPlus2020 and the two
// ShareWeaponShield2020 hacks): their shared answers, pop data and object
// hooks.

#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "game/records/tokushu_gousei.h"
#include "hack/veyra_hack.h"

namespace hacks {

// The rules of the MonsterPlus2020 group, appended in order: two equal
// bracelets (81 to 127), then 13 bracelets each with its own item; pots and
// monsters, in order. The first (the bracelet) becomes proof against
// corrosion, the second disappears.
void MonsterPlus2020SynthesisRules(game::TokushuGouseiEntries& table);

class VeyraHackShareWeaponShield2020 : public hack::VeyraHackNormalHackBase {
public:
    void SetMonsterPopControlData() override { SetMonsterPopData2020(monsterPop); }
    void SetTrapPopControlData() override { SetTrapPopData2020(trapPop); }
    void InitTokushuGouseiTable() override { MonsterPlus2020SynthesisRules(tokushuGouseiEntries_); }
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) override {
        return Convert2020Item(obj, objAddress);
    }
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) override {
        return ApplyStatusOnceToMonster(monsterStatus, obj, ext);
    }
};

}  // namespace hacks
