#pragma once

// What the history recorder keeps of a run: one record per floor, made when
// the floor is first seen, and the objects a scan of the floor's object table
// finds. A listed object is marked in the game (items +150 with copy +494,
// traps and characters +494) with the kind or species it was listed as, so
// that it is listed once, by this and by later records.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/memory/game_address.h"
#include "game/snapshot/game_snapshot.h"
#include "game/floor/floor_map.h"
#include "game/records/record_field.h"

namespace ui {

// Whether an item was listed as the content of a pot in the inventory.
enum class HistoryInPot : bool { kNo, kYes };

// Whether a hack runs in the current dungeon: the scan then waits for the
// hack's own stamps before listing an object.
enum class HistoryHackActive : bool { kNo, kYes };

// One item as listed.
struct HistoryItem {
    std::uint16_t kind = 0;
    // Count, gitan amount or correction value, as the kind means it.
    std::uint32_t value = 0;
    // Pots: free capacity plus content count; Ereki boxes and the kinds
    // around them (413-564): their experience; 0 for every other kind.
    std::uint32_t extra = 0;
    // +97: 0x01 identified, 0x04 cursed, 0x40 blessed.
    std::uint8_t flags = 0;
    bool inPot = false;
    // Weapons, shields and 413-564; zero for other kinds.
    std::array<std::uint8_t, 16> seals{};

    void Set(game::ConstObjView record, HistoryInPot inPot);
    // Reads the record and sets the item from it. Address 0 gives kind 0
    // (an empty slot). False, with the item left empty, when the address is
    // not a record of the object table or the read fails.
    bool ReadFrom(game::GameAddress address, HistoryInPot inPot);
};

struct HistoryMonster {
    // The monster index table's type id.
    std::uint16_t monsterId = 0;
    // +99; bit 0x02 = asleep.
    std::uint8_t state = 0;
};

// The game's floor map: rows of cells.
inline constexpr std::size_t kHistoryMapRows = game::FloorMap::kRows;
inline constexpr std::size_t kHistoryMapColumns = game::FloorMap::kColumns;
using HistoryFloorMapCells = std::array<std::array<std::uint16_t, kHistoryMapColumns>, kHistoryMapRows>;

// Equipment slots of a record, in this order.
enum class HistoryEquipSlot : std::uint8_t { kWeapon, kShield, kRing1, kRing2 };
inline constexpr std::size_t kHistoryEquipSlots = 4;

// One floor of the run.
struct HistoryFloorRecord {
    // Counters at creation.
    std::uint32_t totalTurns = 0;
    // Sixtieths of a second.
    std::uint32_t playTime = 0;
    // Techniques held at creation.
    std::array<std::uint8_t, 12> higiFlags{};
    // Zero until the terrain is copied.
    HistoryFloorMapCells floorMap{};
    // At creation; a pot's contents follow it.
    std::vector<HistoryItem> inventory;
    // Listed by the record's first scan or before floor turn 2.
    std::vector<HistoryItem> initialItems;
    std::vector<HistoryItem> appearedItems;
    // Listed again because their kind changed.
    std::vector<HistoryItem> changedItems;
    // Shop goods (place state 80), at any time.
    std::vector<HistoryItem> shopItems;
    std::vector<std::uint16_t> initialTraps;
    std::vector<std::uint16_t> appearedTraps;
    std::vector<HistoryMonster> initialMonsters;
    std::vector<HistoryMonster> appearedMonsters;
    std::uint16_t killCount = 0;
    // The seed the floor started with.
    std::uint16_t runRandom = 0;
    game::HeroValues hero;
    // Kind 0 where a slot is empty; indexed by HistoryEquipSlot.
    std::array<HistoryItem, kHistoryEquipSlots> equipment{};
    // Set after the record's first scan.
    bool seen = false;

    // Fills the record from this tick's snapshot, the equipment and the
    // inventory; the object lists and the map start empty.
    void Init();
    // One pass over the object table, listing and marking what is new. Only
    // while the game is frozen.
    void Scan(HistoryHackActive hackActive);
};

// The run's records by displayed floor, iterated in ascending floor order.
class HistoryFloorMap {
public:
    using Records = std::map<int, std::unique_ptr<HistoryFloorRecord>>;

    // A record made from this tick (Init) under the snapshot's displayed
    // floor, replacing one stored there.
    HistoryFloorRecord& AddFloorRecord();
    // An empty record under `floor`, replacing one stored there.
    HistoryFloorRecord& Emplace(int floor);
    // Copies the game's floor map into the record of the displayed floor;
    // nothing when there is none or the read fails.
    void CaptureFloorMap();
    void Clear() { records_.clear(); }

    HistoryFloorRecord* Find(int floor) const;
    bool empty() const { return records_.empty(); }
    std::size_t size() const { return records_.size(); }
    Records::const_iterator begin() const { return records_.begin(); }
    Records::const_iterator end() const { return records_.end(); }

private:
    Records records_;
};

}  // namespace ui
