/*
 * Lists enemy monster ids, counts monsters on the floor and lists weapons and shields in the
 * inventory. The id list is built at compile time from runs of ids. Each count reads a new copy of
 * the object table and puts every placed monster to a test given by the caller. The inventory
 * lists start from the snapshot's mirror rows but read each item's kind from game memory.
 */
#include "game/records/monster_scans.h"

#include <array>
#include <optional>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"

namespace game {

namespace {

constexpr std::size_t kEnemyCount = 158;

// Lays the runs out one after another. Too many ids make at() throw and too few reach the throw
// below; neither is a constant expression, so the build fails instead of leaving zeros at the end.
constexpr std::array<int, kEnemyCount> BuildEnemyIds() {
    std::array<int, kEnemyCount> ids{};
    std::size_t count = 0;
    for (const MonsterIdRun run : kEnemyMonsterIdRuns) {
        for (int id = run.first; id <= run.last; ++id) ids.at(count++) = id;
    }
    if (count != kEnemyCount) throw "enemy monster ids: wrong number";
    return ids;
}
constexpr std::array<int, kEnemyCount> kEnemyMonsterIds = BuildEnemyIds();
// From 169 to 328 there are 160 ids but the list has 158 places, so the runs do not cover the
// whole span.
static_assert(kEnemyMonsterIds.front() == 169 && kEnemyMonsterIds.back() == 328);

constexpr std::uint16_t kFamilyLevels = 99;

struct FamilyRange {
    std::uint16_t first;
    std::uint16_t last;
    // Both ends belong to the range: 5-10 holds six families.
    bool Holds(std::uint16_t family) const { return family >= first && family <= last; }
};
constexpr FamilyRange kCompanionFamilies{5, 10};
constexpr FamilyRange kAllyFamilies{17, 71};

// A character placed on the floor that is not the hero.
bool IsPlacedMonster(ConstObjView record) {
    // A record with either coordinate 0 counts as not placed.
    return record[ObjRecord::kType] == ObjType::kChara && record[ObjRecord::kSpecies] != CharaRecord::kHeroSpecies &&
           record[ObjRecord::kX] != 0 && record[ObjRecord::kY] != 0;
}

template <typename Counts>
int CountPlacedMonsters(Counts&& counts) {
    ObjTableCopy table;
    table.Read();
    int count = 0;
    table.ForEach([&](ConstObjView record) {
        if (IsPlacedMonster(record) && counts(record)) ++count;
    });
    return count;
}

// Reads the kind of each listed record only; inside a tick's table view
// that costs no game read of its own.
template <typename KindTest>
std::vector<GameAddress> ListInventoryItems(KindTest isOfList) {
    std::vector<GameAddress> items;
    const auto take = [&](GameAddress address) {
        // Empty places and addresses that are not those of an object record are dropped before
        // anything is read.
        if (address.IsZero() || !ObjRecordIndexAt(address)) return;
        std::uint16_t kind = 0;
        // An item whose kind cannot be read is left out and the scan goes on.
        if (ReadGameValue(address + ObjRecord::kKind, kind) && isOfList(kind)) items.push_back(address);
    };
    for (const InventoryMirrorRow& row : TheGameSnapshot().inventoryMirror) {
        // Contents come before the item that holds them, and this order carries over to the
        // returned list.
        for (const GameAddress content : row.contents) take(content);
        take(row.item);
    }
    return items;
}

}  // namespace

Data::Array<int> GetEnemyMonsterIds() {
    Data::Array<int> ids(static_cast<std::uint32_t>(kEnemyMonsterIds.size()));
    for (std::size_t k = 0; k < kEnemyMonsterIds.size(); ++k) ids[k] = kEnemyMonsterIds[k];
    return ids;
}

void ForEachEnemyMonster(EnemyFamilies families, const std::function<void(Monster)>& fn) {
    for (const int id : kEnemyMonsterIds) {
        // Dereferenced without a test: the runs must stay within 1-505, where MonsterIndexEntryOf
        // has an entry.
        const MonsterIndexEntry entry = *MonsterIndexEntryOf(static_cast<std::uint32_t>(id));
        fn({entry.family, entry.level});
    }
    // Each chosen family adds 99 calls, one per level, after the 158 from the list: all three make
    // 455 calls.
    const std::pair<bool, std::uint16_t> extras[] = {
        {families.withNdoba, kNdobaFamily}, {families.withKaen, kKaenFamily}, {families.withKiguni, kKiguniFamily}};
    for (const auto& [with, family] : extras) {
        if (!with) continue;
        for (std::uint16_t level = 1; level <= kFamilyLevels; ++level) fn({family, level});
    }
}

int CountMonstersOfTypeOnFloor(std::uint16_t monsterId) {
    const std::optional<MonsterIndexEntry> type = MonsterIndexEntryOf(monsterId);
    if (!type) return 0;
    return CountPlacedMonsters([&](ConstObjView record) {
        // The family first: the id lookup only for records that may match.
        const std::uint16_t family = record[CharaRecord::kSpecies];
        // The lookup turns a level the family lacks into its highest one, so a monster of family
        // 93 at level 9 counts as id 216, the id of level 3.
        return family == type->family && MonsterIdOfFamilyLevel(family, record[CharaRecord::kLevel]) == monsterId;
    });
}

int CountCompanionsOnFloor(CompanionCount which) {
    // Any other value counts nothing and returns before the table is read.
    if (which != CompanionCount::kAll && which != CompanionCount::kByte61Not1) return 0;
    return CountPlacedMonsters([&](ConstObjView record) {
        return kCompanionFamilies.Holds(record[CharaRecord::kSpecies]) &&
               (which == CompanionCount::kAll || record[CharaRecord::kByte61] != 1);
    });
}

int CountAlliesOnFloor() {
    return CountPlacedMonsters([](ConstObjView record) {
        const std::uint16_t family = record[CharaRecord::kSpecies];
        // Companions count as allies too; the families 11-16 between the two ranges do not.
        return kCompanionFamilies.Holds(family) || kAllyFamilies.Holds(family);
    });
}

std::vector<GameAddress> ListInventoryWeapons() { return ListInventoryItems(IsWeaponKind); }
std::vector<GameAddress> ListInventoryShields() { return ListInventoryItems(IsShieldKind); }

}  // namespace game
