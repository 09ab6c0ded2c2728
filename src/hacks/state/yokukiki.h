#pragma once

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "Yokukiki": the hero always in the keen status, on floors of grass and pots, with three
// bracelets whose durability is topped up.
class VeyraHackYokukiki : public hack::ProfiledHack<VeyraHackYokukiki, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Yokukiki", .version = "1.0.3", .dungeons = game::kDungeonGroupB.Without(game::kDungeonSaruki)
    };

    // +420 held at 0xFFFF.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Bracelets but kind 109 back to durability 60 at 20 or less.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And259To264And286To288(monsterStatus); }
    void SetItemPopControlData() override;
    // Bracelets 94, 95 and 87.
    int AddHaveItem() override;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
