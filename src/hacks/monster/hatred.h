#pragma once

// Hatred: every monster the hero defeats raises its family's hatred by one,
// up to 100. Each new turn the enemies' attack values are recomputed from
// the pristine statuses by their family's hatred (weak hatred halves them,
// strong hatred adds up to three times the value), and three families'
// special attacks grow the same way. The scroll of repentance lowers every
// hatred by 3 to 8. The values live in byte 0 of the game's scroll
// name-slot table, cleared at an adventure's start.

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Hatred".
class VeyraHackHatred : public hack::ProfiledHack<VeyraHackHatred, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Hatred", .version = "1.0.5", .dungeons = game::kDungeonGroupA, .subWindow = {15, 47}
    };

    int Init() override;
    // The reduction after the scroll was read, then a defeat's gain.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Scrolls become identified.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void OnFloorStart() override { UpdateHatredText_(); }
    void Cds3MonsterStatus() override;
    void Cds3MonsterAttack() override;
    void SetItemPopControlData() override;
    int AddHaveItem() override;
    // The real scroll kinds identified; the hatred cleared on the first turns.
    void ChangeShikibetsu() override;

    // 1 once the hero has read the scroll of repentance (the scroll sets it),
    // until the hero hook applies the reduction.
    std::uint8_t zangeRead = 0;

private:
    // The information text: one line per listed family.
    void UpdateHatredText_();
};

}  // namespace hacks
