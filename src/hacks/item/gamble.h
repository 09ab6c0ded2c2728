#pragma once

#include "hack/veyra_hack.h"
#include "items/original_item.h"
#include "items/original_item_gamble.h"

namespace hacks {

// Menu "Item" > "Gamble". Its own rules are not built yet.
class VeyraHackGamble : public hack::ProfiledHack<VeyraHackGamble, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Gamble", .version = "1.0.7", .dungeons = {game::kDungeonUraHakuja}
    };

    // The gamble pot: its prize table, with the number of its blessing-pot
    // prize drawn once when the pot is made. The definition and the hook
    // that exchanges the pot's contents are the hack's, still to come.
    class OriginalItemTsuboGamble_l : public items::OriginalItem {
    public:
        const items::GamblePrizeTable prizeRows;
    };
};

}  // namespace hacks
