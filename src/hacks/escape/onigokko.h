#pragma once

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "Onigokko": from the upper floors straight to floor 50, chased by two kinds of guards.
class VeyraHackOnigokko : public hack::ProfiledHack<VeyraHackOnigokko, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Onigokko", .version = "1.0.6", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    // The fourteen custom items, in order.
    int Init() override;
    // Two staffs and a pot, identified.
    int AddHaveItem() override;
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }

    // New items identified, staffs at 2 charges; a blank scroll of another kind made afresh.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Each turn change: flag bit 0x20 of +102 and the counter +416 held.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Floors 1 to 49 lead to floor 50.
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;

    void Cds1Veyra() override;
    void Cds1Higi() override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    // The see-through charm, carried or not, every tick.
    void Cds2Veyra() override;

    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
