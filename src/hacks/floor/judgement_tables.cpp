// Judgement: the section rows of a floor start and the item appearance
// tables, where the charms are sold and the items that would spare the hero
// are gone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/floor/judgement.h"

namespace hacks {

namespace judgement_table_rows {
namespace {

// A row of N values that keeps the game's words but at the given indexes.
template <std::size_t N>
constexpr std::array<std::uint16_t, N> KeptRowBut(std::initializer_list<std::pair<std::size_t, std::uint16_t>> set) {
    std::array<std::uint16_t, N> row{};
    row.fill(game::kKeepRowWord);
    for (const auto& [at, value] : set) row.at(at) = value;
    return row;
}

// Bracelets at 2 of the item categories; no bracelet shop.
constexpr auto kJudgementCategoryWeights = KeptRowBut<15>({{2, 2}});
constexpr std::uint16_t kJudgementShopRowWidth = 24;
constexpr auto kJudgementShopWeights = KeptRowBut<13>({{6, 0}});

constexpr std::uint16_t kJudgementMapRowWidth = 32;
constexpr std::size_t kJudgementMapRowValues = 17;
constexpr std::size_t kJudgementFirstMapValue = 0;
constexpr FloorBand kJudgementFirstMapValues[] = {{{1, 7}, 15}};
constexpr std::uint16_t kJudgementDeeperFirstMapValue = 6;
constexpr auto kJudgementSection4 = KeptRowBut<kJudgementMapRowValues>({{5, 0}, {12, 0}});
constexpr auto kJudgementSection3 =
    KeptRowBut<kJudgementMapRowValues>({{1, 0}, {2, 0}, {3, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}});

// The items that would spare the hero are never found; the charms are sold
// in the bracelet shop and the normal shop.
using item_pop_tables::kNormalShop;
using item_pop_tables::kBraceletShop;
constexpr std::uint16_t kJudgementCharmPopNumber = 10;
constexpr std::uint16_t kJudgementRemovedKinds[] = {71, 180, 182, 388, 99, 103, 101};
constexpr std::size_t kJudgementCharmKinds = judgement_rows::kCharmCount;
constexpr auto kJudgementItemPopEdits = [] {
    namespace edit = item_pop_rows;
    std::array<ItemPopRow, std::size(kJudgementRemovedKinds) + 2 * kJudgementCharmKinds> rows{};
    std::size_t at = 0;
    for (const std::uint16_t kind : kJudgementRemovedKinds) rows.at(at++) = edit::Remove(kAllItemTables, kind);
    for (const int shop : {kBraceletShop, kNormalShop}) {
        for (std::uint16_t k = 0; k < judgement_rows::kCharmCount; ++k) {
            const auto kind = static_cast<std::uint16_t>(judgement_rows::kFirstCharm + k);
            rows.at(at++) = edit::AddOnAllFloors(shop, kind, kJudgementCharmPopNumber);
        }
    }
    return rows;
}();

}  // namespace
}  // namespace judgement_table_rows

void VeyraHackJudgement::Cds1Item() {
    namespace rows = judgement_table_rows;
    game::SetSection1WeightRows(rows::kJudgementCategoryWeights);
    game::FillSectionRows(game::kSection5, game::RowCountIndex::kSection5, rows::kJudgementShopRowWidth,
                          rows::kJudgementShopWeights);
}

void VeyraHackJudgement::Cds1Map() {
    namespace rows = judgement_table_rows;
    std::array<std::uint16_t, rows::kJudgementMapRowValues> section4 = rows::kJudgementSection4;
    section4[rows::kJudgementFirstMapValue] = ValueOnFloor(
        rows::kJudgementFirstMapValues, game::TheGameSnapshot().floorIndex, rows::kJudgementDeeperFirstMapValue);
    game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, rows::kJudgementMapRowWidth, section4);
    game::FillSectionRows(game::kSection3, game::RowCountIndex::kSection3, rows::kJudgementMapRowWidth,
                          rows::kJudgementSection3);
}

void VeyraHackJudgement::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, judgement_table_rows::kJudgementItemPopEdits);
}

}  // namespace hacks
