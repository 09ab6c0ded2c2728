#pragma once

#include "game/data/dungeon_types.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "MonsterTableGinneko": the monster table of
// 銀猫魔天の挑戦 and floor settings by the floor number.
class VeyraHackMonsterTableGinneko
    : public hack::ProfiledHack<VeyraHackMonsterTableGinneko, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "MonsterTableGinneko",
                                                .version = "1.0.2",
                                                .dungeons = game::kDungeonGroupC.Without(game::kDungeonGinneko),
                                                .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame};

    // Byte +448 the floor number, +450 the floor number less 11 (0 below 11).
    void Cds1MonsterSetting() override;
    // Type 17's own rows.
    void SetMonsterPopControlData() override;
};

}  // namespace hacks
