#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "SpecialSynthesisPlus" > "GoldSet".
class VeyraHackGoldSet : public hack::ProfiledHack<VeyraHackGoldSet, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GoldSet", .version = "1.0.4", .dungeons = game::kDungeonGroupAWithKarakuriAndIttidannketu
    };

    // The box cap and new staffs' charges, then the recipes that turn the
    // gold sword and the gold shield into bracelets.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The four levels of family 102, once each.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The Ereki box of kind 546.
    int AddHaveItem() override;
    void SetItemPopControlData() override;
    void SetTrapPopControlData() override;
    void Cds1MonsterStatus() override { hacks::SetNoDropRate3Types181To183And286To288(monsterStatus); }
};

}  // namespace hacks
