#pragma once

// Custom items of the circuit category and a few single items, each a fixed
// definition from one table: the anti-gravity matter and two hand warmers
// (registered on circuit kinds 606-630), the ultimate soil and the cannon
// ball (kind 639) and the rice ball (kind 146).
//
//   hack.AddOriginalItem(std::make_unique<items::OriginalItemKairoKairo>(), 610, 1, hack::kToLastFloor);

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "items/original_item.h"

namespace items {

// One record field of a definition.
struct DefinitionField {
    std::int32_t offset;
    std::uint16_t value;
};

// The record fields that the circuit-category items and the charms share.
std::span<const DefinitionField> CircuitItemFields();

// A definition as data: its record fields, prices, three texts and, when
// the first is not empty, the name forms for SetTexts.
struct FixedDefinition {
    std::span<const DefinitionField> fields;
    std::int32_t buyPrice;
    std::int32_t sellPrice;
    std::string_view name;
    std::string_view reading;
    std::string_view description;
    std::array<std::string_view, 11> nameForms;
};
// Fills the item's maps from the definition.
void ApplyFixedDefinition(OriginalItem& item, const FixedDefinition& definition);

// The rows of the table, in table order.
enum class FixedItemRow : std::uint8_t {
    kHanjuuryokuSmall,
    kKairo,
    kKairo2,
    kKyuukyokuNoTsuchi,
    kOnigiriKatsuo,
    kToutekiTaihou,
};
inline constexpr std::size_t kFixedItemRowCount = static_cast<std::size_t>(FixedItemRow::kToutekiTaihou) + 1;

const FixedDefinition& FixedDefinitionOf(FixedItemRow row);

// An item whose definition is its row's.
template <FixedItemRow Row>
class OriginalItemFixed : public OriginalItem {
public:
    void SetItemInfo() override { ApplyFixedDefinition(*this, FixedDefinitionOf(Row)); }
};

using OriginalItemKairoKairo = OriginalItemFixed<FixedItemRow::kKairo>;
using OriginalItemKairoKairo2 = OriginalItemFixed<FixedItemRow::kKairo2>;
using OriginalItemKyuukyokuNoTsuchi = OriginalItemFixed<FixedItemRow::kKyuukyokuNoTsuchi>;
using OriginalItemOnigiriKatsuo = OriginalItemFixed<FixedItemRow::kOnigiriKatsuo>;
using OriginalItemToutekiTaihou = OriginalItemFixed<FixedItemRow::kToutekiTaihou>;

// The anti-gravity matter: at a floor start a live item of its kind whose
// position the game follows remembers it; once moved away from it, the item
// turns into a gitan pile of 0 (TurnMovedItemIntoGitan).
class OriginalItemKairoHanjuuryokuSmall : public OriginalItemFixed<FixedItemRow::kHanjuuryokuSmall> {
public:
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

}  // namespace items
