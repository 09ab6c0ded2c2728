#pragma once

// Shop treasures: a shop item drawn for it becomes one of the hack's rows,
// picked at random, with the row's buy price.
//
//   constexpr hacks::ShopTreasure kTreasures[] = {hacks::PlainTreasure(567, 45000),
//                                                 hacks::Cursed(hacks::PlainTreasure(85, 50000))};
//   hacks::TurnIntoShopTreasure(item, kTreasures);

#include <cstdint>
#include <optional>
#include <span>

#include "game/records/record_field.h"

namespace hacks {

enum class TreasureCurse : std::uint8_t { kAsChanged, kCursed };
// A durability of base plus a draw below draws.
struct DrawnDurability {
    std::uint16_t base;
    std::uint32_t draws;
};
struct ShopTreasure {
    std::uint16_t kind = 0;
    std::uint32_t buyPrice = 0;
    TreasureCurse curse = TreasureCurse::kAsChanged;
    std::optional<std::int32_t> number;
    std::optional<std::uint16_t> durability;
    std::optional<DrawnDurability> drawnDurability;
};
constexpr ShopTreasure PlainTreasure(std::uint16_t kind, std::uint32_t buyPrice) {
    ShopTreasure treasure{};
    treasure.kind = kind;
    treasure.buyPrice = buyPrice;
    return treasure;
}
constexpr ShopTreasure Cursed(ShopTreasure treasure) {
    treasure.curse = TreasureCurse::kCursed;
    return treasure;
}

// One row by GetRandomBelow(size): ChangeItemKind, then the row's number,
// durability (the drawn one after the pick), curse and buy price (written
// when it differs; the other prices kept). Nothing for no rows.
void TurnIntoShopTreasure(game::ObjView item, std::span<const ShopTreasure> treasures);

}  // namespace hacks
