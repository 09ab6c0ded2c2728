/*
 * Keeps the hero's counter and the bracelets topped up while the floors are narrowed to grass and
 * pots. The object converters edit the record they are given and return a mask of what must be
 * written back, 0 meaning nothing. The other methods hand constant tables to shared writers, and
 * the item table edits are put together at compile time.
 */
#include "hacks/state/yokukiki.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace {

namespace yokukiki_rows {

using item_pop_rows::AddOnAllFloors;
using item_pop_rows::PopNumber;
using item_pop_rows::Remove;

inline constexpr std::uint16_t kWornOutKind = 109;

// Item-category weights: grass and pots only.
inline constexpr std::array<std::uint16_t, 15> kCategoryWeights{0, 0, 0, 0, 0, 0, 19, 0, 0, 0, 1, 0, 0, 0, 0};
// Marks a word to be left as it is. A 0 in the same rows is different: it is a value to be
// written.
inline constexpr std::uint16_t kKeep = game::kKeepRowWord;
inline constexpr std::array<std::uint16_t, 13> kSection5Row{0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, kKeep, kKeep};
// The dungeon state's words from +350.
inline constexpr std::array<std::uint16_t, 8> kMapWords{kKeep, kKeep, 6, 5, kKeep, kKeep, 5, 5};

// This list, the next two, kRevivalGrass and kRemovedGrass together name each kind from 157 to 182
// exactly once: 9 + 9 + 3 + 1 + 4 = 26. A kind moved between lists must leave its old one.
inline constexpr std::array<std::uint16_t, 9> kGrassAt50{157, 158, 160, 173, 174, 175, 181, 176, 177};
inline constexpr std::array<std::uint16_t, 9> kGrassAt10{159, 161, 163, 166, 168, 169, 171, 172, 179};
inline constexpr std::array<std::uint16_t, 3> kGrassAt1{167, 170, 182};
inline constexpr std::uint16_t kRevivalGrass = 162;
inline constexpr std::array<int, 3> kRevivalGrassTables{6, 15, 20};
inline constexpr std::array<std::uint16_t, 4> kRemovedGrass{180, 164, 165, 178};
inline constexpr std::uint16_t kFirstRemovedPot = 389;
inline constexpr std::uint16_t kLastRemovedPot = 400;

// Works out to 9 + 9 + 3 + 3 + 4 + 1 + 12 + 2 = 43. The lone 1 is the edit of 388, the 12 are pots
// 389 to 400 with both ends counted, and the 2 are 401 and 402.
inline constexpr std::size_t kPopEditCount = kGrassAt50.size() + kGrassAt10.size() + kGrassAt1.size() +
                                             kRevivalGrassTables.size() + kRemovedGrass.size() + 1 +
                                             (kLastRemovedPot - kFirstRemovedPot + 1) + 2;

// The item table edits in their order.
constexpr std::array<ItemPopRow, kPopEditCount> BuildPopEdits() {
    // Filled during compilation, so one row more than kPopEditCount is a build error and not a
    // write past the end.
    std::array<ItemPopRow, kPopEditCount> rows{};
    std::size_t n = 0;
    for (const std::uint16_t kind : kGrassAt50) rows[n++] = PopNumber<50>(kAllItemTables, kind);
    for (const std::uint16_t kind : kGrassAt10) rows[n++] = PopNumber<10>(kAllItemTables, kind);
    for (const std::uint16_t kind : kGrassAt1) rows[n++] = PopNumber<1>(kAllItemTables, kind);
    for (const int table : kRevivalGrassTables) rows[n++] = AddOnAllFloors(table, kRevivalGrass, 1);
    for (const std::uint16_t kind : kRemovedGrass) rows[n++] = Remove(kAllItemTables, kind);
    rows[n++] = PopNumber<7>(kAllItemTables, 388);
    for (std::uint16_t kind = kFirstRemovedPot; kind <= kLastRemovedPot; ++kind) {
        rows[n++] = Remove(kAllItemTables, kind);
    }
    rows[n++] = PopNumber<1>(kAllItemTables, 401);
    rows[n++] = Remove(kAllItemTables, 402);
    return rows;
}
inline constexpr auto kPopEdits = BuildPopEdits();
// Catches the opposite slip: with a count too large, the last row would still be an empty default
// and not the removal of 402.
static_assert(kPopEdits.back().edit == ItemPopEdit::kRemove && kPopEdits.back().kind == 402);

inline constexpr std::array<IdentifiedItem, 3> kStartingBracelets{{{94}, {95}, {87}}};

}  // namespace yokukiki_rows

namespace ykr = yokukiki_rows;

}  // namespace

VeyraHackYokukiki::Mask VeyraHackYokukiki::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    // The result of Set picks the mask: true asks for the character block to be written back,
    // false for nothing.
    return obj.Set(game::CharaRecord::kEffectiveCounter, game::kCounterHeld) ? game::WriteBack::kCharaBlock : 0;
}

VeyraHackYokukiki::Mask VeyraHackYokukiki::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    // Tested before the refresh, which edits the record, so an item of kind 109 keeps its
    // durability as it stands.
    if (obj[game::ItemRecord::kKind] == ykr::kWornOutKind) return 0;
    return game::RefreshRingDurability(obj) ? game::WriteBack::kWholeRecord : 0;
}

void VeyraHackYokukiki::Cds1Item() {
    game::SetSection1WeightRows(ykr::kCategoryWeights);
    game::FillSection5Rows(ykr::kSection5Row);
}

void VeyraHackYokukiki::Cds1Map() { game::WriteDungeonStateWords350(ykr::kMapWords); }

void VeyraHackYokukiki::SetItemPopControlData() { SetItemPopDataEdited(itemPop, ykr::kPopEdits); }

int VeyraHackYokukiki::AddHaveItem() { return AddIdentifiedItems(ykr::kStartingBracelets); }

}  // namespace hacks
