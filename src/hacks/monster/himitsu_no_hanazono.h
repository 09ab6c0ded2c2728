#pragma once

#include "game/data/dungeon_types.h"
#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "HimitsuNoHanazono". Twenty monster types on every floor,
// twenty-one of them with their own stats, names and abilities; most new
// items become kind 569 or a few weak or cursed things; three custom staffs;
// in dungeon type 16 the hero starts with nineteen full storage pots. The
// player confirms the selection first, as the item rules also change the
// items he brings in.
class VeyraHackHimitsuNoHanazono
    : public hack::ProfiledHack<VeyraHackHimitsuNoHanazono, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "HimitsuNoHanazono", .version = "1.0.6", .dungeons = {13, 14, game::kDungeonUraHakuja}};

    // The question; 1 when the player declines (nothing registered), else the
    // three staffs registered and 0.
    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItemTagged8(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void Cds1MonsterAttack() override;
    void Cds3MonsterAttack() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    // Dungeon type 16: the nineteen pots, stopping at the first that finds no
    // room (1); other types: nothing (0).
    int AddHaveItem() override;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
