#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "10": equipment and tools held to ten. Weapons and shields
// stay at +10 or less and lose six kinds of seals, staffs hold 10 charges at
// most, bracelets last 10, thrown items come in bundles of 10, 20 or 30; the
// ンドゥバ of the first ten floors are weaker, every monster of the dungeon
// pops alike, and a synthesis monster merges an ンドゥバ into a weapon or
// shield for a seal.
class VeyraHackTen : public hack::ProfiledHack<VeyraHackTen, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "10", .version = "1.0.3", .dungeons = game::kDungeonGroupB,
        .tsuboMerge = game::TsuboMergeMode::kEmptyPots
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Veyra() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void SetMonsterPopControlData() override;
    void InitTokushuGouseiTable() override;
};

}  // namespace hacks
