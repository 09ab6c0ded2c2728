#pragma once

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Trap" > "LightningTrap". Its own rules are not built yet.
class VeyraHackLightningTrap : public hack::ProfiledHack<VeyraHackLightningTrap, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "LightningTrap", .dungeons = {game::kDungeonYuugen}};

    void Cds1Map() override { hacks::SetSection4RowsFirstWordTo8(); }
    void Cds1MonsterSetting() override { hacks::WriteGameSeqRoutine1ByFloor(); }
    void Cds1MonsterAttack() override { hacks::WriteChrRoutine3495With370(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
