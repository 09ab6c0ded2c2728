#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

namespace taoshite_rows {
struct TaoshiteRules;
}  // namespace taoshite_rows

// Menu "Item" > "TaoshiteUbae" > "TaoshiteUbae": good equipment, seeds and
// pots leave the floors' tables and come from defeated monsters instead;
// shops sell technique books for rice balls; enough copies of one seal turn
// a weapon or shield into a stronger kind.
//   taoshite_ubae.cpp           items, floor tables, houses and pop tables
//   taoshite_ubae_monsters.cpp  drops, carried items and monster statuses
class VeyraHackTaoshiteUbae : public hack::ProfiledHack<VeyraHackTaoshiteUbae, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TaoshiteUbae", .version = "1.1.14",
        .dungeons = game::kDungeonGroupA | game::DungeonSet{game::kDungeonKarakuriHakuja,
                                                            game::kDungeonIttidannketu, game::kDungeonFightIppatsu},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    // ---- taoshite_ubae.cpp
    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Trap() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds3MonsterAttack() override;
    void SetItemPopControlData() override;

    // ---- taoshite_ubae_monsters.cpp
    void Cds1MonsterStatus() override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

protected:
    // The bodies of the slots whose rules differ between the two hacks.
    static Mask ConvertItem(const taoshite_rows::TaoshiteRules& rules, ObjView obj, GameAddress objAddress);
    void FillItemPopData(const taoshite_rows::TaoshiteRules& rules);
    void FillMonsterStatuses(const taoshite_rows::TaoshiteRules& rules);
    static Mask ConvertMonster(const taoshite_rows::TaoshiteRules& rules, ObjView obj, ObjExtView ext);
};

}  // namespace hacks
