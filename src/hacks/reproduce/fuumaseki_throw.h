#pragma once

// FuumasekiThrow: its rules are in fuumaseki_throw.cpp.

#include <cstdint>

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "FuumasekiThrow".
class VeyraHackFuumasekiThrow : public hack::ProfiledHack<VeyraHackFuumasekiThrow, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "FuumasekiThrow", .version = "1.0.8", .dungeons = {game::kDungeonUraHakuja}
    };

    // 風魔石, the kind stones and cannon balls become, and its sell price.
    static constexpr std::uint16_t kFuumaseki = 567;
    static constexpr std::uint32_t kFuumasekiSellPrice = 1000;

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }

    // fuumaseki_throw.cpp
    // Bracelets refreshed (but kind 109), 風魔石 sold at kFuumasekiSellPrice.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // No blessing or curse chances; only stones and gitan on floors.
    void Cds1Item() override;
    // The count pairs; section-3 and section-4 rows by the floor number's remainder modulo 5.
    void Cds1Map() override;
    // The dungeon's own monsters without five types.
    void SetMonsterPopControlData() override;
    // Floor tables of stones as 風魔石 and gitan, a fixed shop.
    void SetItemPopControlData() override;
};

}  // namespace hacks
