#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"

namespace hacks::dragon_rows {

// Which of the four Dragon rule sets a body takes its values from.
enum class DragonVariant : std::uint8_t { kDragon, kPonto, kPonto2Hard, kPonto2VeryHard };

// Turn counters from first to last jump to `to`.
struct TurnJump {
    std::uint16_t first;
    std::uint16_t last;
    std::uint16_t to;
};
using TurnJumps = std::array<TurnJump, 3>;

constexpr TurnJumps kDragonJumps{{{1, 849, 850}, {1001, 1159, 1160}, {1301, 1489, 1490}}};
constexpr TurnJumps kPonto2Jumps{{{1, 900, 901}, {1001, 1251, 1252}, {1301, 1499, 1500}}};
constexpr TurnJumps kDeepFloorJumps{{{1, 860, 861}, {1001, 1291, 1292}, {1301, 1499, 1500}}};

// An ability id put `count` times into an Ereki box.
struct AbilityRun {
    std::uint8_t id;
    std::uint8_t count;
};
constexpr std::array<AbilityRun, 4> kDragonAbilities{{{6, 1}, {7, 4}, {8, 6}, {11, 5}}};
constexpr std::array<AbilityRun, 3> kPontoAbilities{{{6, 1}, {8, 6}, {11, 5}}};
constexpr std::array<AbilityRun, 2> kPonto2Abilities{{{6, 1}, {11, 15}}};
constexpr std::array<AbilityRun, 2> kPonto2SmallBoxAbilities{{{6, 1}, {11, 9}}};

// A starting item put into the next free inventory entry.
struct StartItem {
    std::uint16_t kind;
    std::uint8_t flags;
    std::int32_t number;
};
constexpr std::array<StartItem, 1> kPonto2HardStartItems{{{197, 0x01, 0}}};
constexpr std::array<StartItem, 4> kPonto2VeryHardStartItems{{{197, 0x41, 0}, {197, 0x41, 0}, {197, 0x41, 0},
                                                              {388, 0x01, 7}}};

// The map column values of section 4 (0xFFFF keeps a column).
struct MapColumns {
    std::uint16_t column0;
    std::uint16_t column12;
};

// The values in which the four classes differ.
struct DragonRules {
    std::uint16_t gaugeWord;      // box +390
    std::uint16_t wakeTurn;       // monsters sleep below it
    TurnJumps jumps;
    bool deepFloorsDiffer;        // floors 90-97 have their own jumps, levels and wake rule
    std::span<const AbilityRun> itemAbilities;  // kind-447 boxes found
    std::span<const StartItem> startItems;
    MapColumns mapColumns;
    bool restoresSection3;
    std::uint8_t itemTable;       // section-1 weight 100 at this index
    bool shopRowsWithItems;       // Cds1Item fills the section-5 rows first
    std::span<const std::uint16_t> forcedHigi;  // the techniques left at the start
};

constexpr std::array<std::uint16_t, 1> kDragonHigi{310};
constexpr std::array<std::uint16_t, 4> kPontoHigi{278, 306, 310, 304};

constexpr std::array<DragonRules, 4> kRules{{
    {130, 861, kDragonJumps, false, kDragonAbilities, {}, {0, 0}, true, 12, false, kDragonHigi},
    {330, 861, kDragonJumps, false, kDragonAbilities, {}, {0, 0}, false, 12, false, kPontoHigi},
    {330, 911, kPonto2Jumps, false, kPonto2Abilities, kPonto2HardStartItems, {game::kKeepRowWord, 0}, false, 12, false,
     kPontoHigi},
    {330, 911, kPonto2Jumps, true, kPonto2Abilities, kPonto2VeryHardStartItems, {8, 0}, false, 3, true, kPontoHigi},
}};

constexpr const DragonRules& RulesOf(DragonVariant v) { return kRules[static_cast<std::size_t>(v)]; }

constexpr std::uint16_t kFirstDeepFloor = 90;
constexpr std::uint16_t kLastDeepFloor = 97;

// The Ponto2 level countdown: from `first` to `last` the level is `base` - counter.
struct LevelCountdown {
    std::uint16_t first;
    std::uint16_t last;
    std::uint16_t base;
};
constexpr LevelCountdown kLateCountdown{1252, 1300, 1302};
constexpr LevelCountdown kEarlyCountdown{952, 1000, 1051};
constexpr LevelCountdown kDeepEarlyCountdown{912, 1000, 1051};
constexpr std::uint16_t kLastTurn = 1500;

}  // namespace hacks::dragon_rows
