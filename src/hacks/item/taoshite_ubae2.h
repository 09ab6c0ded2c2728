#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"
#include "hacks/item/taoshite_ubae.h"

namespace hacks {

// Menu "Item" > "TaoshiteUbae" > "TaoshiteUbae2": TaoshiteUbae with guard
// dogs that turn into the プルン monsters, a dragon house and a guard-dog
// house, pelicans and サンジュ, and a floor turn counter that jumps from 499
// to 999.
class VeyraHackTaoshiteUbae2 : public hack::ProfiledHack<VeyraHackTaoshiteUbae2, VeyraHackTaoshiteUbae> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TaoshiteUbae2", .version = "1.5.16", .dungeons = VeyraHackTaoshiteUbae::kProfile.dungeons,
        .switches = VeyraHackTaoshiteUbae::kProfile.switches
    };

    // ---- taoshite_ubae.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertType79(ObjView obj, GameAddress objAddress) override;
    void Cds1House() override;
    void Cds3MonsterSetting() override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;

    // ---- taoshite_ubae_monsters.cpp
    void Cds1MonsterStatus() override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The equipment of kind `kind` as the monster's held item: +4 to +7 for
    // kinds 29 and 47, else +0 or +1 by weight; cursed at -1 one time in ten,
    // else blessed one time in nine.
    static void SetHeldEquipment(std::uint16_t kind, ObjView chara);
};

}  // namespace hacks
