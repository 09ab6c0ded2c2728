/*
 * Rebuilds item records as other kinds, rolls starting numbers and blessings, picks kinds from
 * weighted tables, creates items in lists and pots, and switches a few flag bits. A kind change
 * loads the definition, wipes the kind-dependent bytes, copies the definition in, then settles
 * flags, number, curse and counters in that order. Creation checks the definition, reuses or
 * allocates a record, applies the item, stamps it, writes the record and last stores its address
 * in the list entry or pot. Functions given a record's address read it and write it back; those
 * given a view leave writing that view to the caller.
 */
#include "game/records/item_edits.h"

#include <algorithm>
#include <array>
#include <span>

#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/identification.h"
#include "game/records/inventory.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/live_item_definition.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_alloc.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"

namespace game {

namespace {

// Byte ranges a kind change clears (+96, +97, +34/+35, +38, +60, +8 stay).
constexpr RecordRange kClearedRanges[] = {
    {4, 4}, {12, 4}, {24, 10}, {36, 1}, {40, 20}, {64, 4}, {72, 24}, {98, 30},
    {136, 4}, {144, 8}, {168, 168}, {340, 6}, {364, 20}, {402, 2}, {412, 36}, {470, 4}, {478, 4}, {484, 8}, {496, 16},
};
// Bytes 37 and 68 to 71 lie between the cleared ranges; Rebuild gives them fixed values instead of
// zero.
constexpr ObjField<std::uint8_t> kByte37{37};
constexpr ObjField<std::uint32_t> kWord68{68};
constexpr std::uint32_t kWord68AfterChange = 0x100;
constexpr std::uint32_t kWord164AfterChange = 0x2AAAAA;
constexpr std::uint16_t kWord408AfterChange = 10;
constexpr std::uint16_t kWord410AfterChange = 0xFFFF;
// Nine words, +384 to +401, which fill the gap between the cleared range ending at 383 and the one
// starting at 402.
constexpr ObjFieldArray<std::uint16_t, 9> kBoxStatus{384};
constexpr ObjField<std::uint16_t> kTypeCode{476};
// A 32-bit field over +404 to +407, which takes in the auxiliary value at +406, so that one write
// zeroes the whole stretch.
constexpr ObjField<std::uint32_t> kCounters{404};

bool InRange(std::uint16_t kind, std::uint16_t low, std::uint16_t high) { return kind >= low && kind <= high; }

// The bytes a kind change keeps: 0xFF, zero in the cleared ranges.
constexpr auto kKeptBytes = [] {
    std::array<std::uint8_t, ObjTable::kRecordSize> kept{};
    kept.fill(0xFF);
    // This runs at compile time, so a range reaching past the end of the record stops the build.
    // The last range, 16 bytes from 496, ends exactly at byte 511.
    for (const RecordRange range : kClearedRanges) {
        for (std::uint32_t k = 0; k < range.size; ++k) kept[range.offset + k] = 0;
    }
    return kept;
}();

// ANDs the record with the mask, so bytes under 0xFF stay and bytes under 0 are wiped. The view
// must span a whole record, since the loop runs over the full record size.
void ClearRanges(ObjView item) {
    std::uint8_t* bytes = item.data();
    for (std::size_t k = 0; k < kKeptBytes.size(); ++k) bytes[k] &= kKeptBytes[k];
}

// The kinds whose change also takes away the curse and the blessing.
bool LosesBlessCurse(std::uint16_t kind) {
    return IsTsuboKind(kind) || IsKairoKind(kind) || kind == 86 || kind == 202 || kind == 214;
}

// Fills the counters at the end of a kind change. They lie outside the cleared ranges, so without
// this step the values of the old kind would carry over to the new one.
void SetCounters(ObjView item, std::uint16_t kind, std::uint16_t keep) {
    if (IsWeaponKind(kind)) {
        // The draw is 0 to 40, so a new weapon gets 60 to 100.
        item.Set(ItemRecord::kDurability, GetRandomBelowSigned(41) + 60);
        item.Set(ItemRecord::kAuxValue, 0);
    } else if (IsRingKind(kind)) {
        item.Set(ItemRecord::kDurability, RandomRingCounter(RingCounter::kDurability));
        item.Set(ItemRecord::kAuxValue, RandomRingCounter(RingCounter::kAux));
    } else if (IsScrollKind(kind)) {
        item.Set(ItemRecord::kDurability, 0);
        // keep is nonzero only for a dry scroll that has just become wet; for other scroll changes
        // this writes 0.
        item.Set(ItemRecord::kAuxValue, keep);
    } else {
        item.Set(kCounters, 0);
    }
}

// Turns the buffer into the bare new kind: clear first, then copy the definition, because clearing
// afterwards would wipe values just written. Flags, number and counters are left to
// ChangeItemKind, which needs the new kind, category and base strength in place before it settles
// them.
void Rebuild(ObjView item, const ItemDefinition& d, std::uint16_t keep) {
    ClearRanges(item);
    item.Set(kByte37, 0xFF);
    item.Set(kWord68, kWord68AfterChange);
    // A scroll getting wet (keep is its former kind) holds on to the prices it had; other changes
    // take them from the definition.
    if (keep == 0) {
        item.Set(ItemRecord::kBuyPrice, d.buyPrice);
        item.Set(ItemRecord::kSellPrice, d.sellPrice);
    }
    // Read after the clearing, so the text base must stay outside the cleared ranges. The three
    // addresses lie below it by the definition's amounts, and the mask wraps a negative difference
    // to 32 bits: 0x1000 - 0x1800 becomes 0xFFFFF800.
    const std::int64_t base = item[ObjRecord::kTextBase];
    item.Set(ItemRecord::kThirdTextAddress, (base - d.tableValues[0]) & 0xFFFFFFFF);
    item.Set(ItemRecord::kNameTextAddress, (base - d.tableValues[1]) & 0xFFFFFFFF);
    item.Set(ItemRecord::kSecondTextAddress, (base - d.tableValues[2]) & 0xFFFFFFFF);
    item.Set(ItemRecord::kWord164, kWord164AfterChange);
    item.Set(ObjRecord::kKind, d.kind);
    item.Set(ItemRecord::kCategory, d.itemClass);
    item.Set(ItemRecord::kPriceStep, d.value100);
    item.Set(ItemRecord::kBaseStrength, d.baseStrength);
    item.Set(ItemRecord::kSealCapacity, d.sealCapacity);
    // The order here is the order of the target fields, not of the names: word40 goes to entry 2,
    // and value38 and value39 to entries 4 and 5.
    const std::uint16_t values[] = {d.value35, d.word36, d.word40, d.word42, d.value38, d.value39};
    for (std::size_t k = 0; k < std::size(values); ++k) item.Set(ItemRecord::kDefinitionValues[k], values[k]);
    for (std::size_t k = 0; k < d.boxStatus.size(); ++k) item.Set(kBoxStatus[k], d.boxStatus[k]);
    item.Set(ItemRecord::kWord408, kWord408AfterChange);
    item.Set(ItemRecord::kWord410, kWord410AfterChange);
    item.Set(ItemRecord::kOwnSealId, d.ownSeal);
    for (std::size_t k = 0; k < d.behaviourWords.size(); ++k) {
        item.Set(ItemRecord::kDefinitionWords[k], d.behaviourWords[k]);
    }
    item.Set(ItemRecord::kSpriteClass, d.secondCode);
    item.Set(kTypeCode, d.typeCode);
    // An optional value: when the definition has none, nothing is written and the field stays as
    // the clearing left it.
    if (d.tableValue0) item.Set(ItemRecord::kDefinitionValue482, *d.tableValue0);
}

// Fits the number carried over from the old kind into the limits of the new one. It must run after
// Rebuild, as the lower limit of weapons and shields is read from the new base strength.
void SettleNumber(ObjView item, const ItemDefinition& d) {
    if (GetItemNumber(item) > d.maxNumber) SetItemNumber(item, d.maxNumber);
    if (!IsWeaponKind(d.kind) && !IsShieldKind(d.kind)) {
        if (GetItemNumber(item) < 0) SetItemNumber(item, 0);
        // Outside weapons and shields the flag for seal effects has no place, so one left from the
        // old kind is dropped.
        ClearRecordByteBits(item, ObjRecord::kFlags, ItemRecord::kFlagSealEffects);
        return;
    }
    // A negative number may cancel the base strength but not go below it: with strength 5, a
    // number of -8 becomes -5.
    const std::int32_t lowest = -static_cast<std::int32_t>(item[ItemRecord::kBaseStrength]);
    if (GetItemNumber(item) < lowest) SetItemNumber(item, lowest);
    RebuildSealBits(item);
}

}  // namespace

// The lookup comes before the first write, which is what lets a refused kind leave the buffer
// untouched. The old kind and category are then read before Rebuild overwrites them, and the later
// steps work on the rebuilt record.
bool ChangeItemKind(ObjView item, std::uint16_t kind) {
    const ItemDefinition* d = LiveItemDefinition(kind);
    if (!d) return false;
    const std::uint16_t current = item[ObjRecord::kKind];
    // A wet scroll that is to become a kind from 191 to 226 or 256 to 333 stays wet: just the kind
    // it remembers is replaced, and its prices, flags and number are left alone.
    if (current == ItemKind::kWetScroll && (InRange(kind, 191, 226) || InRange(kind, 256, 333))) {
        item.Set(ItemRecord::kAuxValue, kind);
        return true;
    }
    // Nonzero when a dry scroll turns wet: scroll 191 gives keep = 191, which makes Rebuild leave
    // the prices and SetCounters store 191 as the auxiliary value. In all other cases it is 0.
    const std::uint16_t keep =
        (IsScrollKind(current) && current != ItemKind::kWetScroll && kind == ItemKind::kWetScroll) ? current : 0;
    // The pot has to be emptied while the buffer still holds the old pot; after Rebuild its kind
    // is gone and its contents could no longer be found and freed.
    if (IsTsuboKind(current)) EmptyTsubo(item);
    // Compared here because Rebuild overwrites the category. A change within a category keeps the
    // settled number and the curse or blessing instead of rolling new ones.
    const bool categoryChanged = item[ItemRecord::kCategory] != d->itemClass;

    Rebuild(item, *d, keep);

    // The protection from corrosion does not survive a kind change, and the identified bit follows
    // what is known of the new kind, not of the old one. The other flag bits carry over.
    std::uint8_t flags = item[ObjRecord::kFlags] & ~ItemRecord::kFlagCorrosionProof;
    if (IsKindIdentified(kind, StaffIdentification::kUnidentified)) {
        flags |= ItemRecord::kFlagIdentified;
    } else {
        flags &= ~ItemRecord::kFlagIdentified;
    }
    // Written before SettleNumber, which clears or rebuilds bits in the same byte; storing this
    // local copy later would undo that.
    item.Set(ObjRecord::kFlags, flags);
    SettleNumber(item, *d);
    if (categoryChanged) RerollItemState(item);
    SetCounters(item, kind, keep);
    // Last among the steps that touch curse and blessing, so its plain state is the one that
    // stays.
    if (LosesBlessCurse(kind)) SetBlessCurseState(item, BlessCurse::kPlain);
    return true;
}

void ChangeItemKindAt(GameAddress address, std::uint16_t kind, std::int32_t number) {
    ObjRecordBuffer buffer{};
    if (!ReadTableRecord(address, buffer)) return;
    const ObjView item(buffer);
    ChangeItemKind(item, kind);
    // Comes after the kind change so that the caller's number replaces the one the change settled
    // or rolled.
    SetItemNumber(item, number);
    WriteObjRecord(address, item);
}

// The record's own kind stays that of the written scroll; the borrowed behaviour words make it act
// as the written kind. Kind 0 is refused, as is a kind without a definition.
void SetWrittenScrollKind(ObjView item, std::uint16_t kind) {
    const std::uint16_t current = item[ObjRecord::kKind];
    if ((current != ItemKind::kWrittenScroll && current != ItemKind::kWrittenScroll2) || kind == 0) return;
    const ItemDefinition* d = LiveItemDefinition(kind);
    if (!d) return;
    item.Set(ItemRecord::kWrittenKind, kind);
    for (std::size_t k = 0; k < d->behaviourWords.size(); ++k) {
        item.Set(ItemRecord::kDefinitionWords[k], d->behaviourWords[k]);
    }
}

namespace {

bool ResetWrittenScroll(ObjView item, std::uint16_t scrollKind, const std::vector<std::uint16_t>& kinds,
                        WrittenKinds which) {
    if (item[ObjRecord::kKind] != scrollKind) return false;
    const bool listed = std::find(kinds.begin(), kinds.end(), item[ItemRecord::kWrittenKind]) != kinds.end();
    // Goes on when membership agrees with the choice: in the list for kInList, not in it for
    // kOutsideList. With an empty list kInList takes nothing and kOutsideList takes each scroll of
    // scrollKind.
    if (listed != (which == WrittenKinds::kInList)) return false;
    // Rebuilding the scroll as its own kind puts the definition's prices and behaviour words back
    // in place of the borrowed ones.
    return ChangeItemKind(item, scrollKind);
}

}  // namespace

bool ResetWrittenScroll225(ObjView item, const std::vector<std::uint16_t>& kinds, WrittenKinds which) {
    const GameSnapshot& snapshot = TheGameSnapshot();
    // Equal counters mean that no turn has passed between the two snapshots, so repeated calls
    // within a turn do nothing.
    if (snapshot.floorTurns == snapshot.previousFloorTurns) return false;
    return ResetWrittenScroll(item, ItemKind::kWrittenScroll2, kinds, which);
}

bool ResetWrittenBlankScroll(ObjView item, const std::vector<std::uint16_t>& kinds, WrittenKinds which) {
    return ResetWrittenScroll(item, ItemKind::kWrittenScroll, kinds, which);
}

// Fresh values.

namespace {

// One range of kinds, both ends included. The number is first plus the drawn index, so the count
// of weights sets the highest value; without weights it is first itself.
struct InitialNumberRow {
    std::uint16_t low;
    std::uint16_t high;
    std::int32_t first;  // the value of the first weight
    std::span<const std::uint32_t> weights;
};

constexpr std::uint32_t kWeaponWeights[] = {50, 30, 10, 5};
// Eleven weights on top of a first value of 5 give 5 to 15. They sum to 165, so 5 and 6 each come
// up 50 times in 165.
constexpr std::uint32_t kCount5To15[] = {50, 50, 10, 10, 10, 10, 5, 5, 5, 5, 5};
constexpr std::uint32_t kCount3To8[] = {50, 50, 30, 30, 10, 10};
constexpr std::uint32_t kCount3To5[] = {50, 30, 20};
constexpr std::uint32_t kCount3To6[] = {50, 30, 20, 10};
constexpr std::uint32_t kStaff3To7[] = {50, 50, 30, 30, 10};
constexpr std::uint32_t kPot397[] = {50, 50, 50};
constexpr std::uint32_t kPot3To6[] = {50, 50, 30, 10};

// First matching row.
constexpr InitialNumberRow kInitialNumbers[] = {
    {128, 130, 5, kCount5To15}, {134, 143, 5, kCount5To15}, {131, 131, 3, kCount3To8},
    {132, 133, 3, kCount3To5},  {144, 145, 3, kCount3To6},  {371, 371, 0, {}},
    {351, 386, 3, kStaff3To7},  {397, 397, 2, kPot397},     {387, 412, 3, kPot3To6},
};

}  // namespace

// For weapons and shields -1 is the sign of a cursed draw, which RerollItemState relies on; the
// other results are 0 to 3, or 4 to 7 for kinds 29 and 47. Other kinds use the table, where the
// narrow rows 371 and 397 must stand before the wider ranges that contain them. Kind 371 thus gets
// 0, and 397 gets 2 to 4. A kind in no row gets 0.
int RandomInitialItemNumber(std::uint16_t kind) {
    if (IsWeaponKind(kind) || IsShieldKind(kind)) {
        if (GetRandomBelowSigned(100) < CurseChanceOf(ItemCategoryOfKind(kind))) return -1;
        const int drawn = ChooseWeightedIndex(std::span<const std::uint32_t>(kWeaponWeights));
        return (kind == 29 || kind == 47) ? drawn + 4 : drawn;
    }
    for (const InitialNumberRow& row : kInitialNumbers) {
        if (!InRange(kind, row.low, row.high)) continue;
        return row.weights.empty() ? row.first : row.first + ChooseWeightedIndex(row.weights);
    }
    return 0;
}

// Goes by the kind and category stored in the record, so in a kind change it must follow Rebuild.
// Kinds other than weapons, shields, touteki, staffs and pots are left as they are.
void RerollItemState(ObjView item) {
    const std::uint16_t kind = item[ObjRecord::kKind];
    if (IsWeaponKind(kind) || IsShieldKind(kind)) {
        const int number = RandomInitialItemNumber(kind);
        SetItemNumber(item, number);
        if (number == -1) {
            // The blessing chance counts in 256ths, the curse chance in hundredths, and a blessing
            // is rolled only when the curse missed. When both miss, a blessing or curse from
            // before is taken off.
            SetBlessCurseState(item, BlessCurse::kCursed);
        } else if (GetRandomBelowSigned(256) < BlessChanceOf(item[ItemRecord::kCategory])) {
            SetBlessCurseState(item, BlessCurse::kBlessed);
        } else {
            RemoveBlessingElseCurse(item);
        }
        return;
    }
    if (IsToutekiKind(kind) || IsStaffKind(kind) || IsTsuboKind(kind)) {
        SetItemNumber(item, RandomInitialItemNumber(kind));
    }
}

// Kind pickers.

namespace {

// A kind and how many entries it fills in the finished table, which is its weight in a uniform
// draw.
struct KindRun {
    std::uint16_t kind;
    std::uint8_t count;
};

constexpr KindRun kTableRuns[] = {
    {1, 5},   {2, 4},   {3, 3},   {4, 1},   {5, 3},   {7, 3},   {8, 3},   {10, 1},  {13, 3},  {14, 3},  {17, 1},
    {19, 4},  {20, 1},  {22, 3},  {24, 3},  {25, 3},  {26, 2},  {27, 2},  {28, 2},  {29, 1},  {31, 3},  {32, 1},
    {34, 2},  {37, 4},  {39, 3},  {40, 3},  {45, 2},  {46, 5},  {47, 1},  {48, 3},  {49, 2},  {51, 2},  {52, 3},
    {55, 2},  {56, 3},  {57, 3},  {58, 3},  {59, 2},  {61, 3},  {64, 3},  {65, 3},  {66, 3},  {67, 2},  {68, 2},
    {69, 2},  {71, 2},  {73, 2},  {75, 3},  {81, 1},  {83, 4},  {84, 1},  {85, 1},  {86, 4},  {87, 2},  {88, 2},
    {90, 4},  {94, 2},  {95, 3},  {96, 4},  {97, 1},  {98, 1},  {100, 1}, {101, 4}, {104, 4}, {107, 2}, {108, 2},
    {109, 4}, {129, 3}, {130, 3}, {131, 2}, {132, 1}, {133, 1}, {142, 3}, {145, 2}, {147, 2}, {148, 2}, {149, 2},
    {150, 1}, {151, 1}, {157, 5}, {158, 5}, {159, 2}, {160, 2}, {161, 2}, {163, 1}, {164, 2}, {165, 2}, {166, 2},
    {171, 3}, {172, 2}, {173, 1}, {174, 1}, {175, 1}, {176, 2}, {177, 3}, {179, 1}, {180, 1}, {181, 3},
};
constexpr std::uint16_t kTableScrolls[] = {191, 192, 193, 195, 196, 197, 199, 201, 202, 203, 204, 205, 208,
                                           209, 210, 211, 212, 213, 217, 219, 220, 221, 222, 223, 224, 225};
constexpr std::uint16_t kTableStaffs[] = {352, 353, 354, 355, 356, 357, 358, 359, 360, 361, 362, 363,
                                          364, 365, 366, 367, 368, 369, 370, 371, 372, 373, 376};
constexpr KindRun kTablePots[] = {{388, 1}, {389, 4}, {391, 3}, {392, 3}, {393, 3}, {394, 1},
                                  {396, 2}, {397, 1}, {398, 1}, {399, 1}, {400, 1}};

constexpr std::size_t kKindTableSize = 353;

// Lays the runs out one after another: 234 entries from kTableRuns, 26 scrolls twice, 23 staffs
// twice and 21 pots make 353. Callers can ask for a position, so inserting or reordering a run
// shifts what later indexes return: 0 to 4 give kind 1, 5 to 8 kind 2, and scroll 191 sits at 234
// and 260.
constexpr std::array<std::uint16_t, kKindTableSize> BuildKindTable() {
    std::array<std::uint16_t, kKindTableSize> table{};
    std::size_t at = 0;
    for (const KindRun run : kTableRuns) {
        for (int k = 0; k < run.count; ++k) table[at++] = run.kind;
    }
    for (int twice = 0; twice < 2; ++twice) {
        for (const std::uint16_t kind : kTableScrolls) table[at++] = kind;
    }
    for (int twice = 0; twice < 2; ++twice) {
        for (const std::uint16_t kind : kTableStaffs) table[at++] = kind;
    }
    for (const KindRun run : kTablePots) {
        for (int k = 0; k < run.count; ++k) table[at++] = run.kind;
    }
    // Reaching a throw during constant evaluation is an error, so a table that comes out short
    // stops the build instead of leaving kind 0 at its end.
    if (at != kKindTableSize) throw "kind table size";
    return table;
}
constexpr std::array<std::uint16_t, kKindTableSize> kKindTable = BuildKindTable();

constexpr std::array<std::uint16_t, 21> kKairoKinds = {607, 608, 609, 610, 611, 612, 613, 614, 615, 616, 617,
                                                       618, 619, 620, 621, 622, 623, 624, 625, 627, 628};
// Weights run parallel to kKairoKinds and must keep its order and length. Both sets sum to 205:
// kind 614 has 5 here and 45 in the second set, where 607, 610, 611, 612 and 627 have weight 0 and
// drop out.
constexpr std::array<std::uint32_t, 21> kKairoWeights1 = {10, 10, 10, 10, 10, 10, 10, 5,  10, 10, 10,
                                                          10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
constexpr std::array<std::uint32_t, 21> kKairoWeights2 = {0,  10, 10, 0,  0,  0,  10, 45, 10, 10, 20,
                                                          10, 10, 10, 10, 10, 10, 10, 10, 0,  10};

// The range 256 to 333 holds 78 kinds; leaving out 287 gives the 77 of the array. Index 30 is
// therefore 286 and index 31 is 288.
constexpr std::array<std::uint16_t, 77> BuildHigiBooks() {
    std::array<std::uint16_t, 77> kinds{};
    std::size_t at = 0;
    for (std::uint16_t kind = 256; kind <= 333; ++kind) {
        if (kind != 287) kinds[at++] = kind;
    }
    return kinds;
}
constexpr std::array<std::uint16_t, 77> kHigiBooks = BuildHigiBooks();
constexpr std::array<std::uint8_t, 22> kSmallIds = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                    12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23};

// Entry `index`, or a random one for an index outside the list.
template <typename T, std::size_t N>
T PickByIndex(const std::array<T, N>& list, int index) {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    // Callers use this path on purpose, passing -1 for a uniform draw.
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        return list[static_cast<std::size_t>(GetRandomBelowSigned(static_cast<int>(N)))];
    }
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

std::uint16_t RandomItemKindFromTable(int index) { return PickByIndex(kKindTable, index); }
std::uint16_t KairoKindByIndex(int index) { return PickByIndex(kKairoKinds, index); }
std::uint16_t HigiBookKindByIndex(int index) { return PickByIndex(kHigiBooks, index); }
std::uint8_t SmallIdByIndex(int index) { return PickByIndex(kSmallIds, index); }

std::uint16_t RandomKairoKind(KairoMode mode) {
    switch (mode) {
        case KairoMode::kMode1:
            return KairoKindByIndex(ChooseWeightedIndex(kKairoWeights1));
        case KairoMode::kMode2:
            return KairoKindByIndex(ChooseWeightedIndex(kKairoWeights2));
        default:
            return KairoKindByIndex(-1);
    }
}

// Creation.

namespace {

// Applies the item to a new or reused buffer and stamps it.
bool FillNewRecord(const ItemData& item, ObjView record) {
    if (!item.ApplyTo(record)) return false;
    // The stamp copies the kind out of the record, so it has to follow ApplyTo.
    StampItemKind(record, KindStamp::kFirst);
    return true;
}

}  // namespace

// The definition is checked before anything else so that a refused kind cannot cost the entry the
// pot contents it already has. The entry is written last, once the record it points to is
// complete.
GameAddress PutItemRecord(const ItemData& item, GameValueAt<std::uint32_t> entry) {
    if (!LiveItemDefinition(item.kind)) return {};
    ObjRecordBuffer buffer{};
    const ObjView record(buffer);
    GameAddress address = ReadGameAddress(entry);
    // An entry may hold an address that is no record of the table; such an entry is treated like
    // an empty one and gets a new record.
    if (!address.IsZero() && ReadTableRecord(address, record)) {
        if (IsTsubo(record)) EmptyTsubo(record);
    } else {
        address = AllocFreeObjRecord(record);
        if (address.IsZero()) return {};
    }
    if (!FillNewRecord(item, record)) return {};
    WriteObjRecord(address, record);
    WriteGameValue(entry, address.Value());
    return address;
}

GameAddress AddItemToInventory(const ItemData& item) {
    const GameAddress entry = FindFreeInventorySlot();
    if (entry.IsZero()) return {};
    return PutItemRecord(item, GameValueAt<std::uint32_t>(entry));
}

GameAddress AddNewItemToInventory(std::uint16_t kind, std::uint8_t flags, std::int32_t number,
                                  std::uint16_t sealCapacity, const Data::Array<std::uint8_t>& seals,
                                  std::uint16_t gauge, std::uint32_t experience) {
    // Starts in the plain form and is upgraded where the extra values apply. An Ereki box with
    // gauge 0 skips the first branch, and for other kinds the seal arguments have no effect.
    ItemData item = ItemData::Plain(kind, flags, number);
    if (IsErekiBoxKind(kind) && gauge != 0) {
        item.SetEquipEx(kind, flags, number, sealCapacity, seals, gauge, experience);
    } else if ((IsWeaponKind(kind) || IsShieldKind(kind)) && sealCapacity != kNoSealCapacity) {
        item.SetEquip(kind, flags, number, sealCapacity, seals);
    }
    return AddItemToInventory(item);
}

GameAddress AddItemIntoTsubo(const ItemData& item, ObjView pot) {
    // The pot's number is its remaining room and the count is how many it holds, so both are
    // checked: the first against 0, the second against the size of the contents array.
    const std::size_t count = pot[ItemRecord::kPotCount];
    if (!IsTsubo(pot) || GetItemNumber(pot) <= 0 || count >= ItemRecord::kPotContents.kCount) return {};
    if (!LiveItemDefinition(item.kind)) return {};
    ObjRecordBuffer buffer{};
    const ObjView record(buffer);
    const GameAddress address = AllocFreeObjRecord(record);
    if (address.IsZero() || !FillNewRecord(item, record)) return {};
    // The record is written before the pot refers to it. The count and the remaining room then
    // move together: a pot with 4 free and 1 held ends with 3 free and 2 held.
    WriteObjRecord(address, record);
    pot.Set(ItemRecord::kPotContents[count], address.Value());
    pot.Set(ItemRecord::kPotCount, count + 1);
    pot.Set(ItemRecord::kNumber, GetItemNumber(pot) - 1);
    return address;
}

GameAddress AddItemIntoTsuboAt(const ItemData& item, GameAddress potAddress) {
    ObjRecordBuffer buffer{};
    const ObjView pot(buffer);
    if (potAddress.IsZero() || !ReadTableRecord(potAddress, pot)) return {};
    const GameAddress added = AddItemIntoTsubo(item, pot);
    // Written back only after a successful add, as a refused one leaves the pot buffer unchanged.
    if (!added.IsZero()) WriteObjRecord(potAddress, pot);
    return added;
}

GameAddress AddNewItemIntoTsubo(std::uint16_t kind, std::uint8_t flags, std::int32_t number, ObjView pot) {
    return AddItemIntoTsubo(ItemData::Plain(kind, flags, number), pot);
}

GameAddress AddNewItemIntoTsuboAt(std::uint16_t kind, std::uint8_t flags, std::int32_t number, GameAddress pot) {
    return AddItemIntoTsuboAt(ItemData::Plain(kind, flags, number), pot);
}

void AddNewItemAndNotify(std::uint16_t kind, std::uint8_t flags, std::int32_t number, const NewItemNotify& notify) {
    // No seal capacity and a gauge of 0 steer the call to the plain form.
    const GameAddress added = AddNewItemToInventory(kind, flags, number, kNoSealCapacity, {}, 0, 0);
    if (!added.IsZero()) notify(added);
}

void SetItemDataBytePair(int a, int b) {
    WriteGameBytes(DataOffsets{0x7927E, 0x7942C, 0x7DE3B, 0x7DE44}, {a, b, b, b});
}

namespace {

constexpr std::uint8_t kSealCountedByHeldBox = 8;

struct BoxBase {
    std::uint16_t kind;
    int base;
};
constexpr BoxBase kBoxBases[] = {{414, 4}, {444, 4}, {449, 4}, {456, 4}, {476, 4}, {457, 6}, {458, 6}};

}  // namespace

int HeldErekiValue(ConstObjView object) {
    constexpr int kLeast = 2;
    constexpr int kMost = 6;
    ObjRecordBuffer buffer{};
    const ObjView box(buffer);
    if (!ReadTableRecord(GameAddress(object[CharaRecord::kBoundObject]), box)) return kLeast;
    const std::uint16_t kind = box[ObjRecord::kKind];
    const auto* found = std::find_if(std::begin(kBoxBases), std::end(kBoxBases),
                                     [kind](const BoxBase& row) { return row.kind == kind; });
    SealCounts counts{};
    CountSealsById(box, counts);
    // Whole division counts full groups of three: an unlisted box with five such seals gives 2 + 2
    // * 1 = 4. The cap of 6 is applied at the end, so kind 414 with seven gives 4 + 2 * 2 = 8, cut
    // to 6.
    const int value = (found != std::end(kBoxBases) ? found->base : kLeast) + 2 * (counts[kSealCountedByHeldBox] / 3);
    return std::min(value, kMost);
}

// Touches a single byte in game memory, so the rest of the record is not written over with an
// older copy. A failed read writes nothing.
void OrPlaceStateAt(GameAddress record, std::uint8_t bits) {
    std::uint8_t state = 0;
    if (!ReadGameValue(record + ObjRecord::kPlaceState, state)) return;
    WriteGameValue(record + ObjRecord::kPlaceState, state | bits);
}

// Work-area flags.

namespace {

constexpr GameAddress kFlagByte84CE8C{0x84CE8C};

// For a mask of one bit, as passed by the functions below, this is plain setting and clearing:
// 0x50 with mask 0x10 off gives 0x40. A byte that cannot be read is left alone.
void SetFlagBitAt(FlagBit on, GameAddress address, std::uint8_t mask) {
    std::uint8_t byte = 0;
    if (!ReadGameValue(GameValueAt<std::uint8_t>(address), byte)) return;
    std::uint8_t changed = byte;
    if (on == FlagBit::kOn && (byte & mask) == 0) changed = static_cast<std::uint8_t>(byte | mask);
    if (on == FlagBit::kOff && (byte & mask) != 0) changed = static_cast<std::uint8_t>(std::max(0, byte - mask));
    if (changed != byte) WriteGameValue(GameValueAt<std::uint8_t>(address), changed);
}

}  // namespace

void SetWorkFlagBit(FlagBit on, std::uint32_t tableOffset, std::uint8_t mask) {
    // Offsets count from the first record of the table, whose address serves as the base; without
    // a table there is nothing to change.
    const GameAddress table = ObjRecordAddress(0);
    if (table.IsZero()) return;
    SetFlagBitAt(on, table + tableOffset, mask);
}

void SetWorkFlag401A3Bit40(FlagBit on) {
    SetWorkFlagBit(on, GameWorkArea::kFlagByte401A3.Offset(), 0x40);
    // This byte has a fixed address and is switched even when the table address is zero and the
    // first call did nothing.
    SetFlagBitAt(on, kFlagByte84CE8C, 0x01);
}
void SetWorkFlag401A3Bit10(FlagBit on) { SetWorkFlagBit(on, GameWorkArea::kFlagByte401A3.Offset(), 0x10); }
void SetWorkFlag401A3Bit02(FlagBit on) { SetWorkFlagBit(on, GameWorkArea::kFlagByte401A3.Offset(), 0x02); }
void SetWorkFlag401A4Bit10(FlagBit on) { SetWorkFlagBit(on, GameWorkArea::kFlagByte401A4.Offset(), 0x10); }

}  // namespace game
