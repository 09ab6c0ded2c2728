#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "PermanenceItem": every technique is known from the start;
// staffs stay at 2 charges, thrown items at 3, the bottomless pot at 10 and
// bracelets never wear out; scrolls and books are blessed; half of the
// weapons and shields and most grasses become technique books.
class VeyraHackPermanenceItem : public hack::ProfiledHack<VeyraHackPermanenceItem, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "PermanenceItem", .version = "1.0.6", .dungeons = game::kDungeonGroupC
    };

    void Cds1Higi() override { hacks::TurnOnMainAF04(); }
    void ChangeHigi() override { hacks::SetAllHigiAtStart(); }
    int AddHaveItem() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
