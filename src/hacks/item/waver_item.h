#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "WaverItem": grass blessed or cursed by the floor, bracelets
// that never wear out, technique books and 風魔石 among the floor-start
// items, and some monsters faster but weaker.
class VeyraHackWaverItem : public hack::ProfiledHack<VeyraHackWaverItem, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "WaverItem", .version = "1.0.2", .dungeons = game::kDungeonGroupB
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
