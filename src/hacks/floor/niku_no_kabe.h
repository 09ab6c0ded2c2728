#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "NikuNoKabe": the companions become living walls (100 HP,
// no attack, the routines of monster 38, pinned counters); the hero starts
// with two techniques and a spear, the tables hold weapons, shields and six
// technique books with six custom arms; the chain pair (or bracelet 103)
// sets two hero flags, the fire pair enables a patch; strong shopkeepers
// and head drops.
class VeyraHackNikuNoKabe : public hack::ProfiledHack<VeyraHackNikuNoKabe, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NikuNoKabe", .version = "1.0.5", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40 | hack::kSealBonusOnNewTurn
    };

    int Init() override;
    int AddHaveItem() override { return hacks::AddIdentifiedItem(22); }
    void ChangeHigi() override;

    void Cds1Higi() override;
    void Cds1Item() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds2Veyra() override;
    void SetItemPopControlData() override;

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
