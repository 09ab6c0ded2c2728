#pragma once

#include <memory>

#include "game/memory/game_address.h"
#include "hack/veyra_hack.h"
#include "items/original_item.h"
#include "items/original_item_tsubo.h"

namespace hacks {

// Menu "Shop" > "MoneyNoTora": gitan is the hero's life; money staffs,
// pots and traps; gitan frogs by floor.
class VeyraHackMoneyNoTora : public hack::ProfiledHack<VeyraHackMoneyNoTora, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MoneyNoTora", .version = "1.0.5", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSkipSealBonusRefresh | hack::kSealBonusOnNewTurn
    };

    // ---- money_no_tora.cpp: registrations, the hero, items, pots, shops.

    // The pot sold as "マネーの虎の壺": holds 100,000 gitan.
    class OriginalItemTsuboMoney : public items::OriginalItem {
    public:
        void SetItemInfo() override;
    };
    // The same pot holding nothing of worth.
    class OriginalItemTsuboMoney2 : public items::OriginalItem {
    public:
        void SetItemInfo() override;
    };

    int Init() override;
    // The treasure pot: its contents become one of four prizes.
    std::unique_ptr<items::OriginalItemTsuboTakara> CreateOriginalItemTsuboTakara();

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Higi() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1House() override { housePop.WriteHouses(); }
    void SetItemPopControlData() override;
    void InitTokushuGouseiTable() override;
    int AddHaveItem() override;

    // ---- money_no_tora_monsters.cpp: the gitan frogs, their routines and tables.

    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void Cds3MonsterStatus() override;
    void Cds3MonsterAttack() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetMonsterHousePopData() override;

private:
    Mask GiveGitanRoutineA(ObjView obj);
    Mask GiveGitanRoutineB(ObjView obj);
    Mask GiveGitanPlain(ObjView obj);
};

}  // namespace hacks
