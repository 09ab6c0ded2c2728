// OverKillHard's special synthesis: seal rows for weapons and shields, and
// circuits that raise a weapon's or shield's number by one and add a seal.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "game/records/item_number.h"
#include "game/records/seals.h"
#include "game/records/tokushu_gousei.h"
#include "hacks/limit/over_kill_hard.h"

namespace hacks {

namespace over_kill_hard_synthesis {
namespace {

using game::TokushuGouseiRow;

constexpr std::uint32_t kHeld = TokushuGouseiRow::kInMonsters;
constexpr std::uint32_t kHeldOrInPot = TokushuGouseiRow::kInMonsters | TokushuGouseiRow::kInPots;
constexpr std::uint32_t kAbsorbedHeldOrInPot = kHeldOrInPot | TokushuGouseiRow::kNoRowSeals;
using Seals = std::array<std::uint16_t, 3>;
// Seals holds three ids and the ones left out are filled with 0, so {25} is stored as 25, 0, 0. An
// id may be listed more than once, as in {45, 45}.
constexpr TokushuGouseiRow Row(std::uint32_t flags, std::uint16_t material, Seals weapon, Seals shield) {
    return {flags, material, weapon, shield, 0};
}

constexpr std::array<TokushuGouseiRow, 27> kOverKillHardRows{{
    Row(kAbsorbedHeldOrInPot, 26, {25}, {}),
    Row(kHeldOrInPot, 25, {26}, {}),
    Row(kHeldOrInPot, 22, {25}, {}),
    Row(kAbsorbedHeldOrInPot, 20, {25}, {}),
    Row(kHeldOrInPot, 23, {27}, {}),
    Row(kHeldOrInPot, 72, {}, {77}),
    Row(kHeld, 108, {45, 45}, {84, 84}),
    Row(kHeld, 111, {29}, {29}),
    Row(kHeld, 114, {}, {54}),
    Row(kHeld, 115, {}, {64}),
    Row(kHeld, 116, {}, {36}),
    Row(kHeld, 117, {}, {19, 92}),
    Row(kHeld, 118, {39, 39}, {83, 83}),
    Row(kHeld, 175, {46}, {89}),
    Row(kHeld, 164, {}, {53}),
    Row(kHeld, 211, {19}, {95}),
    Row(kHeld, 220, {}, {76}),
    Row(kHeld, 208, {37, 37}, {81, 81}),
    Row(kHeld, 367, {39, 39}, {83, 83}),
    Row(kHeld, 366, {}, {76}),
    Row(kHeld, 365, {37}, {81}),
    Row(kHeld, 605, {}, {76}),
    Row(kHeld, 597, {23}, {58}),
    Row(kHeld, 133, {4}, {94}),
    Row(kHeld, 145, {23}, {58}),
    Row(kHeld, 132, {3}, {}),
    Row(kHeld, 569, {45, 45, 45}, {84, 84, 84}),
}};

// A circuit and the seal it adds to a weapon and to a shield (0: none).
struct CircuitRule {
    std::uint16_t circuit;
    std::uint16_t weaponSeal;
    std::uint16_t shieldSeal;
};
constexpr CircuitRule kCircuitRules[] = {
    {607, 7, 61},  {608, 5, 5},   {609, 6, 6},   {610, 8, 8},   {611, 23, 23}, {612, 2, 2},
    {613, 3, 3},   {614, 50, 92}, {615, 45, 84}, {616, 40, 40}, {617, 35, 35}, {618, 54, 54},
    {619, 37, 81}, {620, 58, 58}, {621, 0, 36},  {622, 64, 64}, {623, 53, 53}, {624, 65, 65},
    {625, 74, 74}, {627, 43, 87}, {628, 91, 49}, {629, 57, 16},
};
// The numbers run from 607 to 629 without 626. The count catches a rule lost or added by accident;
// change it together with the list.
static_assert(std::size(kCircuitRules) == 22);

// One more number, and the listed seal while there is room.
void AddNumberAndCircuitSeal(game::ObjView item, const game::SynthesisArgs& seal) {
    // The sum is made in 64 bits, since adding 1 to 2147483647 in 32 bits would overflow. The
    // result is held at that maximum, so such an item keeps its number.
    const std::int64_t raised = std::int64_t{game::GetItemNumber(item)} + 1;
    game::SetItemNumber(item, static_cast<std::int32_t>(std::min<std::int64_t>(
                                      raised, std::numeric_limits<std::int32_t>::max())));
    // The number has already gone up at this point. A weapon given circuit 621 has seal 0 and so
    // gains only the number.
    if (seal.empty() || seal[0] == 0) return;
    game::AddSeal(item, seal[0]);
    // The bits follow from the seal list, so they are rebuilt after the addition.
    game::RebuildSealBits(item);
}

}  // namespace
}  // namespace over_kill_hard_synthesis

// Fills two tables: plain rows, and entries that carry an action. The 22 rules give 44 entries,
// one for weapons and one for shields each. The rows are assigned, while the entries are appended
// to what the vector already holds.
void VeyraHackOverKillHard::InitTokushuGouseiTable() {
    namespace rows = over_kill_hard_synthesis;
    tokushuGouseiRows_ = game::TokushuGouseiRows(
            std::vector<game::TokushuGouseiRow>(rows::kOverKillHardRows.begin(), rows::kOverKillHardRows.end()));
    game::TokushuGouseiEntry entry;
    for (const rows::CircuitRule& rule : rows::kCircuitRules) {
        const std::array<std::pair<game::ItemCondition, std::uint16_t>, 2> sides{{
            {game::IsWeaponItem, rule.weaponSeal},
            {game::IsShieldItem, rule.shieldSeal},
        }};
        for (const auto& [base, seal] : sides) {
            // One entry object serves all rounds. It is reset first so that the conditions of the
            // previous side don't carry over, and push_back stores a copy.
            entry.Reset(game::TokushuGouseiEntry::kInMonsters | game::TokushuGouseiEntry::kInPots);
            entry.AddCondition(base, {});
            entry.AddCondition(game::ItemKindInList, {rule.circuit});
            // The seal travels as the action's argument, which lets one function serve all the
            // rules: 607 passes 7 for a weapon and 61 for a shield.
            entry.SetAction(rows::AddNumberAndCircuitSeal, {seal});
            tokushuGouseiEntries_.push_back(entry);
        }
    }
}

}  // namespace hacks
