/*
 * Supplies the item side of the group: the item patches of a floor start, the section weights and
 * the edits of the item tables. The patches are a constant list of steps of several types, applied
 * in order. The item rows are turned into appending edits at compile time, for the side tables
 * both as listed and with a halved normal shop, so a call only chooses a finished array. The
 * common and the side edits are separate functions working on the control they are given, and
 * their order is up to the caller.
 */
#include "hacks/common/share_weapon_shield2020_items.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <variant>

#include "game/memory/patch_writers.h"
#include "game/patches/chr_switch_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/patches/script_operand_patches.h"
#include "game/patches/work_area_routines.h"
#include "game/records/fixed_records.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/patch_call_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/common/share_item_pop_rows.h"

namespace hacks::share_weapon_shield2020 {

namespace {

using game::KeepValue;

// --- The item patches of a floor start, in order.

// The dungeon state's bytes from +398.
struct ChanceBytes {};
// Fixed bytes at each site, each site in one write.
constexpr std::size_t kMostSites = 2;
// Only the first siteCount entries are real sites; the rest of the array is default-made and must
// not be written.
struct SiteBytes {
    std::array<game::FixedBytesSite, kMostSites> sites{};
    std::size_t siteCount = 0;
};
// PatchGameSeqC9ABE with two drawn operands.
struct GameSeqDraws {};

using ItemDataStep = std::variant<ChanceBytes, PatchRow, SiteBytes, game::NopRange, GameSeqDraws>;

// Holds the plain offset, so that the step list stays short; Bytes wraps it as a game::DataOffset.
struct ByteAt {
    std::uint32_t offset;
    std::uint8_t value;
};
// One byte at each offset.
constexpr SiteBytes Bytes(std::initializer_list<ByteAt> bytes) {
    // In the constant step list a reached throw is a compile error. A step with three bytes
    // therefore needs a larger kMostSites or has to be split in two.
    if (bytes.size() > kMostSites) throw "too many sites";
    SiteBytes step;
    // siteCount is both the next free slot and the final count. Each offset becomes a site of its
    // own with one byte, so two offsets in a step need not be neighbours.
    for (const ByteAt& byte : bytes) step.sites[step.siteCount++] = {game::DataOffset{byte.offset}, {byte.value}};
    return step;
}
constexpr game::NopRange NoOps(std::uint32_t offset, std::uint32_t count) { return {game::DataOffset{offset}, count}; }

// Two bytes per item category from +398, then four more: all 0 but +409.
constexpr std::size_t kChanceByteCount = game::DungeonStateRecord::kBlessCurseChances.kCount + 4;
// Turns the record offset into an index of the array below, which starts at +398: 409 - 398 = 11.
constexpr std::size_t kChanceByte409 = 409 - game::DungeonStateRecord::kBlessCurseChances.Offset();
// The zeros are part of the data: the array is written as a whole, so the other bytes are cleared
// along with setting this one to 50.
constexpr std::array<std::uint8_t, kChanceByteCount> kChanceBytes = [] {
    std::array<std::uint8_t, kChanceByteCount> bytes{};
    bytes[kChanceByte409] = 50;
    return bytes;
}();

// The GAMESEQ operands: 1 + a draw below 4 each, both 4 on floor number 1.
constexpr std::uint32_t kGameSeqDraws = 4;
constexpr std::uint8_t kGameSeqFirstFloorOperand = 4;
// PatchBackpackCE150 leaves its third test as it is.
constexpr bool kBackpackThirdTestKept = true;

// The order of the steps is the order of the writes. None of them carries a floor condition; only
// GameSeqDraws looks at the floor, and it does so when it is applied. A value that depends on the
// floor or on chance therefore needs a step type with its own Apply, as the other steps are fixed
// at compile time.
constexpr ItemDataStep kItemDataSteps[] = {
    ChanceBytes{},
    Patch<game::PatchItem7A9DB>({1, 2, 3}),
    Patch<game::PatchItem77DE0>({KeepValue, KeepValue, 255}),
    Bytes({{0x76BDA, 51}, {0x76BDF, 80}}),
    Bytes({{0x76AB3, 127}, {0x76AB8, 50}}),
    Patch<game::PatchItem8846B>({4}),
    Patch<game::PatchItem7BA51>({255, KeepValue}),
    Patch<game::PatchScript5D5C>({200, 1000}),
    Patch<game::PatchScript5DA0>({200, 1000}),
    Patch<game::PatchScript5DE4>({200, 1000}),
    Patch<game::PatchScript5E86>({200, 1000}),
    Patch<game::PatchScript5ECB>({200, 1000}),
    Patch<game::PatchScript5E28>({200, 1000}),
    Patch<game::PatchScript5E43>({250, 1000}),
    NoOps(0x583C, 20),
    Patch<game::PatchScriptCD172>({7}),
    Patch<game::PatchScript630A>({5}),
    Patch<game::PatchScript5B23>({2}),
    Patch<game::PatchScript62A9>({40, 40}),
    Patch<game::PatchScript62C8>({80, 80}),
    // The bytes at 0x5FB5, 0x5FC3 and 0x5FC8, then the word at 0x5FB2.
    Patch<game::PatchScript5FB2>({0xB00D, 4, 9, 10}),
    Patch<game::PatchScript5B59>({2, 6, 1}),
    Patch<game::PatchScript5B93>({4, 10, 1}),
    Patch<game::PatchScript2B508>({33}),
    NoOps(0xA8D9, 5),
    NoOps(0xA8D4, 5),
    Patch<game::PatchScript75CE>({KeepValue, KeepValue, 3, KeepValue}),
    Patch<game::PatchScript736F>({2, 6, 1}),
    Patch<game::PatchScript73A7>({4, 6, 1}),
    NoOps(0x7229, 10),
    Patch<game::PatchMain877C>({10}),
    // The run 1F 88 04 02 03 FF FC 22 88 04 B0 01 06 06 06: 0x8804 starts from 4 * 65535.
    Patch<game::PatchChr2BF5C>({4}),
    GameSeqDraws{},
    // 9 at 0xCE150 and 0xCE1AA (the first value is not read).
    Patch<game::PatchBackpackCE150>({9, kBackpackThirdTestKept}),
    // The runs 1A 48 03 52 00 n 20 48 03 00 a and six no-ops: 0x4803 from a to a + n - 1.
    Patch<game::PatchItem7C98D>({45, 55}),
    Patch<game::PatchItem7C9A8>({45, 55}),
    Patch<game::PatchItem7C9C3>({45, 55}),
    Patch<game::PatchItem7C9DE>({45, 55}),
    Patch<game::PatchItem7C9F9>({3, 4}),
    Patch<game::PatchItem7CA4D>({5, 5}),
    Patch<game::PatchItem7CA6D>({5, 5}),
    Patch<game::PatchItem7CD95>({8, 4, 2, 3}),
};

// --- The item tables: rows {kind, pop number} appended on all floors, table by table.

using item_pop_tables::kWeaponFloorTable;
using item_pop_tables::kShieldFloorTable;
using item_pop_tables::kBraceletFloorTable;
using item_pop_tables::kGrassFloorTable;
using item_pop_tables::kScrollFloorTable;
using item_pop_tables::kPotFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kWeaponShop;
using item_pop_tables::kShieldShop;

constexpr ItemTableRow kGrassRows[] = {
    {157, 140}, {158, 200}, {159, 40}, {160, 40}, {161, 20}, {163, 30}, {164, 40}, {165, 40},
    {166, 40},  {167, 5},   {168, 40}, {169, 20}, {171, 150}, {172, 10}, {173, 30}, {174, 30},
    {175, 30},  {176, 60},  {177, 1},  {178, 1},  {181, 40},  {185, 8},
};
constexpr ItemTableRow kBraceletRows[] = {
    {81, 3},  {82, 10}, {83, 50}, {84, 20},  {85, 10},  {86, 30},  {87, 3},   {88, 10}, {90, 50},  {94, 5},
    {95, 15}, {96, 50}, {97, 3},  {98, 5},   {100, 50}, {101, 50}, {104, 50}, {107, 50}, {108, 35}, {109, 1},
};
// Kind 401 stands before 398. The rows are appended as listed and nothing sorts them, so moving a
// row changes the order of the edits.
constexpr ItemTableRow kPotRows[] = {
    {388, 40}, {389, 10}, {391, 50}, {392, 30}, {393, 10}, {394, 3},
    {396, 1},  {397, 75}, {401, 1},  {398, 5},  {399, 20}, {400, 10},
};
// Scrolls, then technique books.
constexpr ItemTableRow kScrollRows[] = {
    {191, 50}, {192, 3},  {193, 3},  {195, 30}, {196, 20}, {197, 1},  {198, 2},  {199, 10}, {202, 50}, {205, 15},
    {206, 15}, {208, 35}, {209, 50}, {210, 15}, {211, 5},  {212, 15}, {213, 50}, {214, 2},  {217, 10}, {219, 25},
    {220, 20}, {221, 20}, {222, 15}, {223, 10}, {224, 15}, {225, 1},  {324, 15}, {325, 15}, {327, 5},  {328, 15},
};
// Bracelets, rice balls, grass, scrolls, technique books, pots, staffs, 風魔石.
constexpr ItemTableRow kNormalShopRows[] = {
    {81, 10},   {83, 50},   {84, 20},  {87, 2},   {89, 1},   {91, 10},   {93, 10},  {97, 2},   {99, 3},
    {100, 30},  {101, 30},  {104, 40}, {105, 2},  {106, 1},  {107, 35},  {108, 80}, {109, 1},  {151, 300},
    {152, 300}, {158, 300}, {159, 200}, {161, 20}, {162, 5},  {163, 50},  {167, 30}, {172, 130}, {180, 1},
    {192, 20},  {193, 5},   {195, 50}, {196, 70}, {198, 2},  {199, 50},  {202, 120}, {205, 20}, {214, 10},
    {225, 5},   {218, 12},  {200, 2},  {291, 2},  {307, 1},  {313, 1},   {331, 1},  {332, 1},  {333, 1},
    {388, 450}, {390, 3},   {391, 200}, {392, 100}, {401, 1}, {397, 230}, {354, 10}, {355, 10}, {356, 60},
    {357, 50},  {358, 30},  {360, 30}, {369, 30}, {372, 20}, {567, 5},
};
// The sizes are stated a second time here, so a row lost or added by accident stops the build.
// Together these tables make 144 edits.
static_assert(std::size(kGrassRows) == 22 && std::size(kBraceletRows) == 20 && std::size(kPotRows) == 12 &&
              std::size(kScrollRows) == 30 && std::size(kNormalShopRows) == 60);
// The normal shop appears here and again in the tables of both sides. Its 60 rows here are the
// common stock, to which a side adds rows of its own, such as the 16 of the weapon side.
constexpr ItemTableRows kCommonTables[] = {
    {kGrassFloorTable, kGrassRows}, {kBraceletFloorTable, kBraceletRows}, {kPotFloorTable, kPotRows},
    {kScrollFloorTable, kScrollRows}, {kNormalShop, kNormalShopRows},
};

constexpr ItemTableRow kWeaponRows[] = {
    {1, 30},  {2, 30},  {3, 100}, {4, 3},  {5, 80},  {7, 50},  {8, 30},  {10, 30}, {12, 1},
    {13, 30}, {14, 20}, {24, 10}, {27, 20}, {28, 40}, {29, 1}, {31, 30}, {34, 30}, {39, 30},
};
// Weapons, and 天の恵みの巻物.
constexpr ItemTableRow kNormalShopWeaponRows[] = {
    {4, 6},   {5, 80},  {6, 2},  {9, 2},  {10, 40}, {12, 4}, {17, 16}, {20, 4},
    {22, 36}, {25, 46}, {26, 40}, {28, 40}, {29, 2}, {36, 6}, {37, 40}, {203, 60},
};
constexpr ItemTableRow kWeaponShopRows[] = {
    {4, 1}, {6, 10}, {10, 20}, {12, 10}, {20, 20}, {22, 20}, {25, 10}, {26, 20}, {28, 10}, {29, 1}, {36, 20}, {37, 10},
};
static_assert(std::size(kWeaponRows) == 18 && std::size(kNormalShopWeaponRows) == 16 &&
              std::size(kWeaponShopRows) == 12);
// Of these three only the normal shop is affected by halving. The floor table and the weapon shop
// keep their numbers in both forms.
constexpr ItemTableRows kWeaponTables[] = {
    {kWeaponFloorTable, kWeaponRows}, {kNormalShop, kNormalShopWeaponRows}, {kWeaponShop, kWeaponShopRows},
};
// The normal shop's row that halving leaves as listed.
constexpr std::uint16_t kWeaponSideScroll = 203;

constexpr ItemTableRow kShieldRows[] = {
    {45, 20}, {46, 40}, {47, 1},  {48, 90}, {49, 30}, {51, 20}, {52, 90}, {53, 40}, {54, 20}, {55, 90}, {56, 90},
    {57, 20}, {58, 20}, {59, 20}, {63, 5},  {61, 20}, {64, 20}, {65, 20}, {67, 90}, {68, 20}, {69, 40}, {71, 40},
    {73, 20}, {75, 60},
};
// Shields, and 地の恵みの巻物.
constexpr ItemTableRow kNormalShopShieldRows[] = {
    {47, 2},  {48, 40}, {49, 54}, {50, 2}, {72, 4}, {52, 40}, {53, 50},
    {54, 6},  {55, 20}, {56, 60}, {63, 6}, {67, 40}, {69, 40}, {204, 5},
};
// Rows for the shield shop alone. Kinds also listed for the normal shop have separate numbers
// there, so changing one does not change the other: kind 49 has 20 here and 54 there.
constexpr ItemTableRow kShieldShopRows[] = {
    {47, 1}, {49, 20}, {50, 10}, {53, 20}, {54, 10}, {63, 20}, {67, 10}, {69, 20}, {72, 20},
};
static_assert(std::size(kShieldRows) == 24 && std::size(kNormalShopShieldRows) == 14 &&
              std::size(kShieldShopRows) == 9);
constexpr ItemTableRows kShieldTables[] = {
    {kShieldFloorTable, kShieldRows}, {kNormalShop, kNormalShopShieldRows}, {kShieldShop, kShieldShopRows},
};
// The shield side's exception from halving: kind 204 keeps its 5 in the normal shop, while kind 49
// goes from 54 to 27.
constexpr std::uint16_t kShieldSideScroll = 204;

// Usable in constant expressions, because its result is the template argument that sizes the edit
// arrays below. The weapon side gives 18 + 16 + 12 = 46.
constexpr std::size_t RowCount(std::span<const ItemTableRows> tables) {
    std::size_t count = 0;
    for (const ItemTableRows& table : tables) count += table.rows.size();
    return count;
}
// The tables' rows as appending edits in order; halved, the normal shop's
// pop numbers but the kept kind's are halved.
template <std::size_t N>
constexpr std::array<ItemPopRow, N> AppendingRows(std::span<const ItemTableRows> tables, ShopPops shopPops,
                                                  std::uint16_t keptKind = 0) {
    // N sizes the result before the rows are seen. With N too small the loop would write past the
    // array, and with N too large empty edits would be left at the end; either way the build stops
    // here.
    if (RowCount(tables) != N) throw "the row count differs from the tables'";
    std::array<ItemPopRow, N> rows{};
    std::size_t at = 0;
    for (const ItemTableRows& table : tables) {
        // Decided once per table, from the requested form and the table's type, so rows of other
        // tables are never halved.
        const bool halved = shopPops == ShopPops::kHalved && table.popType == kNormalShop;
        for (const ItemTableRow& row : table.rows) {
            // In the halved weapon form the shop row {5, 80} gives 40 and the kept {203, 60} stays
            // at 60. The floor row {5, 80} also stays at 80, as its table is not the normal shop.
            const std::uint16_t pop =
                halved && row.kind != keptKind ? PopNumDividedBy<2>(row.popNumber) : row.popNumber;
            // The floor range comes from the row's own fields, which the lists above leave at
            // their defaults. The index runs on across the tables, so the edits keep the order of
            // tables and rows.
            rows[at++] = item_pop_rows::Add(table.popType, row.kind, row.firstFloor, row.lastFloor, pop);
        }
    }
    return rows;
}

// There is no halved form of the common rows: the common stock of the normal shop keeps its
// numbers even when a side's rows are halved.
constexpr auto kCommonRows = AppendingRows<RowCount(kCommonTables)>(kCommonTables, ShopPops::kAsListed);
// Made without a kept kind, which has no effect as long as the numbers are taken as listed.
constexpr auto kWeaponSideRows = AppendingRows<RowCount(kWeaponTables)>(kWeaponTables, ShopPops::kAsListed);
constexpr auto kHalvedWeaponSideRows =
    AppendingRows<RowCount(kWeaponTables)>(kWeaponTables, ShopPops::kHalved, kWeaponSideScroll);
constexpr auto kShieldSideRows = AppendingRows<RowCount(kShieldTables)>(kShieldTables, ShopPops::kAsListed);
constexpr auto kHalvedShieldSideRows =
    AppendingRows<RowCount(kShieldTables)>(kShieldTables, ShopPops::kHalved, kShieldSideScroll);

std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }

// The step holds no data. Its type only selects this overload, and the bytes come from the
// constant array.
void Apply(ChanceBytes) { game::WriteDungeonStateBytes158E(kChanceBytes); }

// The span is cut to the filled sites; without that, a step with one site would also hand over the
// default-made second entry.
void Apply(const SiteBytes& step) { game::ApplySwitch(std::span(step.sites).first(step.siteCount), game::Switch::kOn); }

// The fill takes a list of ranges, so the single range is passed by address as a list of one,
// valid for the length of the call.
void Apply(const game::NopRange& noOps) { game::ApplyFill({&noOps, 1}, game::Switch::kOn); }

void Apply(GameSeqDraws) {
    // A draw of 0 to 3 plus 1 gives 1 to 4. Both draws are made before the floor is tested, so two
    // random numbers are used up on floor number 1 as well, where the results are then replaced.
    auto a = static_cast<std::uint8_t>(game::GetRandomBelow(kGameSeqDraws) + 1);
    auto b = static_cast<std::uint8_t>(game::GetRandomBelow(kGameSeqDraws) + 1);
    if (FloorNumber() == 1) a = b = kGameSeqFirstFloorOperand;
    game::PatchGameSeqC9ABE(a, b);
}

}  // namespace

void WriteItemWeights(const ItemWeightRows& weights) {
    // The caller's weights are const and may serve for other floors, so the change for floor
    // number 1 is made in a copy. It touches only the first entry of section 5.
    ItemWeightRows rows = weights;
    if (FloorNumber() == 1) rows.section5[0] = kFirstFloorNormalShopWeight;
    WriteItemWeightRows(rows);
}

void Cds1ItemCommon() {
    // PatchRow has no overload in this file, so its Apply is found by argument-dependent lookup.
    // The GAMESEQ operands are drawn anew at each call, while the other steps write the same
    // values again.
    for (const ItemDataStep& step : kItemDataSteps) {
        std::visit([](const auto& row) { Apply(row); }, step);
    }
}

// Adds only the rows both sides have in common. Weapons and shields come from the two functions
// below.
void SetItemPopControlDataCommon(hack::ItemPopControl& items) { ApplyItemPopEdits(items, kCommonRows); }

// The form is chosen here for the whole set. Any value other than kHalved selects the numbers as
// listed.
void SetItemPopControlDataWeapon(hack::ItemPopControl& items, ShopPops shopPops) {
    ApplyItemPopEdits(items, shopPops == ShopPops::kHalved ? kHalvedWeaponSideRows : kWeaponSideRows);
}

// Works like the weapon version on the shield rows. Only the normal shop differs between the two
// arrays, and there kind 204 is the same in both.
void SetItemPopControlDataShield(hack::ItemPopControl& items, ShopPops shopPops) {
    ApplyItemPopEdits(items, shopPops == ShopPops::kHalved ? kHalvedShieldSideRows : kShieldSideRows);
}

}  // namespace hacks::share_weapon_shield2020
