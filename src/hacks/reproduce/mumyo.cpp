/*
 * Takes a fixed list of item kinds out of the item tables and patches one byte of the game's data
 * at a fixed offset.
 */
#include "hacks/reproduce/mumyo.h"

#include <cstdint>

#include "game/memory/patch_writers.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace {

constexpr std::uint32_t kMumyoChrSite = 0x2847C;
constexpr std::uint8_t kMumyoChrByte = 17;

// Each row pairs one item kind with kAllItemTables, so a single row covers that kind wherever it
// could be drawn.
constexpr ItemPopRow kMumyoItemEdits[] = {
    item_pop_rows::Remove(kAllItemTables, 106),  // よくみえの腕輪
    item_pop_rows::Remove(kAllItemTables, 159),  // めぐすり草
    item_pop_rows::Remove(kAllItemTables, 182),  // 物忘れの草
    item_pop_rows::Remove(kAllItemTables, 215),  // 白紙の巻物
    item_pop_rows::Remove(kAllItemTables, 191),  // 識別の巻物
    item_pop_rows::Remove(kAllItemTables, 192),  // あかりの巻物
    item_pop_rows::Remove(kAllItemTables, 391),  // 識別の壺
    item_pop_rows::Remove(kAllItemTables, 319),  // 秘技書
};

}  // namespace

void VeyraHackMumyo::Cds1MonsterAttack() {
    game::WriteGameBytes(game::DataOffsets{kMumyoChrSite}, {kMumyoChrByte});
}

void VeyraHackMumyo::SetItemPopControlData() { SetItemPopDataEdited(itemPop, kMumyoItemEdits); }

}  // namespace hacks
