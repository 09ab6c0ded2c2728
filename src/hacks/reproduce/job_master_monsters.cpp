/*
 * Sets the strength, drops and appearance mode of the monsters for the job system.
 * Cds1MonsterStatus rebuilds the records from pristine data, going from the general to the
 * particular: all enemy types, the scroll carriers, the levelled families, the metal monsters and
 * one single drop. Cds3MonsterStatus then fits the companion drops to the job levels, and
 * Cds3MonsterSetting picks the pop rows by the turns spent on the floor. The changed records
 * gather in monsterStatus, where a later entry for the same monster takes the place of an earlier
 * one.
 */
#include <algorithm>
#include <cstdint>
#include <optional>

#include "game/records/data_array.h"
#include "game/records/ereki_box.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/monster_pop_control.h"
#include "hack/monster_status_rows.h"
#include "hacks/reproduce/job_master.h"

namespace hacks {

namespace {

using MonstersHack = VeyraHackJobMaster;
using game::Monster;
using game::MonsterStatusAll;
using StatusRecord = game::MonsterStatusRecord;

// The largest signed 16-bit value, 32767, as the ceiling for every raised value.
constexpr std::uint16_t kBoostCap = 0x7FFF;

// Enemy types that keep their maximum HP on every floor.
constexpr int kFixedHpEnemyTypes[] = {203, 204};
// Enemy types that react to damage as the mamul does.
constexpr int kMamulReactionTypes[] = {191, 192, 217, 238, 239, 270, 271};
// The families the game keeps per level, every level stored.
constexpr std::uint16_t kJobMasterLevelledFamilies[] = {91, 94, 95};
constexpr std::uint16_t kJobMasterFamilyLevels = 99;

// The monsters that carry the job experience scrolls.
constexpr hack::PristineStatusRow kJobScrollCarrierRows[] = {
    {.type = 166, .values = hack::StatusValues{300, 200, 50, 2, 5000}},
    {.type = 167, .values = hack::StatusValues{400, 300, 70, 4, 10000}},
    {.type = 168, .values = hack::StatusValues{500, 400, 90, 6, 30000}},
};

// The metal monsters: the mamul with the look of 203 and the routines of
// 171 and 190, stored under their own types.
constexpr int kMetalLookType = 203;
constexpr int kMetalRoutinesType = 171;
constexpr int kMetalWord14Type = 190;
constexpr std::uint16_t kMetalRoutine18 = 2348;
constexpr std::uint16_t kMetalAttributes = 0x0850;
constexpr std::uint8_t kMetalDropRate = 0xFF;
// Starts from the mamul's record and lays the routines, look and values over it. `storedAs` puts
// the result under `type`, so the mamul's own entry is not the target.
constexpr hack::PristineStatusRow MetalRow(int type, hack::StatusValues values, std::uint16_t dropItem) {
    return {.type = hack::kMamulType,
            .drop = hack::StatusDrop{dropItem, kMetalDropRate},
            .borrows = {{{&MonsterStatusAll::CopyRoutines2To12From, kMetalRoutinesType},
                         {&MonsterStatusAll::CopyRoutine14From, kMetalWord14Type},
                         {&MonsterStatusAll::CopyRoutine14To16From, kMetalWord14Type}}},
            .storedAs = type,
            .look = hack::LookCopy{kMetalLookType, 0},
            .values = values,
            .sleep = hack::kAllFF,
            .routine = hack::RoutineWord{StatusRecord::kRoutine18, kMetalRoutine18},
            .attributes = kMetalAttributes};
}
constexpr std::uint16_t kJobKeikenScroll = 253;
constexpr std::uint16_t kJobKeiken2Scroll = 248;
constexpr hack::PristineStatusRow kMetalRows[] = {
    MetalRow(334, {50, 50, 200, 4, 5000}, 37),
    MetalRow(336, {150, 60, 400, 6, 10024}, kJobKeikenScroll),
    MetalRow(338, {300, 70, 600, 6, 32767}, kJobKeiken2Scroll),
};

// One drop changed at every floor start.
constexpr int kRedropType = 296;
constexpr std::uint16_t kRedropItem = 172;
// This is the byte as stored, unlike the companion table, whose values are one higher than what is
// stored.
constexpr std::uint8_t kRedropRate = 7;

// The companion drops: the type drops its own Ereki box from this level on.
struct CompanionDropRow {
    int type;
    int minimumLevel;
    // One more than the byte stored: 64 is written as 63. It must lie between 1 and 256 to fit.
    int value;
};
constexpr CompanionDropRow kCompanionDropRows[] = {
    {200, 1, 64}, {240, 1, 64}, {201, 1, 64}, {314, 1, 16}, {241, 1, 32}, {246, 1, 16}, {196, 1, 32},
    {252, 2, 32}, {265, 2, 64}, {233, 2, 16}, {197, 2, 16},
    {283, 3, 32}, {289, 3, 16}, {184, 3, 4},  {318, 3, 4},  {321, 3, 4},  {286, 3, 16},
    {279, 4, 32}, {206, 4, 16}, {237, 4, 16}, {198, 4, 32}, {210, 4, 16}, {193, 4, 64},
    {280, 5, 16}, {215, 5, 16}, {182, 5, 64}, {221, 5, 32}, {174, 5, 128},
    {187, 6, 8},  {234, 6, 12}, {324, 6, 16}, {327, 6, 16}, {287, 6, 32}, {199, 6, 16},
    {281, 7, 8},  {282, 7, 8},  {285, 7, 16}, {207, 7, 8},  {228, 7, 8},  {238, 7, 8},  {263, 7, 8},
    {180, 8, 32}, {169, 8, 4},  {188, 8, 12}, {225, 8, 16}, {325, 8, 32}, {328, 8, 32}, {195, 8, 16},
};
// A monster master's level byte from this one on wins every companion
// under any job.
constexpr std::uint8_t kMasteredCompanionLevel = 8;

// The pop mode: every row for the first turns of a floor, then the base rows.
constexpr std::uint16_t kBaseRowsFromTurn = 2;

bool IsTypeAmong(int type, const auto& types) { return std::ranges::find(types, type) != std::ranges::end(types); }

// Raises the maximum HP by one step and both attack values by another, each stopping at kBoostCap.
void AddFloorSteps(MonsterStatusAll& status, bool withMaxHp) {
    if (withMaxHp) status.AddMaxHp(MonstersHack::GetFloorStep20(), kBoostCap);
    const std::uint16_t step10 = MonstersHack::GetFloorStep10();
    status.AddAttack(step10, kBoostCap);
    status.AddAttack2(step10, kBoostCap);
}

// A monster master level of 8 or more counts under any job. Otherwise only the two companion jobs
// count, with their own level: kYuusha at 3 gives 3 even if kMonsterMaster is at 6. The 0 for
// other jobs lies below every minimum in the table, so no companion drops.
int CompanionLevel(const JobStateArea::Values& state) {
    if (state.Level(MonstersHack::kMonsterMaster) >= kMasteredCompanionLevel) return kMasteredCompanionLevel;
    const int job = state.CurrentJob();
    if (job == MonstersHack::kMonsterMaster || job == MonstersHack::kYuusha) return state.Level(job);
    return 0;
}

}  // namespace

void VeyraHackJobMaster::Cds1MonsterStatus() {
    MonsterStatusAll work;
    const Monster reactionSource(hack::kMamulType);
    const Data::Array<int> enemies = game::GetEnemyMonsterIds();
    for (std::uint32_t k = 0; k < enemies.size(); ++k) {
        const int type = enemies[k];
        const Monster key(type);
        // Loading pristine data each time keeps the steps from piling up on those of an earlier
        // call, and clears what the previous type left in the shared work record.
        work.Load(key, game::DataSource::kPristine);
        AddFloorSteps(work, !IsTypeAmong(type, kFixedHpEnemyTypes));
        if (IsTypeAmong(type, kMamulReactionTypes)) work.CopyRoutine4From(reactionSource);
        ChangeMonsterStatusAll(key, work);
    }
    hack::StorePristineStatusRows(monsterStatus, kJobScrollCarrierRows);
    // Every level of the families, replacing the enemy types' own entries.
    for (const std::uint16_t family : kJobMasterLevelledFamilies) {
        for (std::uint16_t level = 1; level <= kJobMasterFamilyLevels; ++level) {
            const Monster key(family, level);
            work.Load(key, game::DataSource::kPristine);
            // The fixed HP exception is for the listed types only; the families always get the HP
            // step.
            AddFloorSteps(work, true);
            monsterStatus.Put(key, work);
        }
    }
    hack::StorePristineStatusRows(monsterStatus, kMetalRows);
    // Type 296 is not in the companion table, so the restoring of drops there does not undo this
    // one.
    monsterStatus.ChangeDropItem(kRedropType, kRedropItem, kRedropRate);
}

void VeyraHackJobMaster::Cds3MonsterSetting() {
    // True on turns 0 and 1 of a floor.
    const bool early = game::TheGameSnapshot().floorTurns < kBaseRowsFromTurn;
    monsterPop.SwitchMode(early ? hack::kMonsterPopAll : hack::kMonsterPopVariant0);
}

void VeyraHackJobMaster::Cds3MonsterStatus() {
    const std::optional<JobStateArea::Values> state = JobStateArea::Read();
    // Without a readable state the drops stay as they were last set.
    if (!state) return;
    for (const CompanionDropRow& row : kCompanionDropRows) {
        ChangeDropItemByJobLevel(*state, row.type, row.minimumLevel, row.value);
    }
}

// Gives the type its own box as a drop if the companion level is high enough, and otherwise puts
// the pristine drop back. Without that second branch a box would remain after a change to a job
// that earns no companions.
void VeyraHackJobMaster::ChangeDropItemByJobLevel(const JobStateArea::Values& state, int monsterType, int minimumLevel,
                                          int value) {
    const Monster key(monsterType);
    if (CompanionLevel(state) >= minimumLevel) {
        // A negative kind becomes 0 before the cast, which would otherwise turn it into a large
        // unsigned number.
        const auto box = static_cast<std::uint16_t>(std::max<std::int16_t>(0, game::ErekiBoxKindOfFamilyLevel(key)));
        monsterStatus.ChangeDropItem(monsterType, box, static_cast<std::uint8_t>(value - 1));
        return;
    }
    // Item and rate are restored as a pair, the rate as the raw byte without the subtraction used
    // above.
    const MonsterStatusAll pristine(key, game::DataSource::kPristine);
    const game::ConstMonsterStatusView record = pristine.Status();
    monsterStatus.ChangeDropItem(monsterType, record[StatusRecord::kDropItem], record[StatusRecord::kDropRate]);
}

}  // namespace hacks
