#pragma once

#include <cstdint>

#include "hacks/escape/dragon/ponto.h"

namespace hacks {

// Menu "Escape" > "Dragon" > "Ponto2Hard": Ponto with the hero's level counting down the floor's turns, a hunger
// clock and other monsters on floors 90-97.
class VeyraHackPonto2Hard : public hack::ProfiledHack<VeyraHackPonto2Hard, VeyraHackPonto> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Ponto2Hard", .version = "1.1.8", .dungeons = {game::kDungeonUraHakuja}, .switches = kDragonSwitches
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertHaveItem(ObjView obj, GameAddress objAddress) override;
    void Cds1Veyra() override {}
    void Cds1Dungeon() override;
    void SetTrapPopControlData() override;
    // The class's starting items, each in the next free entry.
    int AddHaveItem() override;
    // Boxes of kind 447 in the empty entries before the first occupied one.
    int AddErekiBoxes();

    // The play time at which the hunger clock last took a point of fullness.
    std::uint32_t lastHungerTime = 0;

protected:
    dragon_rows::DragonVariant Variant() const override { return dragon_rows::DragonVariant::kPonto2Hard; }
    // Hero upkeep: maximum HP, the once-per-floor meal, the starting gitan and the hunger clock.
    Mask ObjConvertVeyraCommon(ObjView hero);
    // The item rules of both Ponto2 classes; the kind-197 blessing only with `blessScrolls`.
    Mask ConvertPonto2Item(ObjView item, bool blessScrolls) const;
};

}  // namespace hacks
