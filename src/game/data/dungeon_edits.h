#pragma once

// Edits of the game's working copy of the current dungeon block (row tables,
// floor records) and the pop-weight totals the game draws against. Every
// edit goes through the section addresses of the tick's snapshot; a section
// (or block) address of 0 or no process handle writes nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "game/data/dungeon_block_format.h"
#include "game/data/game_data_block.h"

namespace game {

// A row value that leaves the game's word as it is.
inline constexpr std::uint16_t kKeepRowWord = 0xFFFF;
// A row of N words: the named columns set, every other `rest`.
struct RowColumn {
    std::size_t index;
    std::uint16_t value;
};
constexpr RowColumn ZeroColumn(std::size_t index) { return {index, 0}; }
template <std::size_t N>
constexpr std::array<std::uint16_t, N> RowWith(std::uint16_t rest, std::initializer_list<RowColumn> columns) {
    std::array<std::uint16_t, N> row{};
    row.fill(rest);
    for (const RowColumn& c : columns) row[c.index] = c.value;
    return row;
}
// Every other word kept.
template <std::size_t N>
constexpr std::array<std::uint16_t, N> KeptRowWith(std::initializer_list<RowColumn> columns) {
    return RowWith<N>(kKeepRowWord, columns);
}
// Every other word 0.
template <std::size_t N>
constexpr std::array<std::uint16_t, N> ZeroRowWith(std::initializer_list<RowColumn> columns) {
    return RowWith<N>(0, columns);
}

// Position in DungeonTableRowCounts that gives a section's largest row index.
enum class RowCountIndex : std::uint8_t {
    kSection1 = 0,
    kSection4 = 2,
    kSection3 = 3,
    kSection5 = 4,
    kSection7 = 6,
};

// Writes `values` ((width + 2) / 2 of them; fewer leave the rest) into every
// row 0 .. d of the section, d from the current type's row counts; `width`
// is the row width less 2 (28, 32 or 16).
void FillSectionRows(DungeonSection section, RowCountIndex rowCount, std::uint16_t width,
                     std::span<const std::uint16_t> values);
void FillSection3Rows(std::span<const std::uint16_t> values);
void FillSection4Rows(std::span<const std::uint16_t> values);
void FillSection5Rows(std::span<const std::uint16_t> values);
void FillSection7Rows(std::span<const std::uint16_t> values);
// Every section-3 row: 200 at word `index`, 0 elsewhere.
void SetSection3RowsSingle(std::uint16_t index);

// Which row the restores below write.
enum class RowSource { kDefault, kFloorsOwn };
// Every row of the section becomes the default row ({200, 0...}, all zero,
// {10, 0...}) or the current floor's own pristine row. The floor's own row
// writes nothing when the pristine data lacks the floor or the row.
void RestoreSection3Rows(RowSource source);
void RestoreSection4Rows(RowSource source);
void SetSection7Rows(RowSource source);

// Every section-1 row becomes `weights`, then the item-category total is
// recomputed.
void SetSection1WeightRows(std::span<const std::uint16_t, 15> weights);
// (byteCount + 2) / 2 words at the section + offset (0xFFFF keeps a word).
void WriteSectionWords(DungeonSection section, std::uint16_t byteCount, std::span<const std::uint16_t> values,
                       std::uint16_t offset);
void WriteSection3Words(std::span<const std::uint16_t, 17> values, std::uint16_t offset);

// Byte 0 of floor records 1 .. count, from `kindOf` (floor number -> byte);
// only records that the game's block holds (its byte 80). An empty function
// throws std::bad_function_call.
void SetFloorRecordKinds(int count, const std::function<std::uint8_t(int)>& kindOf);

// The weight total of pop rows of width 2 (item-category words), 4 (trap
// rows) or 6 (monster rows) for the snapshot's floor index; FF FF at a row's
// start ends the rows. Wraps at 65,536.
std::uint16_t SumPopWeights(std::span<const std::uint8_t> rows, std::uint8_t width);
std::uint16_t SumItemCategoryWeights(std::span<const std::uint8_t> rows);
std::uint16_t SumMonsterPopWeights(std::span<const std::uint8_t> rows);
std::uint16_t SumTrapPopWeights(std::span<const std::uint8_t> rows);

// Recomputes the total of a pop section from the game's block into the
// dungeon state record at `stateOffset`. Nothing is read or written when the
// section's length (from the pristine block) is 0 or less or past the block.
void UpdatePopWeightTotal(DungeonSection section, std::uint16_t stateOffset, std::uint8_t width);
void UpdateMonsterPopWeightTotal();
void UpdateTrapPopWeightTotal();
// The item-category total (+434) from the current floor's section-1 row of
// the game's block; the row index from the game's floor record, or from the
// pristine one.
void UpdateItemCategoryTotal();
void UpdateItemCategoryTotalFromResource();

// One-byte floor settings of the dungeon state record, capped.
void SetFloorByte15AE(std::uint16_t n);  // +430, at most 3
void SetFloorByte15BC(std::uint16_t n);  // +444, at most 32
void SetFloorByte15BE(std::uint16_t n);  // +446, at most 99
void SetFloorByte15C0(std::uint16_t n);  // +448, at most 99
void SetFloorByte15C2(std::uint16_t n);  // +450, at most 99

// Map-variant lists of sections 9 and 14.
// 02 00 0A 00 value 0B FF FF at section 9: a one-entry list {10, value, 11}.
void WriteSection9Head(std::uint8_t value);
// Section 14 starts 8 bytes into section 9 (after the head above): the
// block's header field and the snapshot's section address.
void RedirectSection14();
// A one-entry section-14 list {160, id} (0 means 3416); nothing when the
// block has no section 14 of its own (its address is section 2's).
void WriteSection14Record(std::uint16_t id);
// 0A 00 (35 on, else 29) 0B at section 9 + 22, for types 15, 16, 20, 23, 27-31.
void SetSection9Variant(bool on);
// 0A 00 value 0B at section 9 + offset, in any type.
void WriteSection9Entry(std::uint16_t offset, std::uint8_t value);
// The current type's section-9 value bytes each become 24, 31 or 35.
void RandomizeSection9Bytes();

enum class ExtraVariants { kWithout, kWith };
// A uniform map-variant byte of 24-35; 31 and 35 only with extras.
std::uint8_t PickMapVariantByte(ExtraVariants extra);
// A uniform map-variant id of all 108, or of one group of 12.
std::uint16_t PickMapVariantId108();
std::uint16_t PickMapVariantIdA();
std::uint16_t PickMapVariantIdB();
std::uint16_t PickMapVariantIdC();
std::uint16_t PickMapVariantIdD();
std::uint16_t PickMapVariantIdE();
std::uint16_t PickMapVariantIdF();
std::uint16_t PickMapVariantIdG();
std::uint16_t PickMapVariantIdH();
std::uint16_t PickMapVariantIdI();

struct FloorMonsterPop {
    std::uint16_t kind = 0;
    std::uint16_t level = 0;
    std::uint16_t weight = 0;
    friend bool operator==(const FloorMonsterPop&, const FloorMonsterPop&) = default;
};
inline constexpr int kRandomMonsterPop = -1;
// Candidate `index` (kRandomMonsterPop: a uniform one) of the monster rows
// of the type that cover the floor; all zero without one. Type 23 takes
// floors above 99 as 99, others a floor outside 0-149 as 0.
FloorMonsterPop PickFloorMonsterPop(std::int32_t type, int floor, int index, DataSource source);

// The display name of a dungeon type (Shift-JIS); empty for types without one.
std::string DungeonNameOf(std::uint8_t type);

}  // namespace game
