/*
 * Keeps monster lists and messages per support kind and writes them over the house lists of the
 * current dungeon. The adding methods all end in one AddEntry call, with default floors and pop
 * number filled in on the way. A write filters a list by the snapshot's floor, reduces it if it
 * has too many entries, and then overwrites the game's rows and message. Lists must therefore be
 * filled before the write that uses them.
 */
#include "hack/house_pop_support.h"

#include <cstddef>
#include <vector>

#include "game/memory/patch_writers.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"

namespace hack {

namespace {

constexpr std::uint16_t kDefaultHousePopNumber = 20;
// The support kinds Remove and WriteHouses visit.
PopTableIndexes HouseKindsWithoutFive() { return {1, 2, 3, 4, 6, 7, 8}; }

// Row fields are one byte wide, so higher bits are dropped: 300 becomes 44.
std::uint8_t Low8(std::uint32_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

// Both ends are inclusive. An entry with last floor 99 is valid on floor 120 under
// kDeepRunsToTheEnd, but not under kExact.
bool IsValidForHouse(const PopData& entry, std::uint32_t floor, HouseLastFloor rule) {
    const std::uint16_t last =
        rule == HouseLastFloor::kExact ? entry.LastFloor() : LoadedLastFloor(entry.LastFloor());
    return entry.firstFloor <= floor && floor <= last;
}

}  // namespace

// The map's operator[] creates a missing list, and the pointer stays valid when other kinds are
// inserted later.
PopTable* HousePopSupport::GetTable(int supportKind) { return &tables[supportKind]; }

void HousePopSupport::LoadDefault(int dungeonType) {
    const game::DungeonData& data = game::DungeonDataOf(dungeonType);
    // Type 0 in the returned data marks a type without a dungeon.
    if (data.dungeonType == 0) return;
    for (int kind = 1; kind <= game::kHouseListCount; ++kind) {
        for (const game::DungeonPopRow& row : data.houseLists[static_cast<std::size_t>(kind)]) {
            AddWithPopNum(kind, kDefaultHousePopNumber, game::Monster(row.id, row.level));
        }
    }
}

void HousePopSupport::Add(int supportKind, const game::Monster& monster) {
    AddWithPopNum(supportKind, kDefaultHousePopNumber, monster);
}

void HousePopSupport::AddWithPopNum(int supportKind, std::uint16_t popNumber, const game::Monster& monster) {
    AddOnFloorsWithPopNum(supportKind, 1, kLastFloorOfAll, popNumber, monster);
}

void HousePopSupport::AddOnFloors(int supportKind, std::uint16_t firstFloor, std::uint16_t lastFloor,
                                  const game::Monster& monster) {
    AddOnFloorsWithPopNum(supportKind, firstFloor, lastFloor, kDefaultHousePopNumber, monster);
}

void HousePopSupport::AddOnFloorsWithPopNum(int supportKind, std::uint16_t firstFloor, std::uint16_t lastFloor,
                                            std::uint16_t popNumber, const game::Monster& monster) {
    // The level is cut to its low byte here as in the removals, so a monster added with a large
    // level is still matched when removed.
    AddEntry(supportKind, firstFloor, lastFloor, popNumber, monster.kind, Low8(monster.level), 0);
}

void HousePopSupport::Remove(const game::Monster& monster) {
    Remove_(HouseKindsWithoutFive(), monster.kind, Low8(monster.level));
}

void HousePopSupport::RemoveFromKind(int supportKind, const game::Monster& monster) {
    Remove_({supportKind}, monster.kind, Low8(monster.level));
}

void HousePopSupport::SetMessage(int supportKind, const std::string& text) { messages[supportKind] = text; }

bool HousePopSupport::WriteHouse(int houseKind, int supportKind, HouseLastFloor lastFloor) {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const game::DungeonData& data = game::DungeonDataOf(snapshot.dungeonType);
    // The range test must come before houseKind is used as an index.
    if (data.dungeonType == 0 || houseKind < 1 || houseKind > game::kHouseListCount) return false;
    const std::vector<game::DungeonPopRow>& list = data.houseLists[static_cast<std::size_t>(houseKind)];
    if (list.empty()) return false;
    const std::size_t rowCount = list.size();

    // These pointers lead into the support kind's list, which must not change until the rows are
    // written.
    std::vector<const PopData*> valid;
    for (const PopData& entry : *GetTable(supportKind)) {
        if (IsValidForHouse(entry, snapshot.floorIndex, lastFloor)) valid.push_back(&entry);
    }
    std::vector<GroupPick> picks;
    // With enough rows each entry keeps its own pop number; otherwise the groups' total weights
    // take its place.
    if (valid.size() <= rowCount) {
        for (const PopData* entry : valid) picks.push_back({entry, entry->popNumber});
    } else {
        PickByGroups(valid, rowCount, picks);
    }

    const game::GameAddress rows = snapshot.dungeonSections[game::kHouseListSection];
    if (!rows.IsZero()) {
        // Runs over the rows, not the picks, so that leftovers of the old list are cleared: with 5
        // rows and 3 picks, the last two become zeros. A support kind without entries clears the
        // whole list.
        for (std::size_t i = 0; i < rowCount; ++i) {
            Data::Array<std::uint8_t> row{0, 0, 0, 0};
            if (i < picks.size()) {
                const PopData& picked = *picks[i].entry;
                row = {Low8(picks[i].groupWeight), 0, Low8(picked.id), picked.level};
            }
            // The first entry's offset gives the start of the list within the section; the rows
            // follow one another at kPopEntrySize.
            const game::GameAddress at = rows + list.front().entryOffset + static_cast<std::uint32_t>(game::kPopEntrySize * i);
            game::WriteGameByteList(game::GameAddresses{at}, row);
        }
    }

    // Outside the address test above, so the message is written even when the rows were skipped.
    const std::string& message = messages[supportKind];
    if (!message.empty()) WriteHouseMessage(houseKind, message);
    return true;
}

void HousePopSupport::WriteHouses() {
    for (const int kind : HouseKindsWithoutFive()) WriteHouse(kind, kind, HouseLastFloor::kDeepRunsToTheEnd);
}

void HousePopSupport::WriteHousesFrom(int firstSupportKind, HouseLastFloor lastFloor) {
    int supportKind = firstSupportKind;
    // The support kind counts on without a gap while the house kind skips 5: starting at 9, house
    // 4 takes 12 and house 6 takes 13.
    for (const int kind : HouseKindsWithoutFive()) WriteHouse(kind, supportKind++, lastFloor);
}

void HousePopSupport::WriteHouseMessage(int houseKind, const std::string& text) {
    const HouseMessageSlot* slot = FindHouseMessageSlot(houseKind);
    // A longer text would run past the slot, so it is dropped whole rather than cut.
    if (slot == nullptr || text.size() > slot->width) return;
    std::string padded = text;
    // The spaces cover what remains of the previous message: 10 bytes of text in a slot of 18 get
    // 8 spaces.
    padded.resize(slot->width, ' ');
    game::WriteGameStrings(game::DataOffsets{slot->offset}, {padded}, game::NulByte::kWrite);
}

}  // namespace hack
