#pragma once

#include <cstdint>
#include <string>

#include "hack/core/shared/floor_start_bodies.h"
#include "hack/core/shared/shared_answers.h"
#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusVeryHard2". Its own rules are not built yet.
class VeyraHackMonsterPlusVeryHard2 : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_6; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15To20_22_23_27To31_33.Has(type); }
    void Cds1Trap() override { hack::SetTrapsField10To100(hack::kTrapKind17); }
};

}  // namespace hacks
