/*
 * Applies the opening's floor settings, item table and starting equipment by feeding constant
 * tables to shared helpers. The map step writes five script bytes and then the section 3 and 4
 * rows, while the two item methods pass on an edit list and a list of identified items.
 */
#include "hacks/reproduce/enki_maten.h"

#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace enki_maten {
namespace {

// Script operand bytes before C1 0C 41; the game holds 1, 1, 0, 1, 1.
constexpr game::DataOffset kEnkiScriptSites[] = {
    game::DataOffset{0xC8425}, game::DataOffset{0xC9D5A}, game::DataOffset{0xC9E0B},
    game::DataOffset{0xCAC0F}, game::DataOffset{0xCB8AA},
};
constexpr std::uint8_t kEnkiScriptBytes[] = {0, 0, 1, 0, 0};
// The loop in Cds1Map is bounded by the sites alone, so a shorter byte list would be read past its
// end.
static_assert(std::size(kEnkiScriptSites) == std::size(kEnkiScriptBytes));

// Every section-3 row weighs word 8 alone.
constexpr std::uint16_t kEnkiSection3Word = 8;
constexpr std::uint16_t kEnkiKeep = game::kKeepRowWord;
constexpr std::array<std::uint16_t, 17> kEnkiSection4Row{kEnkiKeep, 0, 0, kEnkiKeep, kEnkiKeep, 8, 0, 0, 0,
                                                         0,         0, kEnkiKeep, kEnkiKeep, 0, 0, 0, 0};

// Applies to all item tables, not just the floor's.
constexpr ItemPopRow kEnkiItemEdits[] = {item_pop_rows::Remove(kAllItemTables, 399)};  // 水がめ

constexpr IdentifiedItem kEnkiStartItems[] = {
    {.kind = 9},                 // サトリのつるはし
    {.kind = 45},                // 皮の盾
    {.kind = 368, .number = 10}, // トンネルの杖
};

}  // namespace
}  // namespace enki_maten

void VeyraHackEnkiMaten::Cds1Map() {
    using namespace enki_maten;
    // Site and byte share an index, and each byte is the opposite of the game's own: 1, 1, 0, 1, 1
    // becomes 0, 0, 1, 0, 0.
    for (std::size_t k = 0; k < std::size(kEnkiScriptSites); ++k) {
        game::WriteGameByteList(game::DataOffsets{kEnkiScriptSites[k]}, {kEnkiScriptBytes[k]});
    }
    game::SetSection3RowsSingle(kEnkiSection3Word);
    // Word 5 becomes 8; words 0, 3, 4, 11 and 12 hold the keep marker and the rest are 0.
    game::FillSection4Rows(kEnkiSection4Row);
}

void VeyraHackEnkiMaten::SetItemPopControlData() { SetItemPopDataEdited(itemPop, enki_maten::kEnkiItemEdits); }

int VeyraHackEnkiMaten::AddHaveItem() { return AddIdentifiedItems(enki_maten::kEnkiStartItems); }

}  // namespace hacks
