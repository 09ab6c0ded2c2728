// The QuarterHamabe chain's special synthesis: seal rows by material, and a
// shield followed by grass 159 gaining seal 92 (or turning a 92 into 54).

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/tokushu_gousei.h"
#include "hacks/reproduce/quarter_hamabe.h"

namespace hacks {
namespace quarter_hamabe_synthesis {
namespace {

using game::TokushuGouseiRow;
using QuarterHamabeSeals = std::array<std::uint16_t, 3>;

// The classes of the chain, as the columns of the row table.
enum QuarterHamabeClass : std::size_t { kQuarterHamabeBase, kQuarterHamabeHard, kQuarterHamabeFrightNight };

// A material's seals and its row number in each class's list (0: not listed).
struct QuarterHamabeSealRow {
    std::uint16_t material;
    QuarterHamabeSeals weapon;
    QuarterHamabeSeals shield;
    std::array<std::uint8_t, 3> rowIn;
};
constexpr QuarterHamabeSealRow kQuarterHamabeSealRows[] = {
    {171, {8}, {}, {1, 1, 1}},           {211, {19}, {}, {2, 2, 2}},
    {159, {5}, {}, {3, 3, 3}},           {175, {46}, {89}, {4, 4, 4}},
    {176, {29}, {}, {0, 5, 5}},          {372, {23}, {}, {5, 6, 6}},
    {108, {45, 45}, {84, 84}, {0, 0, 7}}, {120, {}, {53}, {0, 7, 8}},
};

// The class's rows in its own order; every number from 1 to N used once.
template <QuarterHamabeClass Class, std::size_t N>
constexpr std::array<TokushuGouseiRow, N> QuarterHamabeRowsOf() {
    std::array<TokushuGouseiRow, N> rows{};
    std::size_t listed = 0;
    for (const QuarterHamabeSealRow& row : kQuarterHamabeSealRows) {
        const std::size_t number = row.rowIn[Class];
        if (number == 0) continue;
        if (number > N || rows[number - 1].material != 0) throw "row numbers 1 to N, each once";
        rows[number - 1] = {TokushuGouseiRow::kInMonsters, row.material, row.weapon, row.shield, 0};
        ++listed;
    }
    if (listed != N) throw "row numbers 1 to N, each once";
    return rows;
}
constexpr auto kQuarterHamabeBaseRows = QuarterHamabeRowsOf<kQuarterHamabeBase, 5>();
constexpr auto kQuarterHamabeHardRows = QuarterHamabeRowsOf<kQuarterHamabeHard, 7>();
constexpr auto kQuarterHamabeFrightNightRows = QuarterHamabeRowsOf<kQuarterHamabeFrightNight, 8>();

template <std::size_t N>
game::TokushuGouseiRows QuarterHamabeRowList(const std::array<TokushuGouseiRow, N>& rows) {
    return game::TokushuGouseiRows(std::vector<TokushuGouseiRow>(rows.begin(), rows.end()));
}

constexpr std::uint16_t kQuarterHamabeSealGrass = 159;
// The seal the grass gives a shield, and what a second grass makes of it.
constexpr std::uint8_t kQuarterHamabeGrassSeal = 92;
constexpr std::uint8_t kQuarterHamabeGrassSealRaised = 54;

// On the shield: its first 92 becomes 54, else a 92 is added when there is room.
void RaiseQuarterHamabeGrassSeal(game::ObjView shield, const game::SynthesisArgs&) {
    if (!game::ReplaceFirstSeal(shield, kQuarterHamabeGrassSeal, kQuarterHamabeGrassSealRaised)) {
        game::AddSealIfRoom(shield, kQuarterHamabeGrassSeal);
    }
    game::NormaliseSeals(shield);
}

}  // namespace
}  // namespace quarter_hamabe_synthesis

void VeyraHackQuarterHamabe::InitTokushuGouseiTableCommon() {
    using namespace quarter_hamabe_synthesis;
    game::TokushuGouseiEntry entry;
    entry.Reset(game::TokushuGouseiEntry::kInMonsters);
    entry.AddCondition(game::IsShieldItem, {});
    entry.AddCondition(game::ItemKindInList, {kQuarterHamabeSealGrass});
    entry.SetAction(RaiseQuarterHamabeGrassSeal, {});
    tokushuGouseiEntries_.push_back(entry);
}

void VeyraHackQuarterHamabe::InitTokushuGouseiTable() {
    using namespace quarter_hamabe_synthesis;
    InitTokushuGouseiTableCommon();
    tokushuGouseiRows_ = QuarterHamabeRowList(kQuarterHamabeBaseRows);
}

void VeyraHackQuarterHamabeHard::InitTokushuGouseiTable() {
    using namespace quarter_hamabe_synthesis;
    InitTokushuGouseiTableCommon();
    tokushuGouseiRows_ = QuarterHamabeRowList(kQuarterHamabeHardRows);
}

void VeyraHackQHFrightNight::InitTokushuGouseiTable() {
    using namespace quarter_hamabe_synthesis;
    InitTokushuGouseiTableCommon();
    tokushuGouseiRows_ = QuarterHamabeRowList(kQuarterHamabeFrightNightRows);
}

}  // namespace hacks
