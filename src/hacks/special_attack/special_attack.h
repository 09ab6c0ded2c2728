#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "SpecialAttack": about twenty monster families get
// fixed statistics; thrown items come in threes, three technique books are
// blessed, two bracelets turn into another or a book, shops hold rare
// treasures now and then, staffs are recharged and the item weights shift.
class VeyraHackSpecialAttack : public hack::ProfiledHack<VeyraHackSpecialAttack, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SpecialAttack", .version = "1.0.10", .dungeons = game::kDungeonGroupC
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
};

}  // namespace hacks
