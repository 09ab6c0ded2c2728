/*
 * Rewrites game data for three hack classes, choosing the values from constant tables by floor
 * number and dungeon type. The Cds1 methods at the end are thin: each picks its class's tables and
 * passes them to a shared helper, so the classes differ mainly in data. The helpers read floor and
 * type from the game snapshot when called, which means the snapshot must already describe the
 * floor being prepared. Floor tables are searched from the top and the first matching band wins,
 * so the order of rows carries meaning. The technique and trap edits depend on neither floor nor
 * type.
 */
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

#include "game/memory/patch_writers.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_edits.h"
#include "game/data/higi.h"
#include "game/data/trap_data.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/hero_status.h"
#include "hack/floor_queries.h"
#include "hack/house_pop_support.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

namespace {

// Marks an index to be left as it is. It also stands for "no every-third value" below, so neither
// use can express this word as a real value.
constexpr std::uint16_t kExtremeStartKeepWord = game::kKeepRowWord;
// The largest 16-bit number, so a band ending here has no upper limit.
constexpr std::uint16_t kExtremeStartLastFloor = 0xFFFF;

std::uint16_t ExtremeStartFloor() { return game::TheGameSnapshot().floorIndex; }
std::uint8_t ExtremeStartDungeonType() { return game::TheGameSnapshot().dungeonType; }

// Floor numbers first to last, both included.
struct ExtremeStartFloors {
    std::uint16_t first;
    std::uint16_t last;
    constexpr bool Contains(std::uint16_t floor) const { return first <= floor && floor <= last; }
};

// The first row whose floors hold `floor`; null when none does.
template <typename Row>
const Row* FindExtremeStartFloorRow(std::span<const Row> rows, std::uint16_t floor) {
    // Overlapping bands are allowed and table order settles them: floor 71 lies in both {71, 71}
    // and {20, 79} of kExtremeStartSection4 and gets the first. The pointer returned leads into
    // the caller's table, not to a copy.
    for (const Row& row : rows) {
        if (row.floors.Contains(floor)) return &row;
    }
    return nullptr;
}

// --- Techniques -------------------------------------------------------------

constexpr std::uint8_t kExtremeStartCampVarValue = 255;

// The part that both technique bodies share. The fourth variable, F112, is left to the H1 body.
void RaiseExtremeStartCampVars() {
    game::SetCampVarF10A(kExtremeStartCampVarValue);
    game::SetCampVarF10D(kExtremeStartCampVarValue);
    game::SetCampVarF10B(kExtremeStartCampVarValue);
}

// Technique ids first to last get the value at byte 4 of their record.
struct ExtremeStartHigiField4Row {
    std::uint16_t firstId;
    std::uint16_t lastId;
    std::uint16_t value;
};
constexpr std::uint16_t kExtremeStartHigiFieldOffset = 4;
// Both ends of a range count, so {264, 270, 1} covers seven ids. The 22 rows reach 32 techniques
// in total, and ids in the gaps, such as 262, are not touched by this table.
constexpr ExtremeStartHigiField4Row kExtremeInsaneStartHigiField4[] = {
    {261, 261, 2},  {264, 270, 1}, {274, 274, 1}, {277, 277, 2},   {278, 278, 3}, {285, 285, 1},
    {291, 291, 8},  {292, 292, 1}, {293, 293, 3}, {296, 296, 3},   {297, 297, 5}, {306, 306, 4},
    {307, 307, 5},  {310, 310, 3}, {313, 313, 5}, {315, 315, 1},   {323, 327, 10}, {329, 329, 10},
    {330, 330, 3},  {331, 331, 4}, {332, 332, 5}, {333, 333, 10},
};

// The MAIN byte of the instruction 23 B023 00 04.
constexpr std::uint32_t kExtremeInsaneStartMainByte6164 = 0x6164;

void ApplyExtremeStartHigiBodyH1() {
    RaiseExtremeStartCampVars();
    game::SetCampVarF112(kExtremeStartCampVarValue, game::F112Test::kKeep);
}

// Used by ExtremeInsane in place of H1. It adds code patches and the per-technique values, but
// doesn't set F112 as H1 does.
void ApplyExtremeStartHigiBodyH2() {
    game::PatchMainA7E0();
    game::PatchMainAEBC(4);
    game::PatchCampB8DA8(1, 0);
    game::WriteGameByteList(game::DataOffsets{kExtremeInsaneStartMainByte6164}, {2});
    RaiseExtremeStartCampVars();
    for (const ExtremeStartHigiField4Row& row : kExtremeInsaneStartHigiField4) {
        // The end is inclusive and id has 16 bits, so lastId must stay below 65535 or the counter
        // would wrap and the loop would not end. The highest id here is 333.
        for (std::uint16_t id = row.firstId; id <= row.lastId; ++id) {
            game::SetHigiField({id, kExtremeStartHigiFieldOffset, row.value});
        }
    }
}

// --- Traps ------------------------------------------------------------------

// TRAP script bytes of Extreme2 and ExtremeInsane, in the order written.
constexpr std::array<std::uint32_t, 10> kExtremeStartTrapScriptOffsets{
    0x8DC26, 0x8CA63, 0x8BD61, 0x8BD74, 0x8BD77, 0x8BD78, 0x8D6B2, 0x8D6C5, 0x8D6C8, 0x8D6C9};
// Paired with the offsets by position: 0x8DC26 gets 120 and 0x8CA63 gets 77. An entry added or
// moved in one array needs the same change in the other.
constexpr std::array<std::uint8_t, 10> kExtremeStartTrapScriptBytes{
    120, 77, 0x22, 0xA4, 0x00, 0x23, 0x25, 0xA7, 0x00, 0x32};
constexpr std::uint32_t kExtremeInsaneStartTrapCallArgument = 0x8E1EC;

void WriteExtremeStartTrapScriptBytes() {
    // Each pass writes a single byte at a single offset, so the offsets need be neither adjacent
    // nor sorted.
    for (std::size_t i = 0; i < kExtremeStartTrapScriptOffsets.size(); ++i) {
        game::WriteGameByteList(game::DataOffsets{kExtremeStartTrapScriptOffsets[i]},
                                {kExtremeStartTrapScriptBytes[i]});
    }
}

// The trap kinds whose field at byte 10 gets the value.
struct ExtremeStartTrapField10Row {
    std::uint16_t value;
    // A view of one of the kind arrays below, which have static storage and so outlive the row.
    std::span<const std::uint16_t> kinds;
};
constexpr std::uint16_t kExtremeStartTrapFieldOffset = 10;
// No kind appears twice across the three lists, so the order of the rows doesn't affect the
// result. Kind 24, under which the fake stairs are registered, is in none of them and gets no
// value here.
constexpr std::uint16_t kExtremeStartTrapKindsAt50[] = {6,  7,  39, 16, 34, 36, 25, 26, 27,
                                                        37, 21, 4,  8,  23, 10, 33, 35, 17};
constexpr std::uint16_t kExtremeStartTrapKindsAt75[] = {30, 31, 38};
constexpr std::uint16_t kExtremeStartTrapKindsAt100[] = {19, 29, 28, 5, 32, 18};
constexpr ExtremeStartTrapField10Row kExtremeStartTrapField10[] = {
    {50, kExtremeStartTrapKindsAt50},
    {75, kExtremeStartTrapKindsAt75},
    {100, kExtremeStartTrapKindsAt100},
};

void SetExtremeStartTrapField10() {
    for (const ExtremeStartTrapField10Row& row : kExtremeStartTrapField10) {
        for (const std::uint16_t kind : row.kinds) {
            game::SetTrapDataField(kind, kExtremeStartTrapFieldOffset, row.value);
        }
    }
}

// --- Map --------------------------------------------------------------------

using ExtremeStartSectionRow17 = std::array<std::uint16_t, 17>;

// A section-4 row with only the given indexes set.
struct ExtremeStartRowCell {
    std::uint8_t index;
    std::uint16_t value;
};
// Starts from a row of keep words and then overwrites the named indexes, so {{0, 6}, {7, 32}, {12,
// 5}} sets three words and keeps the other fourteen. If an index is named twice, the later cell
// wins. The tables are constexpr, so an index above 16 in them fails to compile.
constexpr ExtremeStartSectionRow17 StartCells(std::initializer_list<ExtremeStartRowCell> cells) {
    ExtremeStartSectionRow17 row{};
    row.fill(kExtremeStartKeepWord);
    for (const ExtremeStartRowCell& cell : cells) row[cell.index] = cell.value;
    return row;
}

// Selects between the a and b members of a table row; the floor band is found the same way for
// both.
enum class ExtremeStartLayout : std::uint8_t { kA, kB };

// The dungeon state's words at +350 of both layouts on a band of floors.
struct ExtremeStartStateWordsRow {
    ExtremeStartFloors floors;
    std::array<std::uint16_t, 8> a;
    std::array<std::uint16_t, 8> b;
};
// The section-4 row of both layouts on a band of floors; on floor numbers
// that are multiples of 3, index 0 becomes the "every third" value when it
// is not kept.
struct ExtremeStartSection4Row {
    ExtremeStartFloors floors;
    ExtremeStartSectionRow17 a;
    ExtremeStartSectionRow17 b;
    // Left at the keep word, these switch the every-third rule off for the row.
    std::uint16_t everyThirdA = kExtremeStartKeepWord;
    std::uint16_t everyThirdB = kExtremeStartKeepWord;
};
struct ExtremeStartLayouts {
    std::span<const ExtremeStartStateWordsRow> words;
    std::span<const ExtremeStartSection4Row> section4;
};

// The two tables are searched separately, so their bands need not line up, and a floor missing
// from one can still get its row from the other.
void ApplyExtremeStartLayout(const ExtremeStartLayouts& layouts, ExtremeStartLayout layout) {
    const std::uint16_t floor = ExtremeStartFloor();
    const bool isA = layout == ExtremeStartLayout::kA;
    if (const ExtremeStartStateWordsRow* row = FindExtremeStartFloorRow(layouts.words, floor)) {
        game::WriteDungeonStateWords350(isA ? row->a : row->b);
    }
    if (const ExtremeStartSection4Row* row = FindExtremeStartFloorRow(layouts.section4, floor)) {
        // A copy, because index 0 may change below and the table itself is constant.
        ExtremeStartSectionRow17 values = isA ? row->a : row->b;
        const std::uint16_t everyThird = isA ? row->everyThirdA : row->everyThirdB;
        // In ExtremeInsane's layout A, floor 30 gets 30 at index 0, while floor 31 keeps the row's
        // 5. Floor 0 also passes the modulo test, but the rows holding it have no every-third
        // value.
        if (everyThird != kExtremeStartKeepWord && floor % 3 == 0) values[0] = everyThird;
        game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, 32, values);
    }
}

// The layouts match up to floor 19. From 20 to 79 they differ in the last word, 6 against 16, and
// from 80 on in the fifth and seventh words, 17 and 10 against 23 and 20.
constexpr ExtremeStartStateWordsRow kExtremeStartStateWords[] = {
    {{0, 19}, {5, 12, 5, 3, 8, 6, 0, 6}, {5, 12, 5, 3, 8, 6, 0, 6}},
    {{20, 79}, {8, 8, 3, 3, 12, 14, 5, 6}, {8, 8, 3, 3, 12, 14, 5, 16}},
    {{80, kExtremeStartLastFloor}, {14, 2, 3, 3, 17, 3, 10, 11}, {14, 2, 3, 3, 23, 3, 20, 11}},
};
// The row for floor 71 must stay ahead of {20, 79}, which also holds 71. Behind it, the row would
// not be reached and index 7 would be 2 instead of 32.
constexpr ExtremeStartSection4Row kExtremeStartSection4[] = {
    {{71, 71}, StartCells({{0, 6}, {7, 32}, {12, 5}}), StartCells({{0, 6}, {7, 32}, {12, 5}})},
    {{0, 19}, StartCells({{0, 10}, {7, 1}, {12, 4}}), StartCells({{0, 8}, {7, 1}, {12, 4}})},
    {{20, 79}, StartCells({{0, 6}, {7, 2}, {12, 5}}), StartCells({{0, 6}, {7, 2}, {12, 5}})},
    {{80, kExtremeStartLastFloor}, StartCells({{0, 6}, {7, 3}, {12, 0}}), StartCells({{0, 6}, {7, 3}, {12, 0}})},
};

// The last band starts at 70 here, not at 80 as in Extreme. The section-4 and section-3 tables of
// this class use the same limits, so a shift of the band has to be made in all three.
constexpr ExtremeStartStateWordsRow kExtreme2StartStateWords[] = {
    {{0, 19}, {5, 12, 5, 3, 8, 12, 0, 6}, {5, 12, 5, 3, 8, 12, 0, 6}},
    {{20, 69}, {8, 8, 3, 3, 14, 12, 5, 16}, {8, 8, 3, 3, 14, 12, 5, 16}},
    {{70, kExtremeStartLastFloor}, {14, 2, 3, 3, 17, 3, 10, 21}, {14, 2, 3, 3, 23, 3, 20, 21}},
};
constexpr ExtremeStartSection4Row kExtreme2StartSection4[] = {
    {{0, 19}, StartCells({{0, 10}, {7, 1}, {12, 5}}), StartCells({{0, 8}, {7, 1}, {12, 4}})},
    {{20, 69}, StartCells({{0, 6}, {7, 2}, {12, 5}}), StartCells({{0, 6}, {7, 2}, {12, 5}})},
    {{70, kExtremeStartLastFloor}, StartCells({{0, 0}, {7, 3}, {12, 0}}), StartCells({{0, 0}, {7, 3}, {12, 0}})},
};

// Floor 0 falls into the last row.
constexpr ExtremeStartStateWordsRow kExtremeInsaneStartStateWords[] = {
    {{1, 49}, {4, 12, 5, 3, 8, 12, 5, 6}, {4, 12, 5, 3, 8, 12, 5, 16}},
    {{50, 69}, {15, 0, 5, 5, 15, 10, 10, 11}, {15, 0, 5, 5, 20, 10, 20, 31}},
    {{70, 79}, {15, 0, 5, 5, 20, 15, 10, 11}, {15, 0, 5, 5, 30, 10, 20, 31}},
    {{80, 89}, {15, 0, 5, 5, 20, 15, 10, 11}, {15, 0, 5, 5, 30, 20, 20, 31}},
    {{90, 98}, {15, 0, 5, 5, 25, 15, 10, 11}, {15, 0, 5, 5, 35, 20, 20, 31}},
    {{99, 99}, {15, 0, 5, 5, 120, 6, 10, 11}, {15, 0, 5, 5, 120, 6, 20, 31}},
    {{0, kExtremeStartLastFloor}, {15, 0, 5, 5, 8, 8, 10, 11}, {15, 0, 5, 5, 20, 10, 20, 31}},
};
// The second row names floor 0 as its start but is reached just for floor 0 and for 70 upwards,
// since the first row catches 1 to 69. On floor 6, layout B therefore gets 23 at index 0.
constexpr ExtremeStartSection4Row kExtremeInsaneStartSection4[] = {
    {{1, 69},
     StartCells({{0, 5}, {2, 1}, {5, 1}, {7, 2}, {10, 2}, {12, 5}}),
     StartCells({{0, 5}, {2, 1}, {5, 1}, {7, 2}, {8, 16}, {10, 2}, {12, 5}}),
     30,
     23},
    {{0, kExtremeStartLastFloor},
     StartCells({{0, 0}, {2, 0}, {5, 0}, {7, 1}, {10, 8}, {12, 0}}),
     StartCells({{0, 0}, {2, 0}, {5, 0}, {7, 1}, {8, 16}, {10, 8}, {12, 0}})},
};

constexpr ExtremeStartLayouts kExtremeStartLayouts{kExtremeStartStateWords, kExtremeStartSection4};
constexpr ExtremeStartLayouts kExtreme2StartLayouts{kExtreme2StartStateWords, kExtreme2StartSection4};
constexpr ExtremeStartLayouts kExtremeInsaneStartLayouts{kExtremeInsaneStartStateWords, kExtremeInsaneStartSection4};

// Which layout a dungeon type takes; other types take none.
struct ExtremeStartLayoutTypes {
    game::DungeonSet a;
    game::DungeonSet b;
};
// Type 28 has no layout in this class but takes B in the next two, and type 33 takes B in
// ExtremeInsane alone. The A types are the same throughout.
constexpr ExtremeStartLayoutTypes kExtremeStartLayoutTypes{{15, 27, 29}, {16}};
constexpr ExtremeStartLayoutTypes kExtreme2StartLayoutTypes{{15, 27, 29}, {16, 28}};
constexpr ExtremeStartLayoutTypes kExtremeInsaneStartLayoutTypes{{15, 27, 29}, {16, 28, 33}};

// Set a is tested first, so a type listed in both sets would take layout A. An empty result tells
// the caller to skip the layout step, not the whole map step.
std::optional<ExtremeStartLayout> ExtremeStartLayoutOfType(const ExtremeStartLayoutTypes& types) {
    const std::uint8_t type = ExtremeStartDungeonType();
    if (types.a.Has(type)) return ExtremeStartLayout::kA;
    if (types.b.Has(type)) return ExtremeStartLayout::kB;
    return std::nullopt;
}

// The section-3 row on a band of floors: the default row ({200, 0...}) or
// the values.
enum class ExtremeStartSection3Source : std::uint8_t { kDefaultRow, kValues };
struct ExtremeStartSection3Row {
    ExtremeStartFloors floors;
    ExtremeStartSection3Source source;
    // Ignored when the source is kDefaultRow, which is why those rows leave it empty.
    ExtremeStartSectionRow17 values;
};
// Shared by the middle bands of Extreme (20 to 79) and Extreme2 (20 to 69), so a change here
// reaches both classes.
constexpr ExtremeStartSectionRow17 kExtremeStartSection3M1{200, 4, 4, 4, 10, 10, 10, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4};
constexpr ExtremeStartSection3Row kExtremeStartSection3[] = {
    {{0, 19}, ExtremeStartSection3Source::kDefaultRow, {}},
    {{20, 79}, ExtremeStartSection3Source::kValues, kExtremeStartSection3M1},
    {{80, kExtremeStartLastFloor},
     ExtremeStartSection3Source::kValues,
     {140, 9, 2, 1, 10, 6, 10, 8, 8, 1, 0, 0, 0, 9, 1, 9, 9}},
};
constexpr ExtremeStartSection3Row kExtreme2StartSection3[] = {
    {{0, 19}, ExtremeStartSection3Source::kDefaultRow, {}},
    {{20, 69}, ExtremeStartSection3Source::kValues, kExtremeStartSection3M1},
    {{70, kExtremeStartLastFloor},
     ExtremeStartSection3Source::kValues,
     {140, 9, 2, 1, 10, 3, 10, 8, 8, 1, 0, 0, 0, 9, 1, 9, 9}},
};
// Both rows write values, so this class does not go back to the default row on any floor. Floor 0
// misses the first band and takes the second.
constexpr ExtremeStartSection3Row kExtremeInsaneStartSection3[] = {
    {{1, 69}, ExtremeStartSection3Source::kValues, {255, 4, 4, 4, 10, 10, 15, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4}},
    {{0, kExtremeStartLastFloor},
     ExtremeStartSection3Source::kValues,
     {255, 1, 1, 1, 10, 1, 15, 8, 8, 1, 0, 0, 0, 4, 1, 9, 3}},
};

void ApplyExtremeStartSection3(std::span<const ExtremeStartSection3Row> rows) {
    const ExtremeStartSection3Row* row = FindExtremeStartFloorRow(rows, ExtremeStartFloor());
    // A floor outside the bands leaves section 3 untouched. The three tables above cover the whole
    // 16-bit range, so with them a row is found.
    if (row == nullptr) return;
    if (row->source == ExtremeStartSection3Source::kDefaultRow) {
        game::RestoreSection3Rows(game::RowSource::kDefault);
    } else {
        game::FillSectionRows(game::kSection3, game::RowCountIndex::kSection3, 32, row->values);
    }
}

// The floor whose map takes the section-9 variant in Extreme.
constexpr std::uint16_t kExtremeStartSection9VariantFloor = 71;

// --- Houses -----------------------------------------------------------------

using ExtremeStartSection7Row9 = std::array<std::uint16_t, 9>;
struct ExtremeStartSection7Band {
    ExtremeStartFloors floors;
    ExtremeStartSection7Row9 values;
};
// The first value of the row in a set of dungeon types, whatever the floor.
struct ExtremeStartSection7TypeValue {
    game::DungeonSet types;
    std::uint16_t firstValue;
};
// The house kinds the tables go to, in the order written (5 keeps the
// dungeon's own).
constexpr std::array<int, 7> kExtremeStartHouseKinds{1, 2, 3, 4, 6, 7, 8};
using ExtremeStartHouseTableSet = std::array<std::uint8_t, 7>;
struct ExtremeStartHouseRule {
    std::span<const ExtremeStartSection7Band> bands;
    // The whole row used when no band holds the floor, not a set of extra values.
    ExtremeStartSection7Row9 otherFloors;
    std::span<const ExtremeStartSection7TypeValue> typeValues;
    // Chosen by the floor number modulo their count.
    std::span<const ExtremeStartHouseTableSet> tableSets;
};

constexpr ExtremeStartSection7Row9 kExtremeStartSection7Row10{10, 0, 0, 0, 0, 0, 0, 0, 0};
// One band is enough: floors 0 to 19 and 70 upwards fall back to the rule's otherFloors row, which
// starts with 10 instead of 400.
constexpr ExtremeStartSection7Band kExtremeStartSection7[] = {{{20, 69}, {400, 2, 2, 2, 1, 0, 2, 1, 1}}};
constexpr ExtremeStartSection7Band kExtreme2StartSection7[] = {{{20, 69}, {80, 1, 1, 1, 1, 0, 1, 1, 1}}};
constexpr ExtremeStartSection7Band kExtremeInsaneStartSection7[] = {{{1, 10}, {65, 1, 1, 1, 1, 0, 1, 1, 1}}};
// These replace the first value of either row, band or fallback. Type 15 gets 95 on floor 5 and on
// floor 50, while type 16, which is not listed, gets 65 and 55.
constexpr ExtremeStartSection7TypeValue kExtremeInsaneStartSection7Types[] = {
    {{15, 27, 33}, 95},
    {{28}, 80},
    {{29}, 100},
};

// With a single set, the floor modulo 1 is 0 and the choice is the same on each floor. The numbers
// are not in rising order: house kinds 4, 6, 7 and 8 get tables 13, 12, 15 and 14.
constexpr ExtremeStartHouseTableSet kExtremeStartHouseTables[] = {{9, 10, 11, 13, 12, 15, 14}};
constexpr ExtremeStartHouseTableSet kExtreme2StartHouseTables[] = {
    {16, 17, 18, 19, 20, 21, 22},
    {23, 24, 25, 26, 27, 28, 29},
    {9, 10, 11, 12, 13, 14, 15},
};
// Five sets repeat every five floors, so floor 13 gives 13 % 5 = 3 and takes tables 30 to 36.
// Adding a set or changing their order shifts the choice on other floors too.
constexpr ExtremeStartHouseTableSet kExtremeInsaneStartHouseTables[] = {
    {16, 17, 18, 19, 20, 21, 22}, {23, 24, 25, 26, 27, 28, 29}, {9, 10, 11, 12, 13, 14, 15},
    {30, 31, 32, 33, 34, 35, 36}, {37, 38, 39, 40, 41, 42, 43},
};

constexpr ExtremeStartHouseRule kExtremeStartHouses{kExtremeStartSection7, kExtremeStartSection7Row10, {},
                                                    kExtremeStartHouseTables};
constexpr ExtremeStartHouseRule kExtreme2StartHouses{kExtreme2StartSection7, kExtremeStartSection7Row10, {},
                                                     kExtreme2StartHouseTables};
constexpr ExtremeStartHouseRule kExtremeInsaneStartHouses{kExtremeInsaneStartSection7, {55, 1, 1, 1, 1, 0, 1, 1, 1},
                                                          kExtremeInsaneStartSection7Types,
                                                          kExtremeInsaneStartHouseTables};

void ApplyExtremeStartHouses(const ExtremeStartHouseRule& rule, hack::HousePopSupport& houses) {
    const std::uint16_t floor = ExtremeStartFloor();
    const std::uint8_t type = ExtremeStartDungeonType();
    const ExtremeStartSection7Band* band = FindExtremeStartFloorRow(rule.bands, floor);
    // Copied so that the type values can change the first word without touching the constant
    // tables.
    ExtremeStartSection7Row9 row = band != nullptr ? band->values : rule.otherFloors;
    for (const ExtremeStartSection7TypeValue& typeValue : rule.typeValues) {
        // There is no break, so if a type stood in several sets the last one would win. The sets
        // in use don't overlap.
        if (typeValue.types.Has(type)) row[0] = typeValue.firstValue;
    }
    game::FillSectionRows(game::kSection7, game::RowCountIndex::kSection7, 16, row);

    const ExtremeStartHouseTableSet& tables = rule.tableSets[floor % rule.tableSets.size()];
    // Kinds and tables are matched by position, not by number. Kind 5 is missing from the list, so
    // kind 6 sits at position 4: in Extreme2 on floor 0 it gets table 20.
    for (std::size_t i = 0; i < kExtremeStartHouseKinds.size(); ++i) {
        houses.WriteHouse(kExtremeStartHouseKinds[i], tables[i], hack::HouseLastFloor::kDeepRunsToTheEnd);
    }
}

}  // namespace

// Every class: the command into variable 0xB007 becomes a set of it to 0.
void VeyraHackMonsterPlusExtreme::Cds1Veyra() { game::PatchMainE6A0(true); }
void VeyraHackMonsterPlusExtreme2::Cds1Veyra() { game::PatchMainE6A0(true); }
void VeyraHackMonsterPlusExtremeInsane::Cds1Veyra() { game::PatchMainE6A0(true); }

void VeyraHackMonsterPlusExtreme::Cds1Higi() { ApplyExtremeStartHigiBodyH1(); }
void VeyraHackMonsterPlusExtreme2::Cds1Higi() { ApplyExtremeStartHigiBodyH1(); }
void VeyraHackMonsterPlusExtremeInsane::Cds1Higi() { ApplyExtremeStartHigiBodyH2(); }

void VeyraHackMonsterPlusExtreme::Cds1Trap() { SetExtremeStartTrapField10(); }
// The script bytes are what this class adds to Extreme's trap step; the field values are the same
// for both.
void VeyraHackMonsterPlusExtreme2::Cds1Trap() {
    WriteExtremeStartTrapScriptBytes();
    SetExtremeStartTrapField10();
}
void VeyraHackMonsterPlusExtremeInsane::Cds1Trap() {
    WriteExtremeStartTrapScriptBytes();
    game::WriteGameByteList(game::DataOffsets{kExtremeInsaneStartTrapCallArgument}, {255});
    SetExtremeStartTrapField10();
    // This patch and the call argument above are made in ExtremeInsane alone.
    game::PatchMain130AF(0, 75, 101);
}

void VeyraHackMonsterPlusExtreme::Cds1Map() {
    // An empty optional compares unequal to both layouts, so for an unlisted dungeon type neither
    // call below runs, while section 3 and the later steps still do.
    const auto layout = ExtremeStartLayoutOfType(kExtremeStartLayoutTypes);
    if (layout == ExtremeStartLayout::kA) Cds1MapLayoutA_();
    if (layout == ExtremeStartLayout::kB) Cds1MapLayoutB_();
    ApplyExtremeStartSection3(kExtremeStartSection3);
    // Called on other floors as well, with false, so the variant is set explicitly either way and
    // not just on floor 71. That floor also has its own section-4 row.
    game::SetSection9Variant(ExtremeStartFloor() == kExtremeStartSection9VariantFloor);
    game::PatchMain105AC(true);
}
void VeyraHackMonsterPlusExtreme::Cds1MapLayoutA_() {
    ApplyExtremeStartLayout(kExtremeStartLayouts, ExtremeStartLayout::kA);
}
void VeyraHackMonsterPlusExtreme::Cds1MapLayoutB_() {
    ApplyExtremeStartLayout(kExtremeStartLayouts, ExtremeStartLayout::kB);
}

// Follows the same steps as Extreme with its own tables, but leaves the section-9 variant alone.
void VeyraHackMonsterPlusExtreme2::Cds1Map() {
    const auto layout = ExtremeStartLayoutOfType(kExtreme2StartLayoutTypes);
    if (layout == ExtremeStartLayout::kA) Cds1MapLayoutA_();
    if (layout == ExtremeStartLayout::kB) Cds1MapLayoutB_();
    ApplyExtremeStartSection3(kExtreme2StartSection3);
    game::PatchMain105AC(true);
}
void VeyraHackMonsterPlusExtreme2::Cds1MapLayoutA_() {
    ApplyExtremeStartLayout(kExtreme2StartLayouts, ExtremeStartLayout::kA);
}
void VeyraHackMonsterPlusExtreme2::Cds1MapLayoutB_() {
    ApplyExtremeStartLayout(kExtreme2StartLayouts, ExtremeStartLayout::kB);
}

// Floor 0 needs no special case here, because the last row of each of this class's floor tables
// starts at 0.
void VeyraHackMonsterPlusExtremeInsane::Cds1Map() {
    const auto layout = ExtremeStartLayoutOfType(kExtremeInsaneStartLayoutTypes);
    if (layout == ExtremeStartLayout::kA) Cds1MapLayoutA_();
    if (layout == ExtremeStartLayout::kB) Cds1MapLayoutB_();
    ApplyExtremeStartSection3(kExtremeInsaneStartSection3);
    game::PatchMain105AC(true);
}
void VeyraHackMonsterPlusExtremeInsane::Cds1MapLayoutA_() {
    ApplyExtremeStartLayout(kExtremeInsaneStartLayouts, ExtremeStartLayout::kA);
}
void VeyraHackMonsterPlusExtremeInsane::Cds1MapLayoutB_() {
    ApplyExtremeStartLayout(kExtremeInsaneStartLayouts, ExtremeStartLayout::kB);
}

// The three versions differ just in the rule they pass. The writes go through the hack's own
// housePop, handed over by reference.
void VeyraHackMonsterPlusExtreme::Cds1House() { ApplyExtremeStartHouses(kExtremeStartHouses, housePop); }
void VeyraHackMonsterPlusExtreme2::Cds1House() { ApplyExtremeStartHouses(kExtreme2StartHouses, housePop); }
void VeyraHackMonsterPlusExtremeInsane::Cds1House() { ApplyExtremeStartHouses(kExtremeInsaneStartHouses, housePop); }

}  // namespace hacks
