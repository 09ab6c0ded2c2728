#pragma once

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "TsuboYarisugoshi": the floors hold pots, nearly all of them pots of kind 389; staff 382 is
// a custom staff and the hero's maximum HP is 15 per level.
class VeyraHackTsuboYarisugoshi : public hack::ProfiledHack<VeyraHackTsuboYarisugoshi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TsuboYarisugoshi", .version = "1.1.6", .dungeons = game::kDungeonGroupA
    };

    // The custom staff of kind 382.
    int Init() override;
    // At a turn change the maximum HP becomes level x 15, HP cut to it.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    void Cds1Veyra() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;

    void SetItemPopControlData() override;
    int AddHaveItem() override;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
