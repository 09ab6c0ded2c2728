#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "Washlet" > "Washlet": water and fire items seal the equipment, seals transform it, and
// the floors alternate their layouts.
class VeyraHackWashlet : public hack::ProfiledHack<VeyraHackWashlet, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Washlet",
        .version = "1.0.4",
        .dungeons = game::kHakujaAndUraHakuja |
                    game::DungeonSet::Range(game::kDungeonGachinkoManpokei, game::kDungeonIttidannketu),
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn};

    // The five custom items.
    int Init() override;
    // Fresh kinds 12 and 69, then the seal transformations.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    void Cds1Trap() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    // The drops of types 181-183 drawn anew.
    void Cds3MonsterStatus() override;

    void InitTokushuGouseiTable() override;
    int AddHaveItem() override;
};

}  // namespace hacks
