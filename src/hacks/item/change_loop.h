#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "ChangeLoop": every new item the hero carries or a shop
// sells becomes an ンドゥバ; what a former ンドゥバ turns into is drawn
// again, mostly a change pot or wooden arrows. The hero starts with both,
// and most monsters drop nothing.
class VeyraHackChangeLoop : public hack::ProfiledHack<VeyraHackChangeLoop, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChangeLoop", .version = "1.0.6", .dungeons = game::kDungeonGroupC
    };

    int AddHaveItem() override;
    void Cds1MonsterStatus() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // In dungeon types 17, 18 and 20: a kind drawn from the type's weighted
    // table, a fresh number and state, and shop goods (place 80). Nothing
    // in other types.
    void RedrawItem(ObjView item);
};

}  // namespace hacks
