#pragma once

#include "game/data/dungeon_types.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "EnkiMaten": the opening of 猿奇魔天の挑戦
// in other dungeons.
class VeyraHackEnkiMaten : public hack::ProfiledHack<VeyraHackEnkiMaten, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "EnkiMaten", .version = "1.0.2", .dungeons = game::kDungeonGroupC.Without(game::kDungeonSaruki)
    };

    // Five script bytes, the section 3 and 4 rows.
    void Cds1Map() override;
    // The dungeon's own items without 水がめ.
    void SetItemPopControlData() override;
    // サトリのつるはし, 皮の盾 and トンネルの杖 where the inventory has room; 1.
    int AddHaveItem() override;
};

}  // namespace hacks
