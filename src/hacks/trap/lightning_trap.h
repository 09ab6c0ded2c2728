#pragma once

#include <cstdint>
#include <string>

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Trap" > "LightningTrap". Its own rules are not built yet.
class VeyraHackLightningTrap : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons19.Has(type); }
    void Cds1Map() override { hacks::SetSection4RowsFirstWordTo8(); }
    void Cds1MonsterSetting() override { hacks::WriteGameSeqRoutine1ByFloor(); }
    void Cds1MonsterAttack() override { hacks::WriteChrRoutine3495With370(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
