#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"
#include "hacks/common/registration_bodies.h"

namespace hacks {

// Menu "Item" > "ItemPlus" > "ItemPlus". Its own rules are not built yet.
class VeyraHackItemPlus : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_18; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    int Init() override { return RegisterItemPlusStaffs(*this); }
    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKinds17And32); }
};

// Menu "Item" > "ItemPlus" > "ItemPlusHard". Its own rules are not built yet.
class VeyraHackItemPlusHard : public VeyraHackItemPlus {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_10; }
};

}  // namespace hacks
