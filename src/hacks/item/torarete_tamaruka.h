#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "TorareteTamaruka": the thieves' dungeon. The ガマラ, ぬすっトド
// and 怪盗ペリカン families appear over the whole dungeon with statuses of
// their own, トドの盾 appears nowhere, and shop goods cost ten times as much.
class VeyraHackTorareteTamaruka : public hack::ProfiledHack<VeyraHackTorareteTamaruka, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TorareteTamaruka", .version = "1.0.3", .dungeons = {game::kDungeonUraHakuja}
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void SetItemPopControlData() override;
    void SetMonsterPopControlData() override;
};

}  // namespace hacks
