#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterOneKind". Its own rules are not built yet.
class VeyraHackMonsterOneKind : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_5; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16.Has(type); }
    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }
    void Cds1House() override { hacks::FillSection7RowsWith10(); }
};

}  // namespace hacks
