/*
 * Combines a total-turn limit, looked up by dungeon type, with the floor-start bodies of
 * ConfusedByItem. The class does not derive from that hack, so it has to forward both Cds1 calls
 * itself.
 */
#pragma once

#include "hack/veyra_hack.h"
#include "hacks/limit/confused_by_item.h"
#include "hacks/limit/confused_god_limits.h"

namespace hacks {

// Menu "Limit" > "ConfusedByItem" > "ConfusedByItem2": ConfusedByItem's
// floors with a turn limit by dungeon type.
class VeyraHackConfusedByItem2 : public hack::ProfiledHack<VeyraHackConfusedByItem2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ConfusedByItem2", .version = "1.0.5", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override {
        // In type 30 the hero dies once total turns go above 3500.
        return ApplyDungeonLimit(kConfusedByItem2Limit, obj);
    }
    void Cds1Item() override { ClearChancesAndSetUraHakujaWeights(); }
    void Cds1Map() override { SetConfusedCountPairsAndRows(); }
};

}  // namespace hacks
