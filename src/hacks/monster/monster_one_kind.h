#pragma once

// MonsterOneKind: each floor holds one monster kind only, drawn from the
// dungeon's monster table without family 104; fixed monster-house rows.

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterOneKind".
class VeyraHackMonsterOneKind : public hack::ProfiledHack<VeyraHackMonsterOneKind, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterOneKind", .version = "1.0.5", .dungeons = game::kHakujaAndUraHakuja
    };

    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }
    void Cds1House() override { hacks::FillSection7RowsWith10(); }
    void SetMonsterPopControlData() override;
};

}  // namespace hacks
