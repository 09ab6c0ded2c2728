#pragma once

#include <string>

#include "game/records/identification.h"
#include "hacks/common/object_hooks.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "Mumyo". Its own rules are not built yet.
class VeyraHackMumyo : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_3; }
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override { return hacks::IdentifyNewItem(obj); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
