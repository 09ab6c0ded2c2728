/*
 * Answers the slots of its base class by forwarding: constants and sets give the configuration
 * answers, and free functions fill the base's monster, trap and synthesis tables. The object hooks
 * return the Mask their helper gives them.
 */
#pragma once

// The common base of the MonsterPlus2020 group (MonsterPlus2020 and the two
// ShareWeaponShield2020 hacks): their shared answers, pop data and object
// hooks.

#include <cstdint>
#include <string>

#include "hack/shared/object_hooks.h"
#include "hack/shared/pop_data_bodies.h"
#include "hack/shared/shared_answers.h"
#include "hack/special_synthesis.h"
#include "hack/veyra_hack.h"

namespace hack {

class VeyraHackShareWeaponShield2020 : public VeyraHackNormalHackBase {
public:
    std::string GetVersion() const override { return kVersion1_0_15; }
    bool CanPlayDungeon(std::uint8_t type) const override { return kDungeons16.Has(type); }
    int GetTsuboGouseiMode() const override { return kTsuboGouseiMode4; }
    void SetMonsterPopControlData() override { SetMonsterPopData2020(monsterPop); }
    void SetTrapPopControlData() override { SetTrapPopData2020(trapPop); }
    void InitTokushuGouseiTable() override { MonsterPlus2020SynthesisRules(tokushuGouseiEntries_); }
    // Returns the predicate itself, not a result; it accepts weapon and shield kinds and no
    // others.
    VeyraHackNetwork::IsRemoveItemFunc Network_IsRemoveItem() const override { return IsWeaponOrShieldKind; }
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) override {
        // The item hook needs the object's address but not its extension view; the monster hook is
        // the reverse.
        return Convert2020Item(obj, objAddress);
    }
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) override {
        return ApplyStatusOnceToMonster(monsterStatus, obj, ext);
    }
};

}  // namespace hack
