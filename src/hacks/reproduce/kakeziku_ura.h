#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "KakezikuUra". Its rules are in
// kakeziku_ura.cpp: the custom items, the starting bracelet, scrolls and
// grass known from the start, the floor-start patches and its own monster,
// trap and item tables.
class VeyraHackKakezikuUra : public hack::ProfiledHack<VeyraHackKakezikuUra, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "KakezikuUra", .version = "1.0.10", .dungeons = {game::kDungeonUraHakuja}
    };

    int Init() override;
    int AddHaveItem() override;
    void ChangeShikibetsu() override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
