#pragma once

// What a record takes from its kind's definition when it becomes an item of
// that kind, read from the game's current data block. The source is the
// item definitions; until a source is set every kind is refused, so no
// unchecked text address is ever written.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct ItemKindTemplate {
    std::uint16_t kind = 0;
    // +338.
    std::uint16_t itemClass = 0;
    // +128 and +132, decoded.
    std::int32_t buyPrice = 0;
    std::int32_t sellPrice = 0;
    // Subtracted from +20 into the text addresses +152 (third), +156 (name), +160 (second).
    std::array<std::int32_t, 3> textOffsets{};
    // +346.
    std::uint16_t priceStep = 100;
    // +348..+358: base strength, seal capacity, then four more values.
    std::array<std::uint16_t, 6> definitionValues{};
    // +360, +362.
    std::uint16_t value38 = 0;
    std::uint16_t value39 = 0;
    // +384..+400: the boxed monster's values of an Ereki box.
    std::array<std::uint16_t, 9> boxStatus{};
    // +444.
    std::uint8_t ownSeal = 0;
    // +448..+468.
    std::array<std::uint16_t, 11> behaviourWords{};
    // +474, +476.
    std::uint16_t secondCode = 0;
    std::uint16_t typeCode = 0;
    // +482; nothing keeps the record's own value.
    std::optional<std::uint16_t> value482;
    // The cap of the number.
    std::int32_t maxNumber = 0;
};

// The template of a kind; nothing for a kind without definition, or when
// the kinds' text addresses could not be checked (then RefusalMessage says why).
using ItemKindTemplateSource = std::optional<ItemKindTemplate> (*)(std::uint16_t kind);

std::optional<ItemKindTemplate> LiveItemKindTemplate(std::uint16_t kind);
// Sets the source (null: every kind refused).
void SetItemKindTemplateSource(ItemKindTemplateSource source, std::string refusal = {});
// Why kinds are refused; empty while a source is set.
const std::string& ItemKindRefusalMessage();

}  // namespace game
