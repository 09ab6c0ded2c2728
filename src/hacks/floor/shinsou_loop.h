#pragma once

#include <cstdint>
#include <list>

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "ShinsouLoop". Its own rules are not built yet.
class VeyraHackShinsouLoop : public hack::ProfiledHack<VeyraHackShinsouLoop, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShinsouLoop", .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame
    };

    // Ereki box kinds for the kit, taken from the front.
    std::list<std::int32_t> erekiKinds;
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override { return hacks::IdentifyNewItem(obj); }
    void Cds1Equip() override { hacks::BlankScriptAt90FE6(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
