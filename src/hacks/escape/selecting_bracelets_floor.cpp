// SelectingBracelets' floor-start patches, pop tables, monster statuses and new-turn rules.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/chr_switch_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/patches/work_area_routines.h"
#include "game/records/fixed_records.h"
#include "game/records/item_definition.h"
#include "game/records/item_fields.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/escape/selecting_bracelets.h"

namespace hacks::selecting_bracelets_floor_rows {

using game::DataOffset;
using game::FloorRange;

// Cds1Map fills its eight-word row with this value before setting two words, and it is also the
// answer for a floor outside kWord354Bands.
constexpr std::uint16_t kKeep = game::kKeepRowWord;

// --- Cds1Veyra.
constexpr int kGameSeqC72D4Value = 400;
constexpr int kChr2BBC1Value = 8;

// --- Cds1Trap: field +10 of each kind, in order; then one TRAP byte.
constexpr std::uint16_t kTrapValueField = 10;
struct TrapValue {
    std::uint16_t kind;
    std::uint16_t value;
};
// The kinds are distinct, so the order of these writes does not matter; if a kind were listed
// twice, the later row would win.
constexpr TrapValue kTrapValues[] = {
    {6, 50},   {7, 50},   {30, 90},  {31, 90},  {39, 50},  {17, 100}, {18, 100}, {37, 50},
    {19, 100}, {20, 100}, {11, 100}, {12, 100}, {13, 100}, {14, 100}, {15, 100}, {21, 50},
    {4, 50},   {8, 10},   {23, 50},  {38, 100}, {33, 50},  {35, 10},
};
constexpr game::FixedBytesSite kTrapBytes[] = {{DataOffset{0x8E1EC}, {100}}};

// --- Cds1Item.
constexpr std::array<std::uint16_t, 15> kItemWeights{5, 50, 15, 0, 0, 20, 50, 50, 0, 50, 20, 0, 0, 0, 0};
constexpr std::array<std::uint8_t, 30> kDungeonStateBytes{0x00, 0x0A, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x0A, 0x00, 0x00,
                                                          0x00, 0x0A, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x32, 0x00, 0x0A};

// Section 5 by floor number: the first band that holds it, else the other floors' row.
using Section5Row = std::array<std::uint16_t, 13>;
// The bands do not overlap, so their order is free. Floor 25 takes the row whose one non-zero
// value is the seventh, 10; floor 30 lies in no band and takes kSection5Other.
constexpr FloorBandOf<Section5Row> kSection5Bands[] = {
    {{51, 99}, {180, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{25, 25}, {0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0}},
    {{50, 50}, {0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0}},
};
constexpr Section5Row kSection5Other{180, 20, 20, 0, 20, 10, 20, 0, 0, 20, 0, 0, 0};

// The item-data word +22 of these kinds; the word after it is the game's.
constexpr int kItemDataWordOffset = 22;
constexpr std::uint16_t kItemDataWord = 0x0FEE;
constexpr int kItemDataKinds[] = {129, 130, 131, 132, 133, 134, 145};

constexpr std::uint8_t kChr2B520SetsVariable = 0;
constexpr int kChr2A458A = 20;
constexpr int kChr2A458B = 10;

// A script run: its opening bytes, a Shift-JIS text and its closing bytes, as one array.
template <std::size_t N>
consteval std::array<std::uint8_t, N> ScriptRun(std::initializer_list<std::uint8_t> head, std::string_view text,
                                                std::initializer_list<std::uint8_t> tail) {
    // N comes from the caller, and a throw reached during constant evaluation stops the build, so
    // a reworded text cannot shift the closing bytes or spill past its site. The text is counted
    // in bytes of the literal's encoding: in Shift-JIS the grass message gives 12 + 30 + 9 = 51.
    if (head.size() + text.size() + tail.size() != N) throw "run length differs from its site's";
    std::array<std::uint8_t, N> run{};
    std::size_t at = 0;
    for (const std::uint8_t b : head) run[at++] = b;
    // Shift-JIS lead bytes lie above 0x7F and are negative where char is signed; the cast keeps
    // their bit pattern.
    for (const char c : text) run[at++] = static_cast<std::uint8_t>(c);
    for (const std::uint8_t b : tail) run[at++] = b;
    return run;
}
inline constexpr auto kGrassMessageRun = ScriptRun<51>({0x1A, 0x88, 0x01, 0x34, 0xB8, 0x01, 0x3E, 0x07, 0x01, 0x00,
                                                        0x05, 0x11},
                                                       "草と種が よくきくようになった!",
                                                       {0x00, 0x00, 0x8A, 0x02, 0x00, 0x78, 0x1E, 0x00, 0x01});
inline constexpr auto kMaxHpMessageRun = ScriptRun<47>({0x1A, 0x88, 0x01, 0x34, 0xB8, 0x01, 0xC6, 0x07, 0x01, 0x00,
                                                        0x05, 0x11},
                                                       "最大ＨＰが５ポイント増えた",
                                                       {0x00, 0x00, 0x8A, 0x02, 0x00, 0x71, 0x1E, 0x00, 0x01});
inline constexpr std::array<std::uint8_t, 29> kScript82762Run{
    0x1A, 0xB0, 0x03, 0x52, 0x00, 0x03, 0x20, 0xB0, 0x03, 0x00, 0x06, 0x1A, 0xB0, 0x01, 0x34,
    0xB8, 0x00, 0xC6, 0x07, 0x01, 0xB0, 0x03, 0x8A, 0x02, 0x00, 0x71, 0x1E, 0x00, 0x01};

// The byte patches in order: short sites, the three script runs, short sites.
constexpr game::FixedBytesSite kItemBytesBeforeRuns[] = {
    {DataOffset{0x882CA}, {0x55}}, {DataOffset{0x882E0}, {0x56}}, {DataOffset{0x882E4}, {0x64}},
    {DataOffset{0x77C8D}, {0x19}}, {DataOffset{0x77CA4}, {0x9A}}, {DataOffset{0x77CA8}, {0xFF}},
    {DataOffset{0x881D5}, {0x9A}}, {DataOffset{0x881D9}, {0xFF}},
    {DataOffset{0x84203}, {0x9A}}, {DataOffset{0x84207}, {0xFF}},
    {DataOffset{0x87218}, {0x64}},
};
constexpr game::SiteText kItemScriptRuns[] = {
    {0x86E08, 51, kGrassMessageRun},
    {0x86CEE, 47, kMaxHpMessageRun},
    {0x82762, 29, kScript82762Run},
};
constexpr game::FixedBytesSite kItemBytesAfterRuns[] = {
    {DataOffset{0x2BFEF}, {0x00, 0x05}},
    {DataOffset{0x2BF61}, {0x06, 0x06, 0x06, 0x06, 0x06}},
    {DataOffset{0xB076E}, {0x57}},
};

// --- Cds1Map.
// Section 3: the default row on these floors, the row below elsewhere.
constexpr FloorRange kSection3DefaultFloors[] = {{25, 25}, {50, 50}, {94, 99}};
constexpr std::array<std::uint16_t, 17> kSection3Row{224, 4, 4, 4, 10, 10, 0, 10, 0, 0, 3, 3, 3, 4, 10, 0, 0};

// Section 4: the row with its first value and the values (numbered from 1) that become 0 by floor.
constexpr std::array<std::uint16_t, 17> kSection4Row{0, 3, 1, 4, 4, 0, 2, 2, 0, 0, 2, 0, 3, 0, 2, 2, 0};
struct Section4Band {
    std::uint16_t first;
    // Numbers count from 1 to 17, and 0 marks an empty slot, which the default gives to entries
    // left out. A band with a single number, such as {12} for floors 1-16, therefore sets `first`
    // to 12 and clears nothing.
    std::array<std::uint8_t, 4> cleared{};
};
// Floors 25 and 50 also lie inside 17-60, so their bands must stay ahead of that one: the first
// band that holds the floor wins, and behind it floor 25 would start with 9 instead of 31.
constexpr FloorBandOf<Section4Band> kSection4Bands[] = {
    {{25, 25}, {31, {15, 16}}}, {{50, 50}, {31, {15, 16}}},        {{1, 16}, {12}},  {{17, 60}, {9}},
    {{61, 81}, {6}},            {{82, 93}, {3}},                   {{94, 99}, {0, {3, 13, 15, 16}}},
};
// Reached for floor numbers outside 1-99, which the bands cover without a gap; nothing is cleared
// there.
constexpr Section4Band kSection4Other{6};
// Worn, the first value is one higher.
constexpr std::uint16_t kSection4Bracelet = 111;

// The dungeon state's eight words from +350: +354 by floor, +356 fixed.
constexpr std::uint32_t kCountWordsOffset = game::DungeonStateRecord::kWords350.Offset();
// Indexes into the eight words of two bytes each: 350 + 2 x 2 = 354 and 350 + 3 x 2 = 356.
constexpr std::size_t kWord354Index = 2;
constexpr std::size_t kWord356Index = 3;
constexpr std::uint16_t kWord356Value = 3;
constexpr FloorBand kWord354Bands[] = {
    {{1, 16}, 5}, {{17, 60}, 4}, {{61, 81}, 3}, {{82, 93}, 2}, {{94, 99}, 1},
};

// --- Cds1MonsterStatus.
namespace edits = monster_status_edits;
// Type 209's family.
constexpr std::uint16_t kFamilyKeptPerLevel = 91;
// A flat list read in order: a selector (Target, Targets or Levels) opens a group, and the edits
// behind it belong to that group until the next selector. Moving an edit across a selector
// therefore changes which types it hits. Both ends of a range are included: 171-173 is followed by
// 174.
constexpr edits::Edit kStatusEdits[] = {
    edits::Target(167), edits::S(700, 300, 70, 2, 10000),
    edits::Target(168), edits::S(900, 400, 90, 2, 30000),
    // The drop table: drop item +48 and byte +45 by type range.
    edits::Target(169), edits::Drop(89, 11),
    edits::Target(170), edits::Drop(99, 11),
    edits::Targets(171, 173), edits::Drop(105, 1), edits::GitanWords(),
    edits::Target(174), edits::Drop(123, 11),
    edits::Targets(175, 177), edits::Drop(90, 7),
    edits::Targets(181, 183), edits::Drop(118, 1),
    edits::Targets(184, 186), edits::Drop(328, 15),
    edits::Targets(187, 189), edits::Drop(112, 15),
    edits::Targets(193, 195), edits::Drop(103, 1),
    edits::Target(203), edits::Drop(100, 15),
    edits::Target(204), edits::Drop(100, 31),
    edits::Targets(205, 208), edits::Drop(92, 7),
    // Type 209's family keeps one status block for all its levels: every level takes the drop, or the levels
    // stored after it for the damage reaction would write the game's drop back.
    edits::Levels(kFamilyKeptPerLevel), edits::Drop(106, 1),
    edits::Targets(210, 213), edits::Drop(125, 1),
    edits::Targets(214, 216), edits::Drop(107, 7),
    edits::Targets(219, 221), edits::Drop(108, 7),
    edits::Targets(226, 228), edits::Drop(83, 15),
    edits::Targets(229, 231), edits::Drop(8, 31),
    edits::Targets(232, 235), edits::Drop(91, 7),
    edits::Targets(236, 239), edits::Drop(205, 255),
    edits::Targets(243, 245), edits::Drop(119, 3),
    edits::Targets(246, 248), edits::Drop(126, 1),
    edits::Targets(252, 254), edits::Drop(95, 7),
    edits::Targets(255, 258), edits::Drop(87, 15),
    edits::Targets(259, 264), edits::Drop(380, 63),
    edits::Targets(265, 267), edits::Drop(102, 1),
    edits::Targets(272, 274), edits::Drop(110, 1),
    edits::Targets(278, 281), edits::Drop(115, 1),
    edits::Target(282), edits::Drop(113, 7),
    edits::Targets(286, 288), edits::Drop(0, 0),
    edits::Targets(289, 291), edits::Drop(81, 7),
    edits::Targets(292, 294), edits::Drop(86, 7),
    edits::Targets(295, 296), edits::Drop(180, 63),
    edits::Target(297), edits::Drop(180, 255),
    edits::Targets(317, 322), edits::Drop(329, 15),
    edits::Targets(323, 328), edits::Drop(97, 1),
};
static_assert(edits::IsWellFormed(kStatusEdits));
// On these floor numbers every enemy reacts to damage as this type does; elsewhere as itself.
constexpr FloorRange kBorrowedReactionFloors{51, 99};
constexpr int kReactionSource = 217;
constexpr game::FixedBytesSite kStatusChrBytes[] = {{DataOffset{0x37090}, {0x00}}};

// --- SetMonsterPopControlData: the dungeon's own rows, these kinds' weights changed at every level.
struct MonsterPopWeight {
    game::Monster monster;
    // A function from the old weight to the new one instead of a plain number, so one row can set
    // a fixed weight and another a lower bound.
    std::uint16_t (*popNumber)(std::uint16_t);
};
constexpr std::uint8_t kEveryLevel = 0;
const MonsterPopWeight kMonsterPopWeights[] = {
    {game::Monster(102, kEveryLevel), PopNumFixed<1>},
    {game::Monster(123, kEveryLevel), PopNumAtLeast<5>},
};

// --- SetTrapPopControlData: rows of kind, first floor, floor count and weight.
constexpr TrapRow Trap(std::uint16_t kind, std::uint16_t first, std::uint16_t count, std::uint16_t weight) {
    // The table gives a floor count but TrapRow wants the last floor: first 51 with count 50 ends
    // at 51 + 50 - 1 = 100. The sum is an int, and the braces would reject narrowing it without
    // the cast.
    return {kind, first, static_cast<std::uint16_t>(first + count - 1), weight};
}
// Kind 8 has two rows that meet without overlap: weight 100 on floors 1-50 and 70 on 51-100. Kind
// 24 runs from 61 to 99, since 61 + 39 - 1 = 99, while the rows with other late starts, such as 5
// with count 96, end at 100.
constexpr TrapRow kTrapRows[] = {
    Trap(4, 1, 100, 10),  Trap(6, 5, 96, 3),    Trap(7, 10, 91, 3),   Trap(8, 1, 50, 100),  Trap(8, 51, 50, 70),
    Trap(10, 1, 100, 30), Trap(11, 1, 100, 10), Trap(16, 1, 100, 3),  Trap(17, 1, 100, 10), Trap(18, 1, 100, 10),
    Trap(19, 1, 100, 10), Trap(21, 1, 100, 10), Trap(23, 1, 100, 10), Trap(28, 1, 100, 2),  Trap(29, 1, 100, 10),
    Trap(30, 1, 100, 10), Trap(31, 1, 100, 10), Trap(32, 1, 100, 10), Trap(33, 1, 100, 3),  Trap(34, 1, 100, 10),
    Trap(35, 1, 100, 10), Trap(36, 6, 95, 3),   Trap(37, 1, 100, 10), Trap(39, 11, 90, 3),  Trap(38, 1, 100, 10),
    Trap(24, 61, 39, 10),
};
// Pins the row count, so adding or dropping a row by accident stops the build; change both
// together.
static_assert(std::size(kTrapRows) == 26);

// --- Cds3Veyra.
constexpr FloorRange kCampNopFloors{1, 81};
constexpr std::uint16_t kCampNopBracelet = 106;
constexpr game::NopRange kCampNopRanges[] = {{DataOffset{0xADA19}, 15}, {DataOffset{0xADA3D}, 84}};
constexpr std::uint16_t kItemByteBracelet = 94;
// Worn; otherwise the block's own bytes.
constexpr game::FixedBytesSite kItemBytesWorn[] = {{DataOffset{0x7EE35}, {50}}, {DataOffset{0x7EE5D}, {100}}};

// --- Cds3Item: one draw of 1-100 at both sites.
constexpr std::uint32_t kItemDrawRange = 100;

// Read from the snapshot at each call, so a rule follows the floor the snapshot holds at that
// moment. The bands here compare it as a number that starts at 1.
std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }

// Works on a copy of kSection4Row, in three steps: pick the band, set the first value, clear the
// listed ones. On floor 95 with the bracelet worn the first value is 0 + 1 = 1 and values 3, 13,
// 15 and 16 become 0, which gives 1, 3, 0, 4, 4, 0, 2, 2, 0, 0, 2 and then six zeros.
std::array<std::uint16_t, 17> Section4RowOn(std::uint16_t floor, bool braceletWorn) {
    const Section4Band band = ValueOnFloor(kSection4Bands, floor, kSection4Other);
    std::array<std::uint16_t, 17> row = kSection4Row;
    row[0] = static_cast<std::uint16_t>(band.first + (braceletWorn ? 1 : 0));
    for (const std::uint8_t value : band.cleared) {
        // An empty slot must be skipped, because 0 - 1 would index in front of the row.
        if (value != 0) row[value - 1] = 0;
    }
    return row;
}

}  // namespace hacks::selecting_bracelets_floor_rows

namespace hacks {

void VeyraHackSelectingBracelets::Cds1Veyra() {
    namespace rows = selecting_bracelets_floor_rows;
    game::PatchGameSeqC72D4(rows::kGameSeqC72D4Value);
    game::PatchChr2BBC1(rows::kChr2BBC1Value);
}

void VeyraHackSelectingBracelets::Cds1Trap() {
    namespace rows = selecting_bracelets_floor_rows;
    for (const rows::TrapValue& row : rows::kTrapValues) {
        game::SetTrapDataField(row.kind, rows::kTrapValueField, row.value);
    }
    game::ApplySwitch(rows::kTrapBytes, game::Switch::kOn);
}

// Section 5 is the one part that depends on the floor; the remaining writes repeat the same
// constants whenever this runs.
void VeyraHackSelectingBracelets::Cds1Item() {
    namespace rows = selecting_bracelets_floor_rows;
    game::SetSection1WeightRows(rows::kItemWeights);
    game::WriteDungeonStateBytes158E(Data::Array<std::uint8_t>(
        std::vector<std::uint8_t>(rows::kDungeonStateBytes.begin(), rows::kDungeonStateBytes.end())));
    game::FillSection5Rows(ValueOnFloor(rows::kSection5Bands, rows::FloorNumber(), rows::kSection5Other));
    for (const int kind : rows::kItemDataKinds) {
        game::SetItemDataField(kind, rows::kItemDataWordOffset, rows::kItemDataWord);
    }
    game::PatchChr2B520(rows::kChr2B520SetsVariable);
    game::PatchChr2A458(rows::kChr2A458A, rows::kChr2A458B);
    game::ApplySwitch(rows::kItemBytesBeforeRuns, game::Switch::kOn);
    game::WriteSiteTexts(rows::kItemScriptRuns);
    game::ApplySwitch(rows::kItemBytesAfterRuns, game::Switch::kOn);
}

void VeyraHackSelectingBracelets::Cds1Map() {
    namespace rows = selecting_bracelets_floor_rows;
    const std::uint16_t floor = rows::FloorNumber();
    // These floors restore the rows instead of merely skipping the fill; otherwise, going from
    // floor 93 to 94, kSection3Row would stay in place.
    if (OnAnyOf(rows::kSection3DefaultFloors, floor)) {
        game::RestoreSection3Rows(game::RowSource::kDefault);
    } else {
        game::FillSection3Rows(rows::kSection3Row);
    }
    // The bracelet is looked up once, here. Putting it on or taking it off later does not change
    // the section 4 rows until this method runs again.
    game::FillSection4Rows(rows::Section4RowOn(floor, game::IsKindEquipped(rows::kSection4Bracelet)));
    std::array<std::uint16_t, 8> words;
    // The array starts uninitialised, so it is filled before two entries are replaced; the other
    // six go out as kKeep.
    words.fill(rows::kKeep);
    words[rows::kWord354Index] = ValueOnFloor(rows::kWord354Bands, floor, rows::kKeep);
    words[rows::kWord356Index] = rows::kWord356Value;
    game::WriteGameShorts(game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord) + rows::kCountWordsOffset, words);
}

void VeyraHackSelectingBracelets::Cds1MonsterStatus() {
    namespace rows = selecting_bracelets_floor_rows;
    monster_status_edits::RunStatusEdits(*this, rows::kStatusEdits);
    const Data::Array<int> enemies = game::GetEnemyMonsterIds();
    // Both branches write a reaction for the listed enemies. Without the else branch, a borrowed
    // reaction set on floors 51-99 would remain after the hero is on another floor; giving a type
    // its own number undoes it.
    if (rows::kBorrowedReactionFloors.Holds(rows::FloorNumber())) {
        monsterStatus.ChangeDamaged(enemies, rows::kReactionSource);
    } else {
        for (const int type : enemies) monsterStatus.ChangeDamaged(type, type);
    }
    game::ApplySwitch(rows::kStatusChrBytes, game::Switch::kOn);
}

void VeyraHackSelectingBracelets::SetMonsterPopControlData() {
    namespace rows = selecting_bracelets_floor_rows;
    // The default rows have to be in place first: ChangePopNum derives the new weight from the
    // existing one, and loading the defaults afterwards would drop the changes.
    SetMonsterPopDataDefault(monsterPop);
    for (const rows::MonsterPopWeight& row : rows::kMonsterPopWeights) {
        monsterPop.ChangePopNum(row.monster, row.popNumber);
    }
}

void VeyraHackSelectingBracelets::SetTrapPopControlData() {
    namespace rows = selecting_bracelets_floor_rows;
    // Resetting comes before appending, so rows from an earlier call do not pile up and count
    // twice.
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, rows::kTrapRows);
}

void VeyraHackSelectingBracelets::Cds3Veyra() {
    namespace rows = selecting_bracelets_floor_rows;
    // The floor and the bracelet are both needed. The answer is worked out again on each run and
    // passed on as on or off, so leaving floors 1-81 or taking the bracelet off withdraws the NOPs
    // at the next run.
    const bool nops = rows::kCampNopFloors.Holds(rows::FloorNumber()) && game::IsKindEquipped(rows::kCampNopBracelet);
    game::ApplyFill(rows::kCampNopRanges, game::SwitchOf(nops));
    // This pair depends on bracelet 94 alone, whatever the floor.
    game::ApplySwitch(rows::kItemBytesWorn, game::SwitchOf(game::IsKindEquipped(rows::kItemByteBracelet)));
}

void VeyraHackSelectingBracelets::Cds3Item() {
    namespace rows = selecting_bracelets_floor_rows;
    // GetRandomBelow(100) gives 0-99, so adding 1 gives 1-100, which fits a byte. The value is
    // drawn once and written twice; two separate draws would let the two sites disagree.
    const auto draw = static_cast<std::uint8_t>(game::GetRandomBelow(rows::kItemDrawRange) + 1);
    game::WriteGameByteList(game::kItemOperandSites, {draw, draw});
}

}  // namespace hacks
