// ChaoticMP+'s trap and item appearance tables: a fixed trap list (kind 24
// is the custom fake stairs), and the dungeon's own item rows edited in
// order, a later edit of a kind working on what the earlier ones left.

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/monster/chaotic_mp/chaotic_mp.h"

namespace hacks {

namespace chaotic_trap_item_pop {
namespace {

// {trap kind, first floor, last floor, weight}, one line per kind.
// clang-format off
constexpr TrapRow kTrapRows[] = {
    {4, 1, 100, 20},
    {5, 1, 93, 20},
    {6, 5, 50, 20},
    {7, 10, 93, 20},
    {8, 1, 8, 20}, {8, 9, 20, 20}, {8, 21, 50, 20}, {8, 51, 80, 20}, {8, 81, 93, 20}, {8, 94, 100, 10},
    {10, 1, 8, 20}, {10, 9, 20, 20}, {10, 21, 50, 20}, {10, 51, 80, 20}, {10, 81, 93, 20}, {10, 94, 100, 10},
    {11, 1, 8, 2}, {11, 9, 20, 2}, {11, 21, 50, 2},
    {16, 1, 24, 20},
    {17, 1, 8, 20}, {17, 9, 20, 20}, {17, 21, 50, 20}, {17, 51, 80, 20}, {17, 81, 93, 20}, {17, 94, 100, 10},
    {18, 1, 8, 20}, {18, 9, 20, 20}, {18, 21, 50, 20}, {18, 51, 80, 20}, {18, 81, 93, 20}, {18, 94, 100, 10},
    {19, 1, 100, 20},
    {20, 1, 8, 2}, {20, 9, 20, 2}, {20, 21, 50, 20}, {20, 51, 80, 10}, {20, 81, 93, 10}, {20, 94, 100, 20},
    {21, 1, 100, 20},
    {23, 1, 100, 20},
    {24, 51, 80, 4}, {24, 81, 93, 10}, {24, 94, 100, 20},
    {25, 1, 8, 2}, {25, 9, 20, 2}, {25, 21, 50, 2}, {25, 51, 80, 1}, {25, 81, 93, 1},
    {26, 1, 8, 2}, {26, 9, 20, 2}, {26, 21, 50, 2}, {26, 51, 80, 1}, {26, 81, 93, 1},
    {27, 1, 8, 2}, {27, 9, 20, 2}, {27, 21, 50, 2},
    {28, 1, 8, 10}, {28, 9, 20, 20}, {28, 21, 50, 20}, {28, 51, 80, 10}, {28, 81, 93, 10},
    {29, 1, 80, 20}, {29, 81, 100, 60},
    {30, 1, 8, 10}, {30, 9, 20, 20}, {30, 21, 50, 20}, {30, 51, 80, 20}, {30, 81, 93, 20},
    {31, 9, 20, 20}, {31, 21, 50, 20}, {31, 51, 80, 20}, {31, 81, 93, 20}, {31, 94, 100, 40},
    {32, 1, 8, 10}, {32, 9, 20, 20}, {32, 21, 50, 20}, {32, 51, 80, 20}, {32, 81, 93, 20},
    {33, 1, 100, 20},
    {34, 1, 24, 20},
    {35, 1, 100, 20},
    {36, 6, 24, 20},
    {37, 1, 8, 10}, {37, 9, 20, 20}, {37, 21, 50, 20}, {37, 51, 80, 20}, {37, 81, 93, 20},
    {38, 51, 80, 2}, {38, 81, 93, 2}, {38, 94, 100, 20},
    {39, 11, 93, 20},
};
// clang-format on
static_assert(std::size(kTrapRows) == 92);

// Single pop types the edits name.
using item_pop_tables::kScrollFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kScrollShop;
using item_pop_tables::kGrassShop;

using hack::kLastFloorOfAll;

using item_pop_rows::Add;
using item_pop_rows::ChangeKind;
using item_pop_rows::PopNumber;
using item_pop_rows::Remove;
using item_pop_rows::RemoveFromFloors;

// clang-format off
constexpr ItemPopRow kItemEdits[] = {
    Remove(kAllItemTables, 18),                         // ケンゴウのカタナ
    PopNumber<5>(kAllItemTables, 25),                   // モーニングスター
    PopNumber<1>(kFloorItemTables, 20),                 // ぶっとびハンマー
    PopNumber<5>(kAllItemTables, 24),                   // 三日月刀
    PopNumber<20>(kFloorItemTables, 10),                // 必中の剣
    PopNumber<15>(kShopItemTables, 10),                 // 必中の剣
    RemoveFromFloors(kAllItemTables, 17, 1, 50),        // にぎりへんげの剣
    Remove(kShopItemTables, 50),                        // 風魔の盾
    RemoveFromFloors(kAllItemTables, 73, 1, 30),        // 正面戦士の盾
    PopNumber<20>(kFloorItemTables, 95),                // 百発百中の腕輪
    PopNumber<30>(kShopItemTables, 95),                 // 百発百中の腕輪
    Remove(kAllItemTables, 92),                         // ハラヘリの腕輪
    Remove(kFloorItemTables, 94),                       // まがりの腕輪
    Remove(kAllItemTables, 105),                        // たかとびの腕輪
    Remove(kAllItemTables, 97),                         // うけながしの腕輪
    Remove(kAllItemTables, 87),                         // 遠投の腕輪
    Remove(kFloorItemTables, 100),                      // まもりの腕輪
    PopNumber<10>(kShopItemTables, 100),                // まもりの腕輪
    PopNumber<2>(kFloorItemTables, 169),                // 不幸の種
    PopNumber<18>(kFloorItemTables, 168),               // くねくね草
    Remove(kNormalShop, 169),                           // 不幸の種
    Remove(kNormalShop, 168),                           // くねくね草
    Add(kNormalShop, 169, 1, 60, 2),                    // 不幸の種
    Add(kNormalShop, 168, 1, 60, 18),                   // くねくね草
    Add(kNormalShop, 169, 61, kLastFloorOfAll, 5),      // 不幸の種
    Add(kNormalShop, 168, 61, kLastFloorOfAll, 35),     // くねくね草
    Remove(kGrassShop, 169),                            // 不幸の種
    Remove(kGrassShop, 168),                            // くねくね草
    Add(kGrassShop, 169, 1, 60, 2),                     // 不幸の種
    Add(kGrassShop, 168, 1, 60, 18),                    // くねくね草
    Add(kGrassShop, 169, 61, kLastFloorOfAll, 5),       // 不幸の種
    Add(kGrassShop, 168, 61, kLastFloorOfAll, 35),      // くねくね草
    Remove(kAllItemTables, 170),                        // 超不幸の種
    PopNumber<3>(kFloorItemTables, 166),                // しあわせ草
    PopNumber<20>(kShopItemTables, 166),                // しあわせ草
    PopNumber<2>(kFloorItemTables, 178),                // 雑草
    PopNumber<15>(kShopItemTables, 178),                // 雑草
    Remove(kAllItemTables, 182),                        // 物忘れの草
    PopNumber<28>(kFloorItemTables, 165),               // 胃縮小の種
    PopNumber<137>(kShopItemTables, 165),               // 胃縮小の種
    PopNumber<8>(kAllItemTables, 161),                  // 無敵草
    PopNumber<5>(kFloorItemTables, 167),                // 天使の種
    PopNumber<15>(kShopItemTables, 167),                // 天使の種
    Remove(kAllItemTables, 206),                        // ワナの巻物
    PopNumber<11>(kFloorItemTables, 197),               // 大部屋の巻物
    PopNumber<8>(kFloorItemTables, 210),                // 壺われずの巻物
    PopNumber<38>(kShopItemTables, 210),                // 壺われずの巻物
    PopNumber<11>(kFloorItemTables, 211),               // 水がれの巻物
    PopNumber<23>(kShopItemTables, 211),                // 水がれの巻物
    PopNumber<20>(kFloorItemTables, 225),               // 転写の巻物
    PopNumber<69>(kShopItemTables, 225),                // 転写の巻物
    Remove(kAllItemTables, 222),                        // 必中の巻物
    Add(kScrollFloorTable, 218, 1, kLastFloorOfAll, 14),// ファイトの巻物
    Add(kNormalShop, 218, 1, kLastFloorOfAll, 19),      // ファイトの巻物
    Add(kScrollShop, 218, 1, kLastFloorOfAll, 19),      // ファイトの巻物
    PopNumber<9>(kFloorItemTables, 221),                // ワナけしの巻物
    PopNumber<19>(kShopItemTables, 221),                // ワナけしの巻物
    PopNumber<19>(kFloorItemTables, 209),               // ゾワゾワの巻物
    PopNumber<28>(kShopItemTables, 209),                // ゾワゾワの巻物
    PopNumber<9>(kFloorItemTables, 213),                // はりつけの巻物
    PopNumber<28>(kShopItemTables, 213),                // はりつけの巻物
    PopNumber<7>(kFloorItemTables, 196),                // バクスイの巻物
    PopNumber<25>(kShopItemTables, 196),                // バクスイの巻物
    PopNumber<10>(kFloorItemTables, 197),               // 大部屋の巻物
    PopNumber<15>(kFloorItemTables, 212),               // 飛ばずの巻物
    PopNumber<37>(kShopItemTables, 212),                // 飛ばずの巻物
    PopNumber<7>(kFloorItemTables, 214),                // 聖域の巻物
    PopNumber<50>(kFloorItemTables, 372),               // ばくだんの杖
    PopNumber<12>(kFloorItemTables, 353),               // しあわせの杖
    Remove(kAllItemTables, 362),                        // とうめいの杖
    ChangeKind(kShopItemTables, 400, 388),              // 換金の壺
};
// clang-format on
static_assert(std::size(kItemEdits) == 71);

}  // namespace
}  // namespace chaotic_trap_item_pop

void VeyraHackChaoticMP::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, chaotic_trap_item_pop::kTrapRows);
}

void VeyraHackChaoticMP::SetItemPopControlData() { SetItemPopDataEdited(itemPop, chaotic_trap_item_pop::kItemEdits); }

}  // namespace hacks
