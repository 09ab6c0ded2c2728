#pragma once

#include <cstdint>
#include <memory>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/ereki/kotsushin_rules.h"
#include "hack/veyra_hack.h"
#include "items/original_item_tsubo.h"

namespace hacks {

// Menu "Ereki" > "KotsushinPlus" > "KotsushinPlus".
class VeyraHackKotsushinPlus : public hack::ProfiledHack<VeyraHackKotsushinPlus, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "KotsushinPlus", .version = "1.6.13", .dungeons = {game::kDungeonKotsushin}
    };

    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKindsOfField10); }

    // ---- kotsushin_plus.cpp: registrations, hooks, draws, pop tables, synthesis
    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void Cds1Equip() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterAttack() override;
    void Cds1House() override;
    void Cds3MonsterSetting() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;
    void InitTokushuGouseiTable() override;

    // The circuit slot count of an Ereki box kind; -1 keeps the game's own.
    virtual int GetErekiValue(std::uint16_t kind) const;
    // The box's seal capacity brought to GetErekiValue (at most 16); 1 when written.
    int ApplyErekiValue(ObjView item) const;
    // The treasure pot with this rule set's prizes.
    static std::unique_ptr<items::OriginalItemTsuboTakara> CreateOriginalItemTsuboTakara();
    // The rules the item and monster hooks apply.
    virtual const kotsushin_rows::ItemRules& ItemRuleSet() const;
    virtual const kotsushin_rows::MonsterRules& MonsterRuleSet() const;

    // ---- kotsushin_monsters.cpp: the monster status tables
    void Cds1MonsterStatus() override;
};

// Menu "Ereki" > "KotsushinPlus" > "KotsushinPlus2".
class VeyraHackKotsushinPlus2 : public hack::ProfiledHack<VeyraHackKotsushinPlus2, VeyraHackKotsushinPlus> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "KotsushinPlus2", .version = "1.0.3", .dungeons = {game::kDungeonKotsushin},
        .tsuboMerge = game::TsuboMergeMode::kWaterJars
    };

    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKinds17And32); }

    // ---- kotsushin_plus2.cpp: its overrides
    int Init() override;
    void Cds1Item() override;
    void Cds1Kairo() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterAttack() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void InitTokushuGouseiTable() override;
    int GetErekiValue(std::uint16_t kind) const override;
    const kotsushin_rows::ItemRules& ItemRuleSet() const override;
    const kotsushin_rows::MonsterRules& MonsterRuleSet() const override;
    static std::unique_ptr<items::OriginalItemTsuboTakara> CreateOriginalItemTsuboTakara();
    static std::unique_ptr<items::OriginalItemTsuboKairo> CreateOriginalItemTsuboKairo();

    // ---- kotsushin_monsters.cpp: its monster status table and Ereki level limits
    void Cds1MonsterStatus() override;
};

}  // namespace hacks
