#pragma once

#include "game/records/identification.h"
#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "Kabehan". Its own rules are not built yet.
class VeyraHackKabehan : public hack::ProfiledHack<VeyraHackKabehan, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Kabehan", .version = "1.0.2", .dungeons = game::kDungeonGroupA
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override {
        return hacks::RaiseHeroToLevel5OnFloor1(obj);
    }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
