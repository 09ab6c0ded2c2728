#pragma once

// JinjaNoKakushiana: its rules are in jinja_no_kakushiana.cpp.

#include "game/patches/item_text_patches.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "JinjaNoKakushiana": no arms on the floors,
// the monster pot that captures monsters into their Ereki boxes, and spent
// boxes turning into gitan.
class VeyraHackJinjaNoKakushiana
    : public hack::ProfiledHack<VeyraHackJinjaNoKakushiana, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "JinjaNoKakushiana", .version = "1.0.4", .dungeons = game::kDungeonGroupB
    };

    // Pot 389 becomes the monster pot; Ereki boxes cheap, spent ones gitan 0.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // A caught monster dies leaving its Ereki box.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Equip() override { game::PatchItemEquipRefusal(1); }
    // The dungeon's own items without 136 kinds, and three kinds off the shops.
    void SetItemPopControlData() override;
    int AddHaveItem() override;
};

}  // namespace hacks
