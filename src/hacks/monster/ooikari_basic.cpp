/*
 * Rewrites monster status in two places, the game's status table and the live records on the
 * floor. Cds1MonsterStatus builds each table entry from the pristine data in one reused work
 * object: StoreType handles single types and decides on the speed raise, StoreEveryLevel handles
 * whole families, and both end in StoreAtOneHp. ObjConvertMonster then works on one monster record
 * at a time and returns the mask of what has to be written back. Both paths consult kCalmTypes, so
 * a change to that range affects speed and anger together.
 */
#include "hacks/monster/ooikari_basic.h"

#include <array>
#include <cstdint>

#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "hacks/monster/ooikari.h"

namespace hacks {

namespace ooikari_basic {

namespace {

using game::Monster;
using game::MonsterStatusAll;

struct IdRange {
    std::uint32_t first;
    std::uint32_t last;
    // Both ends count: for 210 to 213, the ids 210 and 213 hold while 209 and 214 do not.
    constexpr bool Holds(std::uint32_t id) const { return id >= first && id <= last; }
};

// Monster types that keep their speed and are never enraged.
constexpr IdRange kCalmTypes{210, 213};
// Families enraged on the floor.
constexpr IdRange kEnragedFamilies{73, 132};

// Family 73's types, stored after the enemy types.
constexpr std::array<int, 3> kTypesAfterEnemies{166, 167, 168};
constexpr std::uint16_t kStoredMaxHp = 1;
constexpr std::uint16_t kSpeedSteps = 2;
constexpr std::uint16_t kTopSpeed = 8;

// Families whose status the game keeps per level, each level stored.
constexpr std::uint16_t kNdobaFamily = 91;
constexpr std::array<std::uint16_t, 2> kFamiliesAfterPatches{94, 95};
constexpr std::uint16_t kFamilyLevels = 99;

// Family 91's speed operands: the site selector and the value.
struct ChrOperand {
    int site;
    int value;
};
constexpr std::array<ChrOperand, 2> kNdobaSpeedOperands{{{60, 6}, {99, 2}}};

enum class Speed : bool { kKept, kRaised };

// The key's pristine status at max HP 1, stored under the key.
void StoreAtOneHp(hack::VeyraHack& hack, MonsterStatusAll& work, const Monster& key, Speed speed) {
    // Loading afresh from the pristine data replaces what the previous key left in work and keeps
    // the speed steps from adding up over repeated runs.
    work.Load(key, game::DataSource::kPristine);
    work.Status().Set(game::MonsterStatusRecord::kMaxHp, kStoredMaxHp);
    if (speed == Speed::kRaised) work.AddSpeed(kSpeedSteps, kTopSpeed);
    hack.ChangeMonsterStatusAll(key, work);
}

void StoreType(hack::VeyraHack& hack, MonsterStatusAll& work, int type) {
    const bool calm = kCalmTypes.Holds(static_cast<std::uint32_t>(type));
    StoreAtOneHp(hack, work, Monster(type), calm ? Speed::kKept : Speed::kRaised);
}

void StoreEveryLevel(hack::VeyraHack& hack, MonsterStatusAll& work, std::uint16_t family) {
    // Levels start at 1 and the last one is included, so 99 entries are stored per family.
    for (std::uint16_t level = 1; level <= kFamilyLevels; ++level) {
        StoreAtOneHp(hack, work, Monster(family, level), Speed::kKept);
    }
}

}  // namespace

}  // namespace ooikari_basic

VeyraHackOoikariBasic::Mask VeyraHackOoikariBasic::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace ooikari_basic;
    using game::CharaRecord;
    Mask mask = 0;
    const std::uint16_t family = obj[CharaRecord::kSpecies];
    if (kEnragedFamilies.Holds(family) && game::IsCharaNameUnmarked(obj)) {
        // The calm range is in monster ids, not families, so family and level are converted first.
        if (!kCalmTypes.Holds(game::MonsterIdOfFamilyLevel(family, obj[CharaRecord::kLevel]))) {
            obj.Set(ooikari::kAngerCounter, ooikari::kEnraged);
        }
        mask = game::AppendCharaNameText(obj, "", true);
    }
    // The hold stands outside the name check and so is tried on every call, also for monsters
    // handled earlier.
    return mask | ooikari::HoldAtOneHp(obj);
}

void VeyraHackOoikariBasic::Cds1MonsterStatus() {
    using namespace ooikari_basic;
    MonsterStatusAll work;
    const Data::Array<int> enemies = game::GetEnemyMonsterIds();
    for (std::uint32_t k = 0; k < enemies.size(); ++k) StoreType(*this, work, enemies[k]);
    for (const int type : kTypesAfterEnemies) StoreType(*this, work, type);
    StoreEveryLevel(*this, work, kNdobaFamily);
    for (const ChrOperand& operand : kNdobaSpeedOperands) game::PatchChr21C1C(operand.site, operand.value);
    for (const std::uint16_t family : kFamiliesAfterPatches) StoreEveryLevel(*this, work, family);
}

}  // namespace hacks
