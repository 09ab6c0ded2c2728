/*
 * Adjusts the records of the hero, items and monsters as they are converted, and works out the
 * strength of the worn equipment. The ObjConvert methods at the end are the entry points: three
 * return a mask of what has to be written back, while ObjConvertHaveItem hands its block straight
 * to the game. Item work has two main triggers: a new or changed item draws its random capacity or
 * number, and a change of the turn counter reapplies the rules that must keep holding during play.
 * Tables keyed by item kind drive both, and a kind without a row is left as it is.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "game/records/chara_record.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/equip_seal_bonus.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/monster/monster_plus_allstar/allstar_synthesis.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"
#include "hacks/monster/monsterplus/extreme_rules.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

// Named apart from the family's other files, which share one unity batch.
namespace allstar_objects {

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;

// What the floor is for the golden rooms.
struct TreasureFloor {
    // Selects the treasure wording and routine of the kinds in kTreasureTextRows, and enables the
    // blanking of written scrolls.
    bool treasure;
    // Read only for new items: it decides whether kind 108 becomes corrosion proof.
    bool last;
};

// --- Weapons and shields.

struct EquipSealRow {
    std::uint16_t kind;
    // Both bounds of the capacity draw are inclusive, and this one must not exceed maxCapacity, or
    // the unsigned span in AdjustEquipItem would come out wrong.
    std::uint16_t minCapacity;
    std::uint16_t maxCapacity;
    // The base strength, put back on each new turn and not just when the item appears.
    std::uint16_t value;
};
// The row {1, 2, 4, 3} gives kind 1 a capacity from 2 to 4 and a base strength of 3. Numbers
// missing from the list, such as 18, have no rule here.
constexpr EquipSealRow kEquipSealRows[] = {
    {1, 2, 4, 3},    {2, 3, 5, 7},    {3, 4, 6, 10},   {4, 2, 4, 15},   {5, 5, 7, 12},   {6, 5, 7, 18},
    {7, 4, 6, 7},    {8, 4, 6, 5},    {9, 5, 7, 12},   {10, 5, 7, 3},   {11, 8, 8, 20},  {12, 2, 4, 2},
    {13, 4, 6, 8},   {14, 4, 6, 8},   {15, 3, 5, 25},  {16, 8, 8, 35},  {17, 3, 5, 3},   {19, 2, 4, 35},
    {21, 5, 7, 25},  {23, 10, 10, 10}, {24, 5, 7, 14}, {25, 8, 8, 20},  {26, 8, 8, 5},   {27, 3, 5, 9},
    {28, 4, 6, 3},   {29, 0, 2, 20},  {30, 2, 4, 6},   {31, 4, 6, 8},   {32, 2, 4, 4},   {34, 5, 7, 8},
    {36, 2, 4, 3},   {37, 1, 3, 8},   {40, 2, 4, 4},   {45, 4, 6, 4},   {46, 4, 6, 5},   {47, 0, 2, 20},
    {48, 4, 6, 9},   {49, 3, 5, 10},  {50, 5, 7, 14},  {51, 5, 7, 6},   {52, 4, 6, 12},  {53, 4, 6, 6},
    {54, 3, 5, 6},   {55, 6, 8, 2},   {56, 3, 5, 12},  {57, 2, 4, 40},  {58, 4, 6, 8},   {59, 5, 7, 5},
    {60, 8, 8, 25},  {61, 6, 8, 8},   {62, 4, 6, 12},  {63, 4, 6, 6},   {64, 4, 6, 6},   {65, 4, 6, 6},
    {66, 4, 6, 6},   {67, 3, 5, 4},   {68, 4, 6, 6},   {69, 4, 6, 11},  {71, 4, 6, 6},   {72, 10, 10, 18},
    {73, 4, 6, 30},  {75, 4, 6, 6},
};
// Must be at least the highest kind in the rows. The profile table is filled at compile time, so a
// row beyond its end stops the build instead of writing out of bounds.
constexpr std::uint16_t kLastEquipKind = 79;
// Spreads the rows into an array indexed by kind, so a lookup needs no search. Gaps keep a profile
// of all zeros, which AdjustEquipItem takes to mean that there is no row.
constexpr auto kEquipSealProfiles = [] {
    std::array<EquipSealProfile, kLastEquipKind + 1> profiles{};
    for (const EquipSealRow& row : kEquipSealRows) {
        // The row lists the minimum first and the profile the maximum first; naming the fields
        // keeps the two from being swapped.
        profiles[row.kind] = {.maxCapacity = row.maxCapacity, .minCapacity = row.minCapacity, .value = row.value};
    }
    return profiles;
}();

// Above this a capacity is cut on every new turn.
constexpr int kCapacityLimit = 10;

bool IsEquipKind(std::uint16_t kind) { return game::IsWeaponKind(kind) || game::IsShieldKind(kind); }

// Tells AdjustEquipItem whether the capacity may be drawn. A draw on kNewTurn would give the item
// a different capacity turn after turn.
enum class EquipMoment : std::uint8_t { kNewItem, kNewTurn };

// A new item draws its capacity; every call restores the base strength and
// cuts the capacity to the limit. True when the item changed.
bool AdjustEquipItem(game::ObjView item, EquipMoment moment) {
    const EquipSealProfile p = EquipSealProfileOf(item[ItemRecord::kKind]);
    // All three values must be zero to mean "no row": kinds 29 and 47 have a minimum capacity of 0
    // and are still adjusted.
    if (p.maxCapacity == 0 && p.minCapacity == 0 && p.value == 0) return false;
    bool changed = false;
    if (moment == EquipMoment::kNewItem) {
        // The added 1 makes the maximum reachable. For kind 1 the span is 4 - 2 + 1 = 3, so a draw
        // of 0, 1 or 2 gives a capacity of 2, 3 or 4.
        const std::uint32_t span = static_cast<std::uint32_t>(p.maxCapacity - p.minCapacity + 1);
        game::SetSealCapacity(item, p.minCapacity + static_cast<int>(game::GetRandomBelow(span)));
        changed = true;
    }
    // The setter stands on the right of |=, so it runs even when changed is already true; a
    // short-circuiting || would skip it.
    changed |= game::SetItemBaseStrength(item, p.value);
    // No row draws more than 10, so this acts on capacities that got higher in another way: 12 is
    // cut to 10, while 10 itself stays.
    if (game::GetSealCapacity(item) > kCapacityLimit) changed |= game::SetSealCapacity(item, kCapacityLimit);
    return changed;
}

// --- Pots and thrown items: a new number from the kind's list.

// Up to six numbers, drawn from at random; one number is set without a draw.
class NumberList {
public:
    // The bounds check of at() turns a seventh number in a constexpr table into a build error.
    constexpr NumberList(std::initializer_list<std::int32_t> numbers) {
        for (const std::int32_t n : numbers) values_.at(count_++) = n;
    }
    std::int32_t Pick() const {
        // The list must not be empty, since the draw would then be asked for a number below 0.
        // Only the first count_ slots hold given numbers, so the draw is bounded by count_ and not
        // by the array size.
        return count_ == 1 ? values_[0] : values_[game::GetRandomBelow(static_cast<std::uint32_t>(count_))];
    }

private:
    std::array<std::int32_t, 6> values_{};
    std::size_t count_ = 0;
};

struct NumberRow {
    // Up to three kinds share one list of numbers; slots not filled in are 0.
    std::array<std::uint16_t, 3> kinds;
    NumberList numbers;
};
constexpr NumberRow kNumberRows[] = {
    {{388}, {3, 4, 5}},
    {{390, 401}, {2, 3, 4}},
    {{402}, {4, 5, 6}},
    {{403, 406}, {3, 4, 5, 6}},
    {{404}, {1, 2, 3}},
    {{397}, {5}},
    {{405}, {1}},
    {{129, 142}, {15, 16, 17, 18, 19, 20}},
    {{130, 144}, {10, 11, 12, 13, 14, 15}},
    {{131, 132, 145}, {5, 6, 7, 8, 9, 10}},
    {{133}, {3, 4, 5}},
};

// Pots and thrown items; kinds without a row are left alone.
void SetNumberFromRow(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const NumberRow& row : kNumberRows) {
        // The first row naming the kind decides. Kind 401 is found in the second row, so its
        // number becomes 2, 3 or 4.
        if (std::find(row.kinds.begin(), row.kinds.end(), kind) == row.kinds.end()) continue;
        game::SetItemNumber(item, row.numbers.Pick());
        return;
    }
}

// --- Turn rules by kind.

constexpr std::uint16_t kNyoiboKind = 26;
constexpr std::string_view kNyoiboText = "相手に当たると勝手に伸びて、\n自分は1歩あとずさる。";
constexpr std::uint16_t kIkasushiKind = 227;
constexpr std::uint16_t kFumaStoneKind = 567;
constexpr std::int64_t kFumaStoneSellPrice = 1000;
constexpr std::uint16_t kMigawariBraceletKind = 108;

// Kinds whose description and routine tell whether the floor is a treasure floor.
constexpr game::ObjField<std::uint16_t> kPotRoutine = ItemRecord::kDefinitionWords[6];
struct KindText {
    std::string_view text;
    std::uint16_t routine;
};
// Pairs two states of one kind. The field is part of the row because the two kinds keep their
// routine in different words of the record.
struct TreasureTextRow {
    std::uint16_t kind;
    game::ObjField<std::uint16_t> routineField;
    KindText onTreasureFloor;
    KindText elsewhere;
};
constexpr TreasureTextRow kTreasureTextRows[] = {
    {198, ItemRecord::kScriptRoutine, {"文字が消えている", game::kOwnTextsScriptRoutine},
     {"部屋にモンスターハウスができる。", 3923}},
    {396, kPotRoutine, {"今はただの壺のようだ。", 4084},
     {"入れたアイテムが、別のアイテムに\n変わってしまう。", 4093}},
};

// Bracelets worn down to 20, and those whose durability stays; the rest are cut to 30.
constexpr std::uint16_t kBraceletsTo20[] = {93, 106, 109};
constexpr std::uint16_t kBraceletsKept[] = {83, 84, 86, 87, 90, 96, 100, 101, 104, 107, 108, 111};
constexpr std::uint16_t kWornDurability = 20;
constexpr std::uint16_t kBraceletDurability = 30;

template <std::size_t N>
bool IsKindOf(const std::uint16_t (&kinds)[N], std::uint16_t kind) {
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

// Returns whether the durability was lowered, so that an untouched ring causes no write-back. Kind
// 108 is in the kept list and is skipped, kind 93 is limited to 20, and a ring in neither list to
// 30.
bool CutBraceletDurability(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (IsKindOf(kBraceletsKept, kind)) return false;
    return game::LowerItemDurability(item, IsKindOf(kBraceletsTo20, kind) ? kWornDurability : kBraceletDurability);
}

// Handles both directions: because it runs on each new turn with the current floor state, an item
// carried off a treasure floor gets its other text and routine back.
bool ApplyTreasureText(game::ObjView item, game::GameAddress itemAddress, bool treasureFloor) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const TreasureTextRow& row : kTreasureTextRows) {
        if (row.kind != kind) continue;
        // For kind 396 this picks routine 4084 on a treasure floor and 4093 elsewhere, together
        // with the matching text, so that description and behaviour change as a pair.
        const KindText& wanted = treasureFloor ? row.onTreasureFloor : row.elsewhere;
        bool changed = game::SetItemTexts(item, itemAddress, {.name = {}, .second = {}, .third = wanted.text});
        changed |= item.Set(row.routineField, wanted.routine);
        return changed;
    }
    return false;
}

// The kinds with a rule of their own are picked out first; the default case leaves the rest to the
// treasure table, which returns false for kinds it does not list.
bool ApplyKindTurnRule(game::ObjView item, game::GameAddress itemAddress, bool treasureFloor) {
    switch (item[ItemRecord::kKind]) {
    case kNyoiboKind: {
        bool changed = game::ClearItemBit20Of450(item);
        // Both edits must run whatever the first one returned, hence |= on a separate statement.
        changed |= game::SetItemTexts(item, itemAddress, {.name = {}, .second = {}, .third = kNyoiboText});
        return changed;
    }
    case kIkasushiKind:
        return game::SetIdentified(item);
    case kFumaStoneKind:
        // Only the middle price is set; the other two arguments ask for the present values to be
        // kept.
        return game::SetItemPrices(item, game::kKeepPrice, kFumaStoneSellPrice, game::kKeepPrice);
    default:
        return ApplyTreasureText(item, itemAddress, treasureFloor);
    }
}

// Written scrolls carrying the monster-house scroll turn blank on treasure floors.
const std::vector<std::uint16_t> kHouseScrollKinds{198};

// --- The hero.

constexpr std::uint16_t kFirstSealedFloor = 81;
constexpr std::uint16_t kLastSealedFloor = 99;
constexpr std::uint16_t kCancelledCounter = 400;
// The value ConvertHero looks for in the fight counter and replaces with kCounter434Turns.
constexpr std::uint16_t kCounter434Off = 0xFFFF;
constexpr std::uint16_t kCounter434Turns = 500;

// --- The equipment strength.

constexpr std::size_t kStatus432 = (432 - CharaRecord::kStatusCounters.Offset());

// Two neighbouring entries are tested, those at offsets 432 and 433 of the record; kStatus432
// turns the record offset into an index within the status counters.
bool HeroStatus432IsZero() {
    const auto& counters = game::TheGameSnapshot().hero.statusCounters;
    return counters[kStatus432] == 0 && counters[kStatus432 + 1] == 0;
}

// The first row whose kinds are worn adds weapon d + e and shield d.
struct SetBonusRow {
    std::array<std::uint16_t, 2> kinds;
    // Added to the weapon and to the shield alike, whereas e goes to the weapon alone.
    std::uint16_t d;
    std::uint16_t e;
};
// The order matters, as the search ends at the first match. The row {13, 54} adds 5 to weapon and
// shield; {18, 53} adds 0 + 20 to the weapon and nothing to the shield.
constexpr SetBonusRow kSetBonusRows[] = {
    {{1, 55}, 3, 0}, {{2, 46}, 3, 0}, {{24, 58}, 3, 0}, {{13, 54}, 5, 0}, {{21, 49}, 5, 0}, {{18, 53}, 0, 20},
};

// Adds to what the strength block already holds, so it has to follow CalcEquipSealBonus.
void AddSetBonus(hack::EquipStrength& strength) {
    for (const SetBonusRow& row : kSetBonusRows) {
        if (!game::IsAnyKindEquipped({row.kinds[0], row.kinds[1]})) continue;
        strength.weaponBase = static_cast<std::uint16_t>(strength.weaponBase + row.d + row.e);
        strength.shieldBase = static_cast<std::uint16_t>(strength.shieldBase + row.d);
        // Stopping here keeps the bonuses of two rows from adding up.
        return;
    }
}

WriteBackMask ConvertHero(game::ObjView hero) {
    WriteBackMask mask = 0;
    if (hack::IsFloorInRange(kFirstSealedFloor, kLastSealedFloor)) {
        extreme::ResetNedayashiOnNewFloor();
        mask |= extreme::CancelCounter(hero, kCancelledCounter);
    }
    // Independent of the floor range above. Once the counter holds 500 the test fails, so the
    // value is not set again until the counter reads 0xFFFF once more.
    if (hero[CharaRecord::kFightCounter] == kCounter434Off) {
        hero.Set(CharaRecord::kFightCounter, kCounter434Turns);
        return WriteBack::kCharaBlock;
    }
    return mask;
}

// Runs the new-item part before the turn part, so an item that is new on a new turn has its
// capacity drawn first and is then held to the turn rules in the same call.
WriteBackMask ConvertItem(game::ObjView item, game::GameAddress itemAddress, TreasureFloor floor) {
    WriteBackMask mask = 0;
    const std::uint16_t kind = item[ItemRecord::kKind];
    // Keeps the random draws to new or changed items; without this test capacities and numbers
    // would be drawn again on each conversion.
    if (game::IsNewOrChangedItem(item, game::KindStamp::kFirst)) {
        // The result can be ignored, because this branch marks the whole record for writing
        // anyway.
        if (IsEquipKind(kind)) AdjustEquipItem(item, EquipMoment::kNewItem);
        if (game::IsStaffKind(kind)) SetNewStaffNumber(item);
        // Pots get a new number whatever they hold, but thrown items only when their present
        // number is from 2 to 15, so a single one stays single.
        if (game::IsTsuboKind(kind) || (game::IsToutekiKind(kind) && game::IsItemNumber2To15(item))) {
            SetNumberFromRow(item);
        }
        if (kind == kMigawariBraceletKind && floor.last) hack::SetItemCorrosionProof(item, true);
        mask = WriteBack::kWholeRecord;
    }
    // The rules below run once the turn counter has moved, and the record is marked only if one of
    // them changed something.
    if (hack::TurnCounterChanged()) {
        bool changed = ApplyKindTurnRule(item, itemAddress, floor.treasure);
        if (IsEquipKind(kind)) changed |= AdjustEquipItem(item, EquipMoment::kNewTurn);
        if (game::IsRingKind(kind)) changed |= CutBraceletDurability(item);
        if (changed) mask |= WriteBack::kWholeRecord;
    }
    // The second reset is tried only when the first one changed nothing. Off treasure floors
    // neither is called.
    if (floor.treasure &&
        (game::ResetWrittenScroll225(item, kHouseScrollKinds, game::WrittenKinds::kInList) ||
         game::ResetWrittenBlankScroll(item, kHouseScrollKinds, game::WrittenKinds::kInList))) {
        mask |= WriteBack::kWholeRecord;
    }
    return mask;
}

WriteBackMask ConvertMonster(const hack::MonsterStatusControl& statuses, game::ObjView monster,
                             game::ObjExtView ext) {
    WriteBackMask mask = 0;
    // The full status goes on while the name still reads as unmarked. The name step follows it,
    // and its mask is merged so that both changes are written back.
    if (game::IsCharaNameUnmarked(monster)) {
        mask = statuses.ApplyToMonster(monster, hack::StatusApply::kAll, ext);
        mask |= game::AppendCharaNameText(monster, "", false);
    }
    // Runs on each call, for marked and unmarked monsters alike, because counters and hooks need
    // attention during play and not just on first sight.
    return mask | statuses.ApplyToMonster(monster, hack::StatusApply::kCounterAndHooks, ext);
}

// The equipment strength block written into the game at the record's +348.
void WriteEquipStrength(game::ConstObjView inventory, game::GameAddress inventoryAddress) {
    // Nothing is computed within a turn, nor while either status entry is nonzero; the strength
    // block in the game is then left as it is.
    if (!hack::TurnCounterChanged() || !HeroStatus432IsZero()) return;
    hack::EquipStrength strength;
    // The built-in pair bonus is left out here, and AddSetBonus supplies the pairs of
    // kSetBonusRows in its place. The write comes last, when both parts are in.
    hack::CalcEquipSealBonus(strength, inventory, hack::PairBonus::kLeftOut);
    AddSetBonus(strength);
    hack::WriteEquipStrength(inventory, inventoryAddress, strength);
}

}  // namespace

}  // namespace allstar_objects

// Accepts any kind number: those from 80 up lie beyond the table and get the same all-zero profile
// as a kind without a row.
EquipSealProfile EquipSealProfileOf(std::uint16_t kind) {
    return kind < allstar_objects::kEquipSealProfiles.size() ? allstar_objects::kEquipSealProfiles[kind]
                                                             : EquipSealProfile{};
}

hack::VeyraHack::Mask VeyraHackMonsterPlusAllstar::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    return allstar_objects::ConvertHero(obj);
}

hack::VeyraHack::Mask VeyraHackMonsterPlusAllstar::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    // Both floor tests are made here and passed down as one value, so ConvertItem itself needs no
    // access to the hack object.
    const allstar_objects::TreasureFloor floor{.treasure = IsTreasureFloor(), .last = IsLastTreasureFloor()};
    return allstar_objects::ConvertItem(obj, objAddress, floor);
}

hack::VeyraHack::Mask VeyraHackMonsterPlusAllstar::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    // The statuses come from the hack's own monsterStatus member, which is why ConvertMonster
    // takes them as an argument.
    return allstar_objects::ConvertMonster(monsterStatus, obj, ext);
}

hack::VeyraHack::Mask VeyraHackMonsterPlusAllstar::ObjConvertHaveItem(ObjView obj, GameAddress objAddress) {
    allstar_objects::WriteEquipStrength(obj, objAddress);
    // No write-back is requested, since the strength block has already been passed to the game
    // with the inventory address.
    return 0;
}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
