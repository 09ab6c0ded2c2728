#pragma once

// Ereki boxes (item kinds 414-564) and the monster types they hold: the
// fixed pairs of monster type ids and box kinds, the evolution groups, the
// box kinds that hacks draw from, and the box's level and experience.

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/records/experience_table.h"
#include "game/records/monster.h"
#include "game/records/record_field.h"

namespace game {

struct ErekiBoxPair {
    std::int16_t monsterId;
    std::int16_t boxKind;
};

inline constexpr std::size_t kErekiBoxPairCount = 302;

namespace ereki_box_detail {

// Runs of consecutive ids paired with consecutive box kinds.
struct PairRun {
    std::int16_t firstId;
    std::int16_t firstKind;
    std::int16_t length;
};
inline constexpr PairRun kPairRuns[] = {
    {15, 414, 151},  // families 17-71
    {169, 414, 136},  // families 74-123
    {314, 550, 15},  // families 128-132
};

constexpr std::array<ErekiBoxPair, kErekiBoxPairCount> BuildPairs() {
    std::array<ErekiBoxPair, kErekiBoxPairCount> pairs{};
    std::size_t count = 0;
    for (const PairRun& run : kPairRuns) {
        for (std::int16_t i = 0; i < run.length; ++i) {
            pairs.at(count++) = {static_cast<std::int16_t>(run.firstId + i), static_cast<std::int16_t>(run.firstKind + i)};
        }
    }
    if (count != kErekiBoxPairCount) throw "Ereki box pairs: wrong number of pairs";
    return pairs;
}

struct KindRange {
    std::uint16_t first;
    std::uint16_t last;
};

// The box kinds hacks draw from, as runs in their order.
inline constexpr KindRange kKindListRuns[] = {
    {414, 434}, {438, 493}, {497, 497}, {499, 499}, {498, 498}, {500, 516},
    {520, 545}, {550, 550}, {552, 552}, {551, 551}, {553, 555}, {559, 561},
};

inline constexpr std::size_t kKindListCount = 132;

constexpr std::array<std::uint16_t, kKindListCount> BuildKindList() {
    std::array<std::uint16_t, kKindListCount> kinds{};
    std::size_t count = 0;
    for (const KindRange& run : kKindListRuns) {
        for (std::uint16_t kind = run.first; kind <= run.last; ++kind) kinds.at(count++) = kind;
    }
    if (count != kKindListCount) throw "Ereki box kind list: wrong number of kinds";
    return kinds;
}

}  // namespace ereki_box_detail

// Every box kind belongs to two monster types; a box kind's first pair is
// of families 17-71.
inline constexpr std::array<ErekiBoxPair, kErekiBoxPairCount> kErekiBoxPairTable = ereki_box_detail::BuildPairs();
static_assert(kErekiBoxPairTable.size() == 302);
static_assert(kErekiBoxPairTable[150].monsterId == 165 && kErekiBoxPairTable[150].boxKind == 564);
static_assert(kErekiBoxPairTable[151].monsterId == 169 && kErekiBoxPairTable[151].boxKind == 414);
static_assert(kErekiBoxPairTable.back().monsterId == 328 && kErekiBoxPairTable.back().boxKind == 564);

// Box kinds of one line of evolution; kinds 414, 415, 419, 454, 462, 463,
// 467 and 527 belong to none.
inline constexpr ereki_box_detail::KindRange kErekiEvolutionGroups[] = {
    {416, 418}, {420, 422}, {423, 425}, {426, 428}, {429, 431}, {432, 434}, {435, 437}, {438, 440},
    {441, 444}, {445, 449}, {450, 453}, {455, 458}, {459, 461}, {464, 466}, {468, 470}, {471, 473},
    {474, 476}, {477, 480}, {481, 484}, {485, 487}, {488, 490}, {491, 493}, {494, 496}, {497, 499},
    {500, 503}, {504, 506}, {507, 509}, {510, 512}, {513, 516}, {517, 519}, {520, 522}, {523, 526},
    {528, 530}, {531, 533}, {534, 536}, {537, 539}, {540, 542}, {543, 545}, {546, 549}, {550, 552},
    {553, 555}, {556, 558}, {559, 561}, {562, 564},
};

inline constexpr std::array<std::uint16_t, ereki_box_detail::kKindListCount> kErekiBoxKindList =
    ereki_box_detail::BuildKindList();
static_assert(kErekiBoxKindList[31] == 448 && kErekiBoxKindList[32] == 449);
static_assert(kErekiBoxKindList[77] == 497 && kErekiBoxKindList[78] == 499 && kErekiBoxKindList[79] == 498);
static_assert(kErekiBoxKindList.back() == 561);

// Which way ErekiBoxKindOfMonster looks up.
enum class ErekiLookup {
    kBoxKindOfMonster,  // a monster type id to its box kind
    kMonsterOfBoxKind,  // a box kind to the monster type id of its first pair
};
// 0 when no pair matches (values of 0x8000 and above never do).
std::int16_t ErekiBoxKindOfMonster(std::uint16_t value, ErekiLookup lookup);
std::int16_t MonsterOfErekiBoxKind(std::uint16_t kind);
// The box kind of the monster type of (family, level) (at a level the family
// lacks, its highest); 0 when there is none.
std::int16_t ErekiBoxKindOfFamilyLevel(Monster monster);

// Both kinds lie in one evolution group.
bool IsSameErekiFamily(std::uint16_t kind, std::uint16_t other);

// Experience of a box of level 1-99: half the hero's experience of the
// level; 0 for any other level.
constexpr std::uint32_t ErekiExperienceOfLevel(std::uint16_t level) {
    if (level < 1 || level > kHighestLevel) return 0;
    return kExperienceTable[level - 1u] / 2;
}
// The level 1-99 of a box's experience.
constexpr int ErekiLevelOfExperience(std::uint32_t experience) {
    // Half the table's entry is at most e exactly when the entry is at most 2e + 1.
    const std::uint64_t doubled = 2 * static_cast<std::uint64_t>(experience) + 1;
    return LevelOfExperience(static_cast<std::uint32_t>(doubled > UINT32_MAX ? UINT32_MAX : doubled));
}
static_assert(ErekiLevelOfExperience(0) == 1 && ErekiLevelOfExperience(4) == 1 && ErekiLevelOfExperience(5) == 2);
static_assert(ErekiLevelOfExperience(ErekiExperienceOfLevel(99)) == 99 && ErekiLevelOfExperience(UINT32_MAX) == 99);
static_assert(ErekiLevelOfExperience(ErekiExperienceOfLevel(99) - 1) == 98);

// The level of the kind's monster type; 0 when the kind has none.
std::uint16_t ErekiLevelOfBoxKind(std::uint16_t kind);
// The box kind of the kind's family at the level; 0 when the kind has no monster.
std::int16_t ErekiBoxKindAtLevel(std::uint16_t kind, std::uint16_t level);
// The kind one level up (at the top of its line: the kind itself) or down
// (at level 1: the kind itself); 0 when the kind has no monster.
std::int16_t ErekiBoxKindLevelUp(std::uint16_t kind);
std::int16_t ErekiBoxKindLevelDown(std::uint16_t kind);

// The level limit of the kind's monster, from the game's live status table
// (status record byte +30); 0 when the kind has no monster or nothing is read.
std::uint8_t ErekiMaxLevelOfBoxKind(std::uint16_t kind);
// Brings a box record to a level, at most the kind's limit: 4 more on both
// gauge words (+384, +388) for each level above 1, and the level's
// experience at +144. Only the buffer changes; the caller writes it back.
bool SetErekiBoxLevel(ObjView box, std::uint16_t level);

// Entry `index` of kErekiBoxKindList for 0-131; a random entry otherwise.
int PickErekiBoxKind(int index);
// The same, drawing again while the kind is 448 or 449.
int PickErekiBoxKindNot448(int index);

}  // namespace game
