#pragma once

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "LevelDown": a cursed kit full of seals, the floor's items
// turned into a few kinds, later finds kept to the allowed kinds, guards in
// place of the ninjas and kangaroos carrying items.
class VeyraHackLevelDown : public hack::ProfiledHack<VeyraHackLevelDown, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "LevelDown", .version = "1.0.10", .dungeons = game::kHakujaAndUraHakuja
    };

    // The kit bracelets' durability; the floor's own items converted, later ones kept to the allowed kinds.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The ninjas renamed once; a kangaroo grown to level 3 may get a held item.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    void Cds1Item() override;
    void Cds1MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    // The cursed weapon and shield and two bracelets, each while a slot is free. Always 1.
    int AddHaveItem() override;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
