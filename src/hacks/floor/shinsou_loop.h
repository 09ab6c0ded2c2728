#pragma once

#include <string>
#include <cstdint>
#include <list>

#include "game/records/identification.h"
#include "hack/shared/floor_start_bodies.h"
#include "hack/shared/object_hooks.h"
#include "hack/shared/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "ShinsouLoop". Its own rules are not built yet.
class VeyraHackShinsouLoop : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches1_7_8.Has(n); }

    // Ereki box kinds for the kit, taken from the front.
    std::list<std::int32_t> erekiKinds;
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override { return hack::IdentifyNewItem(obj); }
    void Cds1Equip() override { hack::BlankScriptAt90FE6(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
