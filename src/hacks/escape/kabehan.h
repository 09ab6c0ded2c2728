#pragma once

#include "game/records/identification.h"
#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "Kabehan": staffs and a sealed shield from level 5, traps of kind 28 shown, a thinner item
// and monster table.
class VeyraHackKabehan : public hack::ProfiledHack<VeyraHackKabehan, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Kabehan", .version = "1.0.2", .dungeons = game::kDungeonGroupA
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override {
        return hacks::RaiseHeroToLevel5OnFloor1(obj);
    }
    // New staffs 356, 358 and 364 hold 8 to 12 charges.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void Cds1House() override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;
    // Four staffs, then the shield with seal 0x53.
    int AddHaveItem() override;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
