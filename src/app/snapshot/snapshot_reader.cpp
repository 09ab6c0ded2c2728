/*
 * Copies the game's current state out of its memory into the shared GameSnapshot. ReadGameSnapshot
 * drives one pass: it saves the previous counters, reads fixed addresses and object table records,
 * then derives the values that depend on them. Reads go through ReadField or ReadGameMemory, and a
 * failed one leaves older content in place, so a snapshot can mix values of two passes. The order
 * of steps matters wherever a later step uses a field filled earlier.
 */
#include "app/snapshot/snapshot_reader.h"

#include <array>
#include <type_traits>

#include "app/attach/game_process_state.h"
#include "app/memory/game_memory.h"
#include "app/snapshot/game_snapshot.h"
#include "app/util/bytes.h"
#include "game/data/dungeon_data.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory_mirror.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"

namespace game {

namespace {

// Only this many rows of the inventory mirror are searched for a template, so the mirror must hold
// at least ten.
constexpr std::size_t kTemplateRows = 10;

// Dungeon types whose floors are not counted by their floor records.
constexpr std::int32_t kEndlessDungeonType = 23;
constexpr std::int32_t kFiftyFloorDungeonType = 5;

// One read of exactly the field's size; a failed read leaves the field.
template <typename T>
void ReadField(std::uint32_t address, T& field) {
    // Integers go through a small buffer; other types are treated as containers with contiguous
    // elements.
    if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) <= 4);
        // Bytes past the field stay 0.
        std::array<std::uint8_t, 4> bytes{};
        if (!ReadGameMemory(address, bytes.data(), sizeof(T))) return;
        // Puts the bytes together low byte first, then narrows: 34 12 in a 16-bit field gives
        // 0x1234, and FF FF in a signed one gives -1.
        field = static_cast<T>(ReadU32At(bytes.data(), 0));
    } else {
        // Fetches the whole container in one read: eight 16-bit elements ask for 16 bytes. The
        // bytes are copied as they are, with no conversion of byte order.
        ReadGameMemory(address, field.data(), static_cast<std::uint32_t>(field.size() * sizeof(typename T::value_type)));
    }
}

// Gives the current floor except at one floor index, where a fixed number replaces it. With 31
// floor records and last floor 30, index 30 shows 31. The two special dungeon types ignore their
// records and use 10000 or 51 both as the index and as the number shown.
std::uint16_t DisplayedFloor(const GameSnapshot& snapshot, const DungeonData& data) {
    std::int32_t threshold = data.floorRecordCount - 1;
    std::int32_t shown = data.lastFloor + 1;
    if (data.dungeonType == kEndlessDungeonType) {
        threshold = shown = 10000;
    } else if (data.dungeonType == kFiftyFloorDungeonType) {
        threshold = shown = 51;
    }
    return snapshot.floorIndex == threshold ? static_cast<std::uint16_t>(shown) : snapshot.currentFloor;
}

void ReadEquippedItems(GameSnapshot& snapshot, std::uint32_t inventoryRecord) {
    std::array<std::uint8_t, 4 * HeroInventoryRecord::kEquipmentSlots> bytes;
    // One read covers all slots, so a failure keeps the whole former set and not a part of it.
    if (!ReadGameMemory(inventoryRecord + HeroInventoryRecord::kEquipment, bytes.data(), bytes.size())) return;
    // The loop runs over the snapshot's slots, which must not outnumber kEquipmentSlots, or it
    // would read past the buffer.
    for (std::size_t k = 0; k < snapshot.equippedItems.size(); ++k) {
        snapshot.equippedItems[k] = ReadU32At(bytes.data(), static_cast<int>(4 * k));
    }
}

// An item whose name or text words point into the record itself is not a
// clean record to start new items from.
bool PointsIntoItself(std::uint32_t item) {
    // Starting at 0 makes a failed read count as not pointing into the record.
    std::uint32_t name = 0, second = 0, third = 0;
    ReadField(item + ItemRecord::kNameTextAddress, name);
    ReadField(item + ItemRecord::kSecondTextAddress, second);
    ReadField(item + ItemRecord::kThirdTextAddress, third);
    return name == item + ItemRecord::kOwnNameText || second == item + ItemRecord::kOwnSecondText ||
           third == item + ItemRecord::kOwnThirdText;
}

void TakeItemRecordTemplate(GameSnapshot& snapshot) {
    // A non-zero first byte marks the template as taken, so later passes keep it. While that byte
    // is 0, each pass searches again.
    if (snapshot.itemRecordTemplate[0] != 0) return;
    for (std::size_t row = 0; row < kTemplateRows; ++row) {
        const std::uint32_t item = snapshot.inventoryMirror[row].item;
        // Skips empty rows and records with their own text, since such pointers would still lead
        // to the source item after copying.
        if (item == 0 || PointsIntoItself(item)) continue;
        std::array<std::uint8_t, ObjTable::kRecordSize> record;
        // A failed read ends the search for this pass; the template stays empty and the next pass
        // tries again.
        if (!ReadGameMemory(item, record.data(), record.size())) return;
        if (record[ItemRecord::kSubState] == ItemRecord::kSubStateTagged) record[ItemRecord::kSubState] = 4;
        // From here the values specific to the source item are reset: number, place, flags and
        // seal count. Only the local copy changes, not the item in the game.
        SetItemNumber(record.data(), 0);
        record[ItemRecord::kPlaceState] = 0;
        record[ItemRecord::kFlags] = 0;
        record[ItemRecord::kSealCount] = 0;
        // Stored only once fully prepared, so the snapshot does not hold a half-reset record.
        snapshot.itemRecordTemplate = record;
        return;
    }
}

}  // namespace

void ReadGameSnapshot() {
    GameSnapshot& s = TheGameSnapshot();
    // Taken once, so all offsets and record addresses of this pass share one base.
    const std::uint32_t table = TheGameProcessState().objTableAddress;
    const auto record = [table](std::uint32_t index) { return ObjRecordAddress(table, index); };
    const std::uint32_t hero = record(ObjTable::kHeroRecord);
    const std::uint32_t dungeonState = record(ObjTable::kDungeonStateRecord);

    // Must run before the counters are read again. If the snapshot holds 120 turns and the game
    // now has 123, this leaves 120 as previous and 123 as current; after the reads both would be
    // 123.
    s.previousFloorTurns = s.floorTurns;
    s.previousKilledCount = s.killedCount;

    ReadField(table + kPlayTimeOffset, s.playTime);
    ReadField(table + kTotalTurnsOffset, s.totalTurns);
    ReadField(table + kFloorTurnsOffset, s.floorTurns);
    ReadField(table + kKilledCountOffset, s.killedCount);
    ReadField(kPotIdentificationAddress, s.potIdentification);
    ReadField(kStaffIdentificationAddress, s.staffIdentification);
    ReadField(kScrollIdentificationAddress, s.scrollIdentification);
    ReadField(kGrassIdentificationAddress, s.grassIdentification);
    ReadField(kBraceletIdentificationAddress, s.braceletIdentification);
    ReadField(kPotNameSlotsAddress, s.potNameSlots);
    ReadField(kStaffNameSlotsAddress, s.staffNameSlots);
    ReadField(kScrollNameSlotsAddress, s.scrollNameSlots);
    ReadField(kGrassNameSlotsAddress, s.grassNameSlots);
    ReadField(kBraceletNameSlotsAddress, s.braceletNameSlots);
    ReadField(kPotNamedTableAddress, s.potNamedTable);
    ReadField(kStaffNamedTableAddress, s.staffNamedTable);
    ReadField(kScrollNamedTableAddress, s.scrollNamedTable);
    ReadField(kGrassNamedTableAddress, s.grassNamedTable);
    ReadField(kBraceletNamedTableAddress, s.braceletNamedTable);
    ReadField(kHigiFlagsAddress, s.higiFlags);
    ReadField(kSecondFlagBlockAddress, s.secondFlagBlock);
    ReadField(kThirdFlagBlockAddress, s.thirdFlagBlock);
    ReadField(table + kSkillPowerOffset, s.skillPower);
    ReadField(table + kSkillPowerByteOffset, s.skillPowerByte);
    ReadField(table + kEffectWordsOffset, s.effectWords);
    ReadField(record(2) + 432, s.record2Word432);
    ReadField(dungeonState + DungeonStateRecord::kWord502, s.dungeonStateWord502);
    ReadField(dungeonState + DungeonStateRecord::kWord348, s.dungeonStateWord348);
    ReadField(dungeonState + DungeonStateRecord::kDungeonType, s.dungeonType);
    ReadField(record(11) + 128, s.record11Word128);
    ReadField(record(11) + 338, s.record11Word338);

    // Both floor values and the dungeon type above must be in place before DisplayedFloor uses
    // them.
    ReadField(dungeonState + DungeonStateRecord::kCurrentFloor, s.currentFloor);
    ReadField(dungeonState + DungeonStateRecord::kFloorIndex, s.floorIndex);

    // Looked up with the type as read, before the check below may set it to 0.
    const DungeonData& data = DungeonDataOf(s.dungeonType);
    s.displayedFloor = DisplayedFloor(s, data);

    // A last floor of 0 marks a type without usable floors, except for the two special types,
    // whose data is not judged by it. Such a type is recorded as 0 and its block address is not
    // read.
    if (data.dungeonType != kEndlessDungeonType && data.dungeonType != kFiftyFloorDungeonType && data.lastFloor == 0) {
        s.dungeonType = 0;
    } else {
        ReadField(dungeonState + DungeonStateRecord::kDungeonBlock, s.dungeonSections[0]);
    }
    // Address 0 means there is no block to read. The section table is rebuilt only after the
    // complete header has arrived, so a failed read leaves the other sections as they were.
    if (s.dungeonSections[0] != 0) {
        std::array<std::uint8_t, kDungeonHeaderSize> header;
        if (ReadGameMemory(s.dungeonSections[0], header.data(), header.size())) {
            ReadDungeonSectionTable(s.dungeonSections, header, s.dungeonSections[0]);
        }
    }

    ReadField(dungeonState + DungeonStateRecord::kFloorSettings, s.floorSettings);
    ReadField(hero + CharaRecord::kHp, s.heroHp);
    ReadField(hero + CharaRecord::kMaxHp, s.heroMaxHp);
    ReadField(hero + CharaRecord::kStrength, s.heroStrength);
    ReadField(hero + CharaRecord::kMaxStrength, s.heroMaxStrength);
    ReadField(hero + CharaRecord::kFullness, s.heroFullness);
    ReadField(hero + CharaRecord::kFullnessThousandths, s.heroFullnessThousandths);
    ReadField(hero + CharaRecord::kMaxFullness, s.heroMaxFullness);
    ReadField(hero + CharaRecord::kLevel, s.heroLevel);
    ReadField(hero + CharaRecord::kGitan, s.heroGitan);
    ReadField(hero + CharaRecord::kExperience, s.heroExperience);
    ReadField(hero + CharaRecord::kWord200, s.heroWord200);
    ReadField(hero + CharaRecord::kDeathTable, s.heroWord208);
    ReadField(hero + CharaRecord::kX, s.heroX);
    ReadField(hero + CharaRecord::kY, s.heroY);
    ReadField(hero + CharaRecord::kStatusCounters, s.heroStatusCounters);
    ReadField(hero + CharaRecord::kPlaceState, s.heroBytes96);
    ReadEquippedItems(s, record(ObjTable::kHeroInventoryRecord));

    // The template search walks the mirror's rows, so the mirror has to be refreshed first.
    ReadInventoryMirror();
    TakeItemRecordTemplate(s);
}

}  // namespace game
