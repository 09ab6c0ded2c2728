#pragma once

// Fixed properties a hack holds an item kind to, as a row: base strength,
// texts, bits 0x20 and 0x04 of +450, prices, the seal of the first slot, the
// seal capacity and the kind's own seal. Each part is applied only when the
// row sets it, and only differing values change the buffer.

#include <cstdint>
#include <span>

#include "game/memory/game_address.h"
#include "game/records/item_fields.h"
#include "game/records/item_texts.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace hacks::item_properties {

enum class Bit20 : std::uint8_t { kKeep, kSet, kClear };
inline constexpr std::int32_t kKeepStrength = -1;
inline constexpr std::uint8_t kNoFirstSeal = 0;
enum class Bit04 : std::uint8_t { kKeep, kClear };
inline constexpr int kKeepSealCapacity = -1;
inline constexpr std::uint8_t kNoOwnSeal = 0;

struct Properties {
    std::int32_t strength = kKeepStrength;
    // Empty texts leave their area alone.
    game::ItemTexts texts{};
    Bit20 bit20 = Bit20::kKeep;
    std::int64_t buy = game::kKeepPrice;
    std::int64_t sell = game::kKeepPrice;
    // The id the first seal slot holds; the seals are then compacted and their bits rebuilt.
    std::uint8_t firstSeal = kNoFirstSeal;
    // At most 16.
    int sealCapacity = kKeepSealCapacity;
    Bit04 bit04 = Bit04::kKeep;
    // +444.
    std::uint8_t ownSeal = kNoOwnSeal;
};

// Name and reading left as they are.
constexpr game::ItemTexts Description(std::string_view text) { return {{}, {}, text}; }

// WriteBack::kWholeRecord when the buffer changed, else 0.
game::WriteBackMask ApplyProperties(game::ObjView item, game::GameAddress address, const Properties& properties);

// The properties a hack holds one kind to.
struct KindProperties {
    std::uint16_t kind;
    Properties properties;
};
// ApplyProperties with each row of the item's kind.
game::WriteBackMask ApplyKindProperties(game::ObjView item, game::GameAddress address,
                                        std::span<const KindProperties> rows);

}  // namespace hacks::item_properties
