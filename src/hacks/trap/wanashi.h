#pragma once

#include "game/data/dungeon_types.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Trap" > "Wanashi": shop goods may become wind stones, and the driver
// keeps work-area bit 0x10 set.
class VeyraHackWanashi : public hack::ProfiledHack<VeyraHackWanashi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Wanashi", .version = "1.0.1",
        .dungeons = game::kDungeonGroupC.Without(game::kDungeonGinneko).Without(game::kDungeonKarakuriHakuja),
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit10
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
