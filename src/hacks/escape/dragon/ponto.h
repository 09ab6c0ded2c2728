#pragma once

#include "hacks/escape/dragon/dragon.h"

namespace hacks {

// Menu "Escape" > "Dragon" > "Ponto": Dragon against monster 348 with the hero fixed at level 99 and 15 HP.
class VeyraHackPonto : public hack::ProfiledHack<VeyraHackPonto, VeyraHackDragon> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Ponto", .version = "1.0.8", .dungeons = {game::kDungeonUraHakuja}, .switches = kDragonSwitches
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertType79(ObjView obj, GameAddress objAddress) override;
    Mask ObjConvertHaveItem(ObjView obj, GameAddress objAddress) override;
    void Cds1Veyra() override;
    void Cds3Equip() override;
    // Boxes of kind 447 in every empty entry.
    int AddHaveItem() override;

protected:
    dragon_rows::DragonVariant Variant() const override { return dragon_rows::DragonVariant::kPonto; }
};

}  // namespace hacks
