// KakezikuUra: its custom items, the starting bracelet, scrolls and grass
// known from the start, and its own monster, trap and item tables.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/records/identification.h"
#include "game/records/item_definition.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/monster_index_table.h"
#include "game/records/fixed_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/records/monster.h"
#include "game/script/camp_routines.h"
#include "hack/floor_queries.h"
#include "hack/item_pop_control.h"
#include "hack/monster_status_control.h"
#include "hack/monster_pop_control.h"
#include "hack/pop_control.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/common/registration_bodies.h"
#include "game/util/random.h"
#include "hacks/reproduce/kakeziku_ura.h"
#include "hacks/common/monster_status_edits.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"

namespace hacks {

namespace {

// Each row pairs a factory with the kind the item takes. The three staffs are listed again in
// kKakezikuRedrawnStaffs and kKakezikuChargedStaffs, and the pot in kKakezikuCarriedPot, so a
// changed kind has to follow there.
constexpr ItemRegistrationRow kKakezikuItems[] = {
    {MakeItem<items::OriginalItemStaffTakatobi>, 382},
    {MakeItem<items::OriginalItemStaffMemawashi>, 383},
    {MakeItem<items::OriginalItemStaffSuimin>, 385},
    {MakeItem<items::OriginalItemTsuboUppun>, 405},
};

// Trap field 10 cleared for kTrapKindsOfField10, in its order.
constexpr std::uint16_t kKakezikuTrapField = 10;

// Item categories 0-14.
constexpr std::array<std::uint16_t, 15> kKakezikuCategoryWeights{15, 15, 0, 5, 0, 20, 50, 50, 0, 30, 0, 0, 20, 0, 0};
// Only the first word is given; the other twelve are zero, not kKeepRowWord.
constexpr std::array<std::uint16_t, 13> kKakezikuSection5Row{100};
// 毒矢's item data: 16-bit writes at bytes 22 and 23, in this order.
struct KakezikuItemDataWrite {
    int kind;
    int offset;
    std::uint16_t value;
};
// The two 16-bit writes overlap. With the low byte first, 238 at byte 22 also sets byte 23 to 0,
// and the second write then puts 15 in byte 23 and 0 in byte 24. In the reverse order byte 23
// would end as 0.
constexpr KakezikuItemDataWrite kKakezikuItemDataWrites[] = {{134, 22, 238}, {134, 23, 15}};

// Section-4 rows: words 2 and 5 by the last floor, the others kept.
constexpr std::uint16_t kKakezikuLastFloor = 99;
constexpr std::array<std::uint16_t, 17> KakezikuSection4Row(std::uint16_t floorValue) {
    std::array<std::uint16_t, 17> row{};
    row.fill(game::kKeepRowWord);
    row[2] = floorValue;
    row[5] = floorValue;
    return row;
}
constexpr auto kKakezikuSection4LastFloorRow = KakezikuSection4Row(0);
constexpr auto kKakezikuSection4OtherRow = KakezikuSection4Row(1);

// The pot's carrier, built on マムル.
namespace kes = monster_status_edits;
// The type built here, 334, has to equal kKakezikuCarrierType, by which ObjConvertMonster finds
// the monster to hand the pot to. The drop item set at the end is separate from that pot, which
// goes into a holder slot.
constexpr kes::Edit kKakezikuCarrierStatus[] = {
    kes::Built(334, 200),
    kes::Name("ガイバラ", 0),
    kes::Look(438),
    kes::S(1, 0, 0, 0, 0),
    kes::Copy(kes::Words::k16, 171),
    kes::Copy(kes::Words::k2, 350),
    kes::Copy(kes::Words::k8To12, 350),
    kes::Routine18(),
    kes::B(kes::Rec::kSleep, 0),
    kes::B(kes::Rec::kDropRate, 255),
    kes::W(kes::kWakeWord, 0),
    kes::DropItem(594),
};

// Fixed drops; kind 0 gives no item.
constexpr RatedDrop kKakezikuDrops[] = {
    {259, 357, 63}, {260, 360, 63}, {261, 361, 63}, {262, 0, 20}, {263, 0, 20}, {264, 0, 20},
    {286, 0, 20},   {287, 0, 3},    {288, 0, 3},    {295, 0, 32}, {296, 0, 7},  {297, 0, 8},
};

// Redrawn each new turn, one kind for the three.
constexpr std::uint16_t kKakezikuRedrawnStaffs[] = {361, 383, 385, 382};
// kKakezikuDrops first gives these types fixed drops at rate 63; Cds3MonsterStatus then replaces
// both kind and rate.
constexpr int kKakezikuRedrawnTypes[] = {259, 260, 261};
constexpr std::uint8_t kKakezikuRedrawnRate = 31;

// The carrier gets the pot (3-5) in holder slot 2.
constexpr std::uint32_t kKakezikuCarrierType = 334;
constexpr std::uint16_t kKakezikuCarriedPot = 405;
constexpr std::int32_t kKakezikuPotFirst = 3;
constexpr std::uint32_t kKakezikuPotSpread = 3;
constexpr int kKakezikuPotSlot = 2;
// Species 98 holds bit 0x80 of +342.
constexpr std::uint16_t kKakezikuFlaggedSpecies = 98;
constexpr std::uint8_t kKakezikuSpeciesBit = 0x80;
// Monster counters: the let-pass counter held at 20 (its partner +420 at
// 0xFFFF meanwhile); the paralysis counter never runs down.
constexpr std::uint16_t kKakezikuMonsterLetPass = 20;

// The floor before the last, where the last floor leads back to.
constexpr std::uint16_t kKakezikuFloorBefore = 98;

// The hero's let-pass counter: held at 20 while he is neither pinned nor
// invisible, the pinned counter at 0xFFFF meanwhile.
constexpr std::uint16_t kKakezikuLetPassTurns = 20;
constexpr std::uint16_t kKakezikuCounterHeld = 0xFFFF;

// Items.
constexpr std::uint16_t kKakezikuMinotaurAxe = 11;
constexpr int kKakezikuAxeSeals = 4;
constexpr std::uint16_t kKakezikuAxeStrength = 4;
constexpr std::uint16_t kKakezikuHealingSword = 30;
constexpr std::uint16_t kKakezikuHealingSwordBecomes = 1;
constexpr std::uint16_t kKakezikuTemperedShield = 47;
constexpr std::uint8_t kKakezikuShieldSeal = 62;
// A draw below 4, so the new number is 0 to 3.
constexpr std::uint32_t kKakezikuShieldNumbers = 4;
constexpr std::uint16_t kKakezikuWoodenArrow = 129;
constexpr std::int32_t kKakezikuArrowsFirst = 10;
// 10 plus a draw below 11 gives 10 to 20 arrows.
constexpr std::uint32_t kKakezikuArrowsSpread = 11;
constexpr std::uint16_t kKakezikuBlessedGrass[] = {157, 158};
// Compared with a byte draw, so 64 is 64/256, one in four.
constexpr std::uint32_t kKakezikuBlessOdds = 64;
constexpr std::uint16_t kKakezikuChargedStaffs[] = {352, 356, 357, 361, 382, 383, 385};
constexpr std::int32_t kKakezikuChargesFirst = 5;
// 5 plus a draw below 3 gives 5 to 7 charges.
constexpr std::uint32_t kKakezikuChargesSpread = 3;
// From this current floor on grass may be blessed and arms lose their seals
// of a class; below it weapons lose 命, the pickaxe also 堀.
constexpr std::uint16_t kKakezikuDeepFloor = 36;
// Ids 1 to 52 are stripped from weapons and 53 to 95 from shields; the ranges meet without
// overlap.
constexpr std::uint16_t kKakezikuWeaponSealsLast = 52;
constexpr std::uint16_t kKakezikuShieldSealsFirst = 53;
constexpr std::uint16_t kKakezikuShieldSealsLast = 95;
constexpr std::uint16_t kKakezikuLifeSeal = 45;
constexpr std::uint16_t kKakezikuPickaxe = 8;
constexpr std::uint16_t kKakezikuDigSeal = 1;

template <std::size_t N>
constexpr bool KakezikuListHolds(const std::uint16_t (&kinds)[N], std::uint16_t kind) {
    return std::ranges::find(kinds, kind) != std::end(kinds);
}

// The rules of a new or changed item; true when it changed.
bool ConvertNewKakezikuItem(game::ObjView item) {
    using game::ItemRecord;
    // Tests the kinds one after the other and leaves at the first that fits, so an item gets one
    // rule at most. ObjConvertItem calls this for new or changed items only; without that gate the
    // draws below would be repeated and the numbers would keep jumping.
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (kind == kKakezikuMinotaurAxe) return game::SetSealCapacity(item, kKakezikuAxeSeals);
    if (kind == kKakezikuHealingSword) return game::ChangeItemKind(item, kKakezikuHealingSwordBecomes);
    if (kind == kKakezikuTemperedShield) {
        // AddSeal stops at the 16 slots whatever the capacity says.
        game::AddSeal(item, kKakezikuShieldSeal);
        // The seal bits follow from the seal slots, so they are rebuilt after a slot may have been
        // filled.
        game::RebuildSealBits(item);
        item.Set(ItemRecord::kFlags, static_cast<std::uint8_t>(item[ItemRecord::kFlags] & ~ItemRecord::kFlagIdentified));
        // Numbers of 1 and below are kept; a shield that comes with 5, say, ends with 0 to 3.
        if (game::GetItemNumber(item) > 1) {
            game::SetItemNumber(item, static_cast<std::int32_t>(game::GetRandomBelow(kKakezikuShieldNumbers)));
        }
        return true;
    }
    if (kind == kKakezikuWoodenArrow) {
        // A bundle outside 2 to 15, such as a single arrow, keeps its number and is not reported
        // as changed.
        if (!game::IsItemNumber2To15(item)) return false;
        game::SetItemNumber(item, kKakezikuArrowsFirst + static_cast<std::int32_t>(game::GetRandomBelow(kKakezikuArrowsSpread)));
        return true;
    }
    if (KakezikuListHolds(kKakezikuBlessedGrass, kind)) {
        // The floor is tested first, so before floor 36 no random number is drawn.
        if (game::TheGameSnapshot().currentFloor < kKakezikuDeepFloor ||
            !game::ByteDrawBelow(kKakezikuBlessOdds)) {
            return false;
        }
        // Blessed and cursed must not stand together, so the curse bit goes in the same write.
        const auto flags = static_cast<std::uint8_t>((item[ItemRecord::kFlags] | ItemRecord::kFlagBlessed) &
                                                     ~ItemRecord::kFlagCursed);
        item.Set(ItemRecord::kFlags, flags);
        return true;
    }
    if (KakezikuListHolds(kKakezikuChargedStaffs, kind)) {
        game::SetItemNumber(item, kKakezikuChargesFirst + static_cast<std::int32_t>(game::GetRandomBelow(kKakezikuChargesSpread)));
        return true;
    }
    return false;
}

bool RemoveKakezikuSealRange(game::ObjView item, std::uint16_t first, std::uint16_t last) {
    bool removed = false;
    // The |= form calls RemoveSeal for each id, both ends included; a short-circuiting || would
    // stop after the first hit.
    for (std::uint16_t id = first; id <= last; ++id) removed |= game::RemoveSeal(item, id, game::kSealSlotCount);
    return removed;
}

// A new turn strips seals from arms; true when any was removed.
bool StripKakezikuSeals(game::ObjView item) {
    using game::ItemRecord;
    const std::uint16_t kind = item[ItemRecord::kKind];
    const bool weapon = game::IsWeaponKind(kind);
    // A zero in the first slot is taken to mean no seals at all, which relies on the slots being
    // filled from the front.
    if ((!weapon && !game::IsShieldKind(kind)) || item[ItemRecord::kSealIds][0] == 0) return false;
    bool removed = false;
    // Before floor 36 a shield enters neither branch and keeps its seals.
    if (game::TheGameSnapshot().currentFloor >= kKakezikuDeepFloor) {
        removed = weapon ? RemoveKakezikuSealRange(item, 1, kKakezikuWeaponSealsLast)
                         : RemoveKakezikuSealRange(item, kKakezikuShieldSealsFirst, kKakezikuShieldSealsLast);
    } else if (weapon) {
        removed = game::RemoveSeal(item, kKakezikuLifeSeal, game::kSealSlotCount);
        if (kind == kKakezikuPickaxe) removed |= game::RemoveSeal(item, kKakezikuDigSeal, game::kSealSlotCount);
    }
    if (!removed) return false;
    // Runs only after a removal, so an untouched item is neither rewritten nor reported as
    // changed.
    game::NormaliseSeals(item);
    return true;
}

// ワナ師の腕輪, identified and corrosion-proof.
constexpr std::uint16_t kKakezikuStartBracelet = 102;
constexpr std::uint8_t kKakezikuStartBraceletFlags =
    game::ItemRecord::kFlagIdentified | game::ItemRecord::kFlagCorrosionProof;

// 怪盗ペリカン: at least 4 on levels 1-3, at least 10 on level 4.
constexpr std::uint8_t kKakezikuPelicanFamily = 123;
constexpr std::uint8_t kKakezikuPelicanLastLowLevel = 3;
constexpr std::uint8_t kKakezikuPelicanTopLevel = 4;

// 転び石, 一方通行のワナ, 木の矢のワナ, 鉄の矢のワナ.
constexpr std::uint16_t kKakezikuRemovedTraps[] = {17, 11, 25, 26};

// The bracelet table is written empty.
constexpr std::size_t kKakezikuBraceletTable = 2;

// {kind, pop number} on all floors, table by table.
constexpr ItemTableRow kKakezikuWeaponRows[] = {{1, 200}, {2, 200}, {3, 200}, {8, 100}, {5, 600}};
constexpr ItemTableRow kKakezikuShieldRows[] = {{58, 100}, {51, 100}, {46, 100}, {48, 100},
                                                {57, 100}, {54, 100}, {55, 100}};
constexpr ItemTableRow kKakezikuGrassRows[] = {{157, 200}, {158, 400}, {163, 100}, {164, 80}};
constexpr ItemTableRow kKakezikuScrollRows[] = {{206, 400}, {191, 200}, {192, 60},
                                                {202, 100}, {197, 40},  {198, 40}};
constexpr ItemTableRow kKakezikuStaffRows[] = {{352, 200}, {356, 200}, {357, 100}};
constexpr ItemTableRow kKakezikuArrowRows[] = {{129, 50}};
constexpr ItemTableRow kKakezikuRiceRows[] = {{147, 200}, {148, 200}, {149, 100}};
// clang-format off
constexpr ItemTableRow kKakezikuShopRows[] = {
    {2, 60}, {3, 60}, {5, 30},
    {58, 60}, {51, 60}, {46, 60}, {48, 60}, {57, 60}, {54, 60}, {55, 60}, {47, 60},
    {157, 200}, {158, 400}, {163, 50}, {164, 80}, {171, 120}, {172, 60},
    {206, 400}, {191, 200}, {192, 60}, {202, 100}, {197, 40}, {198, 40}, {203, 100}, {204, 100},
    {352, 200}, {356, 200}, {357, 100}, {389, 100}, {395, 70},
    {129, 50}, {147, 200}, {148, 200}, {149, 100},
};
// clang-format on
constexpr ItemTableRows kKakezikuItemTables[] = {
    {0, kKakezikuWeaponRows}, {1, kKakezikuShieldRows}, {6, kKakezikuGrassRows},  {7, kKakezikuScrollRows},
    {9, kKakezikuStaffRows},  {3, kKakezikuArrowRows},  {5, kKakezikuRiceRows},   {15, kKakezikuShopRows},
};

}  // namespace

int VeyraHackKakezikuUra::Init() {
    RegisterItems(*this, kKakezikuItems);
    return 0;
}

int VeyraHackKakezikuUra::AddHaveItem() {
    game::AddItemToInventory(game::ItemData::Plain(kKakezikuStartBracelet, kKakezikuStartBraceletFlags, 0));
    return 1;
}

// The marks for scrolls and grass have to be set before the matching writes carry them out.
void VeyraHackKakezikuUra::ChangeShikibetsu() {
    game::MarkScrollsIdentified();
    game::MarkGrassIdentified();
    game::WriteScrollIdentification();
    game::WriteGrassIdentification();
}

void VeyraHackKakezikuUra::Cds1Trap() {
    for (const std::uint16_t kind : kTrapKindsOfField10) game::SetTrapDataField(kind, kKakezikuTrapField, 0);
}

void VeyraHackKakezikuUra::Cds1Item() {
    game::SetSection1WeightRows(kKakezikuCategoryWeights);
    game::FillSection5Rows(kKakezikuSection5Row);
    // Keep the table order here, since the second write overlaps the first.
    for (const KakezikuItemDataWrite& write : kKakezikuItemDataWrites) {
        game::SetItemDataField(write.kind, write.offset, write.value);
    }
}

void VeyraHackKakezikuUra::Cds1Map() {
    // Goes by floorIndex, not currentFloor: ObjConvertDungeonState rewrites the index while the
    // current floor is 99, so the two can differ.
    const bool lastFloor = game::TheGameSnapshot().floorIndex == kKakezikuLastFloor;
    game::FillSection4Rows(lastFloor ? kKakezikuSection4LastFloorRow : kKakezikuSection4OtherRow);
}

// On the last floor the routine makes the passes of its pristine record
// (restored when the dungeon type has none); elsewhere it is restored.
void VeyraHackKakezikuUra::Cds1MonsterSetting() {
    if (game::TheGameSnapshot().floorIndex == kKakezikuLastFloor) {
        WriteGameSeqRoutine1OfFloorRecord(kKakezikuLastFloor);
    } else {
        game::WriteGameSeqRoutine1(0, {}, 1, {});
    }
}

void VeyraHackKakezikuUra::Cds1MonsterStatus() {
    // The drop table that follows does not list type 334, so the carrier keeps the drop given in
    // its own edits.
    kes::RunStatusEdits(*this, kKakezikuCarrierStatus);
    ChangeDrops(monsterStatus, kKakezikuDrops);
}

void VeyraHackKakezikuUra::Cds3MonsterStatus() {
    // The mask keeps the low two bits, 0 to 3, which fits the four entries of
    // kKakezikuRedrawnStaffs: a random value of 6 gives 6 & 3 = 2, kind 385. The length of that
    // table and the mask have to change together. The draw sits outside the loop so that the types
    // share its result.
    const auto draw = static_cast<std::uint32_t>(game::GetRandom()) & 3u;
    for (const int type : kKakezikuRedrawnTypes) {
        monsterStatus.ChangeDropItem(type, kKakezikuRedrawnStaffs[draw], kKakezikuRedrawnRate);
    }
}

VeyraHackKakezikuUra::Mask VeyraHackKakezikuUra::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                    GameAddress objAddress) {
    using game::CharaRecord;
    Mask mask = 0;
    // The name mark limits the pot, the status edits and the name text to a monster's first pass;
    // the species bit and the counters further down are kept up on later calls too.
    if (game::IsCharaNameUnmarked(obj)) {
        if (game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[CharaRecord::kLevel]) ==
            kKakezikuCarrierType) {
            const game::ItemData pot = game::ItemData::Plain(
                kKakezikuCarriedPot, game::ItemRecord::kFlagIdentified,
                kKakezikuPotFirst + static_cast<std::int32_t>(game::GetRandomBelow(kKakezikuPotSpread)));
            game::SetCharaHeldItem(&pot, game::HeldMark::kNone, kKakezikuPotSlot, obj);
            // Remembered for the other hooks: ObjConvertVeyra watches the record at this address,
            // and ObjConvertDungeonState decides by it where the last floor leads.
            carrierAddress = static_cast<std::int32_t>(objAddress.Value());
            mask |= WriteBack::kMainFields;
        }
        mask |= monsterStatus.ApplyToMonster(obj, hack::StatusApply::kAll, ext);
        mask |= game::AppendCharaNameText(obj, {}, true);
    }
    // Set reports whether the byte changed, so once the bit is there no write-back is asked for.
    if (obj[CharaRecord::kSpecies] == kKakezikuFlaggedSpecies &&
        obj.Set(CharaRecord::kMove1, static_cast<std::uint8_t>(obj[CharaRecord::kMove1] | kKakezikuSpeciesBit))) {
        mask |= WriteBack::kMainFields;
    }
    const std::uint16_t letPass = obj[CharaRecord::kLetPassCounter];
    // Starts the hold: a counter of 7, say, becomes 20 and its partner 0xFFFF, and while the
    // partner is nonzero this branch does not run again. A counter already at 0xFFFF is left
    // alone.
    if (letPass != 0 && letPass != kKakezikuCounterHeld && obj[CharaRecord::kEffectiveCounter] == 0) {
        obj.Set(CharaRecord::kLetPassCounter, kKakezikuMonsterLetPass);
        obj.Set(CharaRecord::kEffectiveCounter, kKakezikuCounterHeld);
        mask |= WriteBack::kMainFields;
    } else if (letPass == 0 && obj.Set(CharaRecord::kEffectiveCounter, 0)) {
        // The let-pass counter is at 0, so its partner goes back to 0 whatever value it had.
        mask |= WriteBack::kMainFields;
    }
    const std::uint16_t paralysis = obj[CharaRecord::kParalysisCounter];
    // 0 means not paralysed and stays 0. Any other value becomes 0xFFFF, which the second test
    // then skips, so a held counter is not written back again.
    if (paralysis != 0 && paralysis != kKakezikuCounterHeld) {
        obj.Set(CharaRecord::kParalysisCounter, kKakezikuCounterHeld);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

// Does two separate things in the hero's pass: it holds his let-pass counter, which shows in the
// returned mask, and it checks whether the carrier still exists, which changes only
// carrierAddress.
VeyraHackKakezikuUra::Mask VeyraHackKakezikuUra::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    Mask mask = 0;
    if (obj[CharaRecord::kLetPassCounter] != 0 && obj[CharaRecord::kPinnedCounter] == 0 &&
        obj[CharaRecord::kInvisibleCounter] == 0) {
        obj.Set(CharaRecord::kLetPassCounter, kKakezikuLetPassTurns);
        obj.Set(CharaRecord::kPinnedCounter, kKakezikuCounterHeld);
        mask |= WriteBack::kCharaBlock;
    } else if (obj[CharaRecord::kLetPassCounter] == 0 && obj[CharaRecord::kPinnedCounter] != 0) {
        // Without this the hero would stay pinned by the held 0xFFFF after the let-pass counter
        // ran out. It clears the pinned counter whenever the let-pass counter is 0, whatever set
        // it.
        obj.Set(CharaRecord::kPinnedCounter, 0);
        mask |= WriteBack::kCharaBlock;
    }
    // carrierAddress has three states: 0 for no carrier known, kCarrierGone, and otherwise the
    // address of its record. Only the last is checked, and only when the turn counter has moved.
    if (carrierAddress != 0 && carrierAddress != kCarrierGone && hack::TurnCounterChanged()) {
        // An address the game holds is followed only while it is a record of
        // the table; inside the tick the read is served by its view.
        const game::GameAddress carrier{static_cast<std::uint32_t>(carrierAddress)};
        game::ObjRecordBuffer buffer;
        const game::ObjView record(buffer);
        // The index test must come first, as it shows that the address is a record of the table
        // before anything is read from it. Only the record type is compared, so a record reused
        // for another character still counts as present.
        const bool isChara = game::ObjRecordIndexAt(carrier) && game::ReadObjRecord(carrier, record) &&
                             record[CharaRecord::kType] == game::ObjType::kChara;
        if (!isChara) carrierAddress = kCarrierGone;
    }
    return mask;
}

// Makes the last floor lead back to itself until the carrier is gone. While the current floor is
// 99, floorIndex is written as 98, so the next floor is 99 again; once carrierAddress is
// kCarrierGone it is written as 99 and the way on is open.
VeyraHackKakezikuUra::Mask VeyraHackKakezikuUra::ObjConvertDungeonState(ObjView obj, GameAddress) {
    using game::DungeonStateRecord;
    const std::uint16_t floor = obj[DungeonStateRecord::kFloorIndex];
    // Away from indexes 98 and 99 the state is dropped, so kCarrierGone does not last into a later
    // visit.
    if (floor != kKakezikuLastFloor && floor != kKakezikuFloorBefore) carrierAddress = 0;
    // At index 99 a remembered address is dropped but kCarrierGone is kept, so a carrier already
    // gone stays gone.
    if (floor == kKakezikuLastFloor && carrierAddress != kCarrierGone) carrierAddress = 0;
    if (!hack::TurnCounterChanged() || obj[DungeonStateRecord::kCurrentFloor] != kKakezikuLastFloor) return 0;
    if (carrierAddress == kCarrierGone) {
        obj.Set(DungeonStateRecord::kFloorIndex, kKakezikuLastFloor);
    } else if (game::TheGameSnapshot().floorTurns >= 1) {
        // With no turn yet taken on the floor the index is left as it is; Cds1Map and
        // Cds1MonsterSetting test it for 99.
        obj.Set(DungeonStateRecord::kFloorIndex, kKakezikuFloorBefore);
    }
    return WriteBack::kFloorChange | WriteBack::kSkipKindSync;
}

VeyraHackKakezikuUra::Mask VeyraHackKakezikuUra::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::ItemRecord;
    bool changed = game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) && ConvertNewKakezikuItem(obj);
    // Unlike the rules for new items, this is enforced on every pass, so the flag and strength
    // come back if something else changes them. Set reports false when they already fit, which
    // avoids a needless write-back.
    if (obj[ItemRecord::kKind] == kKakezikuMinotaurAxe) {
        changed |= obj.Set(ItemRecord::kFlags2, static_cast<std::uint16_t>(obj[ItemRecord::kFlags2] & ~ItemRecord::kFlags2Bit04));
        changed |= obj.Set(ItemRecord::kBaseStrength, kKakezikuAxeStrength);
    }
    if (hack::TurnCounterChanged()) changed |= StripKakezikuSeals(obj);
    return changed ? WriteBack::kWholeRecord : 0;
}

// Every trap gets both bits that show it.
VeyraHackKakezikuUra::Mask VeyraHackKakezikuUra::ObjConvertTrap(ObjView obj, ObjExtView, GameAddress) {
    using game::TrapRecord;
    if (game::IsTrapLeftAlone(obj)) return 0;
    obj.Set(TrapRecord::kPlaceState, static_cast<std::uint8_t>(obj[TrapRecord::kPlaceState] | TrapRecord::kLeftAloneBits));
    return WriteBack::kTrapObject;
}

// The minimums are applied to rows already present, so the defaults have to be loaded first.
void VeyraHackKakezikuUra::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    for (std::uint8_t level = 1; level <= kKakezikuPelicanLastLowLevel; ++level) {
        monsterPop.ChangePopNum(game::Monster(kKakezikuPelicanFamily, level), PopNumAtLeast<4>);
    }
    monsterPop.ChangePopNum(game::Monster(kKakezikuPelicanFamily, kKakezikuPelicanTopLevel), PopNumAtLeast<10>);
}

void VeyraHackKakezikuUra::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    for (const std::uint16_t kind : kKakezikuRemovedTraps) trapPop.Remove(kind);
}

void VeyraHackKakezikuUra::SetItemPopControlData() {
    // Starts from reset tables instead of the defaults that the monster and trap data build on, so
    // the rows of kKakezikuItemTables are the only ones added here.
    ResetItemPopData(itemPop);
    itemPop.forceEmpty[kKakezikuBraceletTable] = true;
    AppendItemTables(itemPop, kKakezikuItemTables);
}

}  // namespace hacks
