#pragma once

#include "game/data/dungeon_types.h"
#include "game/records/data_array.h"
#include "hack/pop_control.h"
#include "hack/veyra_hack.h"

namespace hacks {

// The entry on twice the floors: first floor f becomes 2f - 1, the floor
// count c becomes 2c (floors 5-7 become 9-14).
Data::Array<hack::PopData> DoubleFloorsOf(const hack::PopData& entry);

// Menu "Reproduce" > "Veyra" > "MonsterTableEnki": the monster and trap
// tables of 猿奇魔天の挑戦 on twice the floors, and its floor settings.
class VeyraHackMonsterTableEnki : public hack::ProfiledHack<VeyraHackMonsterTableEnki, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "MonsterTableEnki",
                                                .version = "1.0.2",
                                                .dungeons = game::kDungeonGroupC.Without(game::kDungeonSaruki),
                                                .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame};

    // Bytes +446, +448 and +450 by the floor number's pair of floors.
    void Cds1MonsterSetting() override;
    // Type 18's rows doubled, ンドゥバ on floors 1-8 and 29-42 alone.
    void SetMonsterPopControlData() override;
    // Type 18's rows doubled.
    void SetTrapPopControlData() override;
};

}  // namespace hacks
