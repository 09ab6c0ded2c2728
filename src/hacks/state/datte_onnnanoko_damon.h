#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "DatteOnnnanokoDamon": a hero without strength fights with items against monsters of little HP
// and a defence of 999.
class VeyraHackDatteOnnnanokoDamon
    : public hack::ProfiledHack<VeyraHackDatteOnnnanokoDamon, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "DatteOnnnanokoDamon", .version = "1.0.7", .dungeons = {game::kDungeonUraHakuja}
    };

    // The level-down and the damage staffs.
    int Init() override;
    // Strength 0, HP 500 and fullness 70 at most.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Four monster kinds that levelled draw their held item again.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    void Cds1Veyra() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    // Seals 83 and 51 act as if more were equipped.
    void Cds3Veyra() override;
    void Cds3MonsterAttack() override;

    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    // Shield 55 of seal capacity 3.
    int AddHaveItem() override;
};

}  // namespace hacks
