#pragma once

#include "hacks/reproduce/kobamidani.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Kobamidani30": Kobamidani100 ending at floor 30.
class VeyraHackKobamidani30 : public hack::ProfiledHack<VeyraHackKobamidani30, VeyraHackKobamidani> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Kobamidani30", .version = "1.2.9", .dungeons = {game::kDungeonUraHakuja}, .switches = kSwitches
    };

    // kobamidani_floor.cpp
    void Cds1Item() override;
    // Floors 30 to 98 become floor 99 at the first turn change.
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;

    // kobamidani_status.cpp
    void Cds1MonsterSetting() override;

    // kobamidani_pop.cpp
    void SetMonsterPopControlData() override;
};

}  // namespace hacks
