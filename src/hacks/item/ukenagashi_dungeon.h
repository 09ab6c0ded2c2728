#pragma once

#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "UkenagashiDungeon". Its own rules are not built yet.
class VeyraHackUkenagashiDungeon
    : public hack::ProfiledHack<VeyraHackUkenagashiDungeon, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "UkenagashiDungeon", .dungeons = game::kDungeonGroupA};

    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) override {
        return hacks::ShowPlainTrap(obj, ext);
    }
};

}  // namespace hacks
