#pragma once

// Monsters the hacks treat as enemies, and scans of the current floor and
// the hero's inventory. Each scan reads the object table once, while the
// game is frozen; without an open process nothing is read and the counts
// are 0, the lists empty.

#include <cstdint>
#include <functional>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/data_array.h"
#include "game/records/monster.h"

namespace game {

// The enemy monster type ids as runs of consecutive ids: 169-328 but 312 and 313.
struct MonsterIdRun {
    std::uint16_t first;
    std::uint16_t last;
};
inline constexpr MonsterIdRun kEnemyMonsterIdRuns[] = {{169, 311}, {314, 328}};
// The families of 99 levels that may follow the enemy types: 91, 94, 95.
inline constexpr std::uint16_t kNdobaFamily = 91;
inline constexpr std::uint16_t kKaenFamily = 94;
inline constexpr std::uint16_t kKiguniFamily = 95;
inline constexpr std::uint16_t kEnemyLevelFamilies[] = {kNdobaFamily, kKaenFamily, kKiguniFamily};

// The ids of kEnemyMonsterIdRuns in order.
Data::Array<int> GetEnemyMonsterIds();

// The families of 99 levels visited after the enemy types.
struct EnemyFamilies {
    bool withNdoba = false;   // family 91
    bool withKaen = false;    // family 94
    bool withKiguni = false;  // family 95
};
// Calls fn with the family and level of every enemy monster type in order,
// then with levels 1-99 of each family asked for. An empty fn throws
// std::bad_function_call.
void ForEachEnemyMonster(EnemyFamilies families, const std::function<void(Monster)>& fn);

// Characters placed on the floor (both position bytes non-zero), not the
// hero, whose family and level are of the monster type id.
int CountMonstersOfTypeOnFloor(std::uint16_t monsterId);

enum class CompanionCount {
    kAll,
    // Those whose +61 is not 1.
    kByte61Not1,
};
// Placed characters of families 5-10.
int CountCompanionsOnFloor(CompanionCount which);
// Placed characters of families 5-10 and 17-71.
int CountAlliesOnFloor();

// Game addresses of the weapons (kinds 1-43) or shields (44-79) among the
// items and pot contents of the snapshot's inventory mirror, in its order;
// only addresses of object-table records are followed, and only their kinds
// are read (from the tick's table view when one is open).
std::vector<GameAddress> ListInventoryWeapons();
std::vector<GameAddress> ListInventoryShields();

}  // namespace game
