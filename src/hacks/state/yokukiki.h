#pragma once

#include <string>

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "Yokukiki". Its own rules are not built yet.
class VeyraHackYokukiki : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_3; }
    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And259To264And286To288(monsterStatus); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
