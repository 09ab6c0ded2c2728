#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "Fire" > "Fire": without strength from the second floor on, the hero fights with blessed
// fire scrolls, staffs of fixed charges and blessed technique books; some monsters take new battle values.
class VeyraHackFire : public hack::ProfiledHack<VeyraHackFire, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Fire", .version = "1.1.12", .dungeons = game::kDungeonGroupB};

    // Strength 0 from the second floor on.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // New battle values by species and level, and the mark.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    void Cds1Veyra() override;
    void Cds1Item() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;

    int AddHaveItem() override;
};

// The monster attack value both Fire hacks patch.
void PatchFireMonsterAttack();

}  // namespace hacks
