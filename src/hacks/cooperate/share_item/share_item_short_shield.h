#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem" > "ShareItem-Short-Shield". Its own rules are not built yet.
class VeyraHackShareItemShortShield : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_1_8; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1MonsterStatus() override { hacks::SetNoDropRate3Types181To183And286To288(monsterStatus); }
    void Cds1House() override { hacks::FillSection7RowsWith10(); }
};

}  // namespace hacks
