// ErekiCooperation: the custom items, the Ereki requirement of the hero, the
// boxes' evolution, the feeding items and the companions' orders.

#include "hacks/ereki/ereki_cooperation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <string_view>

#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/ereki_box.h"
#include "game/records/hero_status.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/monster_index_table.h"
#include "game/records/record_field.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hack/tsubo_contents.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/ereki/ereki_shared_rules.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace ereki_coop_rows {

using game::CharaRecord;
using game::ItemRecord;

inline constexpr std::uint16_t kKairoPot = 405;
inline constexpr std::uint16_t kTakaraPot = 403;
inline constexpr std::uint16_t kShijiPot = 406;
inline constexpr std::uint16_t kKyoukaPot = 390;
inline constexpr std::uint16_t kStartingBox = 445;
// The same flags go to the pot given by AddHaveItem and to the one that ObjConvertVeyra queues
// later.
inline constexpr std::uint8_t kShijiFlags = 0x09;
inline constexpr std::uint16_t kErekiBoxCategory = 11;

// ---- Registrations

void SetShirushiPrices(items::OriginalItem& ring) {
    // Reached through the last field of a single kItems row, so the other rings keep their own
    // prices.
    ring.values[items::ItemValue::kBuyPrice] = 7500;
    ring.values[items::ItemValue::kSellPrice] = 3000;
}

// The 回路の壺's contents: 614 once, then the other circuits twice over.
inline constexpr std::array<std::uint16_t, 21> kKairoTwice{607, 608, 609, 610, 611, 612, 613, 615, 616, 617, 618,
                                                           619, 620, 621, 622, 623, 624, 625, 627, 628, 629};
// Slot 0 holds 614, slots 1-21 the first copy and slots 22-42 the second. Each other kind thus has
// two slots of 43 against one for 614.
inline constexpr auto kKairoContents = [] {
    std::array<std::uint16_t, 1 + 2 * kKairoTwice.size()> list{614};
    std::copy(kKairoTwice.begin(), kKairoTwice.end(), list.begin() + 1);
    std::copy(kKairoTwice.begin(), kKairoTwice.end(), list.begin() + 1 + kKairoTwice.size());
    return list;
}();
// Slot 22 must be 607 again, which proves that the second copy starts right after the first.
static_assert(kKairoContents.size() == 43 && kKairoContents[22] == 607 && kKairoContents.back() == 629);

// A prize of the 宝の壺: its kind and whether it gets a number 3-6.
struct TakaraPrize {
    std::uint16_t kind;
    bool countedPot;
};
constexpr TakaraPrize Prize(std::uint16_t kind) { return {kind, false}; }
constexpr TakaraPrize CountedPot(std::uint16_t kind) { return {kind, true}; }
inline constexpr std::array<TakaraPrize, 14> kTakaraPrizes{
    Prize(22),       Prize(167),      Prize(116),      Prize(122), Prize(114), Prize(112), Prize(113),
    Prize(115),      Prize(117),      CountedPot(388), CountedPot(390), CountedPot(401), Prize(614), Prize(567),
};
inline constexpr std::uint32_t kCountedPotDraws = 4;
inline constexpr std::int32_t kCountedPotLeast = 3;

// Turns a content of the pot into one of the 14 prizes, each with the same chance. A content that
// is already a prize is left alone and gives 0, so a second pass does not draw again. A changed
// content gives 1.
int ConvertTakaraContent(unsigned char* bytes) {
    const game::ObjView content(bytes);
    if (std::ranges::find(kTakaraPrizes, content[ItemRecord::kKind], &TakaraPrize::kind) != kTakaraPrizes.end()) {
        return 0;
    }
    const TakaraPrize& prize = kTakaraPrizes[game::GetRandomBelow(kTakaraPrizes.size())];
    // The kind changes first, so the number and flags set below hold for the prize whatever the
    // change did to them.
    game::ChangeItemKind(content, prize.kind);
    // The draw gives 0-3, so a counted pot gets 3-6, and every other prize gets 0.
    const std::int32_t uses =
            prize.countedPot ? kCountedPotLeast + static_cast<std::int32_t>(game::GetRandomBelow(kCountedPotDraws)) : 0;
    game::SetItemNumber(content, uses);
    std::uint8_t flags = content[ItemRecord::kFlags] | ItemRecord::kFlagIdentified;
    // One flag is cleared per conversion: the blessing if there is one, otherwise the curse.
    if ((flags & ItemRecord::kFlagBlessed) != 0) {
        flags &= static_cast<std::uint8_t>(~ItemRecord::kFlagBlessed);
    } else {
        flags &= static_cast<std::uint8_t>(~ItemRecord::kFlagCursed);
    }
    content.Set(ItemRecord::kFlags, flags);
    // This is the same stamp that ObjConvertItem tests to find new or changed items.
    game::StampItemKind(content, game::KindStamp::kFirst);
    return 1;
}

std::unique_ptr<items::OriginalItem> MakeTakaraPot() {
    auto pot = std::make_unique<items::OriginalItemTsuboTakara>();
    // Ties the prize rule to this pot object, so the pot class itself needs no knowledge of the
    // prize list.
    pot->contentFunction = ConvertTakaraContent;
    return pot;
}
std::unique_ptr<items::OriginalItem> MakeKairoPot() {
    return GaibaraDrawnFrom<kKairoContents, items::OriginalItemTsuboKairo>();
}

// Rows hold factory functions and not objects, so no item is built when the table is initialised.
// The 111 row alone also gives a floor range and a price setter.
inline constexpr ItemRegistrationRow kItems[] = {
    {MakeItem<items::OriginalItemWeaponNemuri>, 15},
    {MakeItem<items::OriginalItemWeaponMiyaburi>, 2},
    {MakeItem<items::OriginalItemWeaponYoukouyari>, 22},
    {MakeItem<items::OriginalItemRingHicchu>, 116},
    {MakeItem<items::OriginalItemRingHonoo_yoke>, 112},
    {MakeItem<items::OriginalItemRingBakufuu_yoke>, 113},
    {MakeItem<items::OriginalItemRingInochi>, 114},
    {MakeItem<items::OriginalItemRingMahouyoke>, 115},
    {MakeItem<items::OriginalItemRingShirushi>, 111, 1, hack::kToLastFloor, SetShirushiPrices},
    {MakeItem<items::OriginalItemRingMikawashi>, 117},
    {MakeItem<items::OriginalItemRingMikiri>, 122},
    {MakeItem<items::OriginalItemStaffMizugame>, 379},
    {MakeItem<items::OriginalItemStaffKonran>, 383},
    {MakeItem<items::OriginalItemStaffYarisugo>, 378},
    {MakeItem<items::OriginalItemStaffKiguni>, 384},
    {MakeItem<items::OriginalItemStaffDragon>, 381},
    {MakeItem<items::OriginalItemStaffTakatobi>, 382},
    {MakeItem<items::OriginalItemStaffSuimin>, 385},
    {MakeItem<items::OriginalItemStaffMuteki>, 386},
    {MakeKairoPot, kKairoPot},
    {MakeTakaraPot, kTakaraPot},
    {MakeItem<items::OriginalItemTsuboShiji>, kShijiPot},
};
static_assert(std::size(kItems) == 22);

// ---- Evolution levels

inline constexpr std::size_t kMostKindsPerLevel = 11;
struct EvolveRow {
    int level;
    std::array<std::uint16_t, kMostKindsPerLevel> kinds;
};
// Slots beyond the given kinds stay 0. More than 11 kinds would write past the array, which stops
// the build, because the rows are evaluated as constants.
constexpr EvolveRow Evolve(int level, std::initializer_list<std::uint16_t> kinds) {
    EvolveRow row{level, {}};
    std::copy(kinds.begin(), kinds.end(), row.kinds.begin());
    return row;
}
inline constexpr EvolveRow kEvolveRows[] = {
    Evolve(5, {435, 436, 445, 481}),
    Evolve(10, {450, 482, 485, 491, 492}),
    Evolve(15, {441, 483}),
    Evolve(20, {416, 464, 477, 488, 497, 513, 523, 540, 543, 546, 550}),
    Evolve(25, {420, 500, 553, 556}),
    Evolve(30, {423, 442, 468, 471, 507, 537}),
    Evolve(35, {429, 438, 451, 459, 474, 494, 504, 510, 514, 524, 534}),
    Evolve(40, {426, 432, 478, 517, 528, 531, 559, 562}),
    Evolve(45, {417, 486, 544}),
    Evolve(50, {455, 457, 465, 489, 501, 508, 520, 547}),
    Evolve(55, {469, 541, 560, 563}),
    Evolve(60, {421, 439, 443, 452, 479, 505, 525, 548, 551, 554, 557}),
    Evolve(65, {472, 498, 511}),
    Evolve(70, {424, 430, 456, 502, 515, 538}),
    Evolve(75, {460, 495, 518, 529, 535}),
    Evolve(76, {454}),
    Evolve(80, {427, 532}),
    Evolve(85, {475}),
    Evolve(88, {521}),
    Evolve(90, {433, 446}),
    Evolve(98, {447}),
};
inline constexpr std::uint16_t kFirstEvolvingBox = 414;
inline constexpr std::uint16_t kLastEvolvingBox = 564;
// Also marks an unset entry while the table below is built, so no row may use 99 as its level.
inline constexpr int kNeverEvolves = 99;

// The rows by box kind, worked out once (the first row naming a kind holds).
inline constexpr auto kEvolveLevelOfBox = [] {
    std::array<std::uint8_t, kLastEvolvingBox - kFirstEvolvingBox + 1> levels{};
    levels.fill(kNeverEvolves);
    for (const EvolveRow& row : kEvolveRows) {
        for (const std::uint16_t kind : row.kinds) {
            // Skips the zero padding of short rows, which would otherwise give an index below the
            // start of the array.
            if (kind < kFirstEvolvingBox || kind > kLastEvolvingBox) continue;
            std::uint8_t& level = levels[kind - kFirstEvolvingBox];
            // Writes only where the entry is still unset. Kind 445, for example, is in the level 5
            // row and fills entry 31.
            if (level == kNeverEvolves) level = static_cast<std::uint8_t>(row.level);
        }
    }
    return levels;
}();

// ---- Item rules

// A kind that a turn inside a 強化の壺 changes.
struct KyoukaTurn {
    std::uint16_t from;
    std::uint16_t to;
    bool identify;
};
// None of the target kinds 149, 167 and 628 is also a source, so an item changes once and then
// stays as it is.
inline constexpr KyoukaTurn kKyoukaTurns[] = {
    {147, 149, false}, {148, 149, false}, {150, 149, false}, {151, 149, false},
    {154, 149, false}, {166, 167, true},  {629, 628, false},
};

// Feeding items: worth nothing and cursed.
inline constexpr std::uint16_t kFeedingKinds[] = {3, 4, 6, 7, 11, 13, 14, 24, 31, 32, 170, 176, 377, 396};

struct BoxName {
    std::uint16_t kind;
    std::string_view name;
    std::string_view reading;
};
// Kinds 435-437 share one name and one reading. A kind without a row keeps the texts it has.
inline constexpr BoxName kBoxNames[] = {
    {416, "かけだし忍者", "かけだしにんじゃ"}, {417, "いっぱし忍者", "いっぱしにんじゃ"},
    {418, "はがくれ忍者", "はがくれにんじゃ"}, {435, "ネムリー", "ねむりーのはこ"},
    {436, "ネムリー", "ねむりーのはこ"},       {437, "ネムリー", "ねむりーのはこ"},
};

// Box looks: inside something (place state bit 0x40) or not.
inline constexpr std::uint8_t kPlaceInsideBit = 0x40;
inline constexpr std::uint8_t kBoxLookInside = 19;
inline constexpr std::uint8_t kBoxLookOutside = 20;

// The default order; where a pot keeps its memo.
inline constexpr std::string_view kDefaultOrder = "いけ";
inline constexpr std::size_t kMemoOffset = 364;
// A kOrders row can match only if its character literal is two bytes long, as kana are in
// Shift-JIS but not in UTF-8. The encoding of these literals must therefore fit the memo's.
inline constexpr std::size_t kOrderBytes = 2;

// ---- Hero and monsters

inline constexpr std::uint16_t kFightUnset = 0xFFFF;
// Takes the place of an unset counter for the hero in ObjConvertVeyra and for ordered companions
// in ObjConvertMonster.
inline constexpr std::uint16_t kFightStart = 200;
inline constexpr std::uint16_t kFirstCheckedFloor = 2;
inline constexpr std::uint16_t kLastCheckedFloor = 99;

// Monster renames done once per monster.
struct MonsterRename {
    std::uint32_t id;
    std::string_view name;
    bool attackFromBase;  // attack +364 = base attack +366
    bool onlyWhenTurned;  // only when +498 is 1 (turned into a 怪盗ペリカン)
    bool joinPerikan;     // species 123 and +498 = 1
};
// The three helpers each switch on a single flag, so a row has one special effect besides its new
// name.
constexpr MonsterRename Ninja(std::uint32_t id, std::string_view name) { return {id, name, true, false, false}; }
constexpr MonsterRename Turned(std::uint32_t id, std::string_view name) { return {id, name, false, true, false}; }
constexpr MonsterRename Joins(std::uint32_t id, std::string_view name) { return {id, name, false, false, true}; }
inline constexpr MonsterRename kRenames[] = {
    Ninja(17, "かけだし忍者+"),         Ninja(18, "いっぱし忍者+"),          Ninja(19, "はがくれ忍者+"),
    Ninja(36, "ネムリー+"),             Ninja(37, "ネムリー+"),              Ninja(38, "ネムリー+"),
    Turned(301, "怪盗ペリカン－+"),     Turned(302, "怪盗ペリカン２世－+"),  Turned(303, "怪盗ペリカン３世－+"),
    Joins(305, "怪盗ペリカン－+"),      Joins(306, "怪盗ペリカン２世－+"),   Joins(307, "怪盗ペリカン３世－+"),
};
inline constexpr std::uint16_t kPerikanFamily = 123;
inline constexpr std::uint8_t kTurnedPerikan = 1;

inline constexpr std::uint32_t kFastId = 55;
inline constexpr std::uint16_t kFastLevelLow = 60;
inline constexpr std::uint16_t kFastLevelHigh = 76;
inline constexpr std::int16_t kDoubleSpeed = 4;
inline constexpr std::uint32_t kHeldItemThieves[] = {190, 191};
inline constexpr std::uint8_t kFlag103Bit = 0x01;

// The thief with a treasure pot.
inline constexpr std::uint32_t kTreasureThief = 192;
inline constexpr std::uint32_t kTreasureNumberDraws = 5;
inline constexpr std::int16_t kTreasureThiefSpeed = 1;
inline constexpr std::uint8_t kTreasureThiefColour = 179;
inline constexpr std::uint8_t kTreasureThiefByte148 = 1;
inline constexpr std::uint8_t kTreasureThiefByte504 = 2;

// The Ereki 怪盗ペリカン: attack = +148 × factor + base, by level 1-4.
inline constexpr std::uint32_t kFirstErekiPerikan = 147;
inline constexpr std::uint32_t kLastErekiPerikan = 150;
struct PerikanAttack {
    std::uint16_t factor;
    std::uint16_t base;
};
// Indexed by level - 1, and its size is also the upper bound of the level check in
// ObjConvertMonster.
inline constexpr std::array<PerikanAttack, 4> kPerikanAttacks{{{4, 10}, {6, 20}, {8, 20}, {10, 30}}};

// Companions under an order: +5 is 2.
inline constexpr game::ObjField<std::uint8_t> kOrderedByte{5};
inline constexpr std::uint8_t kOrdered = 2;
inline constexpr std::uint16_t kFirstCompanionSpecies = 17;
inline constexpr std::uint16_t kLastCompanionSpecies = 71;
inline constexpr std::uint32_t kKiguniId = 64;
inline constexpr std::uint16_t kRegenerationDivisor = 200;

using Mode = game::CharaChangeMode;
// One borrowed routine: the monster type it comes from and the mode; no
// monster restores the character's own routines of the mode.
struct RoutineStep {
    int monsterId;
    Mode mode;
};
// ApplyRoutines reads 0 as a request to restore, so it cannot be used to borrow from a monster.
inline constexpr int kOwnRoutines = 0;
constexpr RoutineStep Borrow(int monsterId, Mode mode) { return {monsterId, mode}; }
constexpr RoutineStep Own(Mode mode) { return {kOwnRoutines, mode}; }

inline constexpr int kNemuri = 350;
inline constexpr int kKodomoSensha = 43;
inline constexpr int kMamul = 46;
inline constexpr int kKakedashiNinja = 308;

// The orders by the memo's first character.
struct OrderRow {
    std::string_view character;
    std::array<RoutineStep, 2> steps;
};
// The seven characters lead to three behaviours. Two borrow from kNemuri and three from
// kKodomoSensha for routine 466 alone, while the last two borrow both modes from kMamul.
inline constexpr OrderRow kOrders[] = {
    {"ま", {Borrow(kNemuri, Mode::kRoutine466), Own(Mode::kRoutines468To472)}},
    {"と", {Borrow(kNemuri, Mode::kRoutine466), Own(Mode::kRoutines468To472)}},
    {"さ", {Borrow(kKodomoSensha, Mode::kRoutine466), Own(Mode::kRoutines468To472)}},
    {"に", {Borrow(kKodomoSensha, Mode::kRoutine466), Own(Mode::kRoutines468To472)}},
    {"は", {Borrow(kKodomoSensha, Mode::kRoutine466), Own(Mode::kRoutines468To472)}},
    {"ふ", {Borrow(kMamul, Mode::kRoutine466), Borrow(kMamul, Mode::kRoutines468To472)}},
    {"な", {Borrow(kMamul, Mode::kRoutine466), Borrow(kMamul, Mode::kRoutines468To472)}},
};
// Restores the same two modes that the orders change, so a companion drops what an earlier memo
// made it borrow.
inline constexpr std::array<RoutineStep, 2> kOwnOrder{Own(Mode::kRoutine466), Own(Mode::kRoutines468To472)};

// The ninja companions' tactics by their HP, with the speed they take on a new turn.
inline constexpr std::uint32_t kNinjaIds[] = {17, 18, 19};
struct NinjaTactics {
    std::array<RoutineStep, 4> steps;
    std::int16_t speed;
};
// Names the same four modes as kNinjaHurt, so a switch between the two leaves no routine of the
// other tactics behind.
inline constexpr NinjaTactics kNinjaHealthy{{Borrow(kMamul, Mode::kRoutine474From14),
                                             Borrow(kMamul, Mode::kRoutine476From16),
                                             Borrow(kMamul, Mode::kRoutine466),
                                             Borrow(kMamul, Mode::kRoutines468To472)},
                                            2};
inline constexpr NinjaTactics kNinjaHurt{{Borrow(kMamul, Mode::kRoutine474From14),
                                          Borrow(kKakedashiNinja, Mode::kRoutine476From16),
                                          Borrow(kKodomoSensha, Mode::kRoutine466),
                                          Borrow(kKodomoSensha, Mode::kRoutines468To472)},
                                         4};

// Runs the steps in order and joins their masks, so the caller writes back everything that any
// step changed. An empty list gives 0.
game::WriteBackMask ApplyRoutines(game::ObjView r, std::span<const RoutineStep> steps) {
    game::WriteBackMask mask = 0;
    for (const RoutineStep& step : steps) {
        mask |= step.monsterId == kOwnRoutines ? game::RestoreCharaRoutines(r, step.mode)
                                               : game::ApplyMonsterToCharaMask(r, step.monsterId, step.mode);
    }
    return mask;
}

// Works from the species and level in the record right now, so the id can differ after either has
// been rewritten.
std::uint32_t MonsterIdOf(game::ConstObjView r) {
    return game::MonsterIdOfFamilyLevel(r[CharaRecord::kSpecies], r[CharaRecord::kLevel]);
}

}  // namespace ereki_coop_rows

// Returns 0 whatever the registration does.
int VeyraHackErekiCooperation::Init() {
    RegisterItems(*this, ereki_coop_rows::kItems);
    return 0;
}

void VeyraHackErekiCooperation::Cds1MonsterSetting() { ErekiPatchFloor90Main(); }
void VeyraHackErekiCooperation::Cds1House() { ErekiWriteHousesByParity(housePop); }
void VeyraHackErekiCooperation::Cds3MonsterSetting() { ErekiDrawDeepFloorByte(); }
// Works on the same housePop member as Cds1House.
void VeyraHackErekiCooperation::SetMonsterHousePopData() { ErekiSetHousePopData(housePop); }

// Kinds outside 414-564 give 0, and kinds inside without a row give 99. So 445 gives 5, 437 gives
// 99 and 413 gives 0.
int VeyraHackErekiCooperation::GetEvolveLevel(std::uint16_t kind) {
    namespace rows = ereki_coop_rows;
    if (kind < rows::kFirstEvolvingBox || kind > rows::kLastEvolvingBox) return 0;
    return rows::kEvolveLevelOfBox[kind - rows::kFirstEvolvingBox];
}

// Changes the kind but carries over what the player has built up: experience, seals and seal
// capacity. These are read before ChangeItemKind and written back after it, so the new kind's own
// values do not replace them.
void VeyraHackErekiCooperation::ChangeErekiBoxKind(game::ObjView box, std::uint16_t kind) {
    using game::ItemRecord;
    const std::uint32_t experience = box[ItemRecord::kExperience];
    std::array<std::uint8_t, game::kSealSlotCount> seals{};
    std::copy_n(box.data() + ItemRecord::kSealIds.Offset(), seals.size(), seals.begin());
    const std::uint16_t capacity = box[ItemRecord::kSealCapacity];
    const std::uint16_t gauge = box[ItemRecord::kGauge];
    game::ChangeItemKind(box, kind);
    box.Set(ItemRecord::kExperience, experience);
    std::copy(seals.begin(), seals.end(), box.data() + ItemRecord::kSealIds.Offset());
    box.Set(ItemRecord::kSealCapacity, capacity);
    // Only an empty gauge is carried over, so evolving does not refill it. With any other value
    // the gauge stays as ChangeItemKind left it.
    if (gauge == 0) box.Set(ItemRecord::kGauge, std::uint16_t{0});
    // Both calls work on the seal ids, so they have to come after the ids are copied back.
    game::SortSealsById(box);
    game::RebuildSealBitsAndSort(box);
}

int VeyraHackErekiCooperation::AddHaveItem() {
    namespace rows = ereki_coop_rows;
    // This pot's memo is what ObjConvertItem reads as the companions' order.
    game::AddItemToInventory(game::ItemData::Plain(rows::kShijiPot, rows::kShijiFlags, 0));
    game::AddNewItemToInventory(rows::kStartingBox, 0, 1, 0, {}, 0xFFFF, 0);
    return 1;
}

// Applies the hero's rules: death without a box or with an empty one, a new order pot where there
// is none, and a start value for the fight counter. It shares deathPending and instructionText
// with the item and monster hooks.
VeyraHackErekiCooperation::Mask VeyraHackErekiCooperation::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = ereki_coop_rows;
    using game::CharaRecord;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const bool newTurn = hack::TurnCounterChanged();
    Mask mask = 0;
    // An order does not outlive the floor by itself. ObjConvertItem fills the text again when it
    // meets the order pot.
    if (hack::IsNewFloor()) instructionText.clear();
    // Cleared before the checks below, so a death request from an earlier turn does not carry
    // over.
    if (newTurn) deathPending = false;
    const std::uint16_t floor = snapshot.currentFloor;
    // The inventory is counted only while the snapshot's floor differs from the context's, not on
    // every pass. Floor 1 is exempt.
    if (floor >= rows::kFirstCheckedFloor && floor <= rows::kLastCheckedFloor &&
        floor != hack::TheHackContext().floor && game::CountInventoryItemsOfCategory(rows::kErekiBoxCategory) == 0) {
        deathPending = true;
    }
    // Acts on a request raised just above or by ObjConvertItem, which sets the flag for a box with
    // an empty gauge.
    if (deathPending) mask |= game::KillHero(obj);
    // Tied to turn 1 of a floor and to a turn change, so a pot lost later on the floor is not
    // replaced until the next one.
    if (newTurn && snapshot.floorTurns == 1 && floor >= rows::kFirstCheckedFloor &&
        !game::HasInventoryItemOfKind(rows::kShijiPot)) {
        addItemSystem.Add(rows::kShijiPot, rows::kShijiFlags, 0);
    }
    if (obj[CharaRecord::kFightCounter] == rows::kFightUnset) {
        obj.Set(CharaRecord::kFightCounter, rows::kFightStart);
        mask |= game::WriteBack::kCharaBlock;
    }
    return mask;
}

// Works in three stages: setup of new or changed items, rules that run once per turn, and upkeep
// on every pass. The stages share one mask, so a record is written back only if some stage changed
// it.
VeyraHackErekiCooperation::Mask VeyraHackErekiCooperation::ObjConvertItem(ObjView obj, ObjExtView,
                                                                          GameAddress objAddress) {
    namespace rows = ereki_coop_rows;
    using game::ItemRecord;
    constexpr Mask kChanged = game::WriteBack::kWholeRecord;
    const auto identify = [&obj] {
        obj.Set(ItemRecord::kFlags, obj[ItemRecord::kFlags] | ItemRecord::kFlagIdentified);
    };
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        if (obj[ItemRecord::kKind] == rows::kKairoPot) {
            constexpr std::uint32_t kPlaceDraws = 8;
            constexpr std::int32_t kLeastPlaces = 3;
            // The draw gives 0-7, so the pot gets a number from 3 to 10.
            game::SetItemNumber(obj, kLeastPlaces + static_cast<std::int32_t>(game::GetRandomBelow(kPlaceDraws)));
        }
        identify();
        mask = kChanged;
    }
    if (hack::TurnCounterChanged()) {
        const auto turn = std::ranges::find(rows::kKyoukaTurns, obj[ItemRecord::kKind], &rows::KyoukaTurn::from);
        // The kind is looked up first, so the search for the containing pot is made only for items
        // that could turn.
        if (turn != std::end(rows::kKyoukaTurns) && hack::IsTsuboContentOf(rows::kKyoukaPot, objAddress)) {
            game::ChangeItemKind(obj, turn->to);
            if (turn->identify) identify();
            mask |= kChanged;
        }
        // Read after the turn above, so the rules below see the new kind in the same pass.
        const std::uint16_t kind = obj[ItemRecord::kKind];
        if (game::IsListed(rows::kFeedingKinds, kind)) {
            // The edits below are made every turn, and comparing with this copy keeps an item that
            // already has these values from being written back again.
            const game::ObjRecordBuffer before = [&obj] {
                game::ObjRecordBuffer copy;
                std::copy_n(obj.data(), copy.size(), copy.begin());
                return copy;
            }();
            if (obj[ItemRecord::kNumber] != 0) game::SetItemNumber(obj, 0);
            obj.Set(ItemRecord::kBuyPrice, 0u);
            obj.Set(ItemRecord::kSellPrice, 0u);
            obj.Set(ItemRecord::kFlags,
                    static_cast<std::uint8_t>((obj[ItemRecord::kFlags] & ~ItemRecord::kFlagBlessed) |
                                              ItemRecord::kFlagCursed));
            // Weapons also lose their own seal, base strength and seal capacity. Other feeding
            // items do not have these fields touched.
            if (game::IsWeaponKind(kind)) {
                obj.Set(ItemRecord::kOwnSealId, std::uint8_t{0});
                game::SetItemBaseStrength(obj, 0);
                obj.Set(ItemRecord::kSealCapacity, std::uint16_t{0});
            }
            if (!std::equal(before.begin(), before.end(), obj.data())) mask |= kChanged;
        }
        const auto name = std::ranges::find(rows::kBoxNames, kind, &rows::BoxName::kind);
        if (name != std::end(rows::kBoxNames) && game::SetItemTexts(obj, objAddress, {name->name, name->reading, {}})) {
            mask |= kChanged;
        }
        // Without the ring option, the flag is taken off every ring that has it, once per turn.
        if (game::IsRingKind(kind) && !hack::TheHackContext().OptionRing &&
            (obj[ItemRecord::kFlags] & ItemRecord::kFlagCorrosionProof) != 0) {
            obj.Set(ItemRecord::kFlags,
                    static_cast<std::uint8_t>(obj[ItemRecord::kFlags] & ~ItemRecord::kFlagCorrosionProof));
            mask |= kChanged;
        }
        if (game::IsErekiBoxKind(kind)) {
            // Raises the flag only. The kill itself is done by ObjConvertVeyra, which holds the
            // hero's record.
            if (obj[ItemRecord::kGauge] == 0) deathPending = true;
            const int evolveLevel = GetEvolveLevel(kind);
            const std::uint32_t experience = obj[ItemRecord::kExperience];
            const std::int16_t next = game::ErekiBoxKindLevelUp(kind);
            // A box evolves only if there is a valid next kind that differs from its own, so the
            // last box of a line stays as it is even when its level is high enough.
            if (game::ErekiLevelOfExperience(experience) >= evolveLevel && next > 0 && next != kind) {
                // The cost of the evolve level is taken off first, and ChangeErekiBoxKind then
                // carries the rest over. A level 5 threshold thus costs the experience of level 5,
                // and the surplus stays with the new box.
                obj.Set(ItemRecord::kExperience,
                        experience - game::ErekiExperienceOfLevel(static_cast<std::uint16_t>(evolveLevel)));
                ChangeErekiBoxKind(obj, static_cast<std::uint16_t>(next));
                mask |= kChanged;
            }
        }
    }
    // Read again, because the turn rules may have changed the kind or evolved the box.
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (game::IsErekiBoxKind(kind)) {
        const std::uint8_t look =
            (obj[ItemRecord::kPlaceState] & rows::kPlaceInsideBit) != 0 ? rows::kBoxLookInside : rows::kBoxLookOutside;
        // The look is checked on every pass so that it follows the box in and out of a container,
        // but it is written only when it differs.
        if (obj[ItemRecord::kLook] != look) {
            obj.Set(ItemRecord::kLook, look);
            mask |= kChanged;
        }
    }
    if (kind == rows::kShijiPot) {
        const char* memo = reinterpret_cast<const char*>(obj.data()) + rows::kMemoOffset;
        // The search for the terminator stops at the end of the record. A memo without one is
        // taken up to that end, so nothing beyond the record is read.
        const std::size_t room = game::ObjLayout::kSize - rows::kMemoOffset;
        const auto* end = static_cast<const char*>(std::memchr(memo, 0, room));
        instructionText.assign(memo, end == nullptr ? room : static_cast<std::size_t>(end - memo));
        // A memo too short for one order character gets the default. Its first character has no
        // row in kOrders, so companions then use their own routines or the ninja tactics.
        if (instructionText.size() < rows::kOrderBytes) instructionText = rows::kDefaultOrder;
    }
    return mask;
}

// Sets a monster up once, keeps the Ereki attack up to date, then heals and steers companions
// under an order. Monsters without an order leave before the healing, so the later steps may rely
// on the companion check.
VeyraHackErekiCooperation::Mask VeyraHackErekiCooperation::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = ereki_coop_rows;
    using game::CharaRecord;
    Mask mask = 0;
    // This setup runs only while the name is unmarked. The AppendCharaNameText call at its end is
    // made for each monster that enters, renamed or not.
    if (game::IsCharaNameUnmarked(obj)) {
        const std::uint32_t id = rows::MonsterIdOf(obj);
        const auto rename = std::ranges::find(rows::kRenames, id, &rows::MonsterRename::id);
        // Ids 301-303 match a row but get the new name only when their +498 byte is 1.
        if (rename != std::end(rows::kRenames) &&
            (!rename->onlyWhenTurned || obj[CharaRecord::kTierByte498] == rows::kTurnedPerikan)) {
            game::SetCharaName(obj, rename->name);
            if (rename->attackFromBase) obj.Set(CharaRecord::kStrength, obj[CharaRecord::kMaxStrength]);
            if (rename->joinPerikan) {
                // The id was taken before this change, so the tests further down in this block
                // still go by the monster's former species.
                obj.Set(CharaRecord::kSpecies, rows::kPerikanFamily);
                obj.Set(CharaRecord::kTierByte498, rows::kTurnedPerikan);
            }
        }
        if (id == rows::kFastId && obj[CharaRecord::kLevel] >= rows::kFastLevelLow &&
            obj[CharaRecord::kLevel] <= rows::kFastLevelHigh) {
            game::SetCharaSpeed(obj, rows::kDoubleSpeed);
        }
        if (game::IsListed(rows::kHeldItemThieves, id)) {
            const game::GameAddress held = game::GetCharaHeldItemAddress(obj);
            // The held item is cleared only if its address is set and points at an entry of the
            // record table.
            if (!held.IsZero() && game::ObjRecordIndexAt(held).has_value()) {
                game::SetCharaHeldItem(nullptr, game::HeldMark::kNone, 0, obj);
            }
            obj.Set(CharaRecord::kFlagByte103, obj[CharaRecord::kFlagByte103] & ~rows::kFlag103Bit);
        }
        if (id == rows::kTreasureThief) {
            // The treasure pot goes only to a monster whose two creation fields are both 0. The
            // speed, colour and flag below are set in either case.
            if (obj[CharaRecord::kSpeciesAtCreation] == 0 && obj[CharaRecord::kLevelAtCreation] == 0) {
                game::SetCharaHeldItemKindMain(
                        rows::kTakaraPot, 0,
                        1 + static_cast<std::int32_t>(game::GetRandomBelow(rows::kTreasureNumberDraws)), obj);
            }
            game::SetCharaSpeed(obj, rows::kTreasureThiefSpeed);
            obj.Set(CharaRecord::kByte497, rows::kTreasureThiefColour);
            obj.Set(CharaRecord::kFlagByte103, obj[CharaRecord::kFlagByte103] | rows::kFlag103Bit);
            obj.Set(CharaRecord::kPairByte148, rows::kTreasureThiefByte148);
            obj.Set(CharaRecord::kPairByte504, rows::kTreasureThiefByte504);
            // Bytes 148 and 504 have a write-back bit of their own, so it is added here.
            mask |= game::WriteBack::kPairBytes;
        }
        mask |= game::AppendCharaNameText(obj, {}, true);
    }

    // Worked out again, because a rename above may have moved the monster into family 123.
    const std::uint32_t id = rows::MonsterIdOf(obj);
    const std::uint8_t times = obj[CharaRecord::kPairByte148];
    const std::uint16_t level = obj[CharaRecord::kLevel];
    // A level word outside 1-4 leaves the attack as it is.
    if (id >= rows::kFirstErekiPerikan && id <= rows::kLastErekiPerikan && times != 0 && level >= 1 &&
        level <= rows::kPerikanAttacks.size()) {
        const rows::PerikanAttack& row = rows::kPerikanAttacks[level - 1u];
        // At level 2 with a +148 byte of 5 this gives 5 * 6 + 20 = 50. The highest result, 255 *
        // 10 + 30 = 2580, still fits the 16-bit field.
        const std::uint32_t wide = std::uint32_t{times} * row.factor + row.base;
        const auto attack = static_cast<std::uint16_t>(std::min<std::uint32_t>(wide, 0xFFFF));
        if (obj[CharaRecord::kStrength] != attack) {
            obj.Set(CharaRecord::kStrength, attack);
            mask |= game::WriteBack::kMainFields;
        }
    }

    const std::uint16_t species = obj[CharaRecord::kSpecies];
    if (species < rows::kFirstCompanionSpecies || species > rows::kLastCompanionSpecies ||
        obj[rows::kOrderedByte] != rows::kOrdered) {
        return mask;
    }
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::uint16_t hp = obj[CharaRecord::kHp];
    const std::uint16_t maxHp = obj[CharaRecord::kMaxHp];
    // The turn test keeps the unsigned difference below from wrapping when the counter has gone
    // back, as on a new floor. A companion with 0 HP is not revived.
    if (snapshot.previousFloorTurns < snapshot.floorTurns && hp != 0 && hp < maxHp && obj[CharaRecord::kWord405] == 0) {
        // With 450 maximum HP a turn gives 450 / 200 + 1 = 3, so two turns give 6. The added 1
        // lets companions below 200 HP heal too.
        const std::uint32_t gained = static_cast<std::uint32_t>(snapshot.floorTurns - snapshot.previousFloorTurns) *
                                     (maxHp / rows::kRegenerationDivisor + 1u);
        // Caps the sum at the maximum before it is narrowed to 16 bits.
        const auto healed = static_cast<std::uint16_t>(std::clamp<std::uint32_t>(hp + gained, 1, maxHp));
        if (healed != hp) {
            obj.Set(CharaRecord::kHp, healed);
            mask |= game::WriteBack::kMainFields;
        }
    }
    if (obj[CharaRecord::kFightCounter] == rows::kFightUnset) {
        obj.Set(CharaRecord::kFightCounter, rows::kFightStart);
        mask |= game::WriteBack::kMainFields;
    }
    // This companion heals and gets its counter, but takes no orders and keeps its routines.
    if (id == rows::kKiguniId) return mask;

    // Only the first character of the memo counts. An empty text gives an empty order, which
    // matches no row.
    const std::string_view order = std::string_view(instructionText).substr(0, rows::kOrderBytes);
    const auto row = std::ranges::find(rows::kOrders, order, &rows::OrderRow::character);
    // A known order goes ahead of the ninja tactics, so a ninja that has been given one follows it
    // at any HP.
    if (row != std::end(rows::kOrders)) return mask | rows::ApplyRoutines(obj, row->steps);
    // The ninja check goes by the monster that MonsterOfChara reports, not by the id taken from
    // the record's species and level above.
    const game::Monster own = game::MonsterOfChara(obj);
    if (!game::IsListed(rows::kNinjaIds, game::MonsterIdOfFamilyLevel(own.kind, own.level))) {
        return mask | rows::ApplyRoutines(obj, rows::kOwnOrder);
    }
    // With 51 maximum HP half is 25, so 26 counts as healthy and 25 as hurt. The HP compared is
    // the value read before this pass's healing.
    const rows::NinjaTactics& tactics = hp > maxHp / 2 ? rows::kNinjaHealthy : rows::kNinjaHurt;
    mask |= rows::ApplyRoutines(obj, tactics.steps);
    // The routines are applied on every pass, but the speed only when the turn changes, so a speed
    // change made during the turn lasts until the next one.
    if (hack::TurnCounterChanged()) {
        game::SetCharaSpeed(obj, tactics.speed);
        mask |= game::WriteBack::kMainFields;
    }
    return mask;
}

}  // namespace hacks
