/*
 * Raises monster statuses by the steps of the current floor. Each status is loaded from the
 * pristine data into one reused work record, given its steps and handed to the hack's
 * ChangeMonsterStatusAll. Starting from pristine values keeps the steps from piling up when the
 * function runs again.
 */
#include "hacks/cooperate/pair_floor_start.h"

#include <algorithm>

#include "game/records/data_array.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "hack/monster_status_control.h"
#include "hack/monster_status_rows.h"

namespace hacks {

namespace {

using game::Monster;
using game::MonsterStatusAll;

// 32767, the largest value of a signed 16-bit number, although the sums are held unsigned.
constexpr std::uint16_t kBoostCap = 0x7FFF;
constexpr std::uint16_t kFamilyLevels = 99;

// The metal mamuls keep their max HP.
constexpr int kFixedHpTypes[] = {203, 204};

constexpr hack::PristineStatusRow kShopkeeperRows[] = {
    {.type = 166, .values = hack::StatusValues{300, 200, 50, 2, 7000}},
    {.type = 167, .values = hack::StatusValues{500, 300, 70, 4, 10000}},
    {.type = 168, .values = hack::StatusValues{900, 400, 90, 6, 30000}},
};

enum class MaxHpStep : bool { kKept, kAdded };

void AddFloorSteps(MonsterStatusAll& status, MaxHpStep maxHp, AttackSteps steps) {
    if (maxHp == MaxHpStep::kAdded) status.AddMaxHp(hack::GetFloorStep50(), kBoostCap);
    const bool drawnEach = steps == AttackSteps::kTwoDraws30Random;
    const std::uint16_t attack = drawnEach ? hack::GetFloorStep30Random() : hack::GetFloorStep40();
    // With two draws the step function is called a second time, so the attacks can grow by
    // different amounts; otherwise the first step is reused and both grow alike.
    const std::uint16_t attack2 = drawnEach ? hack::GetFloorStep30Random() : attack;
    status.AddAttack(attack, kBoostCap);
    status.AddAttack2(attack2, kBoostCap);
}

}  // namespace

void BoostMonstersByFloorSteps(hack::VeyraHack& hack, AttackSteps steps) {
    MonsterStatusAll work;
    const Data::Array<int> enemies = game::GetEnemyMonsterIds();
    for (std::uint32_t k = 0; k < enemies.size(); ++k) {
        const Monster key(enemies[k]);
        work.Load(key, game::DataSource::kPristine);
        // Only 203 and 204 are found in the list, so for them the attacks alone grow.
        const bool fixedHp = std::ranges::find(kFixedHpTypes, enemies[k]) != std::end(kFixedHpTypes);
        AddFloorSteps(work, fixedHp ? MaxHpStep::kKept : MaxHpStep::kAdded, steps);
        hack.ChangeMonsterStatusAll(key, work);
    }
    hack::StorePristineStatusRows(hack.monsterStatus, kShopkeeperRows);
    for (const std::uint16_t family : game::kEnemyLevelFamilies) {
        for (std::uint16_t level = 1; level <= kFamilyLevels; ++level) {
            const Monster key(family, level);
            work.Load(key, game::DataSource::kPristine);
            // The fixed-HP list is not consulted for the levelled families.
            AddFloorSteps(work, MaxHpStep::kAdded, steps);
            hack.ChangeMonsterStatusAll(key, work);
        }
    }
}

}  // namespace hacks
