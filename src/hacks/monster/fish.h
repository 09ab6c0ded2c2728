#pragma once

// Fish: the spear オトトスピア as kind 15 and the water bracelet as kind 111;
// the fish family drops the spear; every monster of families 73 to 132 can
// swim, and some take the fish soldier's routines or stop floating; gitan
// piles of a new floor become random items; grass, scrolls and thrown items
// are sometimes converted or recounted; マリンスラッシャー is sold only, at a
// fixed price.

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Fish".
class VeyraHackFish : public hack::ProfiledHack<VeyraHackFish, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Fish", .version = "1.0.7", .dungeons = game::kDungeonGroupB,
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override { hacks::ClearItemWeight12(); }
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
