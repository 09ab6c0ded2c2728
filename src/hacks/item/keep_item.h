#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "KeepItem": a storage pot to start with, fourteen kinds
// replaced in the item tables, 転ばぬ先の杖 replaced, the staffs of the
// staff-giving routine drawn anew each turn and five monster families given
// other routines.
class VeyraHackKeepItem : public hack::ProfiledHack<VeyraHackKeepItem, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "KeepItem", .version = "1.0.4", .dungeons = game::kDungeonGroupB
    };

    int AddHaveItem() override;
    void Cds3MonsterAttack() override;
    void SetItemPopControlData() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
