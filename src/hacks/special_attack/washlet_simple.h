#pragma once

#include "hacks/special_attack/washlet.h"

namespace hacks {

// Menu "SpecialAttack" > "Washlet" > "WashletSimple": Washlet's items without its seal rules, simpler item and
// floor rules, and the adventure ends when the play time runs out.
class VeyraHackWashletSimple : public hack::ProfiledHack<VeyraHackWashletSimple, VeyraHackWashlet> {
public:
    static constexpr hack::HackProfile kProfile = VeyraHackWashlet::kProfile.Named("WashletSimple", "1.0.3");

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Pots of kind 390 and the shops' water jars.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;

    // Left at the base's, also the slots Washlet does not fill yet, so that they stay so once it does.
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItemTagged8(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Trap() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterAttack() override;
    void Cds3MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void InitTokushuGouseiTable() override;
};

}  // namespace hacks
