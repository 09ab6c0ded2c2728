#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"
#include "items/original_item.h"
#include "items/original_item_gamble.h"

namespace hacks {

// Menu "Item" > "Gamble". Its own rules are not built yet.
class VeyraHackGamble : public hack::VeyraHackNormalHackBase {
public:
    // The gamble pot: its prize table, with the number of its blessing-pot
    // prize drawn once when the pot is made. The definition and the hook
    // that exchanges the pot's contents are the hack's, still to come.
    class OriginalItemTsuboGamble_l : public items::OriginalItem {
    public:
        const items::GamblePrizeTable prizeRows;
    };

    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_7; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

}  // namespace hacks
