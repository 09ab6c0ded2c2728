#pragma once

// Onigiri: a dungeon of rice balls. Most monsters look like the apprentice
// rice ball (type 205), the rice-ball boss (type 208) grows more common with
// depth and floor 99 holds only it and the devil kangaroo. Every weapon and
// shield but the hero's two starting pieces takes one look and loses its
// curse; seal 51 leaves whatever is not worn. The rice-ball shield,
// bracelet, pot and trap are the hack's own; a bracelet synthesized with a
// rice ball becomes the rice-ball bracelet.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Onigiri".
class VeyraHackOnigiri : public hack::ProfiledHack<VeyraHackOnigiri, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Onigiri", .version = "1.0.4", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds3MonsterAttack() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void InitTokushuGouseiTable() override;
    int AddHaveItem() override;
};

}  // namespace hacks
