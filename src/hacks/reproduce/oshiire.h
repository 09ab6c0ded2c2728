#pragma once

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "Oshiire". Its own rules are not built yet.
class VeyraHackOshiire : public hack::ProfiledHack<VeyraHackOshiire, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Oshiire", .version = "1.0.3", .dungeons = game::kDungeonGroupA
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override { return hacks::IdentifyNewItem(obj); }
    void Cds1House() override { hacks::FillSection7RowsWith10(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
