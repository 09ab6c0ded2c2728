#pragma once

// JiyuKeizai: its rules are in jiyu_keizai.cpp.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "JiyuKeizai": floors of gitan only, no item
// thieves, and gitan in a 変化の壺 that may turn into a tool.
class VeyraHackJiyuKeizai : public hack::ProfiledHack<VeyraHackJiyuKeizai, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "JiyuKeizai",
        .version = "1.0.3",
        .dungeons = game::kDungeonGroupA | game::DungeonSet{game::kDungeonYuugen, game::kDungeonKotsushin,
                                                            game::kDungeonKarakuriHakuja, game::kDungeonIttidannketu},
    };

    // New gitan in a 変化の壺: 100 draws in 256 turn it into one of six tools.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Map() override;
    // The dungeon's own monsters without families 83 and 107.
    void SetMonsterPopControlData() override;
    // The dungeon's own items; tables 0 to 2 written empty.
    void SetItemPopControlData() override;
    int AddHaveItem() override;
};

}  // namespace hacks
