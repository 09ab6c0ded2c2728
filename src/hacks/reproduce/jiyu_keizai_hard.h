#pragma once

// JiyuKeizaiHard: its own rules are in jiyu_keizai.cpp.

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/reproduce/jiyu_keizai.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "JiyuKeizaiHard": JiyuKeizai with harder
// shops and keepers.
class VeyraHackJiyuKeizaiHard : public hack::ProfiledHack<VeyraHackJiyuKeizaiHard, VeyraHackJiyuKeizai> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "JiyuKeizaiHard", .version = "1.0.5", .dungeons = VeyraHackJiyuKeizai::kProfile.dungeons
    };

    // Unmarked shopkeepers, 番犬 and 盗賊番 made strong once.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // New gitan of 5000 or 10000 cut to 1500 or 3000.
    Mask ObjConvertItemTagged8(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout28(trapPop); }
    void Cds1MonsterSetting() override { hacks::SetFloorByte15AETo3(); }
    // Family 80 drops nothing.
    void Cds1MonsterStatus() override;
    // JiyuKeizai's tables, then the shop edits.
    void SetItemPopControlData() override;
};

}  // namespace hacks
