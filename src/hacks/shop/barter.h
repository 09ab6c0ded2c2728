#pragma once

// Barter: its rules are in barter.cpp.

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Shop" > "Barter": goods pay for goods. Items cost 1 or 2 gitan and
// sell for 1; thrown items, rice balls and the status grasses cost nothing
// and are never shop goods; gitan is scarce, every kind is identified, and
// shopkeepers and guards have fixed strengths.
class VeyraHackBarter : public hack::ProfiledHack<VeyraHackBarter, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Barter", .version = "1.0.5", .dungeons = game::kDungeonGroupAWithKarakuriAndIttidannketu
    };

    // Every item on every pass: its prices by class, shop goods of the free
    // classes made the hero's or the floor's.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Unmarked shopkeepers of levels 1-3 and guards (species 74, 75) take
    // their fixed status.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // New piles of 5,000 and 10,000 gitan become 3 and 5.
    Mask ObjConvertItemTagged8(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Category weights, shop-kind rows and a seal table of zeros.
    void Cds1Item() override;
    // Count pairs and section-4 rows.
    void Cds1Map() override;
    // The dungeon's own monsters without the gitan frogs.
    void SetMonsterPopControlData() override;
    // The dungeon's own traps, trap kind 28 at weight 1.
    void SetTrapPopControlData() override;
    // The dungeon's own items with Barter's edits; tables 0 to 2 written empty.
    void SetItemPopControlData() override;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
