#pragma once

#include <cstdint>
#include <string>

#include "hack/shared/floor_start_bodies.h"
#include "hack/shared/shared_answers.h"
#include "hack/veyra_hack.h"
#include "hacks/shared/registration_bodies.h"

namespace hacks {

// Menu "Item" > "ItemPlus" > "ItemPlus". Its own rules are not built yet.
class VeyraHackItemPlus : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_18; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    int Init() override { return RegisterItemPlusStaffs(*this); }
    void Cds1Trap() override { hack::SetTrapsField10To100(hack::kTrapKinds17And32); }
};

// Menu "Item" > "ItemPlus" > "ItemPlusHard". Its own rules are not built yet.
class VeyraHackItemPlusHard : public VeyraHackItemPlus {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_10; }
};

}  // namespace hacks
