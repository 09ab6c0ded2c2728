// Meien1/10: the jump from floor 999 to 9999, the item conversions and floor
// rewards, the signal traps, the synthesis rules and the floor tables.

#include "hacks/floor/meien1_10.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "game/data/trap_data.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/records/data_array.h"
#include "game/records/fixed_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/tokushu_gousei.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace meien_rows {

using game::ItemRecord;

constexpr std::uint16_t kJumpFloor = 999;
// Also the last floor of the deep monster rows and of the extended pop table, so the three must
// move together if the jump target changes.
constexpr std::uint16_t kLastFloor = 9999;
constexpr std::uint16_t kDeepFloor = 100;
// Init registers the original staff under this kind and Cds3MonsterAttack hands the same kind to
// the level 2 monsters, so the shared constant keeps the two in step.
constexpr std::uint16_t kStaffKind = 384;

// --- New items by kind.
constexpr std::uint16_t kRiceBallSword = 17;
constexpr std::uint16_t kKatsuobushi = 40;
constexpr std::uint16_t kDonburiShield = 75;
constexpr std::uint16_t kKaishinArrow = 132;
constexpr std::uint16_t kKamaitachiArrow = 133;
constexpr std::int32_t kArrowBonus = 5;
constexpr std::uint16_t kHugeRiceBall = 149;
constexpr std::uint16_t kBurntRiceBall = 155;
constexpr std::uint16_t kSuidashiScroll = 201;
constexpr std::uint16_t kBlankScroll = 215;
constexpr std::uint16_t kWetScroll = 226;
constexpr std::uint16_t kAkariScroll = 192;
constexpr std::uint16_t kFuumaStone = 567;
constexpr std::uint16_t kFuumaStoneSpent = 569;
// From this floor on, kind 567 is kept wherever it lies; below it, a newly seen one turns into 569
// unless it is shop goods at floor start.
constexpr std::uint16_t kFuumaStoneFloor = 600;
constexpr std::uint16_t kRewardKind = 628;
// Odds of 256 that 17, 40 and 75 change.
constexpr std::uint32_t kEquipmentChangeOdds = 192;

// Kind 40 is in this list, so a 40 that is redrawn can come out as 40 again; 17 is not, so a
// changed 17 is always something else.
constexpr std::uint16_t kWeapons[] = {1, 2, 3, 5, 7, 8, 13, 14, 19, 22, 24, 25, 26, 27, 28, 31, 32, 34, 37, 39, 40};
constexpr std::uint16_t kShields[] = {45, 46, 48, 51, 52, 55, 56, 57, 58, 59, 61, 64, 65, 66, 67, 68, 69, 71};
// Neither 201 nor 215 is listed, so a scroll of either kind that is redrawn cannot come back as
// itself or as the other.
constexpr std::uint16_t kScrolls[] = {191, 192, 195, 196, 197, 199, 202, 203, 204, 205, 206, 208,
                                      209, 210, 211, 212, 213, 217, 219, 220, 221, 222, 223, 224};

// --- The floor rewards of kind 628: one reward per draw c = GetRandom() % 3.
enum class Finish : std::uint8_t { kAsMade, kPlain, kBlessed };
// With the defaults a reward changes the kind and nothing else: kAsMade leaves the blessing as it
// is, and the number is touched only when setsNumber is true.
struct Reward {
    std::uint16_t kind;
    Finish finish = Finish::kAsMade;
    bool setsNumber = false;
    std::int32_t number = 0;
    // The number plus GetRandom() % spread, when not 0.
    std::uint32_t spread = 0;
};
constexpr Reward Plain(std::uint16_t kind) { return {kind, Finish::kPlain}; }
// Giving a number switches setsNumber on, which a plain 0 in the field could not signal. Plain(29,
// 4, 4) thus means a number from 4 to 7.
constexpr Reward Plain(std::uint16_t kind, std::int32_t number, std::uint32_t spread = 0) {
    return {kind, Finish::kPlain, true, number, spread};
}
constexpr Reward Blessed(std::uint16_t kind) { return {kind, Finish::kBlessed}; }
constexpr Reward AsMade(std::uint16_t kind) { return {kind}; }

// Sizes the kinds array of FloorItemRow as well, so a change here also alters how many kinds a
// floor item can be drawn among.
constexpr std::size_t kRewardDraws = 3;
struct RewardRow {
    std::uint16_t floor;
    std::array<Reward, kRewardDraws> byDraw;
};
// The floors here are exactly those on which kFloorItems places kind 628; add or drop a floor in
// both tables together. Each column has one chance in three, so floor 300, with the same kind
// three times, has a certain result.
constexpr RewardRow kRewards[] = {
    {200, {Blessed(172), Plain(29, 4, 4), Plain(47, 4, 4)}},
    {300, {AsMade(567), AsMade(567), AsMade(567)}},
    {400, {Plain(180), Plain(193), Plain(225)}},
    {700, {Plain(133, 20), Plain(132, 30), Plain(145, 25)}},
    {800, {Plain(401, 2), Plain(390, 2), Plain(394, 1)}},
    {900, {Plain(195), Plain(373, 8), Plain(192)}},
};

// --- Bracelet durability: base + GetRandom() % 11 by the kind the item has now.
constexpr std::uint32_t kDurabilitySpread = 11;
// The span only points at its list, so the kinds must live as long as the row, which the constant
// arrays below do.
struct DurabilityRow {
    std::uint16_t base;
    std::span<const std::uint16_t> kinds;
};
constexpr std::uint16_t kDurability40Kinds[] = {84, 85, 88, 96, 98};
constexpr std::uint16_t kDurability15Kinds[] = {89, 93, 106};
constexpr std::uint16_t kDurability10Kinds[] = {99, 103, 105, 109};
// The draw adds 0 to 10, giving 40 to 50, 15 to 25 and 10 to 20. No kind is in two lists, so the
// order of the rows does not matter.
constexpr DurabilityRow kDurabilities[] = {
    {40, kDurability40Kinds},
    {15, kDurability15Kinds},
    {10, kDurability10Kinds},
};

// --- Pot numbers, first matching row.
struct PotRow {
    // Both ends belong to the range, and a row for a single kind has the same value in each.
    std::uint16_t first, last;
    // number + GetRandom() % spread when spread is not 0; from kPotNumbers
    // when drawnFromList.
    std::int32_t number = 0;
    std::uint32_t spread = 0;
    bool drawnFromList = false;
};
constexpr PotRow PotNumber(std::uint16_t kind, std::int32_t number, std::uint32_t spread = 0) {
    return {kind, kind, number, spread};
}
// Repeats set the odds of an even draw among 15 entries: 3 and 4 have five chances each, 2 and 5
// have two each, and 6 has one.
constexpr std::int32_t kPotNumbers[] = {3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 2, 2, 5, 5, 6};
// The rows for single kinds must stay above the last one, whose range 388 to 402 includes them.
// Kind 397 gets 2 or 3 from its own row, while 398 matches none of these and draws from the list.
constexpr PotRow kPots[] = {
    PotNumber(390, 2),
    PotNumber(394, 1),
    PotNumber(397, 2, 2),
    PotNumber(401, 2, 2),
    {.first = 388, .last = 402, .drawnFromList = true},
};

// --- The prices of kind 567, new or not.
constexpr std::int64_t kFuumaBuyPrice = 200000;
constexpr std::int64_t kFuumaSellPrice = 184;

// --- The floor's item script at MAIN 0x1931E: set variable 0xB005 to the
// kind (big-endian), then script no-ops.
constexpr std::uint32_t kFloorItemScript = 0x1931E;
constexpr std::uint8_t kScriptNoOp = 0x06;
// Four bytes of command, two of kind and eleven no-ops; the array has to fill the whole stretch so
// that no byte of the old script is left behind it.
constexpr std::size_t kFloorItemScriptSize = 17;
constexpr std::array<std::uint8_t, 4> kSetVariableB005{0x1F, 0xB0, 0x05, 0x01};
// Floors without a row in kFloorItems get this kind, so the script is rewritten on every floor and
// not just on the hundreds.
constexpr std::uint16_t kOtherFloorItem = 155;
struct FloorItemRow {
    std::uint16_t floor;
    std::array<std::uint16_t, kRewardDraws> kinds;
    // Kinds drawn among by GetRandom() % choices; 1 takes the first.
    std::uint32_t choices = 1;
};
// The kinds not given become 0, and choices stays 1, so those zeros are not drawn.
constexpr FloorItemRow OneItem(std::uint16_t floor, std::uint16_t kind) { return {floor, {kind}}; }
// Floor 500 draws evenly among its three kinds here. The reward floors place 628 instead, and
// ConvertReward makes the choice when the item is first seen.
constexpr FloorItemRow kFloorItems[] = {
    OneItem(100, 200),
    OneItem(200, kRewardKind),
    OneItem(300, kRewardKind),
    OneItem(400, kRewardKind),
    {500, {193, 225, 109}, 3},
    OneItem(600, kFuumaStone),
    OneItem(700, kRewardKind),
    OneItem(800, kRewardKind),
    OneItem(900, kRewardKind),
};

// --- Floor-start tables.
constexpr std::uint16_t kTrapsField10To100[] = {25, 26, 27, 17, 5, 32, 29, 18};

// Serves both as the bound in the sleep rows and as the last argument of ExtendFloors, one floor
// before the rows that begin at kDeepFloor.
constexpr std::uint16_t kUpperFloorsLast = 99;
constexpr hack::SleepWakeRow kSleepRows[] = {
    hack::ByBound(174, kUpperFloorsLast, {0, 0, 255}, hack::kAllFF),
    hack::ByBound(203, kUpperFloorsLast, {0, 255, 255}, hack::kAllFF),
    hack::ByBound(204, kUpperFloorsLast, {0, 255, 255}, hack::kAllFF),
    hack::ByBound(259, kUpperFloorsLast, {192, 128, 204}, hack::kAllFF),
    hack::ByBound(260, kUpperFloorsLast, {192, 128, 204}, hack::kAllFF),
    hack::ByBound(261, kUpperFloorsLast, {192, 128, 204}, hack::kAllFF),
    hack::ByBound(262, kUpperFloorsLast, {255, 128, 128}, hack::kAllFF),
    hack::ByBound(263, kUpperFloorsLast, {255, 128, 128}, hack::kAllFF),
    hack::ByBound(264, kUpperFloorsLast, {255, 128, 128}, hack::kAllFF),
};

// Trap 28 is placed up to floor 989 only.
constexpr TrapRow kTrapRows[] = {{28, 1, 989, 10}};

constexpr MonsterPopRow Deep(std::uint16_t id, std::uint8_t popNumber) {
    return {id, kDeepFloor, kLastFloor, popNumber};
}
constexpr MonsterPopRow To599(std::uint16_t id, std::uint8_t popNumber) { return {id, kDeepFloor, 599, popNumber}; }
constexpr MonsterPopRow From600(std::uint16_t id, std::uint8_t popNumber) { return {id, 600, kLastFloor, popNumber}; }
// The To599 and From600 rows meet without overlapping. At floor 600 monster 213 falls from 18 to
// 6, 259 to 261 rise by 4 each, and 188 and 296 give way to 187 and 295 at the same numbers.
constexpr MonsterPopRow kMonsterRows[] = {
    Deep(178, 10),     Deep(179, 10),     Deep(180, 1),     Deep(193, 25),    Deep(194, 25),    Deep(195, 50),
    Deep(288, 84),     Deep(267, 17),     Deep(274, 88),    Deep(277, 92),    Deep(173, 1),     Deep(174, 1),
    Deep(177, 100),    Deep(183, 100),    Deep(186, 1),     Deep(189, 100),   Deep(192, 1),     Deep(199, 1),
    Deep(202, 1),      Deep(203, 1),      Deep(204, 1),     Deep(208, 1),     Deep(209, 10),    Deep(216, 1),
    Deep(217, 1),      Deep(218, 1),      Deep(221, 1),     Deep(224, 1),     Deep(228, 1),     Deep(231, 1),
    Deep(235, 100),    Deep(239, 1),      Deep(242, 1),     Deep(245, 1),     Deep(248, 1),     Deep(251, 1),
    Deep(254, 1),      Deep(258, 100),    Deep(262, 10),    Deep(263, 10),    Deep(264, 10),    Deep(271, 1),
    Deep(281, 1),      Deep(282, 10),     Deep(285, 100),   Deep(291, 100),   Deep(294, 1),     Deep(297, 1),
    Deep(300, 1),      Deep(304, 30),     Deep(316, 1),     Deep(319, 1),     Deep(325, 1),
    To599(213, 18),    To599(259, 4),     To599(260, 4),    To599(261, 5),    To599(188, 12),   To599(296, 8),
    From600(213, 6),   From600(259, 8),   From600(260, 8),  From600(261, 9),  From600(187, 12), From600(295, 8),
};

// --- The staffs of the staff-waving family by level, from floor 100 on.
constexpr std::uint16_t kStaffFloorsFirst = 100;

// --- The signal traps: once one is seen shown, traps of `revealed` (any
// kind for kEveryTrapKind) are shown a turn later.
constexpr std::uint16_t kEveryTrapKind = 0;
// The pointer to member lets one loop set, clear and test the three flags, which live in the hack
// object and so last from one converted trap to the next.
struct SignalTrap {
    std::uint16_t kind;
    std::uint8_t VeyraHackMeien1_10::*seen;
    std::uint16_t revealed;
};
// Seeing trap 16 reveals traps of kind 20 and seeing 36 reveals kind 28, while 34 reveals traps
// whatever their kind.
constexpr SignalTrap kSignalTraps[] = {
    {16, &VeyraHackMeien1_10::signalTrap16Seen, 20},
    {36, &VeyraHackMeien1_10::signalTrap36Seen, 28},
    {34, &VeyraHackMeien1_10::signalTrap34Seen, kEveryTrapKind},
};

// --- Special synthesis: a weapon or shield with a scroll.
enum class SealsOff : std::uint8_t { kAll, kOneDrawn, kLast };
// Describes what one scroll does to the equipment: how far the number may move and which seals are
// lost.
struct SynthesisRule {
    std::uint16_t scroll;
    // The new number n + offset + GetRandom() % spread.
    std::int32_t offset;
    std::uint32_t spread;
    SealsOff seals;
};
// For an item at n, scroll 223 gives n-3 to n+5, 195 gives n+1 to n+4 and 225 gives n-1 to n+3,
// each before the limits below are applied.
constexpr SynthesisRule kSynthesisRules[] = {
    {223, -3, 9, SealsOff::kAll},
    {195, 1, 4, SealsOff::kOneDrawn},
    {225, -1, 5, SealsOff::kLast},
};
constexpr std::int64_t kLowestNumber = -99;
constexpr std::int64_t kHighestNumber = 99;

// Picks evenly, so a value listed twice is twice as likely. The size is taken from the array
// itself, and the draw follows when a list grows or shrinks.
template <typename T, std::size_t N>
T Drawn(const T (&list)[N]) {
    return list[game::GetRandomBelow(static_cast<std::uint32_t>(N))];
}
bool Holds(std::span<const std::uint16_t> kinds, std::uint16_t kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

std::uint16_t CurrentFloor() { return game::TheGameSnapshot().currentFloor; }


// Adds in 64 bits and clamps before narrowing, so a number close to the 32-bit limit stays at the
// limit instead of overflowing.
std::int32_t SaturatedSum(std::int64_t a, std::int64_t b) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(a + b, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void GiveReward(game::ObjView item, const Reward& reward) {
    // The rest is skipped when the kind could not be changed, so the old item does not receive the
    // blessing or number meant for the reward.
    if (!game::ChangeItemKind(item, reward.kind)) return;
    if (reward.finish == Finish::kPlain) game::RemoveBlessingElseCurse(item);
    if (reward.finish == Finish::kBlessed) game::SetBlessCurseState(item, game::BlessCurse::kBlessed);
    if (!reward.setsNumber) return;
    game::SetItemNumber(item, reward.number + static_cast<std::int32_t>(game::GetRandomBelow(reward.spread)));
}

// The floor reward of kind 628; true on a reward floor.
bool ConvertReward(game::ObjView item) {
    const std::uint16_t floor = CurrentFloor();
    const auto row = std::find_if(std::begin(kRewards), std::end(kRewards),
                                  [&](const RewardRow& r) { return r.floor == floor; });
    // On a floor without rewards the item stays 628, and false tells the caller to go on with the
    // ordinary pot rule.
    if (row == std::end(kRewards)) return false;
    GiveReward(item, row->byDraw[game::GetRandomBelow(kRewardDraws)]);
    return true;
}

// Two cases are excluded: shop goods at floor start, and an item whose kKindStampCopy is not 0.
// Outside those, kind 201 is redrawn like a blank scroll.
bool TreatedAsBlankScroll(game::ConstObjView item) {
    const bool shopGoodsAtStart = item[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 && hack::IsFloorStart();
    return !shopGoodsAtStart && item[ItemRecord::kKindStampCopy] == 0;
}

bool KeepsFuumaStone(game::ConstObjView item) {
    if (CurrentFloor() >= kFuumaStoneFloor) return true;
    return item[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 && hack::IsFloorStart();
}

// The kind rules; true when a floor reward of 628 was given.
bool ConvertByKind(game::ObjView item) {
    // The kind is read once, so a change made in one case does not set off a second rule in the
    // same call: a 215 redrawn as another scroll is finished.
    const std::uint16_t kind = item[ItemRecord::kKind];
    switch (kind) {
    case kRiceBallSword:
    case kKatsuobushi:
        // 192 chances in 256 means three in four are redrawn and one in four keeps its kind.
        if (game::ByteDrawBelow(kEquipmentChangeOdds)) game::ChangeItemKind(item, Drawn(kWeapons));
        return false;
    case kDonburiShield:
        if (game::ByteDrawBelow(kEquipmentChangeOdds)) game::ChangeItemKind(item, Drawn(kShields));
        return false;
    case kKaishinArrow:
    case kKamaitachiArrow:
        // A single arrow stays single, while a bundle of 10 becomes 15.
        if (item[ItemRecord::kNumber] != 1) {
            game::SetItemNumber(item, SaturatedSum(item[ItemRecord::kNumber], kArrowBonus));
        }
        return false;
    case kHugeRiceBall:
        if (CurrentFloor() >= kDeepFloor) game::ChangeItemKind(item, kBurntRiceBall);
        return false;
    case kSuidashiScroll:
        if (TreatedAsBlankScroll(item)) game::ChangeItemKind(item, Drawn(kScrolls));
        return false;
    case kBlankScroll:
        game::ChangeItemKind(item, Drawn(kScrolls));
        return false;
    case kWetScroll:
        // A wet scroll becomes 192 only if its kAuxValue is 215; other wet scrolls stay as they
        // are.
        if (item[ItemRecord::kAuxValue] == kBlankScroll) game::ChangeItemKind(item, kAkariScroll);
        return false;
    case kFuumaStone:
        if (!KeepsFuumaStone(item)) game::ChangeItemKind(item, kFuumaStoneSpent);
        return false;
    case kRewardKind:
        return ConvertReward(item);
    default:
        return false;
    }
}

void SetDurability(game::ObjView item) {
    // Read from the item again and not passed in, so the durability suits the kind that
    // ConvertByKind may just have given it. Kinds in none of the lists keep their durability.
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const DurabilityRow& row : kDurabilities) {
        if (!Holds(row.kinds, kind)) continue;
        item.Set(ItemRecord::kDurability, row.base + game::GetRandomBelow(kDurabilitySpread));
        return;
    }
}

// Takes the first row whose range holds the kind, and does nothing for kinds outside 388 to 402.
void SetPotNumber(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const PotRow& row : kPots) {
        if (kind < row.first || kind > row.last) continue;
        game::SetItemNumber(item, row.drawnFromList
                                      ? Drawn(kPotNumbers)
                                      : row.number + static_cast<std::int32_t>(game::GetRandomBelow(row.spread)));
        return;
    }
}

std::array<std::uint8_t, kFloorItemScriptSize> FloorItemScript(std::uint16_t kind) {
    std::array<std::uint8_t, kFloorItemScriptSize> script{};
    // The no-ops are laid down first and the command is copied over the start, which leaves the
    // tail already filled.
    script.fill(kScriptNoOp);
    std::copy(kSetVariableB005.begin(), kSetVariableB005.end(), script.begin());
    // The high byte goes first: kind 567 is 0x0237, so the script reads 1F B0 05 01 02 37,
    // followed by eleven 06 bytes.
    script[kSetVariableB005.size()] = static_cast<std::uint8_t>(kind >> 8);
    script[kSetVariableB005.size() + 1] = static_cast<std::uint8_t>(kind);
    return script;
}

std::uint16_t FloorItemKind(std::uint16_t floor) {
    const auto row = std::find_if(std::begin(kFloorItems), std::end(kFloorItems),
                                  [&](const FloorItemRow& r) { return r.floor == floor; });
    if (row == std::end(kFloorItems)) return kOtherFloorItem;
    // A row with one choice takes the first kind without using up a random draw.
    return row->choices > 1 ? row->kinds[game::GetRandomBelow(row->choices)] : row->kinds[0];
}

void TakeSealsOff(game::ObjView item, SealsOff which) {
    const std::uint8_t count = game::SealCountOf(item);
    // Apart from saving work, this keeps count - 1 below from pointing outside the seal list when
    // there are no seals.
    if (count == 0) return;
    switch (which) {
    case SealsOff::kAll: game::RemoveSeal(item, game::kAllSeals, 0); break;
    case SealsOff::kOneDrawn: game::RemoveRandomSeal(item); break;
    case SealsOff::kLast: item[ItemRecord::kSealIds][count - 1] = 0; break;
    }
    // Runs after each of the three ways, including the last one, which just writes 0 over the
    // final seal id.
    game::NormaliseSeals(item);
}

// Changes the number first and then the seals. A weapon at 98 with scroll 195 draws 99 to 102 and
// ends at 99 whichever comes up; one at -98 with scroll 223 can reach -101 and is held at -99.
void Synthesise(game::ObjView item, const SynthesisRule& rule) {
    const std::int64_t drawn =
        std::int64_t{item[ItemRecord::kNumber]} + rule.offset + game::GetRandomBelow(rule.spread);
    game::SetItemNumber(item, static_cast<std::int32_t>(std::clamp(drawn, kLowestNumber, kHighestNumber)));
    TakeSealsOff(item, rule.seals);
}

}  // namespace meien_rows

int VeyraHackMeien1_10::Init() {
    AddOriginalItem(std::make_unique<items::OriginalItemStaffFukoutane>(), meien_rows::kStaffKind, 1,
                    hack::kToLastFloor);
    return 0;
}

// Converts new or changed items by kind and then keeps two rules on every call: rings are not
// corrosion proof, and kind 567 has its fixed prices. The later rules add to the mask only when
// their helper reports a change.
VeyraHackMeien1_10::Mask VeyraHackMeien1_10::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::ItemRecord;
    namespace rows = meien_rows;
    Mask result = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        result = game::WriteBack::kWholeRecord;
        // The kind has to be settled before the durability and pot number, as both of those look
        // it up again.
        const bool rewarded = rows::ConvertByKind(obj);
        rows::SetDurability(obj);
        // A reward brings its own number, so the pot rule is skipped after one. Without this, the
        // 401 given on floor 800 with 2 could be redrawn as 3.
        if (!rewarded) rows::SetPotNumber(obj);
    }
    if (game::IsRing(obj) && hack::SetItemCorrosionProof(obj, false)) result |= game::WriteBack::kWholeRecord;
    if (obj[ItemRecord::kKind] == rows::kFuumaStone &&
        game::SetItemPrices(obj, rows::kFuumaBuyPrice, rows::kFuumaSellPrice, game::kKeepPrice)) {
        result |= game::WriteBack::kWholeRecord;
    }
    return result;
}

// Called trap by trap, it notes the shown signal traps in the flags and reveals hidden traps
// according to them. Since the flags outlive the call, a signal seen on one trap can act on others
// converted later.
VeyraHackMeien1_10::Mask VeyraHackMeien1_10::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) {
    using game::TrapRecord;
    namespace rows = meien_rows;
    // Both bits must be set for the trap to be left alone; with just one of them it is handled as
    // usual.
    if ((obj[TrapRecord::kPlaceState] & TrapRecord::kLeftAloneBits) == TrapRecord::kLeftAloneBits) return 0;
    if (hack::IsFloorStart()) {
        // Clears the signals of the previous floor, which would otherwise reveal traps on this
        // one. It comes before the traps are examined below, so a signal already shown during
        // floor start is still noted.
        for (const rows::SignalTrap& signal : rows::kSignalTraps) this->*signal.seen = 0;
    }
    const std::uint16_t kind = obj[TrapRecord::kKind];
    const bool shown = obj[TrapRecord::kState] == TrapRecord::kStateShown;
    for (const rows::SignalTrap& signal : rows::kSignalTraps) {
        if (shown && kind == signal.kind) this->*signal.seen = 1;
    }
    // A trap already shown needs nothing more, and hidden ones wait until the turn counter has
    // changed.
    if (shown || !hack::TurnCounterChanged()) return 0;
    for (const rows::SignalTrap& signal : rows::kSignalTraps) {
        if (this->*signal.seen != 0 && (signal.revealed == rows::kEveryTrapKind || signal.revealed == kind)) {
            return game::SetObjectShownFlags(obj, ext);
        }
    }
    return 0;
}

// Floors below 999 are left untouched; from 999 on the floor becomes 9999, and the returned mask
// marks a floor change.
VeyraHackMeien1_10::Mask VeyraHackMeien1_10::ObjConvertDungeonState(ObjView obj, GameAddress) {
    using game::DungeonStateRecord;
    using game::WriteBack;
    if (obj[DungeonStateRecord::kFloorIndex] < meien_rows::kJumpFloor) return 0;
    obj.Set(DungeonStateRecord::kFloorIndex, meien_rows::kLastFloor);
    return WriteBack::kFloorChange | WriteBack::kSkipKindSync;
}

void VeyraHackMeien1_10::Cds1Trap() { SetTrapsField10To100(meien_rows::kTrapsField10To100); }

void VeyraHackMeien1_10::Cds1Map() {
    namespace rows = meien_rows;
    const auto script = rows::FloorItemScript(rows::FloorItemKind(rows::CurrentFloor()));
    // The new script is written over the fixed offset as a list of single bytes, which keeps the
    // kind in the byte order FloorItemScript gave it.
    game::WriteGameByteList(game::DataOffsets{rows::kFloorItemScript},
                            Data::Array<std::uint8_t>(std::vector<std::uint8_t>(script.begin(), script.end())));
}

void VeyraHackMeien1_10::Cds1MonsterStatus() { hack::ChangeSleepWakeRows(monsterStatus, meien_rows::kSleepRows); }

// Gives the three levels their staff choices from floor 100 on. On other floors it puts the
// patched values back, since a patch left from a deeper floor would otherwise still apply.
void VeyraHackMeien1_10::Cds3MonsterAttack() {
    namespace rows = meien_rows;
    if (hack::IsFloorNumberInRange(rows::kStaffFloorsFirst, rows::kLastFloor)) {
        // The lists are static, so they are built on the first pass through here and reused on
        // later calls.
        static const Data::Array<int> kLevel1Staffs{370, 356};
        static const Data::Array<int> kLevel2Staffs{370, rows::kStaffKind};
        static const Data::Array<int> kRestStaffs{370, 371};
        game::PatchChr27525Random(kLevel1Staffs, kLevel2Staffs, kRestStaffs);
        return;
    }
    game::PatchChr27525(game::RestoreValue, game::RestoreValue, game::RestoreValue);
}

void VeyraHackMeien1_10::SetMonsterPopControlData() {
    namespace rows = meien_rows;
    SetMonsterPopDataDefault(monsterPop);
    // The floors are extended before the rows from floor 100 on are added, so the default table
    // covers the depth first and kMonsterRows comes on top of it.
    monsterPop.ExtendFloors({0}, rows::kLastFloor, rows::kUpperFloorsLast);
    AppendMonsterRows(monsterPop, rows::kMonsterRows);
}

void VeyraHackMeien1_10::SetTrapPopControlData() {
    // Trap 28 is left out of the defaults and then added back by kTrapRows, which makes that row
    // the one that decides its floors and number.
    SetTrapPopDataWithout28(trapPop);
    AppendTrapRows(trapPop, meien_rows::kTrapRows);
}

// Registers one entry per scroll rule, usable both in monsters and in pots. An entry needs two
// conditions met, one for a weapon or shield and one for the rule's scroll.
void VeyraHackMeien1_10::InitTokushuGouseiTable() {
    namespace rows = meien_rows;
    game::TokushuGouseiEntry entry;
    for (const rows::SynthesisRule& rule : rows::kSynthesisRules) {
        // The same entry object serves all the rules, so it must be reset each time round, or the
        // conditions of the previous scroll would pile up.
        entry.Reset(game::TokushuGouseiEntry::kInMonsters | game::TokushuGouseiEntry::kInPots);
        entry.AddCondition(game::IsWeaponOrShieldItem, {});
        entry.AddCondition(game::ItemKindInList, {rule.scroll});
        // The rule is captured by value, so the stored action carries its own copy and does not
        // depend on the loop variable once this method has returned.
        entry.SetAction([rule](game::ObjView item, const game::SynthesisArgs&) { rows::Synthesise(item, rule); }, {});
        tokushuGouseiEntries_.push_back(entry);
    }
}

}  // namespace hacks
