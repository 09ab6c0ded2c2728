/*
 * Rewrites the game's veyra, technique, trap, item and map data for the current floor. Each Cds1
 * method passes constants, or values chosen from the tables here, to the game's patch writers. Two
 * things steer the choice: the floor number, mostly through rows where the first match counts, and
 * the golden-room state, which RoomFloorOf reads from the hack. That state must therefore already
 * describe this floor when the item and map methods run. The trap and item methods also set up
 * their pop control data before patching.
 */
#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/higi.h"
#include "game/data/trap_data.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/chr_switch_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/patches/script_operand_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/patches/work_area_routines.h"
#include "game/records/hero_status.h"
#include "game/records/item_definition.h"
#include "game/records/item_edits.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

namespace {

using Allstar = VeyraHackMonsterPlusAllstar;
using game::DataOffset;

// Floor numbers first to last, both included.
struct Floors {
    std::uint16_t first;
    std::uint16_t last;
};
// Holds every 16-bit floor number, so as the last row of a table it serves as the "otherwise"
// case.
constexpr Floors kAnyFloor{0, std::numeric_limits<std::uint16_t>::max()};
constexpr Floors kDeepFloors{81, 99};

bool OnFloors(Floors floors) { return hack::IsFloorNumberInRange(floors.first, floors.last); }

// A value on a band of floors; the first row that holds the floor counts.
template <typename T>
struct FloorValue {
    Floors floors;
    T value;
};
// Falls back to T{} when no row holds the floor. The value tables here that are not empty end in a
// kAnyFloor row, so each of them always yields a value of its own.
template <typename T>
T ValueOnFloor(std::span<const FloorValue<T>> rows) {
    for (const FloorValue<T>& row : rows) {
        if (OnFloors(row.floors)) return row.value;
    }
    return T{};
}

// The golden-room state of this tick's floor, in rising order.
enum class RoomFloor : std::uint8_t { kOrdinary, kTreasure, kLastTreasure };
// Must match the number of RoomFloor states, because arrays of this size are indexed by the
// state's value.
constexpr std::size_t kRoomFloorCount = 3;

// The last treasure floor is asked about first, so it wins should both questions be answered yes.
RoomFloor RoomFloorOf(const Allstar& hack) {
    if (hack.IsLastTreasureFloor()) return RoomFloor::kLastTreasure;
    if (hack.IsTreasureFloor()) return RoomFloor::kTreasure;
    return RoomFloor::kOrdinary;
}
template <typename T>
const T& ByRoom(const std::array<T, kRoomFloorCount>& rows, RoomFloor room) {
    return rows[static_cast<std::size_t>(room)];
}

// A search floor of a golden room, found or not.
bool OnSearchFloor(const Allstar& hack) { return hack.goldRoom && hack.goldRoom->GetStairsChance() != 0; }

// Copies a constant table into the array type that the +158E writer takes. The array gets its full
// length first, because std::copy only overwrites elements that exist.
template <typename T, std::size_t N>
Data::Array<T> ArrayOf(const std::array<T, N>& values) {
    Data::Array<T> array(static_cast<std::uint32_t>(N));
    std::copy(values.begin(), values.end(), array.begin());
    return array;
}

// --- Veyra ------------------------------------------------------------------

// The 0x52 command into variable 0xB002: the set to 1 on deep floors.
constexpr FloorValue<std::uint8_t> kChr2B520Operand[] = {{kDeepFloors, 0}, {kAnyFloor, 8}};
constexpr int kChr2BBC1Value = 30;

// --- Techniques and traps -----------------------------------------------------

constexpr std::uint8_t kRaisedCampValue = 255;
constexpr std::uint8_t kCampF109Value = 30;

struct TrapField {
    // The kind selects the trap's record and byteOffset counts bytes inside it, not fields.
    std::uint16_t kind;
    std::uint16_t byteOffset;
    std::uint16_t value;
};
constexpr TrapField kTrapFields[] = {{18, 10, 100}, {17, 10, 100}};

// --- Items ------------------------------------------------------------------

// One weight per item category, in the game's category order.
using CategoryWeights = std::array<std::uint16_t, 15>;
// A treasure floor gives weight only to the first and thirteenth categories, 80 and 20; the last
// treasure floor only to the first.
constexpr std::array<CategoryWeights, kRoomFloorCount> kSection1Weights{{
    {70, 70, 20, 15, 10, 80, 205, 205, 0, 140, 95, 0, 40, 0, 0},
    {80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0},
    {80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};

constexpr std::uint16_t kSection5Width = 24;
// Only the first of the 13 values is given; the other twelve are zero.
constexpr std::array<std::uint16_t, 13> kSection5Row{250};

// Two per item category: the blessing chance out of 256, the curse chance in percent.
using BlessCurseBytes = std::array<std::uint8_t, 30>;
// The first pair, 10 and 10, is a blessing chance of 10 in 256, about 4 percent, but a curse
// chance of 10 percent. Equal numbers in a pair are not equal chances.
constexpr BlessCurseBytes kOrdinaryBlessCurse{10, 10, 10, 10, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
                                              5,  0,  0,  5,  5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The empty third entry is all zeros, so nothing is blessed or cursed by these chances on the last
// treasure floor.
constexpr std::array<BlessCurseBytes, kRoomFloorCount> kBlessCurse{{kOrdinaryBlessCurse, kOrdinaryBlessCurse, {}}};

// The operands on 0xB006 and 0xB009: each its own draw of base + r mod spread.
constexpr std::uint8_t kGameSeqBase = 2;
constexpr std::uint32_t kGameSeqSpread = 3;

// Gives 2, 3 or 4, as the draw below 3 is 0, 1 or 2.
std::uint8_t GameSeqOperand() { return static_cast<std::uint8_t>(kGameSeqBase + game::GetRandomBelow(kGameSeqSpread)); }

// Script pairs that take the same two operands.
using ScriptPairPatch = void (*)(int, int);
// Sharing one signature lets a single loop apply them all with the same pair of values.
constexpr ScriptPairPatch kScriptPairPatches[] = {&game::PatchScript5D5C, &game::PatchScript5DA0,
                                                  &game::PatchScript5DE4, &game::PatchScript5E86,
                                                  &game::PatchScript5ECB};
constexpr int kScriptPairLow = 175;
constexpr int kScriptPairHigh = 925;

constexpr game::NopRange kItemNoOps7229[] = {{DataOffset{0x7229}, 10}};
constexpr game::FixedBytesSite kItemScriptBytes[] = {{DataOffset{0x7CC83}, {12}}, {DataOffset{0x805FB}, {95}}};

constexpr std::uint16_t kStaffKind144 = 144;
constexpr std::uint16_t kStaffField32 = 32;
constexpr std::uint16_t kStaffField32Value = 25;
constexpr std::uint8_t kSealCountedNone = 93;
constexpr int kItemBytePairValue = 50;

// --- Map ----------------------------------------------------------------------

constexpr FloorValue<std::uint8_t> kMainFF79Value[] = {{{1, 80}, 35}, {kAnyFloor, 100}};

// One of the floor's four count pairs on a band of floors of a golden-room
// state; the first row of a pair that holds the floor counts, pairs without
// one keep the pristine bytes.
struct CountPairRow {
    // The pair number also indexes the done flags and, doubled, the byte array, both without a
    // check, so it must stay below kCountPairs.
    RoomFloor room;
    Floors floors;
    std::uint8_t pair;
    std::uint8_t first;
    std::uint8_t second;
};
// An ordinary floor 45 takes 4 and 2 for pair 1, 14 and 7 for pair 2, 10 and 10 for pair 3, and
// keeps pair 0, which changes only on floors 81 to 99. The closing kAnyFloor row of pair 3 must
// stay behind the narrower ones, or it would hide them.
constexpr CountPairRow kCountPairRows[] = {
    {RoomFloor::kLastTreasure, kAnyFloor, 1, 1, 0},
    {RoomFloor::kLastTreasure, kAnyFloor, 2, 0, 0},
    {RoomFloor::kLastTreasure, kAnyFloor, 3, 0, 0},

    {RoomFloor::kTreasure, kAnyFloor, 1, 5, 2},
    {RoomFloor::kTreasure, {1, 30}, 2, 8, 8},
    {RoomFloor::kTreasure, {1, 30}, 3, 8, 8},
    {RoomFloor::kTreasure, {31, 60}, 2, 12, 8},
    {RoomFloor::kTreasure, {31, 60}, 3, 10, 10},
    {RoomFloor::kTreasure, {61, 80}, 2, 22, 3},
    {RoomFloor::kTreasure, {61, 80}, 3, 10, 10},
    {RoomFloor::kTreasure, {81, 90}, 2, 60, 20},
    {RoomFloor::kTreasure, {81, 90}, 3, 12, 10},
    {RoomFloor::kTreasure, {91, 99}, 2, 60, 20},
    {RoomFloor::kTreasure, {91, 99}, 3, 15, 10},

    {RoomFloor::kOrdinary, kDeepFloors, 0, 8, 7},
    {RoomFloor::kOrdinary, {1, 3}, 1, 6, 2},
    {RoomFloor::kOrdinary, {4, 30}, 1, 5, 2},
    {RoomFloor::kOrdinary, {31, 99}, 1, 4, 2},
    {RoomFloor::kOrdinary, {1, 30}, 2, 8, 8},
    {RoomFloor::kOrdinary, {31, 60}, 2, 14, 7},
    {RoomFloor::kOrdinary, {61, 70}, 2, 16, 8},
    {RoomFloor::kOrdinary, {71, 80}, 2, 22, 3},
    {RoomFloor::kOrdinary, kDeepFloors, 2, 25, 5},
    {RoomFloor::kOrdinary, {1, 30}, 3, 8, 8},
    {RoomFloor::kOrdinary, {31, 80}, 3, 10, 10},
    {RoomFloor::kOrdinary, {81, 90}, 3, 12, 10},
    {RoomFloor::kOrdinary, kAnyFloor, 3, 15, 10},
};
constexpr std::size_t kCountPairs = game::kFloorRecordCountPairsSize / 2;

// The dungeon state's +428 with the count pairs; none on the last treasure floor.
constexpr FloorValue<std::uint16_t> kOrdinaryWord428[] = {{{1, 30}, 500}, {{31, 60}, 700}, {kAnyFloor, 1000}};
constexpr FloorValue<std::uint16_t> kTreasureWord428[] = {{kAnyFloor, 2600}};
// An empty span means the word is not written at all, which differs from writing 0.
constexpr std::array<std::span<const FloorValue<std::uint16_t>>, kRoomFloorCount> kWord428{
    {kOrdinaryWord428, kTreasureWord428, {}}};

// Overlays the rows for this state and floor on the floor's own bytes, then writes all pairs back
// in one go. If those bytes can't be read it returns early, and then the +428 word stays untouched
// as well.
void WriteCountPairs(RoomFloor room) {
    std::optional<std::array<std::uint8_t, game::kFloorRecordCountPairsSize>> own = game::FloorCountPairs::ReadOwn();
    if (!own) return;
    std::array<std::uint8_t, game::kFloorRecordCountPairsSize>& pairs = *own;
    std::bitset<kCountPairs> done;
    for (const CountPairRow& row : kCountPairRows) {
        if (row.room != room || done[row.pair] || !OnFloors(row.floors)) continue;
        // Marked only once a row has matched both state and floor, so a row that was passed over
        // does not block a later one for the same pair.
        done[row.pair] = true;
        pairs[2 * row.pair] = row.first;
        pairs[2 * row.pair + 1] = row.second;
    }
    game::FloorCountPairs::Write(pairs);
    const std::span<const FloorValue<std::uint16_t>> word428 = ByRoom(kWord428, room);
    if (!word428.empty()) game::WriteDungeonStateWord428(ValueOnFloor(word428));
}

// Rows of 17 values of sections 4 and 3: a base row with edits in order, or
// from a golden-room state on, a row of its own.
using SectionRow = std::array<std::uint16_t, 17>;
// The index must be below 17; it is used on the row unchecked.
struct RowCell {
    std::uint8_t index;
    std::uint16_t value;
};
enum class EditOn : std::uint8_t { kFloors, kSearchFloor };
// Only the first count cells are in use; the rest are zero filler and must not be applied, or they
// would clear value 0 of the row.
struct RowEdit {
    EditOn on;
    Floors floors;
    std::array<RowCell, 4> cells;
    std::size_t count;
};
// In these constant tables a fifth cell fails the build, because at() can't throw during constant
// evaluation.
constexpr RowEdit Edit(EditOn on, Floors floors, std::initializer_list<RowCell> cells) {
    RowEdit edit{on, floors, {}, 0};
    for (const RowCell& cell : cells) edit.cells.at(edit.count++) = cell;
    return edit;
}
constexpr RowEdit OnFloorsEdit(std::uint16_t first, std::uint16_t last, std::initializer_list<RowCell> cells) {
    return Edit(EditOn::kFloors, {first, last}, cells);
}
constexpr RowEdit OnSearchFloorEdit(std::initializer_list<RowCell> cells) {
    return Edit(EditOn::kSearchFloor, kAnyFloor, cells);
}

struct SectionRule {
    game::DungeonSection section;
    game::RowCountIndex rowCount;
    std::uint16_t width;
    SectionRow base;
    std::span<const RowEdit> edits;
    // From this state upward ownRow replaces base and the edits are not applied. The comparison
    // relies on the rising order of RoomFloor.
    RoomFloor ownRowFrom;
    SectionRow ownRow;
};

constexpr std::uint16_t kSectionRowWidth = 32;

// Later edits overwrite earlier ones. On a search floor numbered 43, value 7 is first set to 31
// and then to 0 by the last edit, so that edit has to stay at the end.
constexpr RowEdit kSection4Edits[] = {
    OnFloorsEdit(1, 30, {{0, 9}}),
    OnFloorsEdit(81, 99, {{0, 2}}),
    OnFloorsEdit(41, 45, {{7, 31}}),
    OnFloorsEdit(46, 50, {{7, 0}, {15, 31}}),
    OnFloorsEdit(51, 52, {{2, 0}, {7, 0}, {14, 0}, {15, 0}}),
    OnSearchFloorEdit({{7, 0}, {8, 0}}),
};
// The empty own row is all zeros and applies from kTreasure on, so both treasure states clear the
// section's rows.
constexpr SectionRule kSection4Rule{game::kSection4, game::RowCountIndex::kSection4, kSectionRowWidth,
                                    {6, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 3, 0, 2, 2, 0},
                                    kSection4Edits, RoomFloor::kTreasure, {}};

// Treasure floors still go through these edits, since this section's own row starts only at the
// last treasure floor.
constexpr RowEdit kSection3Edits[] = {
    OnFloorsEdit(1, 80, {{9, 0}}),
    OnFloorsEdit(51, 52, {{1, 0}, {2, 0}}),
    OnSearchFloorEdit({{1, 0}, {11, 0}, {12, 0}, {13, 0}}),
};
constexpr SectionRow Section3LastTreasureRow() {
    SectionRow row{};
    row[13] = 200;
    return row;
}
constexpr SectionRule kSection3Rule{game::kSection3, game::RowCountIndex::kSection3, kSectionRowWidth,
                                    {200, 4, 4, 4, 10, 10, 10, 10, 3, 3, 3, 3, 3, 4, 10, 4, 4},
                                    kSection3Edits, RoomFloor::kLastTreasure, Section3LastTreasureRow()};

// On an ordinary floor 20 that is not a search floor, section 4 takes its base row and changes
// value 0 from 6 to 9. The finished row then goes to the section as a whole.
void FillSectionRule(const SectionRule& rule, const Allstar& hack, RoomFloor room) {
    SectionRow row = rule.ownRow;
    if (room < rule.ownRowFrom) {
        row = rule.base;
        const bool searchFloor = OnSearchFloor(hack);
        for (const RowEdit& edit : rule.edits) {
            // A search-floor edit looks only at the golden room, never at its floor band.
            const bool holds = edit.on == EditOn::kSearchFloor ? searchFloor : OnFloors(edit.floors);
            if (!holds) continue;
            for (std::size_t k = 0; k < edit.count; ++k) row[edit.cells[k].index] = edit.cells[k].value;
        }
    }
    game::FillSectionRows(rule.section, rule.rowCount, rule.width, row);
}

// The section-9 map variant: a uniform one, then each override in order
// with its own draw (r mod outOf below `below`) on its floors.
struct VariantOverride {
    Floors floors;
    std::uint32_t below;
    std::uint32_t outOf;
    std::uint8_t variant;
};
// On floor 63 the first override sets 31 one time in ten, then the second replaces whatever is
// there with 29 half the time, so a 31 set by the first remains in about 5 percent of cases.
constexpr VariantOverride kVariantOverrides[] = {{kAnyFloor, 1, 10, 31}, {{61, 65}, 50, 100, 29}};

std::uint8_t PickMapVariant() {
    std::uint8_t variant = game::PickMapVariantByte(game::ExtraVariants::kWithout);
    for (const VariantOverride& row : kVariantOverrides) {
        // The floor is tested before the draw, so a row for other floors uses up no random number.
        if (OnFloors(row.floors) && game::GetRandomBelow(row.outOf) < row.below) variant = row.variant;
    }
    return variant;
}

// Byte 0 of every floor record, by the current floor's golden-room state.
constexpr int kFloorRecordCount = 99;
constexpr std::array<std::uint8_t, kRoomFloorCount> kFloorRecordKind{83, 84, 83};

}  // namespace

void VeyraHackMonsterPlusAllstar::Cds1Veyra() {
    game::PatchMainE6A0(true);
    game::PatchChr2C4AD(true);
    // The type is spelled out because a plain array can't be deduced as a span of FloorValue.
    // Floors 81 to 99 give 0, all others 8.
    game::PatchChr2B520(ValueOnFloor<std::uint8_t>(kChr2B520Operand));
    game::PatchChr2BBC1(kChr2BBC1Value);
}

// Takes no account of floor or golden room: the same values are set on every call.
void VeyraHackMonsterPlusAllstar::Cds1Higi() {
    game::SetCampVarF10A(kRaisedCampValue);
    game::SetCampVarF10D(kRaisedCampValue);
    game::SetCampVarF10B(kRaisedCampValue);
    game::SetCampVarF112(kRaisedCampValue, game::F112Test::kSkip);
    game::SetCampVarF109(kCampF109Value);
}

void VeyraHackMonsterPlusAllstar::Cds1Trap() {
    SetTrapPopControlData();
    for (const TrapField& field : kTrapFields) game::SetTrapDataField(field.kind, field.byteOffset, field.value);
}

void VeyraHackMonsterPlusAllstar::Cds1Item() {
    SetItemPopControlData();
    // Read once, so the category weights and the blessing chances come from the same state.
    const RoomFloor room = RoomFloorOf(*this);
    game::SetSection1WeightRows(ByRoom(kSection1Weights, room));
    game::FillSectionRows(game::kSection5, game::RowCountIndex::kSection5, kSection5Width, kSection5Row);
    game::WriteDungeonStateBytes158E(ArrayOf(ByRoom(kBlessCurse, room)));
    // Two calls, so the operands can differ. Drawing into locals also fixes the order, which C++
    // leaves open between the arguments of one call.
    const std::uint8_t b006 = GameSeqOperand();
    const std::uint8_t b009 = GameSeqOperand();
    game::PatchGameSeqC9ABE(b006, b009);
    game::PatchScript630A(5);
    for (const ScriptPairPatch patch : kScriptPairPatches) patch(kScriptPairLow, kScriptPairHigh);
    game::PatchScriptCD120(2);
    game::PatchScriptCD172(5);
    game::PatchScript6854(20, 10);
    game::PatchScript5FBC(1782, 1897, 1, 2);
    game::PatchScript2B508(20);
    game::PatchScriptA8D9(game::Switch::kOn);
    game::PatchItem7CD95(55, 10, game::KeepValue, game::KeepValue);
    game::PatchMain789D(8, 1);
    game::PatchMain877C(5);
    game::ApplyFill(kItemNoOps7229, game::Switch::kOn);
    game::PatchItem83C8F(3, 6);
    game::SetItemDataField(kStaffKind144, kStaffField32, kStaffField32Value);
    game::ApplySwitch(kItemScriptBytes, game::Switch::kOn);
    game::PatchItem77DE0(game::KeepValue, game::KeepValue, 255);
    game::PatchItem7927E(game::KeepValue, 2);
    game::PatchItem78230(game::KeepValue, game::KeepValue, 50);
    game::ApplySealPatches(kSealCountedNone, 0);
    game::PatchItem7A9DB(1, 2, 3);
    game::SetItemDataBytePair(kItemBytePairValue, kItemBytePairValue);
}

void VeyraHackMonsterPlusAllstar::Cds1Map() {
    // One reading serves the count pairs, both section rows and the record kinds, keeping them in
    // agreement.
    const RoomFloor room = RoomFloorOf(*this);
    game::PatchMainFF79(ValueOnFloor<std::uint8_t>(kMainFF79Value));
    WriteCountPairs(room);
    FillSectionRule(kSection4Rule, *this, room);
    FillSectionRule(kSection3Rule, *this, room);
    game::WriteSection9Head(PickMapVariant());
    game::RedirectSection14();
    game::WriteSection14Record(game::PickMapVariantId108());
    const std::uint8_t kind = ByRoom(kFloorRecordKind, room);
    // The lambda ignores the floor it is asked about, so all 99 records get the byte of the
    // current floor's state: 84 on a treasure floor, otherwise 83.
    game::SetFloorRecordKinds(kFloorRecordCount, [kind](int) { return kind; });
}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
