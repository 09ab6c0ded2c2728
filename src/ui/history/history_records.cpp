/*
 * Turns the game's object table into per-floor lists. AddFloorRecord makes a record and fills it
 * from the snapshot; later scans read each table slot into a local buffer, pass it by object type
 * to ScanItem, ScanTrap or ScanChara, append what is new to a list and write a stamp back into the
 * game. Those stamps are the only memory of what was listed, so a scan that lists without stamping
 * would list the same object again on the next tick.
 */
#include "ui/history/history_records.h"

#include <algorithm>

#include "game/memory/game_memory.h"
#include "game/memory/obj_table_view.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/floor/floor_map.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"

namespace ui {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjRecord;

// The scans compare and set this stamp for items and traps. The hack's own marks are only read, to
// see whether it has been past an object.
constexpr game::KindStamp kHistoryStamp = game::KindStamp::kSecond;
// The hack framework's mark on a trap: its kind once the hack has seen it.
constexpr game::ObjField<std::uint16_t> kHackTrapMark = ItemRecord::kKindStampCopy;

// Reads a record of the object table into a zeroed buffer; false when the
// address is no such record or the read fails.
bool ReadTableRecord(game::GameAddress address, game::ObjRecordBuffer& buffer) {
    buffer.fill(0);
    // The index check rejects addresses that do not fall on a table record, so a stray pointer is
    // never read as an object.
    if (address.IsZero() || !game::ObjRecordIndexAt(address)) return false;
    return game::ReadObjRecord(address, game::ObjView(buffer));
}

// Writes the history stamp and its copy, in that order.
void WriteItemStamps(game::GameAddress address, game::ConstObjView item) {
    // Only the two stamp fields go back, not the whole buffer, so the rest of the game's record is
    // left untouched.
    game::WriteGameValue(address + ItemRecord::kKindStamp2, item[ItemRecord::kKindStamp2]);
    game::WriteGameValue(address + ItemRecord::kKindStamp2Copy, item[ItemRecord::kKindStamp2Copy]);
}

// Species the history lists at all.
bool IsListedSpecies(std::uint16_t species) {
    return (species >= 73 && species <= 133) || (species >= 137 && species <= 171) || species == 176;
}

}  // namespace

// Every field is assigned on each path, zeros included, so a reused item keeps nothing of its
// former kind.
void HistoryItem::Set(game::ConstObjView record, HistoryInPot pot) {
    kind = record[ObjRecord::kKind];
    value = static_cast<std::uint32_t>(record[ItemRecord::kNumber]);
    if (game::IsTsuboKind(kind)) {
        extra = static_cast<std::uint32_t>(game::GetTsuboTotalSize(record));
    } else if (game::IsErekiBoxKind(kind)) {
        extra = record[ItemRecord::kExperience];
    } else {
        extra = 0;
    }
    flags = record[ObjRecord::kFlags];
    inPot = pot == HistoryInPot::kYes;
    if (game::IsWeaponKind(kind) || game::IsShieldKind(kind) || game::IsErekiBoxKind(kind)) {
        const auto ids = record[ItemRecord::kSealIds];
        // The copy has no bounds check: kSealIds must not hold more than the 16 entries of
        // `seals`.
        std::copy(ids.begin(), ids.end(), seals.begin());
    } else {
        seals.fill(0);
    }
}

bool HistoryItem::ReadFrom(game::GameAddress address, HistoryInPot pot) {
    *this = HistoryItem{};
    if (address.IsZero()) return true;
    game::ObjRecordBuffer buffer;
    if (!ReadTableRecord(address, buffer)) return false;
    Set(game::ConstObjView(buffer), pot);
    return true;
}

// Resets every field, so it works on a used record as well as on a new one.
void HistoryFloorRecord::Init() {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    seen = false;
    killCount = snapshot.killedCount;
    totalTurns = snapshot.totalTurns;
    playTime = snapshot.playTime;
    runRandom = snapshot.randomNumber;
    hero = snapshot.hero;

    for (std::size_t slot = 0; slot < kHistoryEquipSlots; ++slot) {
        // The result is ignored: a slot that cannot be read stays at kind 0, just like an empty
        // one.
        equipment[slot].ReadFrom(snapshot.equippedItems[slot], HistoryInPot::kNo);
    }

    higiFlags.fill(0);
    game::ReadGameBytes(game::kHigiFlags, higiFlags);

    for (auto* list : {&inventory, &initialItems, &appearedItems, &changedItems, &shopItems}) list->clear();
    initialTraps.clear();
    appearedTraps.clear();
    initialMonsters.clear();
    appearedMonsters.clear();

    game::ObjRecordBuffer buffer;
    // One buffer serves all reads, since Set copies out what it needs. A pot with two items gives
    // three entries in a row, the pot with kNo and its contents with kYes; contents are still
    // listed when reading the pot itself fails.
    for (const game::InventoryMirrorRow& row : snapshot.inventoryMirror) {
        if (row.item.IsZero()) continue;
        if (ReadTableRecord(row.item, buffer)) inventory.emplace_back().Set(game::ConstObjView(buffer), HistoryInPot::kNo);
        for (game::GameAddress content : row.contents) {
            if (content.IsZero() || !ReadTableRecord(content, buffer)) continue;
            inventory.emplace_back().Set(game::ConstObjView(buffer), HistoryInPot::kYes);
        }
    }

    for (auto& cells : floorMap) cells.fill(0);
}

namespace {

// Where a newly listed object goes: the initial lists while the floor is new.
bool IsLaterListing(const HistoryFloorRecord& record) {
    // Both conditions must hold: a first scan at floor turn 5 still fills the initial lists, as
    // does a second scan at turn 1, while a second scan at turn 2 fills the later ones.
    return record.seen && game::TheGameSnapshot().floorTurns >= 2;
}

void ScanItem(HistoryFloorRecord& record, game::GameAddress address, game::ObjView item, HistoryHackActive hackActive) {
    if (!game::IsItemObject(item)) return;
    // Returning without a stamp leaves the item new, so a later scan can list it once the hack has
    // marked it.
    if (hackActive == HistoryHackActive::kYes && item[ItemRecord::kKindStamp] == 0) return;
    if (game::IsNewOrChangedItem(item, kHistoryStamp)) {
        // A throwing kind with number 1 is left out of the lists but still stamped below; with
        // number 2 it is listed.
        const bool singlePiece = item[ItemRecord::kNumber] == 1 && game::IsToutekiKind(item[ObjRecord::kKind]);
        if (!singlePiece) {
            std::vector<HistoryItem>* list = &record.initialItems;
            // Place state is tested before time, so shop goods never reach the initial, appeared
            // or changed lists.
            if (item[ObjRecord::kPlaceState] == ItemRecord::kPlaceState80) {
                list = &record.shopItems;
            } else if (IsLaterListing(record)) {
                // The old stamp must be read before StampItemKind replaces it: nonzero means the
                // item was listed under another kind, zero that it is new.
                list = item[ItemRecord::kKindStamp2] != 0 ? &record.changedItems : &record.appearedItems;
            }
            list->emplace_back().Set(item, HistoryInPot::kNo);
        }
        game::StampItemKind(item, kHistoryStamp);
        WriteItemStamps(address, item);
    }
    // The game is written only when the call reports true, which spares a write per item on every
    // tick.
    if (game::StampItemKindOnce(item, kHistoryStamp)) WriteItemStamps(address, item);
}

void ScanTrap(HistoryFloorRecord& record, game::GameAddress address, game::ObjView trap,
              HistoryHackActive hackActive) {
    if (!game::IsActiveTrap(trap)) return;
    if (hackActive == HistoryHackActive::kYes && trap[kHackTrapMark] == 0) return;
    if (!game::IsObjKindChanged(trap, kHistoryStamp)) return;
    // This changes only the local buffer; the write at the end carries the stamp into the game.
    // Without it the trap would be listed again on each scan.
    game::StampObjKind(trap, kHistoryStamp);
    const game::ObjField<std::uint16_t> mark = game::KindStampCopyOffset(kHistoryStamp);
    (IsLaterListing(record) ? record.appearedTraps : record.initialTraps).push_back(trap[ObjRecord::kKind]);
    game::WriteGameValue(address + mark, trap[mark]);
}

void ScanChara(HistoryFloorRecord& record, game::GameAddress address, game::ObjView chara,
               HistoryHackActive hackActive) {
    if (!game::IsMonsterPlaced(chara)) return;
    if (hackActive == HistoryHackActive::kYes && chara[CharaRecord::kSpeciesAtCreation] == 0) return;
    const std::uint16_t species = chara[ObjRecord::kSpecies];
    // A species outside the listed ranges, such as 134, returns here and is never marked.
    if (!IsListedSpecies(species) || !game::IsCharaSpeciesChangedFromSaved(chara)) return;
    const HistoryMonster monster{
        static_cast<std::uint16_t>(game::MonsterIdOfFamilyLevel(species, chara[CharaRecord::kLevel])),
        chara[CharaRecord::kFlagByte99]};
    (IsLaterListing(record) ? record.appearedMonsters : record.initialMonsters).push_back(monster);
    // Saving the species comes after the comparison above, which would otherwise find no change
    // and list nothing.
    game::SetCharaSavedSpecies(chara);
    game::WriteGameValue(address + CharaRecord::kSavedSpecies, chara[CharaRecord::kSavedSpecies]);
}

}  // namespace

// `record` is a view of `buffer`, so each pass of the loop overwrites the same bytes and nothing
// may keep a reference to them. A slot that fails to read is skipped without ending the scan.
void HistoryFloorRecord::Scan(HistoryHackActive hackActive) {
    game::ObjTableView view;
    game::ObjRecordBuffer buffer;
    const game::ObjView record(buffer);
    for (std::uint32_t index = 0; index < game::ObjTable::kRecordCount; ++index) {
        const game::GameAddress address = game::ObjRecordAddress(index);
        buffer.fill(0);
        if (!game::ReadObjRecord(address, record)) continue;
        switch (record[ObjRecord::kType]) {
        case game::ObjType::kItem:
            ScanItem(*this, address, record, hackActive);
            break;
        case game::ObjType::kTrapOrFloorState:
            ScanTrap(*this, address, record, hackActive);
            break;
        case game::ObjType::kChara:
            ScanChara(*this, address, record, hackActive);
            break;
        default:
            break;
        }
    }
}

HistoryFloorRecord& HistoryFloorMap::Emplace(int floor) {
    // Indexing creates the entry when the floor is missing. Assigning the new pointer destroys a
    // former record, so pointers from Find to that floor become invalid; other floors are not
    // affected.
    auto& slot = records_[floor];
    slot = std::make_unique<HistoryFloorRecord>();
    return *slot;
}

HistoryFloorRecord& HistoryFloorMap::AddFloorRecord() {
    HistoryFloorRecord& record = Emplace(game::TheGameSnapshot().displayedFloor);
    record.Init();
    return record;
}

void HistoryFloorMap::CaptureFloorMap() {
    HistoryFloorRecord* record = Find(game::TheGameSnapshot().displayedFloor);
    if (record == nullptr) return;
    // The read goes into a local array first, so a failed one leaves the terrain already stored as
    // it was.
    std::array<std::uint8_t, game::FloorMap::kCellCount * sizeof(std::uint16_t)> bytes{};
    if (!game::ReadGameBytes(game::FloorMap::kCells, bytes)) return;
    for (std::uint32_t y = 0; y < game::FloorMap::kRows; ++y) {
        for (std::uint32_t x = 0; x < game::FloorMap::kColumns; ++x) {
            // CellOffset takes the column first, while floorMap is indexed by row first.
            record->floorMap[y][x] = game::LoadLE<std::uint16_t>(bytes.data() + game::FloorMap::CellOffset(x, y));
        }
    }
}

HistoryFloorRecord* HistoryFloorMap::Find(int floor) const {
    auto it = records_.find(floor);
    return it == records_.end() ? nullptr : it->second.get();
}

}  // namespace ui
