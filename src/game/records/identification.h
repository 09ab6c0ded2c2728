#pragma once

// The game's identification tables of the five categories whose kinds start
// out unidentified (pots, staffs, scrolls, grass, bracelets): one byte per
// kind (0xFF identified, else the kind's appearance index), the player-given
// names (10 bytes per appearance index) and the named-kind table. The
// operations read and change the snapshot's copies and write them back.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/record_field.h"

namespace game {

// In the order of the tables and of the identification flags.
enum class IdCategory : std::uint8_t { kPots, kStaffs, kScrolls, kGrass, kBracelets };

struct IdentificationTable {
    IdCategory category;
    // Kinds firstKind .. firstKind + kindCount - 1 have a byte each.
    std::uint16_t firstKind;
    std::uint16_t kindCount;
    GameAddress shikibetsu;
    GameAddress nameSlots;  // kNameSlotSize bytes per appearance index
    GameAddress namedTable;
    // Where the identification flags hold the category.
    std::uint16_t flagsOffset;
    // The snapshot's copy of the identification table.
    std::span<std::uint8_t> (*copy)(GameSnapshot& snapshot);
    // The snapshot's copies of the given-name slots and the named-kind table.
    std::span<std::uint8_t> (*nameSlotsCopy)(GameSnapshot& snapshot);
    std::span<std::uint8_t> (*namedTableCopy)(GameSnapshot& snapshot);
};

inline constexpr std::size_t kNameSlotSize = 10;
// Identified, in the identification table and in the flags.
inline constexpr std::uint8_t kIdentified = 0xFF;
// The identification flags exchanged in cooperative play: the five tables in
// category order, 0xFF identified, else 0.
inline constexpr std::size_t kIdentifiedFlagsSize = 204;

const IdentificationTable& IdentificationTableOf(IdCategory category);
// The table holding a byte for the kind; none for any other kind (the first
// kind of each class has none).
const IdentificationTable* IdentificationTableOfKind(std::uint16_t kind);

// How the staffs are answered: the old rule of the game counts them as not
// identified whatever their byte.
enum class StaffIdentification { kUnidentified, kByTable };

// From the snapshot's copies: weapons and shields only in dungeon types 17,
// 20 and 29; kinds of the five categories by their byte (staffs as chosen);
// every other kind is identified.
bool IsKindIdentified(int kind, StaffIdentification staffs);

// The game address of the kind's identification byte; 0 for other kinds.
GameAddress ShikibetsuByteAddress(std::uint16_t kind);

// Sets a category's copy to identified, without writing.
void MarkIdentified(IdCategory category);
// Writes a category's copy to the game.
void WriteIdentification(IdCategory category);
// Writes the five copies in category order.
void WriteAllIdentification();
// Every kind identified, in the copies and in the game.
void IdentifyAllKinds();

inline void MarkPotsIdentified() { MarkIdentified(IdCategory::kPots); }
inline void MarkStaffsIdentified() { MarkIdentified(IdCategory::kStaffs); }
inline void MarkScrollsIdentified() { MarkIdentified(IdCategory::kScrolls); }
inline void MarkGrassIdentified() { MarkIdentified(IdCategory::kGrass); }
inline void MarkBraceletsIdentified() { MarkIdentified(IdCategory::kBracelets); }
inline void WritePotIdentification() { WriteIdentification(IdCategory::kPots); }
inline void WriteStaffIdentification() { WriteIdentification(IdCategory::kStaffs); }
inline void WriteScrollIdentification() { WriteIdentification(IdCategory::kScrolls); }
inline void WriteGrassIdentification() { WriteIdentification(IdCategory::kGrass); }
inline void WriteBraceletIdentification() { WriteIdentification(IdCategory::kBracelets); }

// The identification flags of the snapshot's copies.
std::vector<std::uint8_t> PackIdentifiedFlags();

// Sets the copy bytes of kinds that the received flags hold identified,
// category by category, and stops after the first category that changed
// (the others follow on later calls). Changes only the copies. A vector too
// short for a needed byte ends the merge with false; bytes already set stay.
bool MergeIdentifiedFlags(const std::vector<std::uint8_t>& received);
// One category; std::out_of_range when the vector is too short for a needed byte.
bool MergeIdentifiedFlags(IdCategory category, const std::vector<std::uint8_t>& received);
inline bool MergePotFlags(const std::vector<std::uint8_t>& r) { return MergeIdentifiedFlags(IdCategory::kPots, r); }
inline bool MergeStaffFlags(const std::vector<std::uint8_t>& r) { return MergeIdentifiedFlags(IdCategory::kStaffs, r); }
inline bool MergeScrollFlags(const std::vector<std::uint8_t>& r) { return MergeIdentifiedFlags(IdCategory::kScrolls, r); }
inline bool MergeGrassFlags(const std::vector<std::uint8_t>& r) { return MergeIdentifiedFlags(IdCategory::kGrass, r); }
inline bool MergeBraceletFlags(const std::vector<std::uint8_t>& r) {
    return MergeIdentifiedFlags(IdCategory::kBracelets, r);
}

// Which of the dungeon's seven identification words (dungeon-state record
// +384) a category code uses: weapons, shields, bracelets, grass, scrolls,
// staffs, pots; none for other categories.
std::optional<std::size_t> DungeonIdentificationWordOf(std::uint16_t categoryCode);

// Identifies an unidentified item whose category needs no identification in
// this dungeon (its word is 0) or whose kind is identified, and an item of any
// other category; nothing without the game's words.
bool AutoIdentifyItem(ObjView item);

// The hero's name (up to 8 bytes, cut at the first zero); empty without the game.
std::string ReadHeroName();

}  // namespace game
