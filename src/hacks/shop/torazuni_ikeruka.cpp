// TorazuniIkeruka: climbing buy prices, and the floor start's rows and
// thinned floor tables.

#include "hacks/shop/torazuni_ikeruka.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/records/hero_status.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {
namespace torazuni {
namespace {

using game::ItemRecord;

// Added on every pass, modulo 2^32.
constexpr std::uint32_t kTorazuniPriceClimb = 1000000;
// A climbed price of all bits set is not stored.
constexpr std::uint32_t kTorazuniStuckPrice = std::numeric_limits<std::uint32_t>::max();

// ---- Floor start.

constexpr std::uint16_t kKeep = game::kKeepRowWord;
constexpr std::array<std::uint16_t, 15> kTorazuniCategoryWeights{0, 0, 0, 0, 0, 15, 0, 10, 0, 10, 5, 0, 0, 0, 0};
constexpr std::array<std::uint16_t, 8> kTorazuniCountWords{kKeep, kKeep, 2, 2, kKeep, kKeep, kKeep, kKeep};
constexpr std::array<std::uint16_t, 17> kTorazuniSection4Row{
    31, kKeep, 0, kKeep, kKeep, 0, kKeep, kKeep, kKeep, kKeep, kKeep, 0, kKeep, kKeep, kKeep, kKeep, kKeep};

// ---- The floor tables: each run of kinds {first, last} takes one edit, in
// ascending kind order.

struct TorazuniKindRun {
    std::uint16_t first;
    std::uint16_t last;
    ItemPopRow (*edit)(int group, std::uint16_t kind);
};

namespace torazuni_pop {

using item_pop_rows::PopNumber;
using item_pop_rows::Remove;

constexpr TorazuniKindRun kTorazuniFloorRuns[] = {
    // Scrolls.
    {191, 191, Remove}, {192, 192, PopNumber<10>}, {193, 196, Remove}, {197, 197, PopNumber<5>},
    {198, 205, Remove}, {206, 206, PopNumber<5>}, {207, 212, Remove}, {213, 213, PopNumber<10>},
    {214, 225, Remove},
    // Staffs.
    {352, 352, PopNumber<5>}, {353, 354, Remove}, {355, 355, PopNumber<5>}, {356, 358, PopNumber<10>},
    {359, 368, Remove}, {369, 369, PopNumber<10>}, {370, 374, Remove}, {376, 377, Remove},
    // Pots.
    {388, 388, Remove}, {389, 389, PopNumber<10>}, {390, 401, Remove},
};

constexpr std::size_t TorazuniKindCount(std::span<const TorazuniKindRun> runs) {
    std::size_t count = 0;
    for (const TorazuniKindRun& run : runs) count += run.last - run.first + 1u;
    return count;
}

// One edit row per kind of the runs, on the floor tables.
template <std::size_t N>
constexpr std::array<ItemPopRow, N> ExpandTorazuniKindRuns(std::span<const TorazuniKindRun> runs) {
    std::array<ItemPopRow, N> rows{};
    std::size_t k = 0;
    for (const TorazuniKindRun& run : runs) {
        for (std::uint32_t kind = run.first; kind <= run.last; ++kind) {
            rows[k++] = run.edit(kFloorItemTables, static_cast<std::uint16_t>(kind));
        }
    }
    return rows;
}

constexpr auto kTorazuniFloorRows = ExpandTorazuniKindRuns<TorazuniKindCount(kTorazuniFloorRuns)>(kTorazuniFloorRuns);

}  // namespace torazuni_pop

}  // namespace
}  // namespace torazuni

VeyraHackTorazuniIkeruka::Mask VeyraHackTorazuniIkeruka::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace torazuni;
    const std::uint32_t climbed = obj[ItemRecord::kBuyPrice] + kTorazuniPriceClimb;
    if (climbed == kTorazuniStuckPrice) return 0;
    obj.Set(ItemRecord::kBuyPrice, climbed);
    return game::WriteBack::kWholeRecord;
}

void VeyraHackTorazuniIkeruka::Cds1Item() { game::SetSection1WeightRows(torazuni::kTorazuniCategoryWeights); }

void VeyraHackTorazuniIkeruka::Cds1Map() {
    using namespace torazuni;
    game::WriteDungeonStateWords350(kTorazuniCountWords);
    game::FillSection4Rows(kTorazuniSection4Row);
}

void VeyraHackTorazuniIkeruka::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, torazuni::torazuni_pop::kTorazuniFloorRows);
    itemPop.forceEmpty.fill(true);
}

}  // namespace hacks
