#pragma once

#include "hack/veyra_hack.h"
#include "items/original_item.h"
#include "items/original_item_gamble.h"
#include "items/original_item_tsubo.h"

namespace hacks {

// Menu "Item" > "Gamble": a pot that gambles what is put into it, rare
// monster variants, and the staffs of the monster scripts by floor.
class VeyraHackGamble : public hack::ProfiledHack<VeyraHackGamble, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Gamble", .version = "1.0.7", .dungeons = {game::kDungeonUraHakuja}
    };

    // ---- gamble_pot.cpp: the gamble pot.
    // The gamble pot: its prize table, with the number of its blessing-pot
    // prize drawn once when the pot is made. On a new turn each content that
    // a row takes becomes a prize.
    class OriginalItemTsuboGamble_l : public items::OriginalItemTsubo {
    public:
        void SetItemInfo() override;
        game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                       game::GameAddress recordAddress) override;

        const items::GamblePrizeTable prizeRows;
    };

    // ---- gamble.cpp: registrations, the pot grant, the floor-start patches and the pop tables.
    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void Cds1House() override;
    void Cds3MonsterAttack() override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;

    // ---- gamble_rare_monsters.cpp: the rare monster variants.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
