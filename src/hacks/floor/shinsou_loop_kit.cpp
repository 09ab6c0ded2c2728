// ShinsouLoop's kit: on floor 1 and on every tenth floor the inventory is
// renewed with the items of the dungeon type's kit. Items the inventory lists
// are followed only when they are records of the object table that could be
// read, and only their differing bytes are written back.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/data/dungeon_types.h"
#include "game/memory/game_memory.h"
#include "game/records/ereki_box.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_alloc.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/floor/shinsou_loop.h"

namespace hacks {
namespace shinsou_kit {
namespace {

using game::ItemRecord;

constexpr std::uint8_t kKotsushin = game::kDungeonKotsushin;
constexpr std::uint8_t kChouhi = game::kDungeonChouhi;
constexpr std::uint8_t kFightIppatsu = game::kDungeonFightIppatsu;

// ---- The kits, row by row of the kit counter.
enum class Piece : std::uint8_t {
    kKind,  // the row's kind (and number)
    kWeapon,
    kShield,
    kBracelet,
    kStaffShort,
    kStaffLong,
    kScrollA,
    kScrollB,
    kScrollLong,
    kIdentificationPot,
    kErekiBox,
    kStoragePot,
    kChangePot,
};
// One step of a kit. The row index is the kit counter, so inserting a row shifts every later item.
// Only kKind rows read the other fields; the other pieces take their kind from their own tables.
struct KitRow {
    Piece piece = Piece::kKind;
    std::uint16_t kind = 0;
    // Tells "set the number to 0" apart from "leave the number alone", which a plain 0 in `number`
    // could not do.
    bool setsNumber = false;
    std::int32_t number = 0;
};
constexpr KitRow Make(Piece piece) { return {.piece = piece}; }
constexpr KitRow Kind(std::uint16_t kind, std::int32_t number) {
    return {.kind = kind, .setsNumber = true, .number = number};
}
// The kind alone; the number stays.
constexpr KitRow KindOnly(std::uint16_t kind) { return {.kind = kind}; }

// Fourteen rows for counters 0 to 13, which is why kLastStandardCounter is 13. A changed length
// needs that constant changed too.
constexpr KitRow kStandardKit[] = {
    Make(Piece::kWeapon),     Make(Piece::kShield),     Make(Piece::kBracelet),   Make(Piece::kStaffShort),
    Make(Piece::kStaffLong),  Make(Piece::kStaffLong),  Make(Piece::kStaffLong),  Make(Piece::kScrollA),
    Make(Piece::kScrollA),    Make(Piece::kScrollB),    Make(Piece::kScrollB),    Make(Piece::kScrollLong),
    Make(Piece::kScrollLong), Make(Piece::kIdentificationPot),
};
constexpr std::uint16_t kSecretScroll = 194;
// Has the same fourteen rows as the standard kit because RenewInventorySlot checks both against
// the same last counter.
constexpr KitRow kFightIppatsuKit[] = {
    Make(Piece::kWeapon),    Make(Piece::kShield),     Make(Piece::kBracelet),   Make(Piece::kStaffShort),
    Make(Piece::kStaffLong), Make(Piece::kStaffLong),  Make(Piece::kScrollA),    Make(Piece::kScrollB),
    Make(Piece::kScrollLong), KindOnly(kSecretScroll), KindOnly(kSecretScroll), KindOnly(kSecretScroll),
    KindOnly(kSecretScroll),  Make(Piece::kIdentificationPot),
};
// The five box rows have to stay in front: kKotsushinBoxCount splits the counters into 0 to 4,
// made on each kit floor, and 5 to 16, made on floor 1 only.
constexpr KitRow kKotsushinKit[] = {
    Make(Piece::kErekiBox), Make(Piece::kErekiBox), Make(Piece::kErekiBox), Make(Piece::kErekiBox),
    Make(Piece::kErekiBox), Make(Piece::kStoragePot), Kind(86, 0),        Kind(106, 0),
    Kind(108, 0),           Kind(97, 0),            Kind(356, 5),       Kind(364, 5),
    Kind(353, 5),           Kind(354, 5),           Kind(367, 5),       Kind(373, 5),
    Kind(363, 5),
};
constexpr KitRow kChouhiKit[] = {
    Kind(19, 0),  Kind(57, 0),  Kind(57, 0),  Kind(57, 0),  Kind(130, 99),
    Kind(312, 0), Kind(312, 0), Kind(319, 0), Make(Piece::kChangePot), Make(Piece::kChangePot),
};
// Ties a set of dungeon types to its rows. KitOf takes the first match, so a type should stand in
// one set only.
struct Kit {
    game::DungeonSet types;
    std::span<const KitRow> rows;
};
constexpr Kit kKits[] = {
    {{game::kDungeonHakuja, game::kDungeonUraHakuja, game::kDungeonGachinkoManpokei, game::kDungeonManpoNoKeiken,
      game::kDungeonMumyouJigoku, game::kDungeonKarakuriHakuja},
     kStandardKit},
    {{kFightIppatsu}, kFightIppatsuKit},
    {{kKotsushin}, kKotsushinKit},
    {{kChouhi}, kChouhiKit},
};

// Type 20: from this counter on the kit gives gitan on floors 2 and deeper,
// and from the kit's end on every floor.
constexpr std::int32_t kKotsushinBoxCount = 5;
// Derived from the table and now 17, so it follows when rows are added to the end of the kit.
constexpr std::int32_t kKotsushinKitEnd = static_cast<std::int32_t>(std::size(kKotsushinKit));
constexpr std::uint16_t kDeepestFloor = 9999;

// ---- Weapons and shields: {kind, number}, then their seals.
struct KindNumber {
    std::uint16_t kind;
    std::int32_t number;
};
constexpr KindNumber kKitWeapons[] = {
    {1, 30},  {2, 25},  {3, 20},  {4, 15},  {5, 15},  {6, 10},  {7, 15},  {8, 20},
    {13, 20}, {14, 15}, {24, 20}, {27, 30}, {28, 20}, {31, 20}, {34, 20},
};
constexpr KindNumber kKitShields[] = {
    {45, 25}, {46, 25}, {48, 20}, {49, 15}, {50, 10}, {51, 20}, {52, 15}, {55, 25}, {56, 15}, {58, 25},
    {59, 20}, {64, 25}, {65, 25}, {66, 20}, {67, 25}, {68, 25}, {69, 20}, {71, 25}, {75, 25},
};
// Says whether a seal may be drawn again once the item has it.
enum class Repeat : std::uint8_t { kOnce, kAgain };
struct SealCandidate {
    std::uint8_t id;
    Repeat repeat = Repeat::kOnce;
};
constexpr SealCandidate Again(std::uint8_t id) { return {id, Repeat::kAgain}; }
// Eleven of these go on once and two may repeat. The repeatable ones keep AddKitSeals able to
// finish: with single ones alone, an item with room for more than eleven would leave nothing to
// draw.
constexpr SealCandidate kWeaponSeals[] = {{1}, {4}, {2}, {3}, {5}, {6}, {7}, {8}, {11}, {20},
                                          Again(35), Again(39), {46}};
constexpr SealCandidate kShieldSeals[] = {{55}, Again(56), {61}, {54}, {53}, {62}, {66}, {80}, Again(83), Again(84),
                                          Again(89), {90}};

constexpr std::uint16_t kKitBracelets[] = {81, 83, 84, 86, 87, 90, 94, 96, 97, 98, 100, 101, 104, 107, 108, 109};
// Used as a bit mask instead of a remainder, which reaches every row evenly only because the table
// has exactly 16 entries; the assertion below holds the two together.
constexpr std::uint32_t kBraceletMask = 15;
static_assert(std::size(kKitBracelets) == kBraceletMask + 1);

// ---- Scrolls: the long list is list A, list B, then the rest.
constexpr std::uint16_t kScrollsLong[] = {
    192, 197, 213, 196, 199,  // list A
    195, 209, 218, 212, 225,  // list B
    191, 193, 198, 201, 202, 203, 204, 205, 206, 208, 210, 211, 214, 217, 219, 220, 221, 222, 223, 224,
};
constexpr std::size_t kScrollListSize = 5;
// A view of the first five entries of the long list, with list B being the next five. Moving or
// inserting entries there changes the short lists as well.
constexpr std::span<const std::uint16_t> kScrollsA{kScrollsLong, kScrollListSize};
constexpr std::span<const std::uint16_t> kScrollsB{kScrollsLong + kScrollListSize, kScrollListSize};

// ---- Staffs: charges = base + r % spread (no draw for spread 0).
struct StaffRow {
    std::uint16_t kind;
    std::int32_t base;
    // Defaults to 3, so a row {352, 6} yields 6, 7 or 8 charges.
    std::uint32_t spread = 3;
};
constexpr StaffRow Fixed(std::uint16_t kind, std::int32_t charges) { return {kind, charges, 0}; }
constexpr StaffRow kStaffsShort[] = {{369, 4}, {354, 4}, {358, 4}, {355, 3}};
constexpr std::uint32_t kStaffShortMask = 3;
static_assert(std::size(kStaffsShort) == kStaffShortMask + 1);
constexpr StaffRow kStaffsLong[] = {
    {352, 6}, {354, 4}, {355, 3}, {356, 5}, {357, 4}, {358, 4}, {359, 5}, {360, 4}, {361, 4}, {362, 7},
    {364, 7}, {365, 4}, {366, 7}, {367, 7}, {368, 5}, {369, 4}, Fixed(371, 0), {373, 5}, {376, 7}, {377, 7},
};

// ---- Pots: capacity = base + r % 2.
struct PotRow {
    std::uint16_t kind;
    std::int32_t base;
};
constexpr std::uint32_t kPotSpread = 2;
// Pick 0 the first, picks 1 and 2 the second.
constexpr PotRow kPotsA[] = {{388, 3}, {392, 4}, {392, 4}};
constexpr PotRow kPotsAny[] = {{388, 3}, {392, 4}, {391, 4}, {393, 5}, {394, 3},
                               {399, 4}, {396, 3}, {400, 4}, {389, 3}, {398, 5}};
constexpr std::uint8_t kIdentified = ItemRecord::kFlagIdentified;
constexpr std::int32_t kPlainNumber = 0;

constexpr std::uint16_t kIdentificationPot = 391;
constexpr std::int32_t kFirstFloorPotRoom = 6;
constexpr std::int32_t kFightIppatsuFirstFloorPotRoom = 10;
constexpr std::int32_t kPotRoom = 5;
constexpr std::uint16_t kFirstFloorContent = 149;
constexpr std::uint16_t kDeeperFloorContent = 148;
constexpr std::uint16_t kKitArrows[] = {129, 130, 131, 142, 145};
constexpr std::int32_t kArrowNumber = 99;
constexpr int kSecretScrollsInPot = 5;

constexpr std::uint16_t kStoragePot = 388;
constexpr std::int32_t kStoragePotRoom = 6;
constexpr std::uint16_t kStoredKind = 149;

constexpr std::uint16_t kChangePot = 396;
constexpr std::int32_t kChangePotRoom = 5;
constexpr int kChangePotDraws = 5;
// Each pair is weight first, then item kind. Kind 312 carries 80 of the total 494, kind 300 only
// 1.
constexpr game::WeightedValue kChangePotContents[] = {
    {30, 19},  {30, 57},  {5, 256},  {5, 262},  {10, 265}, {10, 266}, {10, 267}, {10, 268}, {10, 269},
    {10, 270}, {10, 257}, {5, 259},  {5, 264},  {10, 258}, {5, 260},  {10, 271}, {10, 274}, {5, 277},
    {10, 279}, {5, 292},  {5, 294},  {1, 300},  {10, 302}, {5, 298},  {5, 299},  {10, 282}, {10, 284},
    {10, 283}, {10, 288}, {5, 318},  {80, 312}, {5, 314},  {3, 315},  {10, 316}, {10, 319}, {10, 323},
    {3, 329},  {3, 328},  {10, 324}, {2, 322},  {5, 321},  {10, 325}, {10, 326}, {10, 327}, {3, 306},
    {5, 307},  {5, 308},  {10, 309}, {10, 305}, {1, 331},  {10, 320}, {1, 296},  {1, 286},  {1, 291},
};
constexpr std::int32_t WeightTotal(std::span<const game::WeightedValue> rows) {
    std::int32_t total = 0;
    for (const game::WeightedValue& row : rows) total += row.weight;
    return total;
}
// Catches a mistyped or dropped row at build time; a deliberate change to the list has to update
// both numbers.
static_assert(std::size(kChangePotContents) == 54 && WeightTotal(kChangePotContents) == 494);

// ---- Ereki boxes.
constexpr std::int32_t kErekiKinds[] = {
    414, 415, 418, 419, 422, 425, 428, 431, 434, 437, 440, 444, 447, 453, 454, 458, 461,
    462, 463, 466, 467, 470, 473, 476, 480, 484, 487, 490, 493, 496, 499, 503, 506, 509,
    512, 516, 519, 522, 526, 527, 530, 533, 536, 539, 542, 545, 549, 552, 555, 561,
};
constexpr int kErekiKindsRolled = 5;
// Kinds that get level 60 instead of 30. Each one also stands in kErekiKinds, the only list the
// boxes are rolled from.
constexpr std::int32_t kHighLevelKinds[] = {418, 419, 425, 437, 447, 454, 462, 463, 484, 487, 493, 545, 549, 552};
constexpr std::uint16_t kHighErekiLevel = 60;
constexpr std::uint16_t kErekiLevel = 30;
// Repetition serves as weight. Fifteen abilities are listed twice and 17, 18 and 9 once, so a draw
// gives ability 1 with a chance of 2 in 33 and ability 9 with 1 in 33.
constexpr std::uint8_t kErekiAbilityDraws[] = {1,  2,  3,  4,  6,  7,  8,  10, 11, 12, 13, 15, 16, 19, 22, 1, 2,
                                               3,  4,  6,  7,  8,  10, 11, 12, 13, 15, 16, 19, 22, 17, 18, 9};
// Abilities with rules: one of a group is taken once; a doubled one needs two
// free slots and fills both; the boosting one raises the box's values.
enum class AbilityGroup : std::uint8_t { kNone, k15Or17, k16Or18, k19, k6 };
// Holds only the exceptions. An ability without a rule takes one slot and may be drawn again and
// again.
struct AbilityRule {
    std::uint8_t id;
    AbilityGroup group = AbilityGroup::kNone;
    bool doubled = false;
    bool boosts = false;
};
constexpr AbilityRule kAbilityRules[] = {
    {15, AbilityGroup::k15Or17}, {17, AbilityGroup::k15Or17, true}, {16, AbilityGroup::k16Or18},
    {18, AbilityGroup::k16Or18, true}, {19, AbilityGroup::k19}, {6, AbilityGroup::k6},
    {9, AbilityGroup::kNone, true, true},
};
constexpr int kDoubledFreeSlots = 2;

constexpr std::uint16_t kGitanPile = game::ItemKind::kGitanPile;
// A renewed slot past this counter becomes gitan, and empty slots stay empty.
constexpr std::int32_t kLastStandardCounter = 13;
constexpr std::int32_t kChouhiKitSize = static_cast<std::int32_t>(std::size(kChouhiKit));
// Lowers a worn weapon's or shield's number to its minimum.
constexpr std::int32_t kStripNumber = -200;

// The equipment slot holding the item, if any.
std::optional<game::EquipSlot> WornSlotOf(game::GameAddress item) {
    // The position in the equipment list is cast straight to EquipSlot, so the order of that list
    // and of the enum have to agree.
    const auto& worn = game::TheGameSnapshot().equippedItems;
    for (std::size_t k = 0; k < worn.size(); ++k) {
        if (worn[k] == item) return static_cast<game::EquipSlot>(k);
    }
    return std::nullopt;
}

std::span<const KitRow> KitOf(std::uint8_t type) {
    for (const Kit& kit : kKits) {
        if (kit.types.Has(type)) return kit.rows;
    }
    // An unlisted type gets an empty kit, which MakeKitPiece treats as nothing to make.
    return {};
}

template <typename T, std::size_t N>
const T& Pick(const T (&rows)[N]) {
    return rows[game::GetRandomBelow(N)];
}

void BecomeKind(game::ObjView item, std::uint16_t kind, std::int32_t number) {
    game::ChangeItemKind(item, kind);
    game::SetItemNumber(item, number);
}

// Candidates drawn until the capacity is full or 16 went on; a used one that
// is not repeatable is drawn again.
void AddKitSeals(game::ObjView item, std::span<const SealCandidate> candidates) {
    // Indexed by the candidate's position, not by its seal id, so a candidate list may hold at
    // most kSealSlotCount entries. The lists here have 13 and 12.
    std::bitset<game::kSealSlotCount> used;
    // Read after MakeEquipment has changed the kind, so it belongs to the new weapon or shield and
    // not to the item it was made from.
    const std::uint8_t own = item[ItemRecord::kOwnSealId];
    // Marks the seal the item has by itself as used, so it is not drawn on top unless it is
    // repeatable.
    for (std::size_t k = 0; k < candidates.size(); ++k) used[k] = candidates[k].id == own;
    for (int added = 0; added < game::kSealSlotCount;) {
        const std::size_t k = game::GetRandomBelow(static_cast<std::uint32_t>(candidates.size()));
        // A rejected draw does not count towards the sixteen; the loop simply draws once more.
        if (used[k] && candidates[k].repeat == Repeat::kOnce) continue;
        used[k] = true;
        // A refused seal ends the whole loop, which is how an item with fewer than sixteen slots
        // stops early.
        if (!game::AddSeal(item, candidates[k].id)) break;
        ++added;
    }
    // Runs once after the last seal, since the loop may leave by either exit.
    game::NormaliseSeals(item);
}

template <std::size_t N>
void MakeEquipment(game::ObjView item, const KindNumber (&rows)[N], std::span<const SealCandidate> seals) {
    const KindNumber& row = Pick(rows);
    BecomeKind(item, row.kind, row.number);
    AddKitSeals(item, seals);
}

// Every row's charges are drawn, then the row.
template <std::size_t N>
void MakeStaff(game::ObjView item, const StaffRow (&rows)[N], std::uint32_t (*pick)()) {
    // Charges for all rows are drawn before one row is picked, so the random numbers used do not
    // depend on the staff that comes out. Drawing only the picked row's charges would shift every
    // later roll.
    std::array<std::int32_t, N> charges{};
    for (std::size_t k = 0; k < N; ++k) {
        charges[k] = rows[k].base + static_cast<std::int32_t>(game::GetRandomBelow(rows[k].spread));
    }
    const std::uint32_t k = pick();
    BecomeKind(item, rows[k].kind, charges[k]);
}
// The mask 3 gives rows 0 to 3, which fits because the short list has four entries.
std::uint32_t PickShortStaff() { return static_cast<std::uint32_t>(game::GetRandom()) & kStaffShortMask; }
std::uint32_t PickLongStaff() { return game::GetRandomBelow(static_cast<std::uint32_t>(std::size(kStaffsLong))); }

void MakeScroll(game::ObjView item, std::span<const std::uint16_t> kinds) {
    // Changes the kind alone; scrolls get no number here, unlike staffs and equipment.
    game::ChangeItemKind(item, kinds[game::GetRandomBelow(static_cast<std::uint32_t>(kinds.size()))]);
}

void AddIntoPot(game::ObjView pot, std::uint16_t kind, std::int32_t number) {
    game::AddNewItemIntoTsubo(kind, kIdentified, number, pot);
}
template <std::size_t N>
void AddKitPot(game::ObjView pot, const PotRow (&rows)[N]) {
    const PotRow& row = Pick(rows);
    // Adds 0 or 1 to the base, so the row {388, 3} goes in with a number of 3 or 4.
    AddIntoPot(pot, row.kind, row.base + static_cast<std::int32_t>(game::GetRandomBelow(kPotSpread)));
}

// The room matches the contents exactly. On floor 1 the usual pot has room 6 for one fixed item,
// one stack of arrows and four pots; type kFightIppatsu has room 10 for one fixed item, five
// scrolls and four pots. Deeper pots have room 5 for one item and four pots. Adding an item means
// raising the matching room.
void MakeIdentificationPot(game::ObjView pot) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const bool fightIppatsu = s.dungeonType == kFightIppatsu;
    const bool firstFloor = s.floorIndex == 1;
    const std::int32_t firstRoom = fightIppatsu ? kFightIppatsuFirstFloorPotRoom : kFirstFloorPotRoom;
    BecomeKind(pot, kIdentificationPot, firstFloor ? firstRoom : kPotRoom);
    if (firstFloor) {
        AddIntoPot(pot, kFirstFloorContent, kPlainNumber);
        if (fightIppatsu) {
            for (int k = 0; k < kSecretScrollsInPot; ++k) AddIntoPot(pot, kSecretScroll, kPlainNumber);
        } else {
            AddIntoPot(pot, Pick(kKitArrows), kArrowNumber);
        }
    } else {
        AddIntoPot(pot, kDeeperFloorContent, kPlainNumber);
    }
    // The four inner pots come last, two from the narrow list and two from the wide one, and both
    // lists may give the same kind twice.
    for (int k = 0; k < 2; ++k) AddKitPot(pot, kPotsA);
    for (int k = 0; k < 2; ++k) AddKitPot(pot, kPotsAny);
}

void MakeStoragePot(game::ObjView pot) {
    BecomeKind(pot, kStoragePot, kStoragePotRoom);
    // The loop runs on the pot's own room, so it gets six items of kind 149 and is full.
    for (int k = 0; k < kStoragePotRoom; ++k) AddIntoPot(pot, kStoredKind, kPlainNumber);
}

void MakeChangePot(game::ObjView pot) {
    BecomeKind(pot, kChangePot, kChangePotRoom);
    for (int k = 0; k < kChangePotDraws; ++k) {
        // Each draw is independent, so one kind can turn up more than once among the five.
        const auto kind = static_cast<std::uint16_t>(game::ChooseWeightedValue(kChangePotContents));
        // Passes kRandomNumber instead of a fixed number, because the table mixes many kinds and
        // gives none of them a number.
        AddIntoPot(pot, kind, game::ItemData::kRandomNumber);
    }
}

const AbilityRule* RuleOf(std::uint8_t id) {
    for (const AbilityRule& rule : kAbilityRules) {
        if (rule.id == id) return &rule;
    }
    // Null means an ability without restrictions; the caller has to test for it before it reads a
    // rule.
    return nullptr;
}

// Abilities drawn into the box's free slots.
void RollErekiAbilities(game::ObjView box) {
    // One bit per AbilityGroup value. There are five groups, so eight bits leave room for three
    // more.
    std::bitset<8> taken;
    // Count and capacity are read anew on each round, because a doubled ability fills two slots
    // and a rejected draw fills none.
    while (game::SealCountOf(box) < game::GetSealCapacity(box)) {
        const int free = game::GetSealCapacity(box) - game::SealCountOf(box);
        const std::uint8_t id = Pick(kErekiAbilityDraws);
        const AbilityRule* rule = RuleOf(id);
        const auto group = static_cast<std::size_t>(rule ? rule->group : AbilityGroup::kNone);
        // One member blocks the whole group: once 15 is in the box, both 15 and 17 are redrawn.
        // The kNone group is exempt, as ability 9 also sets its bit below.
        if (rule && rule->group != AbilityGroup::kNone && taken[group]) continue;
        // With a single slot left, 17, 18 and 9 are redrawn until an ability that takes one slot
        // comes up.
        if (rule && rule->doubled && free < kDoubledFreeSlots) continue;
        // Leaves the loop when the box takes no more; without this exit an unchanged count would
        // keep it running.
        if (!game::AddSealIfRoom(box, id)) break;
        if (rule == nullptr) continue;
        taken[group] = true;
        // The second copy uses the slot that the check for two free ones has kept open.
        if (rule->doubled) game::AddSealIfRoom(box, id);
        if (rule->boosts) game::BoostErekiBoxStats(box);
    }
    // Done after the last draw so that the seal bits and the order reflect the finished set.
    game::RebuildSealBitsAndSort(box);
}

bool IsHighLevelKind(std::int32_t kind) {
    for (const std::int32_t k : kHighLevelKinds) {
        if (k == kind) return true;
    }
    return false;
}

// A record the inventory lists, read whole; written back where it differs.
struct KitRecord {
    // Where Write sends the bytes. It has to be set before Write, either by Read or, for a new
    // record, by FillEmptySlot.
    game::GameAddress address;
    // The bytes as the game has them, kept unedited as the baseline that Write compares against.
    game::ObjRecordBuffer held{};
    game::ObjRecordBuffer changed{};

    bool Read(game::GameAddress at) {
        address = at;
        // On failure `changed` has not been filled yet, so a caller must drop the record without
        // calling Write.
        if (!game::ReadTableRecord(at, game::ObjView(held))) return false;
        changed = held;
        return true;
    }
    game::ObjView Record() { return game::ObjView(changed); }
    // Compares the two buffers, so an edit that ends in the same bytes costs no write.
    void Write() { game::WriteDifferingRuns(address, held, changed); }
};

}  // namespace
}  // namespace shinsou_kit

namespace sk = shinsou_kit;

void VeyraHackShinsouLoop::RollErekiKinds() {
    // Drops kinds left over from an earlier kit floor; otherwise the boxes would use those up
    // first.
    erekiKinds.clear();
    // The upper bound is the last valid index, 49 for the fifty kinds, so both bounds can be
    // picked.
    const std::vector<int> picks = game::ChooseDistinctRandoms(
        sk::kErekiKindsRolled, 0, static_cast<int>(std::size(sk::kErekiKinds)) - 1);
    for (const int k : picks) erekiKinds.push_back(sk::kErekiKinds[k]);
}

void VeyraHackShinsouLoop::MakeErekiBox(ObjView item) {
    // With no kind left the item stays as it is, yet MakeKitItem still identifies it and moves the
    // counter on.
    if (erekiKinds.empty()) return;
    const std::int32_t kind = erekiKinds.front();
    // Taking the kind off the list is what gives each of the five boxes a different one.
    erekiKinds.pop_front();
    game::ChangeItemKind(item, static_cast<std::uint16_t>(kind));
    game::SetErekiBoxLevel(item, sk::IsHighLevelKind(kind) ? sk::kHighErekiLevel : sk::kErekiLevel);
    sk::RollErekiAbilities(item);
}

void VeyraHackShinsouLoop::MakeKitPiece(ObjView item, std::int32_t counter) {
    const std::span<const sk::KitRow> kit = sk::KitOf(game::TheGameSnapshot().dungeonType);
    // Counters outside the kit leave the item untouched. This also covers a type without a kit,
    // whose size is 0.
    if (counter < 0 || static_cast<std::size_t>(counter) >= kit.size()) return;
    const sk::KitRow& row = kit[static_cast<std::size_t>(counter)];
    switch (row.piece) {
    case sk::Piece::kKind:
        game::ChangeItemKind(item, row.kind);
        // Skipped for KindOnly rows such as the secret scrolls, so the record's number is not
        // overwritten.
        if (row.setsNumber) game::SetItemNumber(item, row.number);
        break;
    case sk::Piece::kWeapon: sk::MakeEquipment(item, sk::kKitWeapons, sk::kWeaponSeals); break;
    case sk::Piece::kShield: sk::MakeEquipment(item, sk::kKitShields, sk::kShieldSeals); break;
    case sk::Piece::kBracelet: {
        const std::uint32_t pick = static_cast<std::uint32_t>(game::GetRandom()) & sk::kBraceletMask;
        game::ChangeItemKind(item, sk::kKitBracelets[pick]);
        break;
    }
    case sk::Piece::kStaffShort: sk::MakeStaff(item, sk::kStaffsShort, sk::PickShortStaff); break;
    case sk::Piece::kStaffLong: sk::MakeStaff(item, sk::kStaffsLong, sk::PickLongStaff); break;
    case sk::Piece::kScrollA: sk::MakeScroll(item, sk::kScrollsA); break;
    case sk::Piece::kScrollB: sk::MakeScroll(item, sk::kScrollsB); break;
    case sk::Piece::kScrollLong: sk::MakeScroll(item, sk::kScrollsLong); break;
    case sk::Piece::kIdentificationPot: sk::MakeIdentificationPot(item); break;
    case sk::Piece::kErekiBox: MakeErekiBox(item); break;
    case sk::Piece::kStoragePot: sk::MakeStoragePot(item); break;
    case sk::Piece::kChangePot: sk::MakeChangePot(item); break;
    }
}

void VeyraHackShinsouLoop::MakeKitItem(ObjView item, std::int32_t& counter) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // Floor 0 counts as not deeper, and so does anything past 9999.
    const bool deeper = s.currentFloor >= 2 && s.currentFloor <= sk::kDeepestFloor;
    // On floor 10 counter 4 still makes a box and counter 5 turns the item into gitan. On floor 1
    // counter 5 makes the storage pot and gitan starts at 17, past the last row.
    if (s.dungeonType == sk::kKotsushin &&
        (counter >= sk::kKotsushinKitEnd || (counter >= sk::kKotsushinBoxCount && deeper))) {
        sk::BecomeKind(item, sk::kGitanPile, 0);
    } else {
        MakeKitPiece(item, counter);
    }
    // This and the next step apply to whichever branch ran, after the kind is final.
    game::SetIdentified(item);
    game::RemoveBlessingElseCurse(item);
    // Moves on even when no piece was made, so one call uses up one kit row in every case.
    ++counter;
}

void VeyraHackShinsouLoop::FillEmptySlot(std::int32_t& counter, GameAddress slot) {
    sk::KitRecord made;
    made.address = game::AllocFreeObjRecord(ObjView(made.held));
    // Returns before the slot or the counter is touched, so the next empty slot tries the same kit
    // row again.
    if (made.address.IsZero()) return;
    // The slot stores the record's address as a 32-bit value; this link is what puts the new item
    // into the inventory.
    game::WriteGameValue(game::GameValueAt<std::uint32_t>(slot), made.address.Value());
    // The fresh record goes to the game whole first, so that the later Write has a matching
    // baseline there and can send differences only.
    game::WriteObjRecord(made.address, game::ConstObjView(made.held));
    // Starts the edit from the allocated bytes. Left at its initial zeros, `changed` would differ
    // almost anywhere and Write would blank the record.
    made.changed = made.held;
    MakeKitItem(made.Record(), counter);
    made.Write();
}

void VeyraHackShinsouLoop::RenewInventorySlot(GameAddress item, std::int32_t& counter, GameAddress slot) {
    if (item.IsZero()) {
        // Counter 13 still fills a slot with the last row; from 14 on empty slots stay empty.
        if (counter <= sk::kLastStandardCounter) FillEmptySlot(counter, slot);
        return;
    }
    const std::optional<game::EquipSlot> worn = sk::WornSlotOf(item);
    const bool keptWorn = worn == game::EquipSlot::kSlot2 || worn == game::EquipSlot::kSlot3 ||
                          worn == game::EquipSlot::kSlot4;
    // Items in these three equipment slots are kept exactly as they are and use up no kit row.
    if (keptWorn) return;
    sk::KitRecord record;
    // An item that cannot be read as a table record is left alone, and the kit row goes to a later
    // slot.
    if (!record.Read(item)) return;
    const ObjView r = record.Record();
    if (worn == game::EquipSlot::kWeapon || worn == game::EquipSlot::kShield) {
        game::AddItemNumber(r, sk::kStripNumber);
        // Removal comes first, then the gaps are closed, and the seal bits are rebuilt from what
        // is left; bits rebuilt earlier would describe the old seals.
        game::RemoveSeal(r, game::kAllSeals, game::kSealSlotCount);
        game::CompactSeals(r);
        game::RebuildSealBits(r);
        game::RemoveBlessingElseCurse(r);
    } else if (worn == game::EquipSlot::kSlot5) {
        // The item in this slot stays, but is emptied; like the worn weapon and shield it uses up
        // no kit row.
        game::EmptyTsubo(r);
    } else if (counter > sk::kLastStandardCounter) {
        // Surplus items turn into gitan piles without moving the counter, so every later one does
        // the same.
        sk::BecomeKind(r, sk::kGitanPile, 0);
    } else {
        MakeKitItem(r, counter);
    }
    // One write serves all the branches, each of which edited only the local copy.
    record.Write();
}

VeyraHackShinsouLoop::Mask VeyraHackShinsouLoop::ObjConvertHaveItem(ObjView, GameAddress objAddress) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // Both tests are needed: the first limits the renewal to a new floor, the second to the floors
    // that open a section.
    if (!hack::IsNewFloor() || !IsKitFloor(s.currentFloor)) return 0;
    // Must come before the loop, because MakeErekiBox only takes kinds from this list. It draws
    // for every dungeon type, even those whose kit has no box.
    RollErekiKinds();
    // One counter runs through all the slots and is passed by reference, so the next kit row
    // follows the items made so far and not the slot number.
    std::int32_t counter = 0;
    for (std::size_t k = 0; k < s.inventoryMirror.size(); ++k) {
        const GameAddress item = s.inventoryMirror[k].item;
        // The slot's own address in the game, which a new item's address is written to; `item` is
        // what the slot holds now.
        const GameAddress slot = objAddress + game::HeroInventoryRecord::kItems[k].Offset();
        if (s.dungeonType == sk::kKotsushin) {
            if (item.IsZero()) {
                // Empty slots get the five boxes on every kit floor, and rows 5 to 16 on floor 1
                // only. If two carried boxes have been remade before the first gap on floor 10,
                // three more are added.
                if (counter < sk::kKotsushinBoxCount || (s.currentFloor == 1 && counter < sk::kKotsushinKitEnd)) {
                    FillEmptySlot(counter, slot);
                }
                continue;
            }
            sk::KitRecord record;
            // In type 20 only Ereki boxes are remade; anything else the hero carries stays and
            // uses up no row. Boxes beyond the fifth become gitan through MakeKitItem on deeper
            // floors.
            if (!record.Read(item) || !game::IsErekiBoxKind(record.Record()[game::ItemRecord::kKind])) continue;
            MakeKitItem(record.Record(), counter);
            record.Write();
        } else if (s.dungeonType == sk::kChouhi) {
            // This type gets its ten items only on floor 1 and only in empty slots; nothing it
            // already carries is changed.
            if (s.currentFloor == 1 && item.IsZero() && counter < sk::kChouhiKitSize) FillEmptySlot(counter, slot);
        } else {
            RenewInventorySlot(item, counter, slot);
        }
    }
    // The records and slots were written directly during the loop, so there is nothing left for
    // the caller to write back.
    return 0;
}

}  // namespace hacks
