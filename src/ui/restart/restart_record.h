#pragma once

// The restart manager's snapshot of a run: a plain fixed-size value, copied
// whole, that the restart file stores field by field in declaration order.
// A value-initialised record (`RestartRecord{}`) is the empty record: state
// 0, floor 0, no items.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/records/identification.h"
#include "game/records/item_data.h"

namespace cereal {
class PortableBinaryOutputArchive;
class PortableBinaryInputArchive;
}  // namespace cereal

namespace ui {

struct RestartHero {
    std::uint16_t hp = 0;           // +358
    std::uint16_t maxHp = 0;        // +362
    std::uint16_t strength = 0;     // +364
    std::uint16_t maxStrength = 0;  // +366
    std::uint16_t fullness = 0;     // +368
    std::uint16_t reserved = 0;
    std::uint16_t maxFullness = 0;  // +372
    std::uint8_t level = 0;         // +354
    std::uint32_t gitan = 0;        // +132
    std::uint32_t experience = 0;   // +128
    // Never set or used by the program; kept as loaded and stored again.
    std::array<std::uint32_t, 2> reservedWords{};
    std::array<std::uint8_t, 2> reservedBytes{};
    std::array<std::uint8_t, 48> reservedBlock{};
    std::array<std::uint8_t, 8> reservedTail{};

    bool operator==(const RestartHero&) const = default;
};

// A slot whose hp is 0 is empty.
struct RestartCompanion {
    std::uint16_t hp = 0;           // +358
    std::uint16_t maxHp = 0;        // +362
    std::uint16_t strength = 0;     // +364
    std::uint16_t maxStrength = 0;  // +366
    std::uint16_t value378 = 0;     // +378
    std::uint8_t level = 0;         // +354
    std::uint32_t experience = 0;   // +128

    bool operator==(const RestartCompanion&) const = default;
};

// One array per identification category, in category order (pots, staffs,
// scrolls, grass, bracelets), `PerKind` bytes for each kind of the category.
template <std::size_t PerKind>
struct RestartIdArrays {
    std::array<std::uint8_t, 25 * PerKind> pots{};
    std::array<std::uint8_t, 35 * PerKind> staffs{};
    std::array<std::uint8_t, 64 * PerKind> scrolls{};
    std::array<std::uint8_t, 33 * PerKind> grass{};
    std::array<std::uint8_t, 47 * PerKind> bracelets{};

    std::span<std::uint8_t> Of(game::IdCategory category);
    std::span<const std::uint8_t> Of(game::IdCategory category) const;

    bool operator==(const RestartIdArrays&) const = default;
};

struct RestartRecord {
    // Companion slots 0 to 3 hold the characters of monster type ids 4, 6, 8 and 9.
    static constexpr std::size_t kCompanionSlots = 4;
    static constexpr std::size_t kHigiBlocks = 3;
    static constexpr std::size_t kHigiBlockSize = 12;
    static constexpr std::size_t kInventoryRows = 20;
    // Entries 0 to 9 of a row are a pot's contents, entry 10 the item itself.
    static constexpr std::size_t kRowEntries = 11;
    static constexpr std::size_t kRowItem = 10;
    // The bytes of the stored form (archive marker included).
    static constexpr std::size_t kStoredSize = 15426;

    std::uint32_t state = 0;
    std::uint16_t floor = 0;
    std::uint8_t dungeonType = 0;
    std::uint16_t floorNumber = 0;
    std::uint32_t playTime = 0;
    std::uint32_t totalTurns = 0;
    std::uint16_t killCount = 0;
    std::uint16_t reserved = 0;
    std::uint16_t floorValue = 0;
    std::uint16_t runSeed = 0;
    RestartHero hero;
    std::uint32_t heroBytes496 = 0;
    std::array<RestartCompanion, kCompanionSlots> companions{};
    RestartIdArrays<1> identify;
    RestartIdArrays<game::kNameSlotSize> nameSlots;
    RestartIdArrays<1> namedTables;
    std::uint16_t skillPower = 0;
    std::uint8_t skillPower2 = 0;
    std::array<std::array<std::uint8_t, kHigiBlockSize>, kHigiBlocks> higiFlags{};
    // Kind 0 marks an empty entry.
    std::array<std::array<game::ItemData, kRowEntries>, kInventoryRows> inventory{};

    // Back to the empty record.
    void Clear();

    // Every field in declaration order; scalars at their width, each byte
    // array as one block. Load throws cereal::Exception when the input ends early.
    void Save(cereal::PortableBinaryOutputArchive& archive) const;
    void Load(cereal::PortableBinaryInputArchive& archive);
};

// Whether nothing of the record can steer a write into the game out of its
// tables: levels, identification bytes, item kinds, seals and given names in
// their ranges. The empty record is valid.
bool IsValidRestartRecord(const RestartRecord& record);

}  // namespace ui
