/*
 * Turns a shop item into one randomly drawn row of a treasure list, changing the kind first and
 * then writing the row's optional values and its buy price.
 */
#include "hacks/common/shop_treasures.h"

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/util/random.h"

namespace hacks {

void TurnIntoShopTreasure(game::ObjView item, std::span<const ShopTreasure> treasures) {
    if (treasures.empty()) return;
    const ShopTreasure& treasure = treasures[game::GetRandomBelow(static_cast<std::uint32_t>(treasures.size()))];
    game::ChangeItemKind(item, treasure.kind);
    if (treasure.number) game::SetItemNumber(item, *treasure.number);
    if (treasure.durability) game::SetItemDurability(item, *treasure.durability);
    // Written after the fixed durability, so it wins when a row has both; base 20 with 5 draws
    // gives 20 to 24.
    if (const auto drawn = treasure.drawnDurability) {
        game::SetItemDurability(item, static_cast<std::uint16_t>(drawn->base + game::GetRandomBelow(drawn->draws)));
    }
    if (treasure.curse == TreasureCurse::kCursed) game::SetBlessCurseState(item, game::BlessCurse::kCursed);
    game::SetItemPrices(item, treasure.buyPrice, game::kKeepPrice, game::kKeepPrice);
}

}  // namespace hacks
