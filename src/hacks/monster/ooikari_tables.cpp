// Ooikari's appearance tables and special synthesis. In dungeon type 16 the
// monster table gets late-floor monsters and a set of strong ones that make
// rows only while the control's mode is 0 (the new-turn switch of
// Cds3MonsterSetting); elsewhere it stays empty, so the dungeon's own rows
// stay. Traps lose the pitfall, the arrow traps and a one-way trap; the item
// tables are reshaped; two houses of the hack's own; seal rows for weapons
// and shields. What OoikariEasy does differently is a column of each table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "game/records/monster.h"
#include "game/records/tokushu_gousei.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/monster_pop_control.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/ooikari.h"

namespace hacks {

namespace ooikari_tables {
namespace {

using hack::kLastFloorOfAll;
using ooikari::OoikariVariant;

using ooikari::ByVariant;
using ooikari::Column;

// --- Monsters.

// The dungeon type whose monster table the hack edits.
constexpr std::uint8_t kEditedMonsterDungeon = 16;

// Chooses which fields of a row count: an addition uses the type id, floors, number and extra, a
// removal only the family and level.
enum class MonsterEdit : std::uint8_t { kAdd, kRemove };
struct MonsterEditRow {
    MonsterEdit edit = MonsterEdit::kAdd;
    // kAdd: the monster type id.
    std::uint16_t typeId = 0;
    std::uint16_t firstFloor = 0;
    std::uint16_t lastFloor = 0;
    std::uint16_t popNumber = 0;
    std::uint32_t extra = 0;
    // kRemove: family and level, level 0 every level.
    game::Monster removed{};
};

// Leaves the extra value at 0, which marks an ordinary row that isn't tied to the strong set.
constexpr MonsterEditRow Add(std::uint16_t typeId, std::uint16_t first, std::uint16_t last, std::uint16_t popNumber) {
    return {.typeId = typeId, .firstFloor = first, .lastFloor = last, .popNumber = popNumber};
}
// The strong set: on every floor, rows only in mode 0.
constexpr std::uint32_t kStrongSet = 1;
// Some of these types, such as 174 and 204, also have ordinary rows in the list below. The two
// kinds of row stand side by side, told apart by the extra value.
constexpr MonsterEditRow Strong(std::uint16_t typeId) {
    return {.typeId = typeId, .firstFloor = 1, .lastFloor = 100, .popNumber = 10, .extra = kStrongSet};
}
// With the level left out the whole family goes, as with 85; RemoveFamily(78, 1) takes out just
// level 1. The two-argument Monster takes family and level, unlike the one-argument form, which
// takes a type id.
constexpr MonsterEditRow RemoveFamily(std::uint16_t family, std::uint16_t level = 0) {
    return {.edit = MonsterEdit::kRemove, .removed = game::Monster(family, level)};
}

// clang-format off
constexpr MonsterEditRow kType16MonsterEdits[] = {
    Add(174, 85, 99, 10), Add(174, 56, 60, 1), Add(174, 63, 67, 1), Add(174, 71, 72, 1),
    Add(261, 94, 96, 5), Add(261, 97, 99, 10),
    Add(259, 90, 94, 5), Add(259, 95, 99, 10),
    Add(215, 94, 96, 3),
    Add(208, 90, 99, 10),
    Add(300, 81, 99, 10),
    RemoveFamily(78, 1), Add(175, 5, 7, 1),
    RemoveFamily(78, 2), Add(176, 23, 25, 1),
    RemoveFamily(85), RemoveFamily(86), RemoveFamily(87),
    RemoveFamily(89, 2), Add(204, 55, 60, 1), Add(204, 75, 79, 3),
    RemoveFamily(93, 3), Add(216, 76, 90, 5), Add(216, 94, 96, 3),
    RemoveFamily(110, 3), Add(264, 61, 65, 3), Add(264, 71, 75, 3), Add(264, 82, 86, 3),
    RemoveFamily(112, 4), Add(271, 56, 60, 9), Add(271, 63, 67, 9), Add(271, 71, 72, 9),
    RemoveFamily(114, 3), Add(277, 87, 90, 10),
    Strong(177), Strong(183), Strong(189), Strong(195), Strong(204), Strong(213), Strong(216), Strong(235),
    Strong(245), Strong(258), Strong(264), Strong(267), Strong(274), Strong(277), Strong(285), Strong(288),
    Strong(291), Strong(174), Strong(261), Strong(259), Strong(215), Strong(208),
};
// clang-format on
static_assert(std::size(kType16MonsterEdits) == 34 + 22);

// After the dungeon's table, in every dungeon type.
constexpr MonsterEditRow kEasyMonsterEdits[] = {RemoveFamily(91)};
// Indexed by Column(variant), Ooikari first and Easy second. Ooikari has no extra edits, so its
// span is empty and the loop over it does nothing.
constexpr ByVariant<std::span<const MonsterEditRow>> kClassMonsterEdits = {
    std::span<const MonsterEditRow>{}, kEasyMonsterEdits};

// Works through the rows strictly in order. A removal acts on what the table holds at that moment,
// so the replacement rows have to follow the removal they belong to, as in the pairs of the list
// above.
void ApplyMonsterEdits(hack::MonsterPopControl& monsters, std::span<const MonsterEditRow> rows) {
    for (const MonsterEditRow& row : rows) {
        if (row.edit == MonsterEdit::kRemove) {
            monsters.Remove(row.removed);
        } else {
            // The extra value is passed on unchanged: 0 for ordinary rows, 1 for the strong set.
            monsters.AddOnFloorsWithPopNum(row.firstFloor, row.lastFloor, row.popNumber,
                                           game::Monster(int{row.typeId}), row.extra);
        }
    }
}

// --- Traps: the pitfall, the wooden, iron and poison arrow traps and a
// one-way trap leave; Easy gives the pitfall back on every floor.
constexpr std::uint16_t kRemovedTraps[] = {28, 25, 26, 27, 11};
// Gives one row over all floors with number 10. It must be appended after the removals, which
// would otherwise take kind 28 out again.
constexpr TrapRow kEasyTraps[] = {{28, 1, kLastFloorOfAll, 10}};
constexpr ByVariant<std::span<const TrapRow>> kClassTraps = {std::span<const TrapRow>{}, kEasyTraps};

// --- Items.
using item_pop_rows::AddOnAllFloors;
using item_pop_rows::ChangeKind;
using item_pop_rows::PopNumber;
using item_pop_rows::Remove;

using item_pop_tables::kWeaponFloorTable;
using item_pop_tables::kBraceletFloorTable;
using item_pop_tables::kScrollFloorTable;
using item_pop_tables::kStaffFloorTable;
using item_pop_tables::kPotFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kWeaponShop;
using item_pop_tables::kShieldShop;
using item_pop_tables::kBraceletShop;
using item_pop_tables::kPotShop;

// Short names for the table groups, to keep the rows below readable. An edit takes either one of
// these groups or a single table such as kPotShop.
constexpr int kAll = kAllItemTables;
constexpr int kFloors = kFloorItemTables;
constexpr int kShops = kShopItemTables;

// Both classes, in order.
// clang-format off
constexpr ItemPopRow kSharedItemEdits[] = {
    PopNumber<70>(kFloors, 1), PopNumber<10>(kAll, 2),
    AddOnAllFloors(kWeaponFloorTable, 15, 20), AddOnAllFloors(kNormalShop, 15, 20),
    AddOnAllFloors(kWeaponShop, 15, 20),
    PopNumber<100>(kAll, 49), ChangeKind(kFloors, 51, 49), ChangeKind(kAll, 103, 93),
    Remove(kAll, 106), AddOnAllFloors(kBraceletFloorTable, 106, 10), AddOnAllFloors(kNormalShop, 106, 10),
    AddOnAllFloors(kBraceletShop, 106, 10),
    Remove(kAll, 82), Remove(kAll, 87),
    PopNumber<25>(kAll, 83), PopNumber<15>(kAll, 101), PopNumber<15>(kAll, 86), PopNumber<15>(kAll, 104),
    PopNumber<25>(kAll, 90),
    PopNumber<20>(kAll, 157), PopNumber<80>(kAll, 158), ChangeKind(kAll, 165, 40),
    Remove(kAll, 129), Remove(kAll, 130), Remove(kAll, 131), Remove(kAll, 132), Remove(kAll, 133),
    Remove(kAll, 142), Remove(kAll, 145),
    PopNumber<7>(kAll, 170), PopNumber<20>(kAll, 160), PopNumber<80>(kAll, 181), PopNumber<10>(kFloors, 210),
    AddOnAllFloors(kScrollFloorTable, 144, 50), AddOnAllFloors(kScrollFloorTable, 258, 30),
    AddOnAllFloors(kScrollFloorTable, 317, 5), AddOnAllFloors(kScrollFloorTable, 299, 5),
    PopNumber<10>(kAll, 222), PopNumber<15>(kFloors, 203), PopNumber<150>(kShops, 203),
    PopNumber<10>(kFloors, 193), PopNumber<50>(kShops, 193), PopNumber<40>(kFloors, 202),
    PopNumber<160>(kShops, 202), PopNumber<7>(kFloors, 354),
    AddOnAllFloors(kStaffFloorTable, 379, 5), AddOnAllFloors(kStaffFloorTable, 378, 5),
    AddOnAllFloors(kStaffFloorTable, 380, 5), AddOnAllFloors(kStaffFloorTable, 374, 5),
    PopNumber<40>(kAll, 390), PopNumber<100>(kFloors, 392), PopNumber<500>(kShops, 392),
    ChangeKind(kAll, 393, 222), PopNumber<30>(kShops, 397), PopNumber<40>(kFloors, 397),
    AddOnAllFloors(kPotFloorTable, 405, 10), AddOnAllFloors(kNormalShop, 405, 10), AddOnAllFloors(kPotShop, 405, 10),
    AddOnAllFloors(kPotFloorTable, 404, 20), AddOnAllFloors(kNormalShop, 404, 20), AddOnAllFloors(kPotShop, 404, 20),
    AddOnAllFloors(kPotFloorTable, 403, 20), AddOnAllFloors(kNormalShop, 403, 20), AddOnAllFloors(kPotShop, 403, 20),
    AddOnAllFloors(kPotFloorTable, 402, 15), AddOnAllFloors(kNormalShop, 402, 15), AddOnAllFloors(kPotShop, 402, 15),
};
// The count guards against a row lost or doubled while editing; change it together with the list.
// Order matters inside the list: kind 49 gets its number before floor rows of 51 are turned into
// 49, and the old rows of 106 go before its new ones are added.
static_assert(std::size(kSharedItemEdits) == 67);

// Then each class's own, in order.
constexpr ItemPopRow kOoikariItemEdits[] = {
    Remove(kAll, 32), Remove(kAll, 10), Remove(kAll, 17),
    AddOnAllFloors(kWeaponFloorTable, 9, 5), AddOnAllFloors(kNormalShop, 9, 5), AddOnAllFloors(kWeaponShop, 9, 5),
    ChangeKind(kAll, 63, 49), ChangeKind(kAll, 53, 49), Remove(kShops, 51), Remove(kFloors, 72),
    AddOnAllFloors(kNormalShop, 72, 15), AddOnAllFloors(kShieldShop, 72, 10),
    Remove(kAll, 95), Remove(kAll, 99), Remove(kAll, 89), PopNumber<7>(kAll, 192),
};
// This list runs on tables the shared one has already changed. Kind 51 is removed from the shops
// alone, because its floor rows have become 49 by then.
static_assert(std::size(kOoikariItemEdits) == 16);
// Also applied after the shared edits. Kind 32 first leaves the floor tables, so the number 5 set
// for it in all tables only reaches the rows that remain elsewhere.
constexpr ItemPopRow kEasyItemEdits[] = {
    Remove(kFloors, 32), PopNumber<5>(kAll, 32), AddOnAllFloors(kWeaponFloorTable, 9, 5), PopNumber<10>(kAll, 17),
    PopNumber<40>(kShops, 51), PopNumber<20>(kAll, 192), PopNumber<45>(kFloors, 204), PopNumber<450>(kShops, 204),
    PopNumber<5>(kShops, 225), PopNumber<10>(kFloors, 225),
};
// clang-format on
static_assert(std::size(kEasyItemEdits) == 10);
// Column order is Ooikari, then Easy. Swapping the two would give each class the other's items
// without any compile error, as both have the same type.
constexpr ByVariant<std::span<const ItemPopRow>> kClassItemEdits = {kOoikariItemEdits, kEasyItemEdits};

// --- Houses: kind 7 without the families that type 16 drops; the ghost
// house's message; the rice-ball factory and the healing house.
constexpr std::uint16_t kLeavingHouse7[] = {196, 197, 198, 199};
// The four types leave this house kind only; their rows in other kinds are not touched.
constexpr int kHouseKindOfLeavers = 7;
// Each entry names just a monster type id and leaves the rest of the entry at its defaults.
constexpr HouseListEntry kRiceBallFactory[] = {{205}, {206}, {207}, {208}};
constexpr HouseListEntry kHealingHouse[] = {{268}, {269}, {270}, {271}};
// Each row holds the house kind, its message and its monsters. Kind 1 has an empty monster list
// and brings only the message, while 10 and 11 bring both.
constexpr HouseList kHouses[] = {
    {1, "ゴーストハウスだ！", {}},
    {10, "にぎり工場だ！", kRiceBallFactory},
    {11, "いやしハウスだ！", kHealingHouse},
};

// --- Special synthesis: one row per fed kind, the fed kind by class
// (0: not in that class).
using game::TokushuGouseiRow;
// Flags are bits joined with OR: this row works for synthesis inside monsters as well as in pots.
constexpr std::uint32_t kEverywhere = TokushuGouseiRow::kInMonsters | TokushuGouseiRow::kInPots;
// Used by the row for kind 401 alone, whose two sides hold only kNoSeal: it adds no seal, but
// applies to weapons and shields and carries the extra slot flag.
constexpr std::uint32_t kEverywhereExtraSlot = kEverywhere | TokushuGouseiRow::kExtraSlot;
constexpr std::uint32_t kPotsOnly = TokushuGouseiRow::kInPots;
// Outside the seal ids: adds no seal, but lets the row apply to that base.
constexpr std::uint16_t kNoSeal = 153;

// Unused seal places stay 0, so {4} becomes 4, 0, 0. A side with nothing but zeros doesn't apply
// to that base, which is why kNoSeal exists. The same id may be repeated to give a seal several
// times, as in {35, 35, 35}.
struct SealRow {
    std::uint32_t flags = 0;
    ByVariant<std::uint16_t> fedKind{};
    std::array<std::uint16_t, 3> weaponSeals{};
    std::array<std::uint16_t, 3> shieldSeals{};
};
// Puts one fed kind in both class columns. With the shield seals left out the row is for weapons
// only: Both(kEverywhere, 25, {4}) adds seal 4 to a weapon and has nothing for a shield.
constexpr SealRow Both(std::uint32_t flags, std::uint16_t fedKind, std::array<std::uint16_t, 3> weaponSeals,
                       std::array<std::uint16_t, 3> shieldSeals = {}) {
    return {flags, {fedKind, fedKind}, weaponSeals, shieldSeals};
}
// The empty weapon side keeps the row from applying to weapons.
constexpr SealRow ShieldOnly(std::uint16_t fedKind, std::array<std::uint16_t, 3> shieldSeals) {
    return Both(kEverywhere, fedKind, {}, shieldSeals);
}

// clang-format off
constexpr SealRow kSealRows[] = {
    Both(kEverywhere, 25, {4}),
    Both(kEverywhere, 73, {4}),
    Both(kEverywhere, 75, {51}),
    Both(kEverywhere, 100, {35, 35, 35}, {84, 84, 84}),
    ShieldOnly(107, {95}),
    ShieldOnly(97, {54}),
    Both(kEverywhere, 109, {44}),
    Both(kEverywhere, 96, {40}),
    Both(kEverywhere, 84, {26}),
    ShieldOnly(85, {86, 87}),
    Both(kEverywhere, 175, {46}, {89}),
    Both(kEverywhere, 159, {48}, {90}),
    Both(kEverywhere, 182, {34}),
    Both(kEverywhere, 221, {17}, {95}),
    Both(kEverywhere, 223, {16}, {57}),
    Both(kEverywhere, 208, {37}, {61}),
    Both(kEverywhere, 222, {2}),
    ShieldOnly(372, {58}),
    Both(kEverywhere, 367, {20}, {83, 83}),
    Both(kEverywhere, 368, {1}),
    Both(kEverywhere, 353, {43}, {87}),
    Both(kEverywhere, 360, {48}, {90}),
    Both(kEverywhere, 399, {19}),
    Both(kEverywhereExtraSlot, 401, {kNoSeal}, {kNoSeal}),
    ShieldOnly(596, {58}),
    Both(kEverywhere, 600, {19}),
    ShieldOnly(150, {86, 86, 86}),
    Both(kEverywhere, 569, {45}, {84}),
    {kEverywhere, {72, 51}, {2}, {}},
    {kPotsOnly, {0, 154}, {37, 51}, {}},
};
// clang-format on
static_assert(std::size(kSealRows) == 30);

// Turns the two-column table into the rows of one class. The row {72, 51} is fed by kind 72 in
// Ooikari and by kind 51 in Easy, with the same seal 2.
game::TokushuGouseiRows SealRowsOf(OoikariVariant variant) {
    std::vector<TokushuGouseiRow> rows;
    rows.reserve(std::size(kSealRows));
    for (const SealRow& row : kSealRows) {
        const std::uint16_t fedKind = row.fedKind[Column(variant)];
        // A 0 in this class's column drops the row. Only the last one has it, so Ooikari gets 29
        // rows and Easy all 30.
        if (fedKind != 0) rows.push_back({row.flags, fedKind, row.weaponSeals, row.shieldSeals, 0});
    }
    return game::TokushuGouseiRows(std::move(rows));
}

}  // namespace
}  // namespace ooikari_tables

// Starts from a reset table, then makes the dungeon's edits and last the class's own. The order
// lets the class list remove rows that the steps before it brought in.
void VeyraHackOoikari::SetMonsterPopControlData() {
    using namespace ooikari_tables;
    ResetAndEnable(monsterPop);
    // The mode the strong set's rows are tied to, so they count from the start until the mode is
    // switched.
    monsterPop.mode = hack::kMonsterPopVariant0;
    if (game::TheGameSnapshot().dungeonType == kEditedMonsterDungeon) {
        // The default rows have to be loaded before the edits: the removals need something to act
        // on, and a table holding only the additions would lack the dungeon's usual monsters.
        monsterPop.LoadDefault(kEditedMonsterDungeon);
        ApplyMonsterEdits(monsterPop, kType16MonsterEdits);
    }
    // Runs outside the dungeon test. In other dungeon types the table is still empty here, so
    // Easy's removal finds no row and the dungeon's own monsters stay.
    ApplyMonsterEdits(monsterPop, kClassMonsterEdits[Column(Variant())]);
}

void VeyraHackOoikari::SetTrapPopControlData() {
    using namespace ooikari_tables;
    SetTrapPopDataDefault(trapPop);
    // Takes the five kinds out of the default rows for both classes. Easy's row for kind 28 comes
    // back only in the next step, with its own floors and number instead of the default ones.
    for (const std::uint16_t kind : kRemovedTraps) trapPop.Remove(kind);
    AppendTrapRows(trapPop, kClassTraps[Column(Variant())]);
}

// Three layers in a fixed order: the defaults, the edits common to both classes, then those of the
// class. Later layers count on the earlier ones, for instance where a kind has already been
// renamed or removed.
void VeyraHackOoikari::SetItemPopControlData() {
    using namespace ooikari_tables;
    SetItemPopDataDefault(itemPop);
    EditItemPopTables_();
    ApplyItemPopEdits(itemPop, kClassItemEdits[Column(Variant())]);
}

void VeyraHackOoikari::EditItemPopTables_() { ApplyItemPopEdits(itemPop, ooikari_tables::kSharedItemEdits); }

// Loads the default houses, thins out kind 7 and then adds the hack's own lists. Removing before
// the defaults are loaded would have no rows to work on.
void VeyraHackOoikari::SetMonsterHousePopData() {
    using namespace ooikari_tables;
    SetHousePopDataDefault(housePop);
    for (const std::uint16_t type : kLeavingHouse7) {
        // The one-argument Monster is built from a type id, so exactly this monster leaves and not
        // its whole family.
        housePop.RemoveFromKind(kHouseKindOfLeavers, game::Monster(int{type}));
    }
    AddHouseLists(housePop, kHouses);
}

// Builds a complete new set and assigns it over the old one, so calling this again replaces the
// rows and doesn't add them a second time.
void VeyraHackOoikari::InitTokushuGouseiTable() { tokushuGouseiRows_ = ooikari_tables::SealRowsOf(Variant()); }

}  // namespace hacks
