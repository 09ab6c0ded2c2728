#pragma once

#include "hack/veyra_hack.h"
#include "hacks/limit/confused_god_limits.h"

namespace hacks {

// Menu "Limit" > "ConfusedByItem" > "ConfusedByItem": the hero dies past
// the play-time limit of the dungeon type; no item is made blessed or
// cursed, and type 16 gets its own item mix.
class VeyraHackConfusedByItem : public hack::ProfiledHack<VeyraHackConfusedByItem, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ConfusedByItem", .version = "1.0.4", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override {
        return ApplyDungeonLimit(kConfusedByItemLimit, obj);
    }
    void Cds1Item() override;
    void Cds1Map() override;
};

// The floor-start bodies of both ConfusedByItem hacks.
// Cds1Item: the blessing and curse chances become 0; in type 16 the
// item-category weights become the hack's.
void ClearChancesAndSetUraHakujaWeights();
// Cds1Map: the dungeon state's count pairs (types 17 and 30 with a longer
// tail); in type 16 every section-3 row too.
void SetConfusedCountPairsAndRows();

}  // namespace hacks
