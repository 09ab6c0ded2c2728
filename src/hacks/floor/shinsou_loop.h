#pragma once

#include <string>
#include <cstdint>
#include <list>

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "ShinsouLoop". Its own rules are not built yet.
class VeyraHackShinsouLoop : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches1_7_8.Has(n); }

    // Ereki box kinds for the kit, taken from the front.
    std::list<std::int32_t> erekiKinds;
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override { return hacks::IdentifyNewItem(obj); }
    void Cds1Equip() override { hacks::BlankScriptAt90FE6(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
