#pragma once

#include <memory>

#include "hack/veyra_hack.h"
#include "items/original_item.h"
#include "items/original_traps.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "MottoGentenKaiki".
class VeyraHackMottoGentenKaiki : public hack::ProfiledHack<VeyraHackMottoGentenKaiki, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MottoGentenKaiki", .version = "1.1.7", .dungeons = {game::kDungeonUraHakuja}
    };

    // motto_genten_kaiki.cpp
    // しあわせの箱: whether the hero holds it decides where the stairs lead.
    class OriginalItemShiawasenohakoL : public items::OriginalItem {
    public:
        void SetItemInfo() override;
    };
    // The nine custom items, then the fake stairs as trap kind 24.
    int Init() override;
    // Fake stairs shown as stairs on floor numbers 30-99.
    static std::unique_ptr<items::OriginalTrapNiseKaidan> CreateOriginalTrapNiseKaidan();
    // New items: the box on floor 30, strengths, charges and arrow counts;
    // worn-out bracelets refreshed on each new turn.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The floor number by the box on each new turn.
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;
    void Cds1Veyra() override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;

    // motto_genten_kaiki_monsters.cpp
    // Species fixes and the cached statuses on unmarked monsters; species 76
    // and 83 on each new turn; counter +402 held at 0xFFFF.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The 30 kinds' statuses and names.
    void Cds1MonsterStatus() override;
    // Kind 174 instead of 142 in a monster action and its texts, staff kinds,
    // the dance texts.
    void Cds1MonsterAttack() override;
    // Each monster on its floors and on their mirror around floor 50.
    void SetMonsterPopControlData() override;
};

}  // namespace hacks
