#pragma once

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "SelectingBracelets". Its own rules are not built yet.
class VeyraHackSelectingBracelets
    : public hack::ProfiledHack<VeyraHackSelectingBracelets, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SelectingBracelets", .version = "1.0.12", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    // Floor-start patches, pop tables, monster statuses and new-turn rules
    // (selecting_bracelets_floor.cpp).
    void Cds1Veyra() override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void Cds3Veyra() override;
    void Cds3Item() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }

    // Its custom items (selecting_bracelets_items.h).
    class OriginalItemRingBakufuu_takatobi_l;
    class OriginalItemRingKamihitoe2_l;
    class OriginalItemScrollYarisugoshi_l;
    class OriginalItemRingRing_l;
};

}  // namespace hacks
