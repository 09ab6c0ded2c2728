/*
 * Overwrites parts of the dungeon block in the running game's memory, keeps the weight totals in
 * the dungeon state record in step with them, and draws random map variants and monsters.
 * Addresses come from the game snapshot, while row counts, section offsets and original rows come
 * from the pristine parse that DungeonDataOf caches. The section writers do nothing when the
 * section's address is zero. Totals are summed from game memory, so they have to be updated after
 * the weights are written. RedirectSection14 changes the snapshot as well as the game, and
 * WriteSection14Record then writes to the new place.
 */
#include "game/data/dungeon_edits.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "game/data/dungeon_data.h"
#include "game/data/game_data_block.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"

namespace game {

namespace {

// As the first word of a row, this ends the list in SumPopWeights.
constexpr std::uint16_t kEndMarkWord = 0xFFFF;
// 15 weights of 2 bytes each.
constexpr std::uint32_t kItemWeightRowBytes = 30;
// Position inside a floor record of the byte that selects its row in the item weight section.
constexpr std::uint32_t kFloorRecordItemWeightByte = 18;

GameAddress DungeonState() { return ObjRecordAddress(ObjTable::kDungeonStateRecord); }

GameAddress SectionAddress(int section) { return TheGameSnapshot().dungeonSections[section]; }

// The value is the table's largest row index, not its number of rows. An index outside the array
// falls back to entry 0.
std::int32_t RowCount(RowCountIndex index) {
    const auto counts = DungeonTableRowCounts(TheGameSnapshot().dungeonType);
    const auto k = static_cast<std::size_t>(index);
    return k < counts.size() ? counts[k] : counts[0];
}

// Row maps of DungeonData are in the order of kDungeonRowTables.
std::size_t RowMapOf(DungeonSection section) {
    for (std::size_t k = 0; k < kDungeonRowTables.size(); ++k) {
        if (kDungeonRowTables[k].section == section) return k;
    }
    // A section missing from kDungeonRowTables gets the first map, so pass only sections listed
    // there.
    return 0;
}

// Start of row 0 of a row table whose largest row index is `d`.
std::uint32_t FirstRowOffset(std::int32_t d) { return 2 * static_cast<std::uint32_t>(d + 1); }

void FillRows(DungeonSection section, RowCountIndex rowCount, std::uint16_t width, std::span<const std::uint16_t> values) {
    FillSectionRows(section, rowCount, width, values);
}

// The current floor's own pristine row of a section; empty when the data
// lacks the floor or the row.
std::vector<std::uint16_t> FloorsOwnRow(DungeonSection section, ParsedFloorRecord::Value rowByte) {
    const GameSnapshot& s = TheGameSnapshot();
    const DungeonData& data = DungeonDataOf(s.dungeonType);
    if (data.dungeonType == 0) return {};
    // Floor 0 is treated as floor 1 and a floor past the end as the last one. The inner max keeps
    // the upper bound from falling below 1, since std::clamp is undefined when its bounds are
    // reversed.
    const std::int32_t floor = std::clamp<std::int32_t>(s.floorIndex, 1, std::max(1, data.lastFloor));
    const auto record = data.floorMap.find(floor);
    if (record == data.floorMap.end()) return {};
    const auto row = data.rowMaps[RowMapOf(section)].Row(static_cast<std::uint32_t>(record->second[rowByte]));
    // Returns a copy, so the row doesn't depend on the cached parse staying alive.
    return {row.begin(), row.end()};
}

// Writes one and the same row over all rows of the section: either the given default or the
// current floor's pristine row. The rows are not put back to their separate original values.
void RestoreRows(DungeonSection section, RowCountIndex rowCount, std::uint16_t width, ParsedFloorRecord::Value rowByte,
                 RowSource source, std::span<const std::uint16_t> defaultRow) {
    if (source == RowSource::kDefault) {
        FillRows(section, rowCount, width, defaultRow);
        return;
    }
    const std::vector<std::uint16_t> row = FloorsOwnRow(section, rowByte);
    // With no pristine row to be had, the game's rows stay as they are.
    if (!row.empty()) FillRows(section, rowCount, width, row);
}

// Type 23 uses the weights of floor 99 for floor 100 and up; PickFloorMonsterPop applies the same
// limit.
std::uint16_t FloorForSums() {
    const GameSnapshot& s = TheGameSnapshot();
    if (s.dungeonType == 23 && s.floorIndex >= 100) return 99;
    return s.floorIndex;
}

// Reads the row's 15 weights from the game's section 1 and writes their sum.
// A row past the section's last one is taken as its last one.
void WriteItemCategoryTotal(std::uint8_t row, bool stopAtEndMark) {
    const GameAddress section1 = SectionAddress(kItemWeightSection);
    const std::int32_t lastRow = RowCount(RowCountIndex::kSection1);
    const auto clampedRow = static_cast<std::uint32_t>(std::clamp<std::int32_t>(row, 0, std::max(0, lastRow)));
    // With a last row of 2 and row 5 asked for, row 2 is read, at 6 + 30 * 2 = 66 bytes into the
    // section. If the read fails, the old total stays.
    const GameAddress at = section1 + FirstRowOffset(lastRow) + kItemWeightRowBytes * clampedRow;
    std::array<std::uint8_t, kItemWeightRowBytes> bytes{};
    if (!ReadGameMemory(at, bytes.data(), kItemWeightRowBytes)) return;
    std::uint16_t sum = 0;
    // The two ways differ only when a weight is 0xFFFF: the first stops there, the second adds it
    // like any other value. Both sums wrap at 65536.
    if (stopAtEndMark) {
        sum = SumItemCategoryWeights(bytes);
    } else {
        for (std::uint32_t k = 0; k < kItemWeightRowBytes; k += 2) sum = static_cast<std::uint16_t>(sum + LoadLE<std::uint16_t>(&bytes[k]));
    }
    WriteGameValue(DungeonState() + DungeonStateRecord::kItemCategoryPopTotal, sum);
}

// Values above the cap are cut to it, so 500 with a cap of 99 writes 99. The caps passed below are
// 3, 32 and 99, which all fit the byte field.
void WriteFloorByte(ObjField<std::uint8_t> field, std::uint16_t n, std::uint16_t cap) {
    WriteGameValue(DungeonState() + field, std::min(n, cap));
}

// The map-variant id groups, in ascending order.
enum MapVariantGroup { kGroupF, kGroupA, kGroupB, kGroupG, kGroupH, kGroupE, kGroupD, kGroupC, kGroupI, kGroupCount };
constexpr std::array<std::array<std::uint16_t, 12>, kGroupCount> kMapVariantIds = {{
    {3416, 3420, 3424, 3428, 3432, 3436, 3440, 3445, 3449, 3453, 3457, 3461},
    {3464, 3468, 3472, 3476, 3480, 3484, 3488, 3492, 3496, 3500, 3504, 3508},
    {3512, 3516, 3520, 3524, 3528, 3532, 3536, 3540, 3544, 3548, 3552, 3556},
    {3560, 3564, 3568, 3572, 3576, 3580, 3584, 3589, 3594, 3598, 3601, 3605},
    {3609, 3616, 3623, 3630, 3637, 3644, 3651, 3658, 3665, 3672, 3679, 3686},
    {3693, 3694, 3698, 3702, 3706, 3710, 3714, 3718, 3722, 3726, 3730, 3734},
    {3740, 3744, 3748, 3752, 3756, 3760, 3764, 3768, 3772, 3776, 3780, 3784},
    {3788, 3792, 3796, 3800, 3804, 3808, 3812, 3816, 3820, 3824, 3828, 3832},
    {3836, 3840, 3844, 3848, 3852, 3856, 3860, 3864, 3868, 3873, 3877, 3882},
}};

std::uint16_t PickFromGroup(MapVariantGroup group) {
    const auto& ids = kMapVariantIds[group];
    return ids[GetRandomBelow(static_cast<std::uint32_t>(ids.size()))];
}

// Section-9 value positions of a dungeon type (at most two; 0 ends).
struct Section9Positions {
    // Both ends of the type range are included. The ranges don't overlap, and a type in none of
    // them, such as 4 or 21, has no positions.
    std::uint8_t firstType;
    std::uint8_t lastType;
    std::array<std::uint8_t, 2> positions;
};
constexpr Section9Positions kSection9Positions[] = {
    {2, 2, {4, 0}},   {3, 3, {8, 0}},    {5, 5, {2, 0}},   {7, 7, {4, 10}},  {8, 8, {36, 0}},
    {9, 9, {18, 0}},  {10, 10, {26, 0}}, {12, 12, {20, 26}}, {13, 13, {42, 0}}, {14, 17, {2, 0}},
    {18, 18, {36, 0}}, {19, 20, {2, 0}},  {22, 24, {2, 0}},  {25, 25, {14, 60}}, {26, 31, {2, 0}},
    {32, 32, {14, 60}}, {33, 34, {2, 0}},
};

constexpr std::uint8_t kSection9VariantTypes[] = {15, 16, 20, 23, 27, 28, 29, 30, 31};

// Indexed by dungeon type. The empty strings hold the places of types without a name here, so that
// the last two names stay at 47 and 48.
constexpr const char* kDungeonNames[] = {
    "", "", "鍛錬の押入", "天輪国初級", "天輪国上級", "鋼賀の隠し穴", "祭来国", "カカ・ルーの試練", "ギトーの試練",
    "ドラスの試練", "ブフーの試練", "ムラドの試練", "クロンの試練", "リーバの試練", "星華の大筒", "白蛇島", "裏白蛇",
    "銀猫魔天の挑戦", "猿奇魔天の挑戦", "幽幻魔天の挑戦", "骨心魔天の挑戦", "フェイの問題", "鳥飛魔天の挑戦",
    "冥炎魔天の挑戦", "女勘定奉行", "巣窟効率勝負", "もろ手狩り", "ガチンコ万歩計", "万歩の経験", "無明地獄",
    "からくり白蛇島", "一致団結", "巣窟効率五箱勝負", "ファイト一発", "自由経済活動", "", "", "", "", "", "", "",
    "", "", "", "", "", "十六夜の里", "八神楽の森",
};
// Catches a lost or added entry, which would shift the names after it, but not two swapped ones.
static_assert(std::size(kDungeonNames) == 49);

}  // namespace

// Writes the same values into every row of a section. Here width is 2 less than the row's size in
// bytes: 32 means rows of 34 bytes, or 17 words. Surplus values are ignored, and with fewer values
// only the start of each row is written.
void FillSectionRows(DungeonSection section, RowCountIndex rowCount, std::uint16_t width,
                     std::span<const std::uint16_t> values) {
    const GameAddress base = SectionAddress(section);
    if (base.IsZero()) return;
    const std::int32_t d = RowCount(rowCount);
    const std::size_t words = std::min<std::size_t>(values.size(), (width + 2u) / 2u);
    const auto rowOffset = [&](std::int32_t i) {
        // Offsets stay within 16 bits, so a row that would start at 65540 is written at 4.
        return (FirstRowOffset(d) + static_cast<std::uint32_t>(i) * (width + 2u)) % 65536u;
    };
    // Rows that wrap may overlap: each is read after the one before is written.
    if (d < 0 || FirstRowOffset(d) + static_cast<std::uint32_t>(d + 1) * (width + 2u) > 65536u) {
        for (std::int32_t i = 0; i <= d; ++i) WriteGameShorts(base + rowOffset(i), values.first(words));
        return;
    }
    WriteGameShortRows(base + rowOffset(0), width + 2u, static_cast<std::uint32_t>(d) + 1, values.first(words));
}

// The widths 32, 24 and 16 used by these four stand for rows of 17, 13 and 9 words.
void FillSection3Rows(std::span<const std::uint16_t> values) { FillRows(kSection3, RowCountIndex::kSection3, 32, values); }
void FillSection4Rows(std::span<const std::uint16_t> values) { FillRows(kSection4, RowCountIndex::kSection4, 32, values); }
void FillSection5Rows(std::span<const std::uint16_t> values) { FillRows(kSection5, RowCountIndex::kSection5, 24, values); }
void FillSection7Rows(std::span<const std::uint16_t> values) { FillRows(kSection7, RowCountIndex::kSection7, 16, values); }

void SetSection3RowsSingle(std::uint16_t index) {
    std::array<std::uint16_t, 17> row{};
    // An index of 17 or more is not an error: the rows are then filled with zeros.
    if (index < row.size()) row[index] = 200;
    FillSection3Rows(row);
}

void RestoreSection3Rows(RowSource source) {
    // Only the first word is 200 and the rest are zero, the same row that SetSection3RowsSingle(0)
    // writes.
    static constexpr std::array<std::uint16_t, 17> kDefault{200};
    RestoreRows(kSection3, RowCountIndex::kSection3, 32, ParsedFloorRecord::kSection3Row, source, kDefault);
}

void RestoreSection4Rows(RowSource source) {
    static constexpr std::array<std::uint16_t, 17> kDefault{};
    RestoreRows(kSection4, RowCountIndex::kSection4, 32, ParsedFloorRecord::kSection4Row, source, kDefault);
}

void SetSection7Rows(RowSource source) {
    static constexpr std::array<std::uint16_t, 9> kDefault{10};
    RestoreRows(kSection7, RowCountIndex::kSection7, 16, ParsedFloorRecord::kSection7Row, source, kDefault);
}

void SetSection1WeightRows(std::span<const std::uint16_t, 15> weights) {
    // Width 28 gives rows of 30 bytes, matching kItemWeightRowBytes. The update must follow,
    // because it sums the weights just written to the game.
    FillSectionRows(kItemWeightSection, RowCountIndex::kSection1, 28, weights);
    UpdateItemCategoryTotal();
}

// Here offset counts bytes from the section's start, including the words ahead of row 0, so it is
// no row number. As with row widths, byteCount is 2 less than the bytes meant: 32 allows 17 words.
void WriteSectionWords(DungeonSection section, std::uint16_t byteCount, std::span<const std::uint16_t> values,
                       std::uint16_t offset) {
    const GameAddress base = SectionAddress(section);
    if (base.IsZero()) return;
    const std::size_t words = std::min<std::size_t>(values.size(), (byteCount + 2u) / 2u);
    WriteGameShorts(base + offset, values.first(words));
}

void WriteSection3Words(std::span<const std::uint16_t, 17> values, std::uint16_t offset) {
    WriteSectionWords(kSection3, 32, values, offset);
}

void SetFloorRecordKinds(int count, const std::function<std::uint8_t(int)>& kindOf) {
    // Checked before anything is read or written, so an empty function throws even when there is
    // no block.
    if (!kindOf) throw std::bad_function_call();
    const GameAddress block = SectionAddress(0);
    if (block.IsZero()) return;
    const std::uint8_t records = ReadGameValue<std::uint8_t>(block + kDungeonFloorCountOffset);
    // Record 0 is left alone, and the count in the game's own block limits the loop: with 5
    // records and a count of 10, records 1 to 4 are changed. The byte written is the first of each
    // record.
    for (int n = 1; n <= count && n < records; ++n) {
        const GameAddress at = block + kDungeonFloorTableOffset + kDungeonFloorRecordSize * static_cast<std::uint32_t>(n);
        WriteGameValue(GameValueAt<std::uint8_t>(at), kindOf(n));
    }
}

// The width selects the row layout. Rows of 2 bytes are bare weights and all count. Rows of 4 and
// 6 bytes begin with a first floor and a number of floors, followed by a weight of one byte or one
// word, and count only if they cover the current floor. Other widths give 0, an incomplete row at
// the end is ignored, and the sum wraps at 65536.
std::uint16_t SumPopWeights(std::span<const std::uint8_t> rows, std::uint8_t width) {
    if (width != 2 && width != 4 && width != 6) return 0;
    const int floor = FloorForSums();
    std::uint16_t sum = 0;
    for (std::size_t at = 0; at + width <= rows.size(); at += width) {
        const std::uint8_t* row = &rows[at];
        if (LoadLE<std::uint16_t>(row) == kEndMarkWord) break;
        if (width == 2) {
            sum = static_cast<std::uint16_t>(sum + LoadLE<std::uint16_t>(row));
            continue;
        }
        const int first = row[0];
        // The second byte is a length: first 5 with length 3 covers floors 5 to 7, and length 0
        // covers none.
        if (first <= floor && floor <= first + row[1] - 1) {
            sum = static_cast<std::uint16_t>(sum + (width == 4 ? row[2] : LoadLE<std::uint16_t>(row + 2)));
        }
    }
    return sum;
}

std::uint16_t SumItemCategoryWeights(std::span<const std::uint8_t> rows) { return SumPopWeights(rows, 2); }
std::uint16_t SumMonsterPopWeights(std::span<const std::uint8_t> rows) { return SumPopWeights(rows, 6); }
std::uint16_t SumTrapPopWeights(std::span<const std::uint8_t> rows) { return SumPopWeights(rows, 4); }

// Sums the section's rows as they are in the game, but takes the section's extent from the
// pristine offsets. It therefore relies on the game's section having kept its size. On an early
// return the total in the state record is unchanged.
void UpdatePopWeightTotal(DungeonSection section, std::uint16_t stateOffset, std::uint8_t width) {
    const GameAddress address = SectionAddress(section);
    if (address.IsZero()) return;
    const std::uint8_t type = TheGameSnapshot().dungeonType;
    const DungeonData& data = DungeonDataOf(type);
    const std::int32_t start = data.sectionOffsets[section];
    // Leaves out the last two bytes before the next section: a start of 400 and a next offset of
    // 520 give 118 bytes. Equal offsets give -2, which the next test rejects.
    const std::int32_t length = NextSectionOffset(data.sectionOffsets, section) - start - 2;
    if (length <= 0 || start + length > DungeonBlockSize(type)) return;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    if (!ReadGameMemory(address, bytes.data(), static_cast<std::uint32_t>(length))) return;
    WriteGameValue(GameValueAt<std::uint16_t>(DungeonState() + stateOffset), SumPopWeights(bytes, width));
}

void UpdateMonsterPopWeightTotal() {
    UpdatePopWeightTotal(kMonsterRowSection, static_cast<std::uint16_t>(DungeonStateRecord::kMonsterPopTotal.Offset()), 6);
}
void UpdateTrapPopWeightTotal() {
    UpdatePopWeightTotal(kTrapRowSection, static_cast<std::uint16_t>(DungeonStateRecord::kTrapPopTotal.Offset()), 4);
}

// Takes the weight row from the floor record in the game's own block, so changes made to that
// record count. UpdateItemCategoryTotalFromResource looks the row up in the pristine data instead.
void UpdateItemCategoryTotal() {
    const GameAddress block = SectionAddress(0);
    const GameAddress section1 = SectionAddress(kItemWeightSection);
    if (block.IsZero() || section1.IsZero()) return;
    // The record used is the one after floorIndex: index 4 reads byte 18 of record 5.
    const GameAddress rowByte = block + kDungeonFloorTableOffset +
                                kDungeonFloorRecordSize * (TheGameSnapshot().floorIndex + 1u) + kFloorRecordItemWeightByte;
    // Section 1 follows the floor table, so an address at or past its start is no longer a floor
    // record's byte.
    if (rowByte >= section1) return;
    std::uint8_t row = 0;
    if (!ReadGameValue(GameValueAt<std::uint8_t>(rowByte), row)) return;
    WriteItemCategoryTotal(row, false);
}

// Only the choice of row comes from the pristine data; the weights are still read from the game.
// The first record whose floor equals currentFloor decides, and without a match row 0 is used.
// Unlike UpdateItemCategoryTotal, the sum stops at an end mark.
void UpdateItemCategoryTotalFromResource() {
    if (SectionAddress(kItemWeightSection).IsZero()) return;
    const GameSnapshot& s = TheGameSnapshot();
    const DungeonData& data = DungeonDataOf(s.dungeonType);
    std::uint8_t row = 0;
    for (std::int32_t k = 0; k < data.floorRecordCount; ++k) {
        const auto floor = data.recordFloors.find(k);
        if (floor != data.recordFloors.end() && floor->second == s.currentFloor) {
            row = static_cast<std::uint8_t>(ParseFloorRecordOf(s.dungeonType, static_cast<std::uint16_t>(k))[ParsedFloorRecord::kItemWeightRow]);
            break;
        }
    }
    WriteItemCategoryTotal(row, true);
}

void SetFloorByte15AE(std::uint16_t n) { WriteFloorByte(DungeonStateRecord::kFloorByte430, n, 3); }
void SetFloorByte15BC(std::uint16_t n) { WriteFloorByte(DungeonStateRecord::kFloorByte444, n, 32); }
void SetFloorByte15BE(std::uint16_t n) { WriteFloorByte(DungeonStateRecord::kFloorByte446, n, 99); }
void SetFloorByte15C0(std::uint16_t n) { WriteFloorByte(DungeonStateRecord::kFloorByte448, n, 99); }
void SetFloorByte15C2(std::uint16_t n) { WriteFloorByte(DungeonStateRecord::kFloorByte450, n, 99); }

// Replaces the section's first 8 bytes with a single entry and an end mark. RedirectSection14
// places section 14 directly behind these 8 bytes.
void WriteSection9Head(std::uint8_t value) {
    const GameAddress section9 = SectionAddress(kMapVariantSection);
    if (section9.IsZero()) return;
    WriteGameByteList(GameAddresses{section9}, {0x02, 0x00, 0x0A, 0x00, value, 0x0B, 0xFF, 0xFF});
}

void RedirectSection14() {
    const GameAddress block = SectionAddress(0);
    const GameAddress section9 = SectionAddress(kMapVariantSection);
    if (block.IsZero() || section9.IsZero()) return;
    const std::uint32_t field = DungeonHeaderFieldOf(kSection14);
    const GameAddress start = section9 + 8;
    // The header field is relative to its own address, the reverse of ReadDungeonSectionTable: a
    // field at block + 28 and a start at block + 5000 store 4972. The snapshot follows only if
    // this write succeeds, so the two don't disagree.
    if (!WriteGameValue(GameValueAt<std::uint16_t>(block + field), static_cast<std::uint16_t>(start - (block + field)))) return;
    TheGameSnapshot().dungeonSections[kSection14] = start;
}

void WriteSection14Record(std::uint16_t id) {
    const GameAddress section14 = SectionAddress(kSection14);
    // When both sections share an address, writing the 16 bytes would overwrite the start of the
    // item tables.
    if (section14.IsZero() || section14 == SectionAddress(kItemTableSection)) return;
    if (id == 0) id = kMapVariantIds[kGroupF][0];
    std::array<std::uint8_t, 16> bytes = {0x04, 0x00, 0x02, 0x00, 0xA0, 0x00};
    // The id goes to bytes 6 and 7, low byte first: 3416 is stored as 0x58, 0x0D. Bytes 8 to 13
    // stay zero and the last two form an end mark.
    StoreSaturatedLE<std::uint16_t>(&bytes[6], id);
    bytes[14] = bytes[15] = 0xFF;
    WriteGameMemory(section14, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

// Does nothing for types outside kSection9VariantTypes. For the others it rewrites the entry at
// offset 22, so 35 or 29 lands in byte 24 of the section.
void SetSection9Variant(bool on) {
    const std::uint8_t type = TheGameSnapshot().dungeonType;
    if (std::find(std::begin(kSection9VariantTypes), std::end(kSection9VariantTypes), type) ==
        std::end(kSection9VariantTypes)) {
        return;
    }
    WriteSection9Entry(22, static_cast<std::uint8_t>(on ? 35 : 29));
}

// Here offset is where the 4-byte entry starts; the value is its third byte, and the other three
// are rewritten with fixed contents.
void WriteSection9Entry(std::uint16_t offset, std::uint8_t value) {
    const GameAddress section9 = SectionAddress(kMapVariantSection);
    if (section9.IsZero()) return;
    WriteGameByteList(GameAddresses{section9 + offset}, {0x0A, 0x00, value, 0x0B});
}

void RandomizeSection9Bytes() {
    static constexpr std::array<int, 3> kValues = {24, 31, 35};
    const GameAddress section9 = SectionAddress(kMapVariantSection);
    if (section9.IsZero()) return;
    const std::uint8_t type = TheGameSnapshot().dungeonType;
    for (const Section9Positions& row : kSection9Positions) {
        if (type < row.firstType || type > row.lastType) continue;
        for (const std::uint8_t position : row.positions) {
            if (position == 0) break;
            // Only the value byte is changed, 2 bytes into the entry. Type 25, with positions 14
            // and 60, gets two separate draws, at bytes 16 and 62.
            WriteGameBytes(GameAddresses{section9 + position + 2u}, {kValues[GetRandomBelow(kValues.size())]});
        }
    }
}

std::uint8_t PickMapVariantByte(ExtraVariants extra) {
    // 31 and 35 stand last on purpose of the count below: drawing from the first 10 leaves them
    // out.
    static constexpr std::array<std::uint8_t, 12> kBytes = {24, 25, 26, 27, 28, 29, 30, 32, 33, 34, 31, 35};
    const std::uint32_t count = extra == ExtraVariants::kWith ? 12 : 10;
    return kBytes[GetRandomBelow(count)];
}

std::uint16_t PickMapVariantId108() {
    // One draw from 0 to 107 covers group and entry, so all ids are equally likely: 25 gives group
    // 2, entry 1, which is 3516.
    const std::uint32_t pick = GetRandomBelow(kGroupCount * 12);
    return kMapVariantIds[pick / 12][pick % 12];
}
std::uint16_t PickMapVariantIdA() { return PickFromGroup(kGroupA); }
std::uint16_t PickMapVariantIdB() { return PickFromGroup(kGroupB); }
std::uint16_t PickMapVariantIdC() { return PickFromGroup(kGroupC); }
std::uint16_t PickMapVariantIdD() { return PickFromGroup(kGroupD); }
std::uint16_t PickMapVariantIdE() { return PickFromGroup(kGroupE); }
std::uint16_t PickMapVariantIdF() { return PickFromGroup(kGroupF); }
std::uint16_t PickMapVariantIdG() { return PickFromGroup(kGroupG); }
std::uint16_t PickMapVariantIdH() { return PickFromGroup(kGroupH); }
std::uint16_t PickMapVariantIdI() { return PickFromGroup(kGroupI); }

// Collects the monster rows covering the floor, in table order, and returns the one at index or a
// random one. The random draw gives each candidate the same chance; its weight is returned but not
// used. With no candidates, or an index out of range, the result is a default-constructed entry.
FloorMonsterPop PickFloorMonsterPop(std::int32_t type, int floor, int index, DataSource source) {
    DungeonData current;
    if (source == DataSource::kGame) CurrentDungeonData(current, type);
    const DungeonData& data = source == DataSource::kGame ? current : DungeonDataOf(type);
    if (type == 23) {
        // Outside type 23, a floor beyond 0 to 149 is looked up as floor 0 and not moved to the
        // nearest limit.
        floor = std::min(floor, 99);
    } else if (floor < 0 || floor > 149) {
        floor = 0;
    }
    std::vector<FloorMonsterPop> candidates;
    for (const DungeonPopRow& row : data.monsterRows) {
        // These parsed rows hold the last floor itself, included in the range, unlike the raw rows
        // in SumPopWeights, which hold a length.
        if (row.firstFloor <= floor && floor <= row.lastFloor) candidates.push_back({row.id, row.level, row.weight});
    }
    // Has to come before the random draw, which needs at least one candidate.
    if (candidates.empty()) return {};
    if (index == kRandomMonsterPop) return candidates[GetRandomBelow(static_cast<std::uint32_t>(candidates.size()))];
    if (index < 0 || static_cast<std::size_t>(index) >= candidates.size()) return {};
    return candidates[static_cast<std::size_t>(index)];
}

// The result is empty both for types of 49 and up and for listed types without a name, so callers
// can't tell the two apart.
std::string DungeonNameOf(std::uint8_t type) {
    return type < std::size(kDungeonNames) ? kDungeonNames[type] : "";
}

}  // namespace game
