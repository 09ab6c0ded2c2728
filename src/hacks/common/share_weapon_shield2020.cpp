/*
 * Appends one synthesis rule per pair of item kinds to the caller's table. The pairs are laid out
 * at compile time, equal bracelets first and bracelets with another item after them, and their
 * order is the order of the rules. Entries already in the table stay, so a second call on the same
 * table appends the whole set again.
 */
#include "hacks/common/share_weapon_shield2020.h"

#include <array>
#include <cstdint>

namespace hacks {

namespace {

// A bracelet kind and the kind that must follow it.
struct KindPair {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
};

constexpr std::uint16_t kFirstPairedBracelet = 81;
constexpr std::uint16_t kLastPairedBracelet = 127;
constexpr std::size_t kBraceletPairCount = kLastPairedBracelet - kFirstPairedBracelet + 1;
constexpr std::array<KindPair, 13> kBraceletWithItem{{
    {83, 205}, {84, 11}, {86, 202}, {90, 158}, {91, 164}, {93, 191}, {95, 222},
    {96, 172}, {100, 161}, {101, 324}, {104, 212}, {107, 171}, {108, 355},
}};

// The 47 equal pairs (127 - 81 + 1) and the 13 listed ones make 60, and n runs on through both
// loops, so each slot is filled once.
constexpr auto kMonsterPlus2020Pairs = [] {
    std::array<KindPair, kBraceletPairCount + kBraceletWithItem.size()> pairs{};
    std::size_t n = 0;
    for (std::uint16_t k = kFirstPairedBracelet; k <= kLastPairedBracelet; ++k) pairs[n++] = {k, k};
    for (const KindPair& pair : kBraceletWithItem) pairs[n++] = pair;
    return pairs;
}();

}  // namespace

void MonsterPlus2020SynthesisRules(game::TokushuGouseiEntries& table) {
    game::TokushuGouseiEntry entry;
    for (const KindPair& pair : kMonsterPlus2020Pairs) {
        // One entry object serves all pairs, so it is reset before the conditions and the action
        // of the next rule go in.
        entry.Reset(game::TokushuGouseiEntry::kInMonsters | game::TokushuGouseiEntry::kInPots);
        entry.AddCondition(game::ItemKindInList, {pair.first});
        entry.AddCondition(game::ItemKindInList, {pair.second});
        entry.SetAction(game::AddSealSlot, {});
        table.push_back(entry);
    }
}

}  // namespace hacks
