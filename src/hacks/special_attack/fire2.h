#pragma once

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "Fire" > "Fire2": the hero carries a monster's ability by level, starts with a sealed
// weapon and knows every item kind.
class VeyraHackFire2 : public hack::ProfiledHack<VeyraHackFire2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Fire2", .version = "1.1.6", .dungeons = game::kDungeonGroupB};

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
    int AddHaveItem() override;
};

}  // namespace hacks
