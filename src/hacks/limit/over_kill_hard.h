#pragma once

#include <cstdint>
#include <memory>

#include "hacks/limit/over_kill.h"
#include "items/original_traps.h"

namespace hacks {

// Menu "Limit" > "OverKill" > "OverKillHard": the OverKill race made harder
// and richer.
class VeyraHackOverKillHard : public hack::ProfiledHack<VeyraHackOverKillHard, VeyraHackOverKill> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OverKillHard", .version = "1.0.16", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };

    // The custom ring of kind 111 (浮遊の腕輪) with its own new-turn patches.
    class OriginalItemRingFuyuu_l;

    // Work-effect word 18 saved while seal 58 suppresses it; 0xFFFF: nothing saved.
    std::uint32_t savedWorkWord = 0;
    // 1 while the hack itself has set the hero's bit: +101 0x01, +343 0x01,
    // +343 0x40, +343 0x08.
    std::uint32_t ownsBit1 = 0;
    std::uint32_t ownsBit2 = 0;
    std::uint32_t ownsBit3 = 0;
    std::uint32_t ownsBit4 = 0;

    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Veyra() override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void Cds1House() override;
    void Cds3Item() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;
    void InitTokushuGouseiTable() override;
    int AddHaveItem() override;
    void ChangeHigi() override;

    std::unique_ptr<items::OriginalTrapNiseKaidan> CreateOriginalTrapNiseKaidan();
    void SetItemRates();
    void SetShopItemPrice(std::uint32_t blockOffset, std::uint16_t kind, std::int32_t price);
    // Whether ChangeRingDurability lowers the durability whatever it is.
    enum class RingRefresh : std::uint8_t { kFromThirty, kForced };
    Mask ChangeRingDurability(ObjView item, RingRefresh refresh);
    void SetBraceletPops();
    void SetType20ItemPops();
    void AddMonsterPops();
};

}  // namespace hacks
