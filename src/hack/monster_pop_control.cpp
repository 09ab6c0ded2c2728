/*
 * Holds one table of monster entries and selects from it the rows that the shared floor write-out
 * puts into the dungeon block. Monsters are passed to the base class as kind plus level byte,
 * always on table 0. BuildRows_ picks the selection by mode and leaves its result in rows_, which
 * the base class owns. The one-kind mode also keeps state between calls: lastChoiceFloor and
 * chosenEntry hold its draw for the floor.
 */
#include "hack/monster_pop_control.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_data.h"
#include "game/records/fixed_records.h"
#include "game/records/monster_index_table.h"

namespace hack {

namespace {

constexpr FloorPopTarget kMonsterRows{game::kMonsterRowSection, FloorPopRowLayout::kMonster,
                                      &game::DungeonData::monsterRows, &game::DungeonData::monsterRowCount,
                                      game::DungeonStateRecord::kMonsterPopTotal};

// The merge's monster type ids. Each is in the index table, so no id gets
// the key (0, 0), which would sum every entry.
constexpr int kFirstMergedId = 166;
constexpr int kLastMergedId = 366;
// Ids are taken as 1-based against the index table's count, so the last id may equal that count.
static_assert(kLastMergedId <= static_cast<int>(game::kMonsterIndexCount));

// Entries store and compare only this byte, so adding and matching must both go through it: level
// 300 is kept as 44.
std::uint8_t LevelByte(const game::Monster& monster) { return static_cast<std::uint8_t>(monster.level); }

// The family's level 1 is one of the merge's ids.
bool IsMergedFamily(std::uint16_t family) {
    // A family counts by its level 1 alone; the ids of its higher levels are not looked at.
    const std::uint32_t id = game::MonsterIdOfFamilyLevel(family, 1);
    return id >= kFirstMergedId && id <= kLastMergedId;
}

}  // namespace

MonsterPopControl::MonsterPopControl() : FloorPopControl(kMonsterRows) {}

void MonsterPopControl::AddOnFloorsWithPopNum(std::uint16_t firstFloor, std::uint16_t lastFloor,
                                              std::uint16_t popNumber, const game::Monster& monster,
                                              std::uint32_t extra) {
    AddEntry(0, firstFloor, lastFloor, popNumber, monster.kind, LevelByte(monster), extra);
}

void MonsterPopControl::SwitchMode(MonsterPopMode newMode) {
    // Setting the mode it already has leaves enabled as it was, so repeated calls force no extra
    // write-out.
    if (mode != newMode) enabled = true;
    mode = newMode;
}

void MonsterPopControl::AddRows(const Data::Array<Data::Array<int>>& rows) {
    for (const Data::Array<int>& row : rows) {
        if (row.size() != 4) continue;
        // The type id becomes kind and level here, so {200, 1, 50, 30} adds type 200 on floors 1
        // to 50 with pop number 30, in the base set.
        const game::Monster monster(row[0]);
        AddOnFloorsWithPopNum(static_cast<std::uint16_t>(row[1]), static_cast<std::uint16_t>(row[2]),
                              static_cast<std::uint16_t>(row[3]), monster, 0);
    }
}

void MonsterPopControl::ChangePopNum(const game::Monster& monster, const PopNumberFunction& fn) {
    ChangePopNum_({0}, monster.kind, LevelByte(monster), fn);
}

void MonsterPopControl::Remove(const game::Monster& monster) { Remove_({0}, monster.kind, LevelByte(monster)); }

void MonsterPopControl::RemoveFromFloor(std::uint16_t firstFloor, std::uint16_t lastFloor,
                                        const game::Monster& monster) {
    RemoveFromFloor_({0}, monster.kind, LevelByte(monster), firstFloor, lastFloor);
}

void MonsterPopControl::Reorganization() {
    // A level the index lacks of a merged family (a variant some hacks' rules
    // make) is a key of its own, merged after the ids.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> ownLevels;
    for (const PopData& entry : table) {
        // Skips the variant rows, entries without a level and families outside the merge's ids.
        if (entry.extra != 0 || entry.level == 0 || !IsMergedFamily(entry.id)) continue;
        if (game::IsIndexedFamilyLevel(entry.id, entry.level)) continue;
        const std::pair<std::uint16_t, std::uint16_t> key{entry.id, entry.level};
        // Each key is listed once however many entries share it; the merge would otherwise visit
        // it again.
        if (std::ranges::find(ownLevels, key) == ownLevels.end()) ownLevels.push_back(key);
    }
    // Own levels continue the id range: with two of them the last key is 368, where 367 stands for
    // ownLevels[0] and 368 for ownLevels[1].
    const int lastKey = kLastMergedId + static_cast<int>(ownLevels.size());
    MergeById_({0}, kFirstMergedId, lastKey, [&](int id) {
        if (id > kLastMergedId) return ownLevels[static_cast<std::size_t>(id - kLastMergedId - 1)];
        const game::Monster monster(id);
        return std::pair<std::uint16_t, std::uint16_t>{monster.kind, monster.level};
    });
}

void MonsterPopControl::BuildRows_(std::size_t capacity, PopWriteMoment moment) {
    if (mode == kMonsterPopAll) {
        BuildAllRows_(capacity, moment);
    } else if (mode == kMonsterPopOneKind) {
        BuildChosenRow_(moment);
    } else if (mode >= kMonsterPopVariant0 && mode <= kMonsterPopVariant3) {
        // Mode 4 selects the entries whose extra is 2. A mode above 5 reaches no branch and adds
        // no rows.
        BuildVariantRows_(capacity, mode - kMonsterPopVariant0);
    }
}

void MonsterPopControl::BuildAllRows_(std::size_t capacity, PopWriteMoment moment) {
    // Outside a new turn the rows are built regardless of enabled.
    if (moment == PopWriteMoment::kNewTurn && !enabled) return;
    CollectEntries_(SelectionFor_(capacity), std::nullopt);
    RowsOfEntries_(capacity);
}

void MonsterPopControl::BuildVariantRows_(std::size_t capacity, std::uint32_t extra) {
    // There is no test of enabled here, so a variant set is collected on new turns too.
    CollectEntries_(SelectionFor_(capacity), extra);
    RowsOfEntries_(capacity);
}

void MonsterPopControl::BuildChosenRow_(PopWriteMoment moment) {
    // Leaving before the draw means that a skipped turn neither draws nor marks the floor as
    // chosen.
    if (moment == PopWriteMoment::kNewTurn && !enabled) return;
    const std::uint32_t floor = game::TheGameSnapshot().floorIndex;
    if (floor != lastChoiceFloor) {
        // Noted before the draw, so a floor with nothing to choose is remembered as well and not
        // tried again.
        lastChoiceFloor = floor;
        CollectEntries_(Selection::kValidOnFloor, std::nullopt);
        const PopData* chosen = DrawByWeight(entries_);
        // Copied, because entries_ points into the table, which can be edited or refilled while
        // the choice has to last for the floor.
        chosenEntry = chosen != nullptr ? *chosen : PopData{};
    }
    // A drawn entry weighs at least 1.
    if (chosenEntry.popNumber != 0) rows_.push_back({&chosenEntry, chosenEntry.popNumber});
}

}  // namespace hack
