// KotsushinPlus: circuit slot counts of the Ereki boxes, the treasure pot,
// the new-box draws and the strengthening pot's conversions, the monster
// hooks, the floor-start patches, the pop tables and the synthesis rules.
// The item and monster appliers here serve KotsushinPlus2 too, with its
// own rule set.

#include "hacks/ereki/kotsushin_plus.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/dungeon_edits.h"
#include "game/memory/game_address.h"
#include "game/memory/patch_writers.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/hero_status.h"
#include "game/records/inventory.h"
#include "game/records/item_definition.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"
#include "game/patches/main_module_patches.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/tsubo_contents.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/ereki/ereki_shared_rules.h"

namespace hacks {

namespace kotsushin_rows {

// Walks the rows and returns the slots of the first one that holds the kind: 449 gives 2, 538
// gives 9. A kind in no row, such as 550, gives -1, which callers take as "leave this box alone"
// and have to test before converting to an unsigned word.
int SlotsOfKind(std::span<const SlotRow> rows, std::uint16_t kind) {
    for (const SlotRow& row : rows) {
        if (row.first <= kind && kind <= row.last) return row.slots;
    }
    return -1;
}

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;

// ---- Circuit slots.

constexpr SlotRow kSlotRows[] = {
    {415, 415, 2}, {448, 449, 2},
    {414, 414, 3}, {435, 437, 3}, {450, 453, 3}, {463, 463, 3}, {504, 506, 3}, {534, 536, 3},
    {416, 418, 4}, {455, 458, 4}, {474, 476, 4}, {494, 496, 4}, {520, 522, 4}, {531, 533, 4},
    {419, 419, 5}, {432, 434, 5}, {459, 461, 5}, {477, 480, 5}, {513, 516, 5},
    {426, 428, 6}, {445, 447, 6}, {468, 473, 6}, {497, 498, 6}, {517, 519, 6}, {523, 526, 6},
    {420, 422, 7}, {429, 431, 7}, {454, 454, 7}, {500, 503, 7}, {510, 512, 7},
    {423, 425, 8}, {438, 440, 8}, {528, 530, 8}, {543, 549, 8},
    {537, 539, 9},
    {485, 487, 10},
};

// The box kinds the floor start writes into the Ereki table, in order.
struct KindRange {
    std::uint16_t first;
    std::uint16_t last;
};
// Ranges here may join several rows of kSlotRows: 474 to 480 covers 474 to 476 with 4 slots and
// 477 to 480 with 5. The slot count is therefore looked up per kind and not per range.
constexpr KindRange kEquipKinds[] = {
    {448, 449}, {415, 415}, {450, 453}, {504, 506}, {435, 437}, {534, 536}, {414, 414}, {463, 463},
    {531, 533}, {455, 458}, {416, 418}, {494, 496}, {520, 522}, {474, 480}, {419, 419}, {513, 516},
    {432, 434}, {459, 461}, {445, 447}, {517, 519}, {471, 473}, {523, 526}, {497, 498}, {468, 470},
    {426, 431}, {510, 512}, {500, 503}, {420, 422}, {454, 454}, {438, 440}, {528, 530}, {546, 549},
    {423, 425}, {543, 545}, {537, 539}, {485, 487},
};
constexpr int CountKinds(std::span<const KindRange> ranges) {
    int n = 0;
    // Both ends count, hence the + 1: {450, 453} adds 4.
    for (const KindRange& r : ranges) n += r.last - r.first + 1;
    return n;
}
constexpr int CountSlotKinds(std::span<const SlotRow> rows) {
    int n = 0;
    for (const SlotRow& r : rows) n += r.last - r.first + 1;
    return n;
}
// Ties the two lists together: a kind added to one and forgotten in the other breaks the build. It
// compares totals, not the kinds themselves, so swapping one kind for another in a single list
// goes unnoticed.
static_assert(CountKinds(kEquipKinds) == 109 && CountSlotKinds(kSlotRows) == 109);

constexpr int kSlotCountField = 4;
// Upper bound for the capacity written to a box, and the number of slots gone through when seals
// are removed.
constexpr int kMostSlots = 16;

// ---- The treasure pot.

constexpr std::uint16_t kHappyStaff = 353;
// Gitan is a prize like the others, but it counts as one only at the amount in kPrizeGitan.
constexpr std::array<std::uint16_t, 7> kPrizes{108, 388, 390, 401, kHappyStaff, 628, kGitanKind};
constexpr std::int32_t kPrizeGitan = 5000;

// ---- Item rules.

constexpr std::uint8_t kMarkedPlace = 0x40;
constexpr std::uint16_t kDurabilityCap = 10;
constexpr std::uint32_t kBoxDrawOdds = 32;
constexpr std::uint16_t kStrengtheningPot = 390;
constexpr std::uint8_t kPlainBoxLook = 20;
constexpr std::uint8_t kMarkedBoxLook = ItemRecord::kLookMarked;

constexpr NewItemRow kNewItems[] = {
    {367, NewItemEdit::kFloorStartChange, 64, 352},
    {399, NewItemEdit::kNumber, 10},
};
constexpr std::uint16_t kDurabilityKinds[] = {86, 106, 108};

// The order matters, as DrawNewBox stops at the first row that succeeds. Ranges overlap on purpose
// of the table's form: floor 25 is held by the rows of 441, 433, 462 and 448, so a new box there
// has four chances, taken in that order.
constexpr BoxDraw kBoxDraws[] = {
    Draw(441, {{8, 10}, {14, 16}, {25, 35}}),
    Draw(494, {{9, 11}, {22, 24}, {61, 75}}),
    Draw(454, {{20, 24}}),
    Draw(517, {{14, 16}, {22, 24}}),
    Draw(433, {{25, 35}, {53, 65}}),
    Draw(462, {{25, 35}}),
    Draw(419, {{20, 21}, {36, 38}}),
    Draw(448, {{23, 27}, {39, 44}}),
    Draw(546, {{7, 9}, {12, 16}, {20, 24}, {47, 55}, {76, 85}}),
    Draw(459, {{15, 19}, {76, 90}}),
};
constexpr std::int64_t kKeep = game::kKeepPrice;
// Kind, buying price, selling price, step. Apart from 353, whose step is 20, the rows leave the
// step as it is.
constexpr PriceRow kPrices[] = {
    {86, 5000, 1000, kKeep}, {106, 20000, 2500, kKeep}, {108, 20000, 3000, kKeep}, {173, 1500, 50, kKeep},
    {353, 10000, 1500, 20}, {433, 10000, 5000, kKeep}, {448, 10000, 5000, kKeep}, {546, 5000, 2500, kKeep},
};
constexpr PotChangeRow kRiceBalls{{147, 148, 150, 151, 154}, {149}};
constexpr PotChangeRow kHappyGrass{{166}, {167}, 1, ItemRecord::kFlagIdentified};
constexpr PotChangeRow kCircuit629{{629}, {628}};
// A row with several targets states their number, and the draw goes below that number, so it has
// to match the list: too small hides the last targets, too large reaches past them. No target of
// these rows is itself a source, so a converted item is not converted again.
constexpr PotChangeRow kPotChanges[] = {
    kRiceBalls,
    kHappyGrass,
    {{566}, {416}},
    {{607}, {520, 559, 528, 468, 433, 534}, 6},
    {{608}, {420, 553, 531}, 3},
    {{609}, {528, 455, 459, 438, 537, 464}, 6},
    {{610}, {419, 477, 481, 513}, 4},
    {{611, 620}, {443, 491}, 2},
    {{613}, {426}},
    {{616}, {517, 520, 426, 510, 531}, 5},
    {{619}, {462}},
    {{621, 623}, {423, 507, 537, 543, 504}, 5},
    {{622, 624}, {510, 441, 497, 500, 429}, 5},
    {{625}, {510, 534, 550, 494}, 4},
    kCircuit629,
};
// The fields are filled by position, so the order has to follow the struct. A second rule set can
// reuse the single tables and swap others.
constexpr ItemRules kItemRules{kNewItems, kDurabilityKinds, kBoxDraws, kPrices, kPotChanges, MarkedBoxSeals::kRemoved};

// ---- Monster rules.

constexpr auto kByte101 = CharaRecord::kFlagByte101;
constexpr auto kByte103 = CharaRecord::kFlagByte103;
constexpr auto kByte148 = CharaRecord::kPairByte148;
constexpr auto kByte504 = CharaRecord::kPairByte504;
constexpr std::uint16_t kSleeperLook = 350;

// Changes the look alone; species and level stay, so the type used to choose rules is not
// affected.
constexpr EditToken kSleeper = Look(kSleeperLook);
constexpr EditToken kRemoveHeld{Edit::kRemoveHeld};

constexpr MonsterRow kFirstVisit[] = {
    {{T(15), T(75, 77), T(289)}, {Level(2)}},
    {{T(31, 32), T(119, 120)}, {Level(1)}},
    {{T(44)}, {kSleeper}},
    {{T(45)}, {Speed(3), kSleeper}},
    {{T(55)}, {{Edit::kSpeedAtLevels, 3, 60, 76}}},
    {{T(50), T(104), T(159)}, {Speed(3)}},
    {{T(56, 59)}, {SetBits(kByte101, 0x08), Speed(2)}},
    {{T(60, 61), T(78, 80), T(105), T(135, 136)}, {Speed(1)}},
    {{T(166)}, {Name("店主+"), {Edit::kPotWhenEmpty, 1, 128}, SetBits(kByte103, 0x01), MaskOf(WriteBack::kMainFields)}},
    {{T(167)},
     {Name("店長+"), {Edit::kPotWhenEmpty, 2, 128}, SetBits(kByte103, 0x01),
      {.edit = Edit::kAddToByte, .value = 0xFC, .byte = kByte103}, MaskOf(WriteBack::kMainFields)}},
    {{T(168)}, {Name("大店長+"), {Edit::kPotAlways, 4}, MaskOf(WriteBack::kMainFields)}},
    {{T(190, 191)}, {kRemoveHeld, ClearBits(kByte103, 0x01)}},
    {{T(192)},
     {{Edit::kPotWhenUnchanged, 5, 1}, Speed(8), Byte(kByte148, 1), SetBits(kByte103, 0x01), Byte(kByte504, 2),
      MaskOf(WriteBack::kPairBytes)}},
};
// With the fullness kept, the polygon branch of ApplyTickRules stays idle for this rule set.
constexpr MonsterRules kMonsterRules{
    kFirstVisit, {.thiefHeldKind = 129, .pelicanHeld = PelicanHeld::kRemoved, .nigiriTurns = NigiriTurns::kChanged,
                  .polygonFullness = PolygonFullness::kKept}};

// The held record of the current slot, read only when its address is a
// record of the table; no address is nothing held.
enum class Held : std::uint8_t { kNothing, kItem, kUnreadable };
// Tells an empty hand from an address that cannot be read as a table record. Callers that hand out
// or replace an item hold back on kUnreadable. The buffer serves just to try the read; its content
// is dropped.
Held HeldState(game::ConstObjView chara) {
    const game::GameAddress held = game::GetCharaHeldItemAddress(chara);
    if (held.IsZero()) return Held::kNothing;
    game::ObjRecordBuffer buffer{};
    if (!game::ReadTableRecord(held, game::ObjView(buffer))) return Held::kUnreadable;
    return Held::kItem;
}

void GivePot(game::ObjView chara, std::int32_t number) {
    game::SetCharaHeldItemKindMain(kTreasurePotKind, 0, number, chara);
}

// A row has a fixed number of type places, and a first value of 0 marks an unused one. Without
// that test an empty place, 0 to 0, would match type 0.
bool HoldsType(const MonsterRow& row, std::uint32_t type) {
    return std::ranges::any_of(row.types, [type](const TypeRange& r) {
        return r.first != 0 && r.first <= type && type <= r.last;
    });
}

// Carries out one token on the record. The edits themselves return 0 even when they change
// something; the mask to write back comes from a kMask token in the same row, which is why rows
// that need particular fields written end with MaskOf.
WriteBackMask ApplyEdit(game::ObjView chara, const EditToken& e) {
    switch (e.edit) {
    case Edit::kNone: return 0;
    case Edit::kLevel: chara.Set(CharaRecord::kLevel, e.value); return 0;
    case Edit::kSpeed: game::SetCharaSpeed(chara, static_cast<std::int16_t>(e.value)); return 0;
    case Edit::kSpeedAtLevels: {
        const std::uint16_t level = chara[CharaRecord::kLevel];
        // Both bounds belong to the span: the row of type 55 gives speed 3 from level 60 to level
        // 76.
        if (e.lo <= level && level <= e.hi) game::SetCharaSpeed(chara, static_cast<std::int16_t>(e.value));
        return 0;
    }
    case Edit::kLook: game::ApplyMonsterToChara(chara, e.value, game::CharaChangeMode::kLook); return 0;
    case Edit::kSetBits: chara.Set(e.byte, static_cast<std::uint8_t>(chara[e.byte] | e.value)); return 0;
    case Edit::kClearBits: chara.Set(e.byte, static_cast<std::uint8_t>(chara[e.byte] & ~e.value)); return 0;
    // The cast keeps the low byte, so adding 0xFC takes 4 off: 0x05 + 0xFC is 0x101 and is stored
    // as 0x01.
    case Edit::kAddToByte: chara.Set(e.byte, static_cast<std::uint8_t>(chara[e.byte] + e.value)); return 0;
    case Edit::kByte: chara.Set(e.byte, static_cast<std::uint8_t>(e.value)); return 0;
    case Edit::kName: game::SetCharaName(chara, e.text); return 0;
    case Edit::kPotWhenEmpty:
        // The draw is made after the check of the hand, so a monster that already holds something
        // uses up no random number.
        if (HeldState(chara) == Held::kNothing && game::ByteDrawBelow(e.lo)) GivePot(chara, e.value);
        return 0;
    case Edit::kPotAlways:
        // Gives the pot to an empty hand and also in place of a held item; an unreadable address
        // alone prevents it.
        if (HeldState(chara) != Held::kUnreadable) GivePot(chara, e.value);
        return 0;
    case Edit::kPotWhenUnchanged:
        // Zero in both creation fields marks a monster that has not been changed into another.
        if (chara[CharaRecord::kSpeciesAtCreation] == 0 && chara[CharaRecord::kLevelAtCreation] == 0 &&
            HeldState(chara) != Held::kUnreadable) {
            // The number is the value plus a draw from 0 to lo - 1. The row of type 192 has 5 and
            // 1, so the draw can give nothing but 0 and the pot has 5.
            GivePot(chara, e.value + static_cast<std::int32_t>(game::GetRandomBelow(e.lo)));
        }
        return 0;
    case Edit::kRemoveHeld:
        if (HeldState(chara) == Held::kItem) game::SetCharaHeldItem(nullptr, game::HeldMark::kNone, 0, chara);
        return 0;
    case Edit::kMask: return e.value;
    }
    return 0;
}

// Applies the edits of the first row that holds the type, in the order written. The name call
// after the loop is made for types without a row as well, and its mask is joined to that of the
// edits.
WriteBackMask ApplyFirstVisit(game::ObjView chara, std::span<const MonsterRow> rows, std::uint32_t type) {
    WriteBackMask mask = 0;
    for (const MonsterRow& row : rows) {
        if (!HoldsType(row, type)) continue;
        for (const EditToken& e : row.edits) mask |= ApplyEdit(chara, e);
        // One row per monster: a type listed in a second row would not get that row's edits.
        break;
    }
    return mask | game::AppendCharaNameText(chara, "", true);
}

// The speed a holding Gamaguchi or Gamagon keeps.
constexpr std::uint16_t kGamaguchi = 18;
constexpr std::uint16_t kGamagon = 19;
// Indexed by type - kGamaguchi: 18 keeps speed 3, 19 keeps speed 4.
constexpr std::uint16_t kHoldingSpeed[] = {3, 4};
constexpr std::uint16_t kFirstThief = 36;
constexpr std::uint16_t kLastThief = 38;
constexpr std::uint16_t kFirstRegen = 92;
constexpr std::uint16_t kLastRegen = 94;
constexpr std::uint16_t kFirstPelican = 147;
constexpr std::uint16_t kLastPelican = 150;
// +364 = +148 x A + B by pelican level 1 to 4.
constexpr std::array<std::uint16_t, 4> kPelicanA{4, 6, 8, 10};
constexpr std::array<std::uint16_t, 4> kPelicanB{10, 20, 20, 30};
constexpr std::uint16_t kNigiriOyakata = 53;
constexpr std::uint16_t kNigiriMotojime = 54;
constexpr std::uint16_t kMamul = 46;
constexpr std::uint16_t kKiguni = 64;
constexpr std::uint16_t kSingingPolygon = 81;
constexpr int kPolygonFullnessRate = 400;

// The rules that are applied again after the first visit. The type ranges do not overlap, so at
// most one branch acts, and the returned mask covers what that branch reports as changed.
WriteBackMask ApplyTickRules(game::ObjView chara, const TickRules& rules, std::uint32_t type) {
    if (type == kGamaguchi || type == kGamagon) {
        const std::uint16_t speed = kHoldingSpeed[type - kGamaguchi];
        // Leaves when nothing readable is held or the speed is already right, so the record is not
        // written back again for no change.
        if (HeldState(chara) != Held::kItem || chara[CharaRecord::kSpeeds[1]] == speed) return 0;
        game::SetCharaSpeed(chara, static_cast<std::int16_t>(speed));
        return WriteBack::kMainFields;
    }
    if (type >= kFirstRegen && type <= kLastRegen) return game::RegenHp(chara, game::RegenMode::kWhenFed, 1);
    if (type >= kFirstThief && type <= kLastThief) {
        // A held item of whatever kind is exchanged for the kind the rule set names, 129 in
        // KotsushinPlus.
        if (HeldState(chara) == Held::kItem) game::SetCharaHeldItemKindMain(rules.thiefHeldKind, 1, 1, chara);
        return 0;
    }
    if (type >= kFirstPelican && type <= kLastPelican) {
        WriteBackMask mask = 0;
        // The removing call stands last in the chain: it is made only if the rule asks for it and
        // an item is really held, and the mask is set only if the call reports success.
        if (rules.pelicanHeld == PelicanHeld::kRemoved && HeldState(chara) == Held::kItem &&
            game::SetCharaHeldItem(nullptr, game::HeldMark::kNone, 0, chara)) {
            mask = WriteBack::kMainFields;
        }
        const std::uint8_t pair = chara[CharaRecord::kPairByte148];
        const std::size_t level = type - kFirstPelican;
        // For type 149 the index is 2, so a pair byte of 3 gives 3 x 8 + 20 = 44.
        const auto v = static_cast<std::uint16_t>(pair * kPelicanA[level] + kPelicanB[level]);
        // A pair byte of 0 leaves the strength alone; the bare B value is not written.
        if (pair != 0 && chara[CharaRecord::kStrength] != v) {
            chara.Set(CharaRecord::kStrength, v);
            mask |= WriteBack::kMainFields;
        }
        return mask;
    }
    if ((type == kNigiriOyakata || type == kNigiriMotojime) && rules.nigiriTurns == NigiriTurns::kChanged) {
        // Holds the look to one draw per change of the turn counter; without it the look would be
        // drawn again at each call within a turn.
        if (!hack::TurnCounterChanged()) return 0;
        const std::uint32_t odds = type == kNigiriOyakata ? 64 : 128;
        // The draw chooses between the monster's own look and that of 46. Type 53 uses odds of 64
        // and type 54 of 128, so 54 shows its own look more often.
        const int look = game::ByteDrawBelow(odds) ? static_cast<int>(type) : kMamul;
        game::ApplyMonsterToChara(chara, look, game::CharaChangeMode::kRoutine474From14);
        return WriteBack::kMainFields;
    }
    if (type == kKiguni) {
        const std::uint16_t counter = chara[CharaRecord::kKiguniCounter];
        // A counter of 0 is ignored, and one that already matches needs no write.
        if (counter < 1 || counter == chara[CharaRecord::kAngerCounter]) return 0;
        chara.Set(CharaRecord::kAngerCounter, counter);
        return WriteBack::kMainFields;
    }
    if (type == kSingingPolygon && rules.polygonFullness == PolygonFullness::kLowered &&
        game::IsCharaRoutine466Default(chara)) {
        return game::ChangeManpukuOverTurns(chara, game::ManpukuMode::kUnlessHeld, kPolygonFullnessRate);
    }
    return 0;
}

// Worked out from the species and level now in the record, so the answer changes when an edit sets
// the level.
std::uint32_t TypeOf(game::ConstObjView chara) {
    return game::MonsterIdOfFamilyLevel(chara[CharaRecord::kSpecies], chara[CharaRecord::kLevel]);
}

// ---- Floor start.

constexpr std::uint16_t kKeepWord = 0xFFFF;
constexpr std::uint16_t kDeepLayoutFloor = 90;
constexpr std::array<std::uint16_t, 8> kStateWordsKept{kKeepWord, kKeepWord, kKeepWord, kKeepWord,
                                                       kKeepWord, kKeepWord, kKeepWord, kKeepWord};
// Differs from the kept set in two places, words 4 and 5, which become 1 and 3; kKeepWord leaves a
// word as it is.
constexpr std::array<std::uint16_t, 8> kStateWordsDeep{kKeepWord, kKeepWord, kKeepWord, kKeepWord,
                                                       1,         3,         kKeepWord, kKeepWord};
constexpr std::array<std::uint16_t, 17> kSection4Row{8, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 5, 0, 2, 2, 0};
// Steps with a floor and the value for it: 12, then 10, then 8. The last step takes its value from
// the row itself, so a new first word there carries over, and 0xFFFF lets it cover the remaining
// floors.
constexpr FloorStep kSection4FirstWord[] = {{10, 12}, {20, 10}, {0xFFFF, kSection4Row[0]}};
constexpr FloorStep kFloorBand15AE[] = {{0, 3}, {33, 1}, {70, 2}, {0xFFFF, 3}};

// ---- Pop tables.

constexpr MonsterPopRow kMonsterRows[] = {
    {171, 4, 5, 100}, {175, 5, 7, 200}, {196, 4, 5, 200}, {197, 8, 8, 200}, {200, 1, 2, 200}, {200, 1, 2, 200},
    {201, 1, 2, 200}, {201, 1, 2, 200}, {205, 3, 4, 200}, {206, 6, 8, 200}, {232, 5, 6, 200}, {240, 1, 2, 200},
    {240, 1, 2, 200}, {241, 6, 8, 200}, {243, 4, 5, 100}, {268, 3, 4, 200}, {278, 6, 7, 200}, {314, 3, 4, 200},
    {295, 8, 8, 60},  {298, 2, 4, 200}, {301, 7, 8, 40},  {317, 7, 8, 200},
};
// The four ranges leave out 3 and 90.
constexpr MonsterPopRow kNdoubaRows[] = {{209, 1, 2, 60}, {209, 4, 8, 40}, {209, 9, 89, 20}, {209, 91, 100, 20}};
constexpr MonsterPopRow kPelican4Rows[] = {
        {304, 47, 49, 200}, {304, 47, 49, 200}, {304, 61, 65, 40}, {304, 76, 86, 40}};
constexpr MonsterPopRow kIronTodoRow[] = {{192, 1, 99, 1}};
constexpr std::uint16_t kNdoubaFamily = 91;
constexpr std::uint16_t kPelicanFamily = 123;
constexpr std::uint16_t kPelican4Level = 4;

// Kind 29 has two rows, starting at 9 and at 20. Kind and first floor together identify a row,
// which SetKotsushinTrapPopData relies on when it looks for a replacement.
constexpr TrapRow kTrapRows[] = {
    {4, 1, 100, 10},  {5, 1, 100, 10},  {6, 5, 100, 10},   {7, 11, 100, 10}, {8, 1, 100, 10},  {10, 1, 100, 10},
    {16, 5, 100, 10}, {17, 1, 100, 0},  {18, 20, 100, 10}, {19, 1, 100, 10}, {20, 31, 100, 1}, {21, 9, 100, 10},
    {23, 1, 100, 10}, {25, 1, 100, 1},  {26, 1, 100, 1},   {27, 1, 100, 1},  {28, 21, 100, 10}, {29, 9, 19, 5},
    {29, 20, 100, 10}, {30, 11, 100, 5}, {31, 20, 100, 5}, {32, 1, 100, 10}, {33, 1, 100, 10}, {34, 1, 100, 10},
    {35, 1, 100, 10}, {36, 6, 100, 10}, {37, 1, 100, 10}, {39, 11, 100, 10},
};
static_assert(std::size(kTrapRows) == 28);

using item_pop_rows::ChangeKind;
constexpr ItemPopRow kItemEdits[] = {
    ChangeKind(kAllItemTables, 627, 399), ChangeKind(kAllItemTables, 614, 401), ChangeKind(kAllItemTables, 388, 390),
    ChangeKind(kAllItemTables, 628, 629), ChangeKind(kAllItemTables, 432, 433), ChangeKind(kAllItemTables, 414, 448),
    ChangeKind(kAllItemTables, 415, 448),
};

// ---- Special synthesis.

constexpr SynthesisRule kSynthesisRules[] = {
    Seal({86}, 15),  Seal({106}, 12), Seal({108}, 22), Seal({97}, 18), Seal({172}, 10),
    Seal({166, 167, 353}, 21), Seal({354, 352, 364, 356, 212}, 19), Seal({373}, 9), Seal({372}, 14),
    Seal({399}, 13), Seal({390}, 11), {{367}, game::RefillItemGauge},
};

// The kind lists have a fixed length with zeros in the unused places, so zeros are dropped here;
// otherwise 0 would be passed on as an item kind. The order of the rest is kept.
game::SynthesisArgs ListedArgs(std::span<const std::uint16_t> values) {
    std::vector<std::uint16_t> listed;
    for (const std::uint16_t v : values) {
        if (v != 0) listed.push_back(v);
    }
    return game::SynthesisArgs(std::move(listed));
}

}  // namespace

// Turns each rule into an entry with two conditions, an Ereki item and an item of the listed
// kinds, and one action. A last entry, the same for the rule sets that call this, adds gitan as
// Ereki experience.
void AppendSynthesisRules(game::TokushuGouseiEntries& entries, std::span<const SynthesisRule> rules) {
    game::TokushuGouseiEntry entry;
    for (const SynthesisRule& rule : rules) {
        // One entry object serves the whole loop, so it has to be cleared, or the conditions of
        // the rule before would still be in it.
        entry.Reset(game::TokushuGouseiEntry::kInMonsters);
        entry.AddCondition(game::IsErekiItem, {});
        entry.AddCondition(game::ItemKindInList, ListedArgs(rule.kinds));
        const std::array<std::uint16_t, 1> seal{rule.sealId};
        // A seal id of 0 means the action takes no argument, as with the gauge refill of 367. The
        // other rules pass their single seal id.
        entry.SetAction(rule.action, rule.sealId != 0 ? ListedArgs(seal) : game::SynthesisArgs{});
        entries.push_back(entry);
    }
    entry.Reset(game::TokushuGouseiEntry::kInMonsters);
    entry.AddCondition(game::IsErekiItem, {});
    entry.AddCondition(IsErekiGitan, {});
    entry.SetAction(AddGitanAsErekiExperience, {});
    entries.push_back(entry);
}

// ---- The appliers both rule sets use.

namespace {

// The first row of the item's kind decides: each edit returns, also when its conditions or its
// draw fail, so a later row of the same kind is not tried.
bool ApplyNewItemRows(game::ObjView item, std::span<const NewItemRow> rows) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const NewItemRow& row : rows) {
        if (row.kind != kind) continue;
        switch (row.edit) {
        case NewItemEdit::kFloorStartChange:
            // Needs a floor start and an item without the place mark. Both are tested before the
            // draw, so other items use up no random number.
            if (!hack::IsFloorStart() || (item[ItemRecord::kPlaceState] & kMarkedPlace) != 0) return false;
            if (!game::ByteDrawBelow(row.value)) return false;
            game::ChangeItemKind(item, row.target);
            item.Set(ItemRecord::kFlags,
                     static_cast<std::uint8_t>(item[ItemRecord::kFlags] | ItemRecord::kFlagIdentified));
            return true;
        case NewItemEdit::kNumber: game::SetItemNumber(item, row.value); return true;
        case NewItemEdit::kNumberDrawn:
            // Gives value to value + spread - 1: a value of 5 with a spread of 3 gives 5, 6 or 7.
            game::SetItemNumber(item, row.value + static_cast<std::int32_t>(game::GetRandomBelow(row.spread)));
            return true;
        }
    }
    return false;
}

void DrawNewBox(game::ObjView item, std::span<const BoxDraw> draws) {
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    for (const BoxDraw& draw : draws) {
        // Drawn before the floor is looked at, so a row uses up a random number even on floors it
        // does not hold. Joining the two tests into one short-circuit condition would change the
        // sequence of draws.
        const bool below = game::ByteDrawBelow(kBoxDrawOdds);
        const bool onFloor = std::ranges::any_of(draw.floors, [floor](const game::FloorRange& r) {
            // A first floor of 0 marks an unused place among the row's ranges.
            return r.first != 0 && r.Holds(floor);
        });
        if (below && onFloor) {
            game::ChangeItemKind(item, draw.kind);
            return;
        }
    }
}

bool ChangeInStrengtheningPot(game::ObjView item, std::span<const PotChangeRow> rows) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const PotChangeRow& row : rows) {
        if (std::ranges::find(row.kinds, kind) == row.kinds.end()) continue;
        // For kind 608 the draw gives 0, 1 or 2, which picks 420, 553 or 531.
        const std::uint16_t target = row.targets[game::GetRandomBelow(row.targetCount)];
        game::ChangeItemKind(item, target);
        if (row.addedFlags != 0) {
            item.Set(ItemRecord::kFlags, static_cast<std::uint8_t>(item[ItemRecord::kFlags] | row.addedFlags));
        }
        return true;
    }
    return false;
}

// Reports whether the look had to change, so that an item already right causes no write-back.
bool SetBoxLook(game::ObjView item, std::uint8_t look) {
    if (item[ItemRecord::kLook] == look) return false;
    item.Set(ItemRecord::kLook, look);
    return true;
}

}  // namespace

// Runs in three stages whose order matters: once for a new or changed item, then when the turn
// counter has moved, then for boxes on each call. Each stage may change the kind, so the next one
// reads it again from the record. The whole record is written back if anything changed.
WriteBackMask ApplyItemRules(const VeyraHackKotsushinPlus& hack, game::ObjView item, game::GameAddress address,
                             const ItemRules& rules) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const bool durable = std::ranges::find(rules.durabilityKinds, kind) != rules.durabilityKinds.end();
    const bool box = game::IsErekiBoxKind(kind);
    bool changed = false;
    if (game::IsNewOrChangedItem(item, game::KindStamp::kFirst)) {
        ApplyNewItemRows(item, rules.newItems);
        if (durable) item.Set(ItemRecord::kDurability, kDurabilityCap);
        // The box test uses the kind from before the new-item rows. The draw is limited to floor
        // starts, so boxes that turn up later keep their kind.
        if (box && hack::IsFloorStart()) DrawNewBox(item, rules.boxDraws);
        changed = true;
    }
    if (hack::TurnCounterChanged()) {
        const std::uint16_t now = item[ItemRecord::kKind];
        for (const PriceRow& row : rules.prices) {
            // The |= keeps the call from being skipped when something has changed already, as ||
            // would do.
            if (row.kind == now) changed |= game::SetItemPrices(item, row.buy, row.sell, row.step);
        }
        // A cap, not a fixed value: 14 is brought down to 10, while 7 stays 7.
        if (std::ranges::find(rules.durabilityKinds, now) != rules.durabilityKinds.end() &&
            item[ItemRecord::kDurability] > kDurabilityCap) {
            item.Set(ItemRecord::kDurability, kDurabilityCap);
            changed = true;
        }
        // The last step of the turn stage, so prices go by the kind before the conversion and the
        // new kind gets its price at a later turn.
        if (hack::IsTsuboContentOf(kStrengtheningPot, address)) {
            changed |= ChangeInStrengtheningPot(item, rules.potChanges);
        }
    }
    // Covers an item that became a box just above: 566 turned into 416 in the pot gets its 4 slots
    // and its look in the same call.
    if (game::IsErekiBoxKind(item[ItemRecord::kKind])) {
        changed |= hack.ApplyErekiValue(item) != 0;
        const bool marked = (item[ItemRecord::kPlaceState] & kMarkedPlace) != 0;
        changed |= SetBoxLook(item, marked ? kMarkedBoxLook : kPlainBoxLook);
        if (marked && rules.markedBoxSeals == MarkedBoxSeals::kRemoved &&
            game::RemoveSeal(item, game::kAllSeals, kMostSlots)) {
            // Removal comes first, then the sort, then the seal bits are rebuilt from the seals
            // that remain.
            game::SortSealsById(item);
            game::RebuildSealBitsAndSort(item);
            changed = true;
        }
    }
    return changed ? WriteBack::kWholeRecord : 0;
}

WriteBackMask ApplyMonsterRules(game::ObjView chara, const MonsterRules& rules) {
    WriteBackMask mask = 0;
    if (game::IsCharaNameUnmarked(chara)) mask |= ApplyFirstVisit(chara, rules.firstVisit, TypeOf(chara));
    // The type is worked out anew, since a first-visit edit may have set another level; the one
    // passed above may be out of date.
    return mask | ApplyTickRules(chara, rules.tick, TypeOf(chara));
}

// The treasure pot's content rule: a content that is no prize (gitan only at
// `gitan`) becomes one, and loses a blessing or else a curse.
int ConvertToPrize(unsigned char* bytes, std::span<const std::uint16_t> prizes, std::int32_t gitan) {
    const game::ObjView content(bytes);
    const std::uint16_t kind = content[ItemRecord::kKind];
    const bool prize = std::ranges::find(prizes, kind) != prizes.end();
    // A prize already in place is kept, which makes a second pass harmless. Gitan of another
    // amount than `gitan` is drawn anew like a content that is no prize.
    if (prize && (kind != kGitanKind || game::GetItemNumber(content) == gitan)) return 0;
    const std::uint16_t target = prizes[game::GetRandomBelow(static_cast<std::uint32_t>(prizes.size()))];
    game::ChangeItemKind(content, target);
    if (target == kGitanKind) {
        game::SetItemNumber(content, gitan);
    } else {
        // Item states are rerolled for the prizes other than gitan, for which the amount is set
        // instead.
        game::RerollItemState(content);
        if (target == kHappyStaff) {
            content.Set(ItemRecord::kFlags,
                        static_cast<std::uint8_t>(content[ItemRecord::kFlags] | ItemRecord::kFlagIdentified));
        }
    }
    // Read after the reroll, so a blessing or curse from there is seen too. One flag is cleared
    // per call and the blessing goes first.
    const std::uint8_t flags = content[ItemRecord::kFlags];
    if ((flags & ItemRecord::kFlagBlessed) != 0) {
        content.Set(ItemRecord::kFlags, static_cast<std::uint8_t>(flags & ~ItemRecord::kFlagBlessed));
    } else if ((flags & ItemRecord::kFlagCursed) != 0) {
        content.Set(ItemRecord::kFlags, static_cast<std::uint8_t>(flags & ~ItemRecord::kFlagCursed));
    }
    // Uses the same KindStamp::kFirst by which ApplyItemRules tells new or changed items.
    game::StampItemKind(content, game::KindStamp::kFirst);
    return 1;
}

void WriteEquipSlots(const VeyraHackKotsushinPlus& hack) {
    for (const KindRange& range : kEquipKinds) {
        for (std::uint16_t kind = range.first; kind <= range.last; ++kind) {
            const int slots = hack.GetErekiValue(kind);
            // The test has to come before the cast: -1 as an unsigned word would be written as
            // 65535 slots.
            if (slots != -1) game::SetErekiTableWord(kind, kSlotCountField, static_cast<std::uint16_t>(slots));
        }
    }
}

void SetKotsushinMonsterPopData(hack::MonsterPopControl& monsters, std::span<const MonsterPopRow> extraRows) {
    SetMonsterPopDataDefault(monsters);
    // Comes before the added rows, so those keep the numbers given in their tables and are not
    // multiplied by 20.
    monsters.ChangePopNum(game::Monster(0, 0), PopNumTimes<20>);
    AppendMonsterRows(monsters, kMonsterRows);
    // The removal goes before the new rows of the same monster; the other way round it could take
    // them out again. The pelican below follows the same pattern.
    monsters.Remove(game::Monster(kNdoubaFamily, 1));
    AppendMonsterRows(monsters, kNdoubaRows);
    monsters.Remove(game::Monster(kPelicanFamily, kPelican4Level));
    AppendMonsterRows(monsters, kPelican4Rows);
    AppendMonsterRows(monsters, extraRows);
    AppendMonsterRows(monsters, kIronTodoRow);
}

// Adds the rows of kTrapRows, taking a row from `replaced` where kind and first floor agree.
// Replacing is all it can do: an entry that matches no row is not added. For kind 29 the first
// floor, 9 or 20, says which of its two rows is meant.
void SetKotsushinTrapPopData(hack::TrapPopControl& traps, std::span<const TrapRow> replaced) {
    ResetAndEnable(traps);
    for (const TrapRow& row : kTrapRows) {
        const auto other = std::ranges::find_if(replaced, [&](const TrapRow& r) {
            return r.kind == row.kind && r.firstFloor == row.firstFloor;
        });
        const TrapRow& used = other != replaced.end() ? *other : row;
        // The arguments are not in row order: floors, weight, and the kind last.
        traps.AddOnFloorsWithPopNum(used.firstFloor, used.lastFloor, used.weight, used.kind);
    }
}

}  // namespace kotsushin_rows

std::unique_ptr<items::OriginalItemTsuboTakara> VeyraHackKotsushinPlus::CreateOriginalItemTsuboTakara() {
    auto pot = std::make_unique<items::OriginalItemTsuboTakara>();
    // The pot calls this with the raw bytes of a content; the prize list and gitan amount are
    // bound here, so another rule set can supply a pot with its own.
    pot->contentFunction = [](unsigned char* bytes) {
        return kotsushin_rows::ConvertToPrize(bytes, kotsushin_rows::kPrizes, kotsushin_rows::kPrizeGitan);
    };
    return pot;
}

int VeyraHackKotsushinPlus::Init() {
    // Ownership of the pot passes to the registration, which offers it from floor 1 to the last.
    AddOriginalItem(CreateOriginalItemTsuboTakara(), kotsushin_rows::kTreasurePotKind, 1, hack::kToLastFloor);
    return 0;
}

int VeyraHackKotsushinPlus::GetErekiValue(std::uint16_t kind) const {
    return kotsushin_rows::SlotsOfKind(kotsushin_rows::kSlotRows, kind);
}

int VeyraHackKotsushinPlus::ApplyErekiValue(ObjView item) const {
    const int slots = GetErekiValue(item[game::ItemRecord::kKind]);
    // Nothing is written for a kind without a row or a capacity already right, and the 0 returned
    // tells ApplyItemRules that the item is unchanged.
    if (slots == -1 || slots == item[game::ItemRecord::kSealCapacity]) return 0;
    item.Set(game::ItemRecord::kSealCapacity, static_cast<std::uint16_t>(std::min(slots, kotsushin_rows::kMostSlots)));
    return 1;
}

// The appliers fetch their rules through these two, which return references to constants that last
// as long as the program.
const kotsushin_rows::ItemRules& VeyraHackKotsushinPlus::ItemRuleSet() const { return kotsushin_rows::kItemRules; }
const kotsushin_rows::MonsterRules& VeyraHackKotsushinPlus::MonsterRuleSet() const {
    return kotsushin_rows::kMonsterRules;
}

VeyraHackKotsushinPlus::Mask VeyraHackKotsushinPlus::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    return kotsushin_rows::ApplyItemRules(*this, obj, objAddress, ItemRuleSet());
}

VeyraHackKotsushinPlus::Mask VeyraHackKotsushinPlus::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    return kotsushin_rows::ApplyMonsterRules(obj, MonsterRuleSet());
}

// Floor 90 by index gets the deep state words, other floors the set that keeps what is there. The
// section 4 row is copied because its first word depends on the floor: 12, 10 or 8.
void VeyraHackKotsushinPlus::Cds1Map() {
    using namespace kotsushin_rows;
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(),
                          floor == kDeepLayoutFloor ? kStateWordsDeep : kStateWordsKept);
    std::array<std::uint16_t, 17> row = kSection4Row;
    row[0] = ValueOnFloor(kSection4FirstWord, floor);
    game::FillSection4Rows(row);
}

void VeyraHackKotsushinPlus::Cds1Equip() { kotsushin_rows::WriteEquipSlots(*this); }

void VeyraHackKotsushinPlus::Cds1MonsterSetting() {
    game::SetFloorByte15AE(ValueOnFloor(kotsushin_rows::kFloorBand15AE, game::TheGameSnapshot().floorIndex));
    ErekiPatchFloor90Main();
}

// Operands of the CHR routines, each group one list.
void VeyraHackKotsushinPlus::Cds1MonsterAttack() {
    // Values pair with offsets by position: 0x08 goes to 0x4000D and 0x01 to 0x40013. An offset
    // added to one of these lists needs its value at the same place.
    game::WriteGameByteList(game::DataOffsets{0x4000D, 0x40013}, {0x08, 0x01});
    game::WriteGameByteList(game::DataOffsets{0x2E599, 0x2E59A, 0x2E581, 0x2E582}, {0x00, 0x9B, 0x00, 0x93});
    game::WriteGameByteList(game::DataOffsets{0x4308E, 0x430A0, 0x430A8, 0x430BA, 0x430CC, 0x430D4},
                            {0x02, 0x04, 0x06, 0x01, 0x02, 0x03});
    game::WriteGameByteList(game::DataOffsets{0x43C6B, 0x43C7D, 0x43C85}, {0x0F, 0x0A, 0x05});
}

void VeyraHackKotsushinPlus::Cds1House() { ErekiWriteHousesByParity(housePop); }
void VeyraHackKotsushinPlus::Cds3MonsterSetting() { ErekiDrawDeepFloorByte(); }
void VeyraHackKotsushinPlus::SetMonsterHousePopData() { ErekiSetHousePopData(housePop); }

// No extra rows for this rule set; the parameter is there for one that adds its own.
void VeyraHackKotsushinPlus::SetMonsterPopControlData() { kotsushin_rows::SetKotsushinMonsterPopData(monsterPop, {}); }
void VeyraHackKotsushinPlus::SetTrapPopControlData() { kotsushin_rows::SetKotsushinTrapPopData(trapPop, {}); }
void VeyraHackKotsushinPlus::SetItemPopControlData() { SetItemPopDataEdited(itemPop, kotsushin_rows::kItemEdits); }

void VeyraHackKotsushinPlus::InitTokushuGouseiTable() {
    kotsushin_rows::AppendSynthesisRules(tokushuGouseiEntries_, kotsushin_rows::kSynthesisRules);
}

}  // namespace hacks
