#pragma once

// OyajiIsekai. Each file holds one share of its rules:
//
// oyaji_isekai.cpp: the custom bracelet, the item and monster hooks, statuses, the floor-start patches.
// oyaji_isekai_pop.cpp: the monster, trap and item tables.

#include "hack/veyra_hack.h"
#include "items/original_item_ring.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "OyajiIsekai".
class VeyraHackOyajiIsekai : public hack::ProfiledHack<VeyraHackOyajiIsekai, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OyajiIsekai", .version = "1.0.3", .dungeons = game::kHakujaAndUraHakuja
    };

    // oyaji_isekai.cpp
    // さきほそりの腕輪: always cursed; worn with one of the own-seal kinds it
    // takes that item's own seal away.
    class OriginalItemRingSakihosori : public items::OriginalItemRing {
    public:
        void SetItemInfo() override;
        game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                       game::GameAddress recordAddress) override;
    };
    int Init() override;
    // Floor numbers 10, 30, 50 and 60.
    static bool IsPrizeFloor();
    // Gitan prizes, seal capacities, synthesis pot contents, bracelet durability.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Names, colour codes and double experience.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1House() override;

    // oyaji_isekai_pop.cpp
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
