#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "BunretsuNoTsubo+": the splitting pot takes kind 403; shop
// pots of a floor start may become one, new pots may become the blessing or
// the curse pot, and shop goods may become 風魔石.
class VeyraHackBunretsuNoTsubo : public hack::ProfiledHack<VeyraHackBunretsuNoTsubo, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "BunretsuNoTsubo+", .version = "1.0.3", .dungeons = game::kDungeonGroupC
    };

    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
