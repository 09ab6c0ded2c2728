#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "ReadyBox" > "ReadyBoxEasy". Its own rules are not built yet.
class VeyraHackReadyBoxEasy : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_6; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons20.Has(type); }
    void Cds1MonsterSetting() override { hacks::WriteGameSeqRoutine1ByFloor(); }
    void Cds1MonsterAttack() override { hacks::WriteChrRoutine3495With370(); }
};

}  // namespace hacks
