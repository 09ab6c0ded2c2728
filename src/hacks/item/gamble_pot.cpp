/*
 * Gives the gamble pot its looks, prices and texts, and on a new turn passes what lies in it
 * through the prize table.
 */
#include "hacks/item/gamble.h"

#include "hack/floor_queries.h"

namespace hacks {

namespace {

// Outside the pot table: its row and base are not looked at.
constexpr items::TsuboDefinition kGamblePotDefinition{
    .row = items::TsuboRow::kNormal,
    .base = items::TsuboRow::kNormal,
    .look = 14,
    .routine = 4052,
    .word460 = 4084,
    .priceStep = 5,
    .buyPrice = 1500,
    .sellPrice = 750,
    .flagBits = 0,
    .name = "ギャンブルの壺",
    .reading = "ぎゃんぶるのつぼ",
    .description = "特定のアイテムを入れると\nアイテムが変化する",
};

}  // namespace

void VeyraHackGamble::OriginalItemTsuboGamble_l::SetItemInfo() { SetTsuboInfo(kGamblePotDefinition); }

game::WriteBackMask VeyraHackGamble::OriginalItemTsuboGamble_l::ObjConvert(std::uint16_t kind, game::ObjView record,
                                                                           game::ObjExtView, game::GameAddress) {
    // Other pots are left alone, and without the turn check a prize just made could be drawn again
    // at the next call.
    if (!items::IsOwnTsubo(kind, record) || !hack::TurnCounterChanged()) return 0;
    // The result tells whether a row took the content; an empty one counts as no change.
    items::ChangeTsuboContents(record, [this](game::ObjView content) { return prizeRows.Apply(content).has_value(); });
    return 0;
}

}  // namespace hacks
