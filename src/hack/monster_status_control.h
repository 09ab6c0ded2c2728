#pragma once

// A hack's store of the monster statuses it changed on the current floor,
// by monster kind and level. The store starts each floor empty; a status is
// taken from the pristine master block the first time it is asked for and
// every later change of the floor lands in that one copy.
//
//   control.ChangeDropItem(181, 11, 0);
//   control.Modify(209, [](game::MonsterStatusAll& s) { s.SetName("...", 3); });  // all 99 levels
//   mask |= control.ApplyToMonster(record, StatusApply::kAll, ext);
//
// Monster types are the monster index table's ids (1-505); a type the table
// lacks gives the key {0, 0}, whose status is empty and is never written.

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace hack {

// What ApplyToMonster applies to a monster object. The counter cap and the
// status's hooks run in both modes; the hooks are told the mode.
enum class StatusApply : bool {
    kCounterAndHooks = false,
    // The display name and colour, the speed and the two flag bits too.
    kAll = true,
};

class MonsterStatusControl {
public:
    using StatusMap = std::map<game::Monster, game::MonsterStatusAll>;

    // The stored status of the key; the first call of a floor stores it
    // from the pristine master block.
    game::MonsterStatusAll& GetOrCreate(const game::Monster& key);
    // Stores a copy of `status` under the key, replacing a stored one. The
    // status may name another kind than the key (its header is then written
    // as changed).
    void Put(const game::Monster& key, const game::MonsterStatusAll& status);
    // Calls `fn` on the stored status of the type; for types 209, 217 and
    // 218 (families 91, 94 and 95, which the game keeps per level) on those
    // of levels 1 to 99 of the family, in ascending order. `fn` is set.
    void Modify(int monsterType, const std::function<void(game::MonsterStatusAll&)>& fn);

    // Record changes through Modify.
    void ChangeDropItem(int monsterType, std::uint16_t itemKind, std::uint8_t rate);
    void ChangeSleepWake(int monsterType, std::uint8_t sleep1, std::uint8_t sleep2, std::uint8_t sleep3);
    // The same, and the routine word +24.
    void ChangeSleepWake(int monsterType, std::uint8_t sleep1, std::uint8_t sleep2, std::uint8_t sleep3,
                         std::uint16_t routine24);
    // The reaction to damage of the source type's pristine status; a source
    // the index table lacks changes nothing.
    void ChangeDamaged(int monsterType, int sourceMonsterType);
    // The same for each of the types, the source read once.
    void ChangeDamaged(std::span<const int> monsterTypes, int sourceMonsterType);
    void ChangeErekiLevel(int monsterType, std::uint8_t level);
    // No drop item, at `rate`, for types 295-297; 259-264; 181-183 and 286-288.
    void ChangeDropItemTypes295To297(std::uint8_t rate);
    void ChangeDropItemTypes259To264(std::uint8_t rate);
    void ChangeDropItemTypes181To183And286To288(std::uint8_t rate);

    // Applies what the game's status table cannot carry to one monster
    // object (record and extension record buffers): nothing unless the kind
    // it looks like has a stored status; the name and colour come from that
    // status, the speed, flag bits, counter cap and hooks from the status of
    // its own kind. Answers the write-back bits of what changed. The name is
    // cut to the field on a character boundary and always terminated.
    game::WriteBackMask ApplyToMonster(game::ObjView record, StatusApply apply, game::ObjExtView ext) const;

    // Writes the store into the game's status table, every tick: for each
    // status whose key the pristine table holds, the per-level row (kinds
    // 91, 94 and 95), the entry header when it changed, and the 52-byte
    // status block. The table is read once and only the bytes that differ
    // are written. Nothing while the master block's address is unknown or
    // the table cannot be read.
    void WriteToGame() const;
    // Inside a view, asks it to hold the region WriteToGame reads, so that
    // the region comes with the view's first read; nothing without statuses.
    void HoldRegionInView() const;
    // The five values of the status's block into the level row at `row`.
    static void WriteLevelRow(const game::MonsterStatusAll& status, game::DataOffset row);

    // Empties the store (at each floor start).
    void Clear();
    const StatusMap& Statuses() const { return statuses_; }

private:
    // Where a key's status lies in the pristine table.
    struct WriteTarget {
        std::uint16_t kind = 0;
        std::int32_t entryOffset = 0;
        std::int32_t levelRecordOffset = 0;
    };

    // Before `hint`, the key's place.
    StatusMap::iterator Insert(StatusMap::const_iterator hint, const game::Monster& key,
                               const game::MonsterStatusAll& status);

    StatusMap statuses_;
    // Nodes of an earlier floor start, reused by the next.
    std::vector<StatusMap::node_type> spareNodes_;
    // One per stored key, in the store's order; rebuilt when a key is added.
    mutable std::vector<WriteTarget> targets_;
    // The game's table as read and as the store wants it; kept between ticks.
    mutable std::vector<std::uint8_t> held_;
    mutable std::vector<std::uint8_t> wanted_;
};

// Status routines that several hacks share. F is the floor number of floor
// generation (this tick's snapshot).

// The factors of the status by floor: F 21-46 max HP x1.3 and attack +5;
// F 47-99 max HP x1.5, attack and defence +5; none on other floors.
struct StatusFloorFactors {
    double maxHp = 1.0;
    int attack = 0;
    int defence = 0;
};
StatusFloorFactors GetStatusFloorFactors();
// The status by floor: max HP times this floor's factor (truncated, low 16
// bits), attack and defence plus theirs. Then the status's SetStatus.
void SetStatusByFloor(game::MonsterStatusAll& status, int maxHp, int attack, int defence, int speed, int exp);
// 10, 20 and 30 on F 25-50, 51-74 and 75-9999; 0 otherwise.
std::uint16_t GetFloorStep10();
// Twice GetFloorStep10.
std::uint16_t GetFloorStep20();
// The steps of F 25-50, 51-60, 61-70, 71-80, 81-90 and 91-99; 0 otherwise:
//   30Random  5, 10, 15, 20, 25, 30 + GetRandom() % 11 (drawn on 91-99 only)
//   40        5, 10, 15, 25, 30, 40
//   50        5, 10, 15, 20, 30, 50
std::uint16_t GetFloorStep30Random();
std::uint16_t GetFloorStep40();
std::uint16_t GetFloorStep50();

// The inferno monster (type 200 looking like type 450, stored as type 334)
// and the sleep bytes of types 189, 213, 319 and 294 by floor.
void ChangeInfernoMonsters(MonsterStatusControl& control);
// No drop rate and items 11 and 23 for the mimicked families' types.
void ChangeDropItemsOfKihachi(MonsterStatusControl& control);
void ChangeDropItemsOfMinamo(MonsterStatusControl& control);
// The sleep bytes of 13 types by floor.
void ChangeSleepWakeByFloorOfShinsouMPI(MonsterStatusControl& control);

}  // namespace hack
