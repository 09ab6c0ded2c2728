// ChaoticMP+'s special synthesis: seal rows for the synthesis monsters, the
// last two of which add a seal slot and no seal.

#include <cstdint>
#include <iterator>
#include <vector>

#include "game/records/tokushu_gousei.h"
#include "hacks/monster/chaotic_mp/chaotic_mp.h"

namespace hacks {

namespace cmp_synthesis {
namespace {

using game::TokushuGouseiRow;

constexpr std::uint32_t kMonsters = TokushuGouseiRow::kInMonsters;
constexpr std::uint32_t kMonstersExtraSlot = TokushuGouseiRow::kInMonsters | TokushuGouseiRow::kExtraSlot;
// Outside the seal ids: adds nothing, but lets the row apply to that base.
constexpr std::uint16_t kNoSeal = 153;

constexpr TokushuGouseiRow kSealRows[] = {
    {kMonsters, 569, {45}, {84}, 0},
    {kMonsters, 100, {35, 35, 35}, {84, 84, 84}, 0},
    {kMonsters, 367, {39, 39}, {83, 83}, 0},
    {kMonsters, 175, {46}, {89}, 0},
    {kMonsters, 109, {44}, {}, 0},
    {kMonsters, 222, {2}, {}, 0},
    {kMonsters, 182, {34}, {}, 0},
    {kMonstersExtraSlot, 401, {kNoSeal}, {kNoSeal}, 0},
    {kMonstersExtraSlot, 111, {kNoSeal}, {kNoSeal}, 0},
};
static_assert(std::size(kSealRows) == 9);

}  // namespace
}  // namespace cmp_synthesis

void VeyraHackChaoticMP::InitTokushuGouseiTable() {
    using cmp_synthesis::kSealRows;
    tokushuGouseiRows_ =
        game::TokushuGouseiRows(std::vector<game::TokushuGouseiRow>(std::begin(kSealRows), std::end(kSealRows)));
}

}  // namespace hacks
