// ExtremeInsane's technique-book synthesis for the synthesis monsters: a
// book followed by one or two particular items becomes a particular book
// (the rules), and a weapon or shield followed by one of those books takes
// the book's seals (the rows). One data row gives both.

#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

#include "game/records/tokushu_gousei.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

namespace extreme_synthesis {

// What the second item after the book must be.
enum class SecondItem : std::uint8_t { kNone, kOfKind, kOfKindBlessed };

struct BookRule {
    std::uint16_t first;
    SecondItem secondTest;
    std::uint16_t second;
    std::uint16_t resultKind;
    std::array<std::uint16_t, 3> weaponSeals;
    std::array<std::uint16_t, 3> shieldSeals;
};

constexpr BookRule One(std::uint16_t first, std::uint16_t result, std::array<std::uint16_t, 3> weapon,
                       std::array<std::uint16_t, 3> shield) {
    return {first, SecondItem::kNone, 0, result, weapon, shield};
}
constexpr BookRule Two(std::uint16_t first, std::uint16_t second, std::uint16_t result,
                       std::array<std::uint16_t, 3> weapon, std::array<std::uint16_t, 3> shield) {
    return {first, SecondItem::kOfKind, second, result, weapon, shield};
}
constexpr BookRule TwoBlessed(std::uint16_t first, std::uint16_t second, std::uint16_t result,
                              std::array<std::uint16_t, 3> weapon, std::array<std::uint16_t, 3> shield) {
    return {first, SecondItem::kOfKindBlessed, second, result, weapon, shield};
}

// Held after the book, the book made, the seals it gives a weapon and a shield.
constexpr BookRule kBookRules[] = {
    One(12, 261, {4}, {}),
    Two(84, 11, 264, {3}, {}),
    Two(160, 160, 265, {22}, {}),
    Two(158, 7, 266, {6}, {}),
    Two(24, 217, 267, {23}, {}),
    Two(13, 159, 268, {5}, {}),
    Two(31, 211, 269, {19}, {}),
    Two(14, 171, 270, {8}, {}),
    One(356, 274, {}, {74}),
    Two(358, 364, 277, {}, {74}),
    Two(105, 213, 278, {}, {74}),
    One(87, 285, {52}, {94}),
    Two(84, 85, 291, {5}, {}),
    One(357, 292, {12}, {63}),
    One(28, 293, {11}, {62}),
    Two(402, 402, 296, {45}, {84}),
    Two(402, 200, 297, {45, 45, 45}, {84, 84, 84}),
    TwoBlessed(176, 176, 306, {}, {74}),
    One(81, 307, {19}, {}),
    One(9, 310, {1}, {}),
    Two(98, 108, 313, {39}, {83}),
    Two(195, 195, 315, {48}, {90}),
    One(59, 323, {}, {60}),
    One(101, 324, {46}, {89}),
    One(49, 325, {37}, {61}),
    Two(372, 58, 326, {23}, {58}),
    One(71, 327, {}, {76}),
    One(54, 329, {5}, {54}),
    Two(72, 359, 330, {40}, {56}),
    Two(100, 100, 331, {47}, {67}),
    Two(161, 180, 332, {44}, {88}),
    Two(200, 200, 333, {42}, {86}),
};
static_assert(std::size(kBookRules) == 32);

}  // namespace extreme_synthesis

void VeyraHackMonsterPlusExtremeInsane::InitTokushuGouseiTable() {
    using extreme_synthesis::SecondItem;
    constexpr std::uint32_t kMonsters = game::TokushuGouseiRow::kInMonsters;

    game::TokushuGouseiRows rows(static_cast<std::uint32_t>(std::size(extreme_synthesis::kBookRules)));
    game::TokushuGouseiEntry entry;
    std::size_t n = 0;
    for (const extreme_synthesis::BookRule& rule : extreme_synthesis::kBookRules) {
        game::TokushuGouseiRow& row = rows[n++];
        row.flags = kMonsters;
        row.material = rule.resultKind;
        row.weaponSeals = rule.weaponSeals;
        row.shieldSeals = rule.shieldSeals;

        entry.Reset(kMonsters);
        entry.AddCondition(game::IsHigiBookItem, {});
        entry.AddCondition(game::ItemKindInList, {rule.first});
        if (rule.secondTest == SecondItem::kOfKind) entry.AddCondition(game::ItemKindInList, {rule.second});
        if (rule.secondTest == SecondItem::kOfKindBlessed) {
            entry.AddCondition(game::ItemKindInListBlessed, {rule.second});
        }
        entry.SetAction(game::SetKindAndValue, {rule.resultKind});
        tokushuGouseiEntries_.push_back(entry);
    }
    tokushuGouseiRows_ = std::move(rows);
}

}  // namespace hacks
