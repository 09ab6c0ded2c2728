// MottoGentenKaiki: the box that decides where the stairs lead, its custom
// items and fake stairs, the item rules, the floor-start patches and its
// trap and item tables.

#include "hacks/reproduce/motto_genten_kaiki.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/memory/patch_writers.h"
#include "game/patches/backpack_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/item_text_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/fixed_records.h"
#include "game/records/hero_status.h"
#include "game/records/inventory.h"
#include "game/records/item_definition.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_grass.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_scroll.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace {

using game::DataOffset;
using game::ItemRecord;
using game::WriteBack;

// The box's kind ties three places together: kMottoItems registers the item under it,
// ConvertNewMottoItem turns an item on floor 30 into it, and MottoFloorNumberTarget looks for it
// in the inventory. No item table below lists 639, so those tables do not roll it.
constexpr std::uint16_t kMottoBoxKind = 639;
constexpr std::uint16_t kMottoFakeStairsTrapKind = 24;

// The box's floor: the first floor of the mirrored half.
constexpr std::uint16_t kMottoBoxFloor = 30;
// Floor numbers on which the fake stairs show as stairs.
constexpr std::uint16_t kMottoStairsShownFirst = 30;
// kMottoTraps rolls the trap on floors 19-27 and 73-81. Only the second range lies within 30-99,
// so the display function gives 0 on floor 20 and 1 on floor 75.
constexpr std::uint16_t kMottoStairsShownLast = 99;

// A registration row holds a function called without arguments, so the numbers StatusGrass needs
// are bound here.
std::unique_ptr<items::OriginalItem> MakeMottoMetsubushi() {
    return StatusGrass<items::OriginalItemGrassMetsubushi>(4064, 0x0746, 100, 100);
}

std::unique_ptr<items::OriginalItem> MakeMottoBox() {
    return std::make_unique<VeyraHackMottoGentenKaiki::OriginalItemShiawasenohakoL>();
}

// Each row pairs a maker with the kind it is registered under. Apart from the box, the kinds also
// stand in the item tables below (113 in the bracelets, 161 in the grass, 218 in the scrolls, the
// rest in the staffs), so a changed kind must be changed in both places.
constexpr ItemRegistrationRow kMottoItems[] = {
    {MakeItem<items::OriginalItemRingMezamashi>, 113},   {MakeMottoMetsubushi, 161},
    {MakeItem<items::OriginalItemScrollKuchinashi>, 218}, {MakeItem<items::OriginalItemStaffMemawashi>, 370},
    {MakeItem<items::OriginalItemStaffSuimin>, 368},      {MakeItem<items::OriginalItemStaffTakatobi>, 355},
    {MakeItem<items::OriginalItemStaffFuuma>, 372},       {MakeItem<items::OriginalItemStaffIkazuchi>, 366},
    {MakeMottoBox, kMottoBoxKind},
};

// ---- Items.

// From this current floor on, followed items not in bit 0x40 get bit 0x01 of
// +96 at the floor start.
constexpr std::uint16_t kMottoDeepFloor = 71;
// Tested against the same place-state byte that receives the mark. An item with this bit set is
// left as it is.
constexpr std::uint8_t kMottoDeepSkippedBit = 0x40;
constexpr std::uint8_t kMottoDeepMarkBit = 0x01;

struct MottoStrengthRow {
    std::uint16_t kind;
    std::uint16_t strength;
};
// Every kind in kMottoWeapons and kMottoShields has a row here. A kind without one keeps the base
// strength it came with, so a new weapon or shield in those tables needs a row here too if its
// strength is to change.
constexpr MottoStrengthRow kMottoStrengths[] = {
    {1, 3}, {46, 3}, {2, 6}, {48, 6}, {3, 8}, {4, 8}, {5, 10}, {50, 10},
    {6, 12}, {28, 4}, {66, 4}, {45, 2}, {49, 7}, {67, 5},
};

// The number first + GetRandom() mod spread (spread 0: first, without a draw).
struct MottoNumberRow {
    std::uint16_t kind;
    std::int32_t first;
    std::uint32_t spread;
};
// With first 3 and spread 3 the draw adds 0, 1 or 2, so kind 355 gets 3 to 5; kind 360 gets 5 to 8
// and kind 366 gets 6 to 9. Kinds 371 and 372 get exactly 0 and kind 390 exactly 1. Each kind in
// kMottoStaffs has a row.
constexpr MottoNumberRow kMottoCharges[] = {
    {355, 3, 3}, {361, 3, 3}, {362, 3, 3}, {360, 5, 4}, {363, 3, 4}, {368, 3, 4},
    {366, 6, 4}, {370, 4, 3}, {371, 0, 0}, {372, 0, 0}, {390, 1, 0},
};
// Only arrows whose count is 2..15.
constexpr MottoNumberRow kMottoArrows[] = {{129, 10, 11}, {130, 5, 11}, {131, 5, 6}};

// Works for any row type with a kind member. The search is linear and stops at the first match, so
// a second row for the same kind would have no effect. A kind without a row gives nullptr, which
// callers must test before use.
template <typename Row, std::size_t N>
const Row* MottoRowOf(const Row (&rows)[N], std::uint16_t kind) {
    const auto found = std::ranges::find(rows, kind, &Row::kind);
    return found == std::end(rows) ? nullptr : found;
}

// The draw is below spread, so the highest result is first + spread - 1: the arrow row {130, 5,
// 11} gives 5 to 15.
void SetMottoNumber(game::ObjView item, const MottoNumberRow& row) {
    game::SetItemNumber(item, row.first + static_cast<std::int32_t>(game::GetRandomBelow(row.spread)));
}

// Edits the record in place and reports nothing, so the caller has to request the write-back. The
// order counts: the box conversion comes first, and the kind is read only afterwards, so the row
// lookups see the item as it now is. Kind 639 has no row in the three tables, so a fresh box gets
// no strength or number from them.
void ConvertNewMottoItem(game::ObjView item) {
    // The floor is checked first, and the limit of 1 is passed to the second test. Floor 30 is
    // also where the rule for box holders starts, so picking the box up there makes 70 the floor
    // number on the next new turn.
    if (hack::IsFloorEqual(kMottoBoxFloor) && hack::IsState16ItemUnderLimit(item, 1)) {
        game::ChangeItemKind(item, kMottoBoxKind);
    }
    const std::uint8_t place = item[ItemRecord::kPlaceState];
    // All four conditions must hold. The mark is added with OR to the byte just read, so the other
    // place bits survive, and an item that already carries it does not change.
    if (game::TheGameSnapshot().currentFloor >= kMottoDeepFloor && hack::IsFloorStart() &&
        (place & ItemRecord::kPlaceFollowed) != 0 && (place & kMottoDeepSkippedBit) == 0) {
        item.Set(ItemRecord::kPlaceState, static_cast<std::uint8_t>(place | kMottoDeepMarkBit));
    }
    // Must stay below ChangeItemKind; read earlier, it would look up the rows of the kind the item
    // had before.
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (const MottoStrengthRow* row = MottoRowOf(kMottoStrengths, kind)) game::SetItemBaseStrength(item, row->strength);
    if (const MottoNumberRow* row = MottoRowOf(kMottoCharges, kind)) SetMottoNumber(item, *row);
    // The count test uses the arrows' present number: a single arrow or a bundle of 16 keeps its
    // count, while a bundle of 7 of kind 129 is redrawn to 10 to 20.
    if (const MottoNumberRow* row = MottoRowOf(kMottoArrows, kind); row != nullptr && game::IsItemNumber2To15(item)) {
        SetMottoNumber(item, *row);
    }
}

// ---- The floor number.

// Floors mirror around 50: the box leads from the upper half down the
// mirrored floors, without it floor 30 leads back up.
constexpr std::uint16_t kMottoMirror = 100;
// With the box, floor numbers below this are reflected: 29 becomes 71 and 1 becomes 99.
constexpr std::uint16_t kMottoMirrorFirst = 30;
constexpr std::uint16_t kMottoBoxLeadsFrom = 30;
constexpr std::uint16_t kMottoBoxLeadsLast = 69;
// The mirror of floor 30, and the same target for every current floor from 30 to 69.
constexpr std::uint16_t kMottoBoxLeadsTo = 70;
constexpr std::uint16_t kMottoWithoutBoxFrom = 30;
constexpr std::uint16_t kMottoWithoutBoxTo = 28;
constexpr std::uint16_t kMottoLowerHalfFirst = 70;
// 100 minus the floor stays a floor number up to floor 99.
constexpr std::uint16_t kMottoLowerHalfLast = 99;

// Takes two values that can differ: floorNumber is the stored number this code rewrites, floor is
// the current floor. An empty result means the number stays. With the box on floor 29, number 29
// becomes 71; on the next turn 71 is no longer below 30 and floor 29 is outside 30-69, so it is
// not reflected back. Without the box only the current floor counts: 30 gives 28, 70 gives 30 and
// 99 gives 1.
std::optional<std::uint16_t> MottoFloorNumberTarget(std::uint16_t floorNumber, std::uint16_t floor) {
    if (game::HasInventoryItemOfKind(kMottoBoxKind)) {
        if (floorNumber < kMottoMirrorFirst) return static_cast<std::uint16_t>(kMottoMirror - floorNumber);
        // Tests the current floor, not the number, so it still gives 70 after the number has been
        // changed.
        if (floor >= kMottoBoxLeadsFrom && floor <= kMottoBoxLeadsLast) return kMottoBoxLeadsTo;
        return std::nullopt;
    }
    if (floor == kMottoWithoutBoxFrom) return kMottoWithoutBoxTo;
    // The upper bound keeps the result at 1 or more: floor 100 would give 0, and a higher one
    // would wrap in the unsigned 16-bit result.
    if (floor >= kMottoLowerHalfFirst && floor <= kMottoLowerHalfLast) {
        return static_cast<std::uint16_t>(kMottoMirror - floor);
    }
    return std::nullopt;
}

// ---- Floor start.

constexpr int kMottoGameSeqC72D4 = 250;
constexpr int kMottoMainD0C9 = 50;

// Cds1Trap writes 100 into column 10 for this kind, which kMottoTraps rolls on floors 10-14.
constexpr std::uint16_t kMottoTrapDataKind = 27;
constexpr std::uint16_t kMottoTrapDataColumn = 10;
constexpr std::uint16_t kMottoTrapDataValue = 100;

// Blessing chance out of 256 and curse chance per item category: weapons and
// shields 10, bracelets 5, category 12 100, nothing cursed.
constexpr std::array<std::uint8_t, 30> kMottoBlessCurse{10, 0, 10, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                        0,  0, 0,  0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0};
// Item categories 0-14.
constexpr std::array<std::uint16_t, 15> kMottoCategoryWeights{18, 18, 7, 10, 0, 18, 70, 60, 0, 13, 2, 0, 40, 0, 0};

struct MottoItemDataWrite {
    int kind;
    int offset;
    std::uint16_t value;
};
// Two of the three arrow kinds get 0 at offset 32; kind 130 is left alone.
constexpr MottoItemDataWrite kMottoItemDataWrites[] = {{129, 32, 0}, {131, 32, 0}};

// ITEM module, then BACKPACK module.
constexpr game::FixedBytesSite kMottoItemBytes[] = {
    {DataOffset{0x881D5}, {0x9A}}, {DataOffset{0x881D9}, {0xFF}}, {DataOffset{0x881E5}, {0x9A}},
    {DataOffset{0x881E9}, {0xFF}}, {DataOffset{0x8868F}, {0x53}}, {DataOffset{0x886C5}, {0x54}},
    {DataOffset{0x886C9}, {0xFF}}, {DataOffset{0x886D0}, {0xA6}}, {DataOffset{0x886D4}, {0x00}},
    {DataOffset{0x886E5}, {0x58}}, {DataOffset{0x886E9}, {0x00}}, {DataOffset{0xCE976}, {0x77}},
};
// MAIN module: on floor numbers 71-99, else the game's own bytes.
constexpr game::FloorRange kMottoDeepMainFloors{71, 99};
// Covers the same three bytes as kMottoOwnMainBytes, so applying one list replaces the other. Keep
// the offset and length of both equal.
constexpr game::FixedBytesSite kMottoDeepMainBytes[] = {{DataOffset{0x7C0B}, {0x1E, 0x00, 0x01}}};
constexpr game::FixedBytesSite kMottoOwnMainBytes[] = {{DataOffset{0x7C0B}, {0x1E, 0x80, 0x03}}};

constexpr std::uint16_t kMottoBackpackEntry = 4;

// Dungeon-state words +350 and +440; kMottoKeep leaves a word.
constexpr std::uint16_t kMottoKeep = game::kKeepRowWord;
// The two words of a pair are neighbours. The numbers in the constants' names are the first word's
// offset: +354 is the third word counted from +350, +358 the fifth and +362 the seventh.
struct MottoWordPair {
    std::uint16_t first, second;
};
struct MottoWordStep {
    std::uint16_t lastFloor;
    MottoWordPair words;
};
constexpr MottoWordPair kMottoWords354Shallow{5, 3};
// These zeros are written, unlike kMottoKeep, so the shallow values do not stay behind on deeper
// floors.
constexpr MottoWordPair kMottoWords354Deeper{0, 0};
constexpr std::uint16_t kMottoWords354LastFloor = 30;
constexpr MottoWordPair kMottoWords358{5, 3};
// Steps must ascend, because the first whose last floor is not below the current number wins:
// floor 2 gives {0, 0}, floor 11 gives {3, 3}, floor 31 gives {7, 3}. The closing 0xFFFF covers
// every 16-bit number, and Cds1Map relies on that when it uses the search result unchecked.
constexpr MottoWordStep kMottoWords362[] = {
    {2, {0, 0}}, {10, {1, 3}}, {20, {3, 3}}, {30, {5, 3}}, {0xFFFF, {7, 3}},
};
constexpr game::FloorRange kMottoWords440Floors{30, 9999};
constexpr std::array<std::uint16_t, 2> kMottoWords440{0, 1};

// Section 4: word 9 by floor number, the K words kept.
constexpr std::size_t kMottoSection4VariantWord = 9;
// Symmetric around floor 50, as 100 - 11 = 89.
constexpr game::FloorRange kMottoSection4VariantFloors{11, 89};
constexpr std::uint16_t kMottoSection4Variant = 23;
// Word 9, counted from 0, is only a placeholder here; Cds1Map fills it in for the floor.
constexpr std::array<std::uint16_t, 17> kMottoSection4Row{0, kMottoKeep, 0, kMottoKeep, 0, 0,     kMottoKeep, 0, kMottoKeep,
                                                          0, 0,     kMottoKeep, 1, kMottoKeep, 0, 0, kMottoKeep};
constexpr std::array<std::uint16_t, 17> kMottoSection3Row{200, 4, 4, 0, 10, 10, 10, 0, 0, 0, 0, 0, 0, 0, 10, 4, 0};
// Only the first word is named; the other eight are zero by initialization and are not kMottoKeep.
constexpr std::array<std::uint16_t, 9> kMottoSection7Row{10};
constexpr std::uint16_t kMottoFloorBytes = 1;

// ---- Tables.

// {kind, first floor, last floor, pop number}, in the order appended.
constexpr TrapRow kMottoTraps[] = {
    {8, 1, 100, 10},  {30, 1, 100, 10}, {35, 1, 100, 10}, {23, 1, 100, 10}, {16, 1, 100, 10},
    {34, 1, 100, 10}, {10, 1, 100, 10}, {17, 1, 100, 10}, {28, 1, 100, 5},  {5, 1, 100, 10},
    {21, 1, 100, 10}, {27, 10, 14, 10}, {24, 19, 27, 10}, {24, 73, 81, 10},
};

// {kind, pop number} on all floors, table by table.
constexpr ItemTableRow kMottoWeapons[] = {{1, 6}, {28, 5}, {2, 10}, {3, 3}, {4, 3}, {5, 3}, {6, 1}};
constexpr ItemTableRow kMottoShields[] = {{45, 6}, {46, 9}, {66, 5}, {67, 5}, {48, 4}, {49, 3}, {50, 2}};
constexpr ItemTableRow kMottoBracelets[] = {{96, 10}, {101, 7}, {105, 5}, {107, 14},
                                            {106, 6}, {92, 7},  {99, 2},  {113, 7}};
constexpr ItemTableRow kMottoArrowRows[] = {{129, 5}, {130, 3}, {131, 2}};
constexpr ItemTableRow kMottoRiceBalls[] = {{147, 2}, {148, 2}, {150, 1}};
constexpr ItemTableRow kMottoGrass[] = {{158, 11}, {157, 14}, {171, 11}, {176, 10}, {177, 11}, {159, 6},
                                        {181, 11}, {173, 12}, {174, 12}, {175, 12}, {172, 11}, {161, 10}};
constexpr ItemTableRow kMottoScrolls[] = {{206, 10}, {191, 17}, {205, 8}, {192, 10}, {203, 8}, {204, 8},
                                          {202, 7},  {220, 8},  {214, 1}, {293, 9},  {218, 10}};
// Kinds 370, 368, 355, 372 and 366 are custom items from kMottoItems. The charges of all ten come
// from kMottoCharges.
constexpr ItemTableRow kMottoStaffs[] = {{371, 3}, {361, 3}, {360, 3}, {363, 3}, {362, 3},
                                         {370, 3}, {368, 3}, {355, 3}, {372, 3}, {366, 3}};
constexpr ItemTableRow kMottoPots[] = {{390, 1}};
constexpr ItemTableRows kMottoItemTables[] = {
    {0, kMottoWeapons}, {1, kMottoShields}, {2, kMottoBracelets}, {3, kMottoArrowRows}, {5, kMottoRiceBalls},
    {6, kMottoGrass},   {7, kMottoScrolls}, {9, kMottoStaffs},    {10, kMottoPots},
};

}  // namespace

// Only fills the item's three maps: record fields, prices and texts. What the box does to the
// stairs is not set here but in ObjConvertDungeonState, which goes by its kind.
void VeyraHackMottoGentenKaiki::OriginalItemShiawasenohakoL::SetItemInfo() {
    using items::RecordKey;
    using items::TextId;
    recordFields[RecordKey(ItemRecord::kSpriteClass)] = 22;
    recordFields[RecordKey(ItemRecord::kLook)] = 22;
    recordFields[RecordKey(ItemRecord::kFlags2)] = 0;
    recordFields[RecordKey(ItemRecord::kScriptRoutine)] = 4050;
    recordFields[RecordKey(ItemRecord::kDefinitionWords[7])] = 4070;
    recordFields[RecordKey(ItemRecord::kPriceStep)] = 0;
    values[items::ItemValue::kBuyPrice] = 1000000;
    values[items::ItemValue::kSellPrice] = 10;
    texts[TextId::kName] = "しあわせの箱";
    texts[TextId::kReading] = "しあわせのはこ";
    texts[TextId::kDescription] = "これこそ、長いあいだ\nさがしもとめていた宝ものだ。";
}

// The trap is registered for all floors from 1 on; the floors it is rolled on are narrowed later
// by its two rows in kMottoTraps.
int VeyraHackMottoGentenKaiki::Init() {
    RegisterItems(*this, kMottoItems);
    AddOriginalTrap(CreateOriginalTrapNiseKaidan(), kMottoFakeStairsTrapKind, 1, hack::kToLastFloor);
    return 0;
}

std::unique_ptr<items::OriginalTrapNiseKaidan> VeyraHackMottoGentenKaiki::CreateOriginalTrapNiseKaidan() {
    auto trap = MakeFakeStairs({});
    // The floor is tested whenever the function is called, not when the trap is made, so one trap
    // object serves every floor. The bool becomes 1 or 0.
    trap->displayFunction = [] {
        return static_cast<std::uint16_t>(hack::IsFloorNumberInRange(kMottoStairsShownFirst, kMottoStairsShownLast));
    };
    return trap;
}

VeyraHackMottoGentenKaiki::Mask VeyraHackMottoGentenKaiki::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    // This test guards the random draws: run on every pass, ConvertNewMottoItem would keep
    // redrawing charges and arrow counts, and used staffs would fill up again.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        ConvertNewMottoItem(obj);
        // The whole record is requested even if no row matched, because the conversion does not
        // say what it changed.
        mask = WriteBack::kWholeRecord;
    }
    // The turn test stands first, so the refresh is not even called between turns, and it adds to
    // the mask only when it reports a change.
    if (hack::TurnCounterChanged() && game::RefreshRingDurability(obj)) mask |= WriteBack::kWholeRecord;
    return mask;
}

VeyraHackMottoGentenKaiki::Mask VeyraHackMottoGentenKaiki::ObjConvertDungeonState(ObjView obj, GameAddress) {
    using game::DungeonStateRecord;
    // Limits the inventory search and the rewrite to one run for each change of the turn counter.
    if (!hack::TurnCounterChanged()) return 0;
    const std::optional<std::uint16_t> target =
        MottoFloorNumberTarget(obj[DungeonStateRecord::kFloorIndex], obj[DungeonStateRecord::kCurrentFloor]);
    // The empty target is tested first, so it is never dereferenced. If Set returns false, no
    // floor change is reported either.
    if (!target || !obj.Set(DungeonStateRecord::kFloorIndex, *target)) return 0;
    // Keeps the snapshot in step with the record: Cds1Item and Cds1Map choose their values by this
    // field and would otherwise go by the old number.
    game::TheGameSnapshot().floorIndex = *target;
    return WriteBack::kFloorChange | WriteBack::kSkipKindSync;
}

void VeyraHackMottoGentenKaiki::Cds1Veyra() {
    game::PatchGameSeqC72D4(kMottoGameSeqC72D4);
    game::PatchMainD0C9(kMottoMainD0C9);
}

void VeyraHackMottoGentenKaiki::Cds1Trap() {
    game::SetTrapDataField(kMottoTrapDataKind, kMottoTrapDataColumn, kMottoTrapDataValue);
}

// Everything here is written whatever the dungeon type, except the category weights, which need
// type 16. The choice of the MAIN bytes depends on the floor number.
void VeyraHackMottoGentenKaiki::Cds1Item() {
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameByteList(game::GameAddresses{state + game::DungeonStateRecord::kBlessCurseChances.Offset()},
                            Data::Array<std::uint8_t>(std::vector<std::uint8_t>(kMottoBlessCurse.begin(),
                                                                                kMottoBlessCurse.end())));
    if (hack::IsDungeonType16(game::TheGameSnapshot().dungeonType)) game::SetSection1WeightRows(kMottoCategoryWeights);
    for (const MottoItemDataWrite& write : kMottoItemDataWrites) {
        game::SetItemDataField(write.kind, write.offset, write.value);
    }
    game::PatchItem7A9DB(1, 2, 5);
    game::ApplySwitch(kMottoItemBytes, game::Switch::kOn);
    // One of the two lists is applied every time. Without the second, the bytes for 71-99 would
    // remain after a return to a lower floor number. Number 70 still takes the game's own bytes.
    game::ApplySwitch(kMottoDeepMainFloors.Holds(game::TheGameSnapshot().floorIndex) ? kMottoDeepMainBytes
                                                                                     : kMottoOwnMainBytes,
                      game::Switch::kOn);
    game::SetBackpackEntryOff(kMottoBackpackEntry, true);
    game::PatchCampBraceletSwapPrompt(1);
}

// Builds the eight words from +350 on out of three pairs, with the first two words kept. Floor 5
// gives 5, 3, 5, 3, 1, 3 from +354 on; floor 31 gives 0, 0, 5, 3, 7, 3.
void VeyraHackMottoGentenKaiki::Cds1Map() {
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    const MottoWordPair words354 = floor <= kMottoWords354LastFloor ? kMottoWords354Shallow : kMottoWords354Deeper;
    const MottoWordPair words362 =
        std::ranges::find_if(kMottoWords362, [floor](const MottoWordStep& step) { return floor <= step.lastFloor; })
            ->words;
    game::WriteDungeonStateWords350({kMottoKeep, kMottoKeep, words354.first, words354.second, kMottoWords358.first,
                                     kMottoWords358.second, words362.first, words362.second});
    // Below floor 30 these words are not written at all, rather than set to zero.
    if (kMottoWords440Floors.Holds(floor)) game::WriteDungeonStateWords440(kMottoWords440);
    // Copied because the shared row is constant; word 9 becomes 23 on floors 11-89 and 0 elsewhere
    // before the rows are filled.
    std::array<std::uint16_t, 17> section4 = kMottoSection4Row;
    section4[kMottoSection4VariantWord] = kMottoSection4VariantFloors.Holds(floor) ? kMottoSection4Variant : 0;
    game::FillSection4Rows(section4);
    game::FillSection3Rows(kMottoSection3Row);
}

void VeyraHackMottoGentenKaiki::Cds1MonsterSetting() {
    game::FillSection7Rows(kMottoSection7Row);
    game::SetFloorByte15BE(kMottoFloorBytes);
    game::SetFloorByte15C0(kMottoFloorBytes);
    game::SetFloorByte15C2(kMottoFloorBytes);
}

// The reset has to come before the append, so that the table holds just these rows.
void VeyraHackMottoGentenKaiki::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, kMottoTraps);
}

// Tables 4 and 8 get no rows, which agrees with their weight of 0 in kMottoCategoryWeights.
void VeyraHackMottoGentenKaiki::SetItemPopControlData() {
    ResetItemPopData(itemPop);
    AppendItemTables(itemPop, kMottoItemTables);
}

}  // namespace hacks
