#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "KakezikuUra". Its rules are in
// kakeziku_ura.cpp: the custom items, the starting bracelet, scrolls and
// grass known from the start, the floor-start patches, the statuses and
// drops, the monsters' and hero's counters, every trap shown, the item rules
// and seals, the pot given to its carrier,
// the last floor leading back while the pot's carrier lives, and its own
// monster, trap and item tables.
class VeyraHackKakezikuUra : public hack::ProfiledHack<VeyraHackKakezikuUra, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "KakezikuUra", .version = "1.0.10", .dungeons = {game::kDungeonUraHakuja}
    };

    // The game address of the monster record that was given the pot on the
    // last floor; 0 none yet, kCarrierGone once that record is no character.
    std::int32_t carrierAddress = 0;
    static constexpr std::int32_t kCarrierGone = -1;

    int Init() override;
    int AddHaveItem() override;
    void ChangeShikibetsu() override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds3MonsterStatus() override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
