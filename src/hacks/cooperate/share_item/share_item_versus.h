#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Cooperate" > "ShareItemVersus". Its own rules are not built yet.
class VeyraHackShareItemVersus : public hack::VeyraHack {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    int Network_GetSendItemMode() const override { return hack::kSendItemMode2; }
    std::uint16_t Network_GetSendItemId() const override { return hack::VeyraHackNormalHackBase::kSendPotKind; }
    int Network_GetAttackItemMode() const override { return hack::kAttackItemMode5; }
    std::uint16_t Network_GetAttackItemId() const override { return hack::kAttackPotKind; }
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override {
        return hacks::RaiseNewWeaponSealCapacity(obj);
    }
};

}  // namespace hacks
