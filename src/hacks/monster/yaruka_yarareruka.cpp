// YarukaYarareruka's monsters: every enemy status with five times its
// maximum HP and ten times its attack values (from the pristine values, so
// they never compound), a few statuses of their own, drops, the special
// attacks' values and scripts, the monster table and the houses.

#include "hacks/monster/yaruka_yarareruka.h"

#include <array>
#include <cstdint>

#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/records/data_array.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/floor_start_bodies.h"

namespace hacks {

namespace yaruka {
namespace {

using game::Monster;
using game::MonsterStatusAll;
using game::MonsterStatusRecord;

// --- Statuses.

constexpr double kMaxHpFactor = 5.0;
constexpr double kAttackFactor = 10.0;
constexpr std::uint16_t kValueCap = 0x7FFF;

enum class Factors : std::uint8_t { kAll, kMaxHpOnly, kNone };
struct IdFactors {
    int first, last;
    Factors factors;
};
// Enemy types spared some of the factors: the two metal mamuls, the four
// horse warriors.
constexpr IdFactors kSparedTypes[] = {{203, 204, Factors::kNone}, {255, 258, Factors::kMaxHpOnly}};

Factors FactorsOf(int type) {
    for (const IdFactors& row : kSparedTypes) {
        if (type >= row.first && type <= row.last) return row.factors;
    }
    return Factors::kAll;
}

void ApplyFactors(MonsterStatusAll& status, Factors factors) {
    if (factors == Factors::kNone) return;
    status.MultiplyMaxHp(kMaxHpFactor, kValueCap);
    if (factors == Factors::kMaxHpOnly) return;
    status.MultiplyAttack(kAttackFactor, kValueCap);
    status.MultiplyAttack2(kAttackFactor, kValueCap);
}

// The key's pristine status with the factors, stored under the key.
void StoreFactored(hack::VeyraHack& hack, MonsterStatusAll& work, const Monster& key, Factors factors) {
    work.Load(key, game::DataSource::kPristine);
    ApplyFactors(work, factors);
    hack.ChangeMonsterStatusAll(key, work);
}

// Family 113's types take six status words of the chief.
constexpr int kSwordsmanTypes[] = {272, 273, 274};
constexpr int kChiefType = 360;

// Two types with statuses of their own, without the factors.
constexpr hack::PristineStatusRow kOwnStatuses[] = {
    {.type = 239,
     .borrows = {{{&MonsterStatusAll::CopyRoutine16From, 238}}},
     .values = hack::StatusValues{725, 0, 25, 2, 400}},
    {.type = 189,
     .borrows = {{{&MonsterStatusAll::CopyRoutine2From, 188}, {&MonsterStatusAll::CopyRoutine12From, 188}}},
     .values = hack::StatusValues{1500, 1300, 30, 2, 9999}},
};

// The families of 99 levels, every level stored.
constexpr std::uint16_t kLevelledFamilies[] = {91, 94, 95};
constexpr std::uint16_t kFamilyLevels = 99;

// The king kangaroos and kangaroos drop staffs.
constexpr hack::TypeDrop kDrops[] = {
    {259, hack::FixedDrop(374, 0)}, {260, hack::FixedDrop(354, 0)}, {261, hack::FixedDrop(356, 0)},
    {262, hack::FixedDrop(377, 0)}, {263, hack::FixedDrop(377, 0)}, {264, hack::FixedDrop(377, 0)},
};

// --- Special attacks.

// The second staff family's three levels all drop the speed staff.
constexpr int kSpeedStaff = 363;
// The seed the Kiguni family's levels use.
constexpr int kKiguniSeed = 179;

// Each variable set by the value of 0x7009 (1, 2, other), written over the
// game's script without a terminator.
// clang-format off
constexpr std::array<std::uint8_t, 41> kScriptB004{
    0x1F, 0xB0, 0x04, 0x01, 0x01, 0x90,                          // 0xB004 = 400
    0x15, 0x10, 0x70, 0x09, 0x00, 0x02, 0x41, 0x0C, 0x00, 0xFF,  // 0x7009 == 2?
    0x1F, 0xB0, 0x04, 0x01, 0x01, 0x2C,                          // 0xB004 = 300
    0x12, 0x12, 0x00,                                            // to the end
    0x15, 0x10, 0x70, 0x09, 0x00, 0x01, 0x41, 0x09, 0x00, 0xFF,  // 0x7009 == 1?
    0x1F, 0xB0, 0x04, 0x01, 0x00, 0xC8,                          // 0xB004 = 200
};
constexpr std::array<std::uint8_t, 41> kScriptB008{
    0x1F, 0xB0, 0x08, 0x01, 0x01, 0x2C,                          // 0xB008 = 300
    0x15, 0x10, 0x70, 0x09, 0x00, 0x02, 0x41, 0x0C, 0x00, 0xFF,  // 0x7009 == 2?
    0x1F, 0xB0, 0x08, 0x01, 0x00, 0xC8,                          // 0xB008 = 200
    0x12, 0x12, 0x00,                                            // to the end
    0x15, 0x10, 0x70, 0x09, 0x00, 0x01, 0x41, 0x09, 0x00, 0xFF,  // 0x7009 == 1?
    0x1F, 0xB0, 0x08, 0x00, 0x64,                                // 0xB008 = 100
    0x06,
};
constexpr std::array<std::uint8_t, 66> kScriptB009{
    0x15, 0x10, 0x70, 0x09, 0x00, 0x01, 0x41, 0x20, 0x00, 0xFF,  // 0x7009 == 1?
    0x1A, 0x90, 0x02, 0x7D, 0x63, 0x38, 0x01, 0x03, 0xB0, 0x03, 0xB0, 0x02, 0x01, 0x03, 0x04,
    0x1F, 0x50, 0x06, 0x90, 0x02,
    0x1F, 0xB0, 0x09, 0x01, 0x00, 0xC8,                          // 0xB009 = 200
    0x12, 0x0C, 0x00,                                            // past the other branch
    0x1F, 0x90, 0x02, 0x50, 0x06,
    0x1F, 0xB0, 0x09, 0x01, 0x01, 0x2C,                          // 0xB009 = 300
    // No-ops to the end of the site.
    0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06,
};
// clang-format on
constexpr game::SiteText kScriptA[] = {{0x4C8A3, 41, kScriptB004}};
constexpr game::SiteText kScriptB[] = {{0x39053, 41, kScriptB008}};
constexpr game::SiteText kScriptC[] = {{0x1F3F1, 66, kScriptB009}};

// --- Tables.

// The frogs, the bowman, the child tank, the Norojo family and the metal mamuls.
constexpr Monster kRemovedMonsters[] = {{76, 1}, {76, 2}, {76, 3}, {85, 1}, {86, 1},
                                        {99, 1}, {99, 2}, {99, 3}, {89, 1}, {89, 2}};
// The bowman and the child tank leave the houses.
constexpr int kRemovedHouseTypes[] = {196, 197};

}  // namespace
}  // namespace yaruka

void VeyraHackYarukaYarareruka::Cds1MonsterStatus() {
    using namespace yaruka;
    MonsterStatusAll work;
    const Data::Array<int> enemies = game::GetEnemyMonsterIds();
    for (std::uint32_t k = 0; k < enemies.size(); ++k) {
        StoreFactored(*this, work, Monster(enemies[k]), FactorsOf(enemies[k]));
    }
    for (const int type : kSwordsmanTypes) {
        const Monster key(type);
        work.Load(key, game::DataSource::kPristine);
        ApplyFactors(work, Factors::kAll);
        work.CopyRoutinesFrom(Monster(kChiefType), kRoutineWords2And8To16);
        ChangeMonsterStatusAll(key, work);
    }
    hack::StorePristineStatusRows(monsterStatus, kOwnStatuses);
    for (const std::uint16_t family : kLevelledFamilies) {
        for (std::uint16_t level = 1; level <= kFamilyLevels; ++level) {
            StoreFactored(*this, work, Monster(family, level), Factors::kAll);
        }
    }
    hack::ChangeDropRows(monsterStatus, kDrops);
}

void VeyraHackYarukaYarareruka::Cds1MonsterAttack() {
    using namespace yaruka;
    game::PatchChr27A9E(kSpeedStaff, kSpeedStaff, kSpeedStaff);
    game::WriteGameByteList(game::DataOffsets{0x1F1AD, 0x1ED66}, {10, 5});
    game::PatchChr2247E(kKiguniSeed, kKiguniSeed, kKiguniSeed);
    game::WriteGameByteList(game::DataOffsets{0x37789, 0x3779E, 0x37A37, 0x37A4C}, {50, 50, 50, 50});
    game::PatchChr26199(40, 60, 100);
    game::WriteSiteTexts(kScriptA);
    game::PatchChr25978(127);
    game::WriteSiteTexts(kScriptB);
    game::PatchItem83021(127, game::KeepValue);
    game::WriteSiteTexts(kScriptC);
}

void VeyraHackYarukaYarareruka::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    for (const game::Monster& key : yaruka::kRemovedMonsters) monsterPop.Remove(key);
}

void VeyraHackYarukaYarareruka::SetMonsterHousePopData() {
    SetHousePopDataDefault(housePop);
    for (const int type : yaruka::kRemovedHouseTypes) housePop.Remove(game::Monster(type));
}

}  // namespace hacks
