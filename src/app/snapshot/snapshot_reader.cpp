#include "app/snapshot/snapshot_reader.h"

#include <array>
#include <type_traits>

#include "app/attach/game_process_state.h"
#include "app/snapshot/game_snapshot.h"
#include "game/data/dungeon_data.h"
#include "game/records/inventory_mirror.h"
#include "game/records/item_number.h"

namespace {

constexpr std::uint32_t kRecordSize = 512;

// Dungeon-state record fields.
constexpr std::uint32_t kDungeonBlockAddressOffset = 128;
constexpr std::uint32_t kFloorIndexOffset = 336;
constexpr std::uint32_t kCurrentFloorOffset = 340;
constexpr std::uint32_t kDungeonTypeOffset = 346;
constexpr std::uint32_t kDungeonWord348Offset = 348;
constexpr std::uint32_t kFloorSettingsOffset = 446;
constexpr std::uint32_t kDungeonWord502Offset = 502;
// Inventory record.
constexpr std::uint32_t kEquippedItemsOffset = 272;
// Item record fields.
constexpr std::uint32_t kItemPlaceOffset = 38;
constexpr std::uint32_t kItemStateOffset = 96;
constexpr std::uint32_t kItemFlagsOffset = 97;
constexpr std::uint32_t kItemSealCountOffset = 446;
constexpr std::size_t kTemplateRows = 10;

// Dungeon types whose floors are not counted by their floor records.
constexpr std::int32_t kEndlessDungeonType = 23;
constexpr std::int32_t kFiftyFloorDungeonType = 5;

bool ReadBytes(std::uint32_t address, void* buffer, std::size_t size) {
    auto& process = TheGameProcessState().process;
    return process && process->Read(address, buffer, size);
}

// One read of exactly the field's size; a failed read leaves the field.
template <typename T>
void ReadField(std::uint32_t address, T& field) {
    if constexpr (std::is_integral_v<T>) {
        std::array<std::uint8_t, sizeof(T)> bytes;
        if (!ReadBytes(address, bytes.data(), bytes.size())) return;
        T value = 0;
        for (std::size_t k = 0; k < sizeof(T); ++k) value |= static_cast<T>(static_cast<T>(bytes[k]) << (8 * k));
        field = value;
    } else {
        ReadBytes(address, field.data(), field.size() * sizeof(typename T::value_type));
    }
}

std::uint32_t U32At(const std::uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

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
    std::array<std::uint8_t, 4 * 6> bytes;
    if (!ReadBytes(inventoryRecord + kEquippedItemsOffset, bytes.data(), bytes.size())) return;
    for (std::size_t k = 0; k < snapshot.equippedItems.size(); ++k) {
        snapshot.equippedItems[k] = U32At(&bytes[4 * k]);
    }
}

// An item whose name or text words point into the record itself is not a
// clean record to start new items from.
bool PointsIntoItself(std::uint32_t item) {
    std::uint32_t at156 = 0, at160 = 0, at152 = 0;
    ReadField(item + 156, at156);
    ReadField(item + 160, at160);
    ReadField(item + 152, at152);
    return at156 == item + 236 || at160 == item + 260 || at152 == item + 284;
}

void TakeItemRecordTemplate(GameSnapshot& snapshot) {
    if (snapshot.itemRecordTemplate[0] != 0) return;
    for (std::size_t row = 0; row < kTemplateRows; ++row) {
        const std::uint32_t item = snapshot.inventoryMirror[row].item;
        if (item == 0 || PointsIntoItself(item)) continue;
        std::array<std::uint8_t, kRecordSize> record;
        if (!ReadBytes(item, record.data(), record.size())) return;
        if (record[kItemPlaceOffset] == 8) record[kItemPlaceOffset] = 4;
        SetItemNumber(record.data(), 0);
        record[kItemStateOffset] = 0;
        record[kItemFlagsOffset] = 0;
        record[kItemSealCountOffset] = 0;
        snapshot.itemRecordTemplate = record;
        return;
    }
}

}  // namespace

void ReadGameSnapshot() {
    GameSnapshot& s = TheGameSnapshot();
    const std::uint32_t table = TheGameProcessState().objTableAddress;
    const auto record = [table](std::uint32_t index) { return table + kRecordSize * index; };
    const std::uint32_t hero = record(0);
    const std::uint32_t dungeonState = record(10);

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
    ReadField(dungeonState + kDungeonWord502Offset, s.dungeonStateWord502);
    ReadField(dungeonState + kDungeonWord348Offset, s.dungeonStateWord348);
    ReadField(dungeonState + kDungeonTypeOffset, s.dungeonType);
    ReadField(record(11) + 128, s.record11Word128);
    ReadField(record(11) + 338, s.record11Word338);

    ReadField(dungeonState + kCurrentFloorOffset, s.currentFloor);
    ReadField(dungeonState + kFloorIndexOffset, s.floorIndex);

    const DungeonData& data = DungeonDataOf(s.dungeonType);
    s.displayedFloor = DisplayedFloor(s, data);

    if (data.dungeonType != kEndlessDungeonType && data.dungeonType != kFiftyFloorDungeonType && data.lastFloor == 0) {
        s.dungeonType = 0;
    } else {
        ReadField(dungeonState + kDungeonBlockAddressOffset, s.dungeonSections[0]);
    }
    if (s.dungeonSections[0] != 0) {
        std::array<std::uint8_t, kDungeonHeaderSize> header;
        if (ReadBytes(s.dungeonSections[0], header.data(), header.size())) {
            ReadDungeonSectionTable(s.dungeonSections, header, s.dungeonSections[0]);
        }
    }

    ReadField(dungeonState + kFloorSettingsOffset, s.floorSettings);
    ReadField(hero + 358, s.heroHp);
    ReadField(hero + 362, s.heroMaxHp);
    ReadField(hero + 364, s.heroStrength);
    ReadField(hero + 366, s.heroMaxStrength);
    ReadField(hero + 368, s.heroFullness);
    ReadField(hero + 370, s.heroFullnessThousandths);
    ReadField(hero + 372, s.heroMaxFullness);
    ReadField(hero + 354, s.heroLevel);
    ReadField(hero + 132, s.heroGitan);
    ReadField(hero + 128, s.heroExperience);
    ReadField(hero + 200, s.heroWord200);
    ReadField(hero + 208, s.heroWord208);
    ReadField(hero + 34, s.heroX);
    ReadField(hero + 35, s.heroY);
    ReadField(hero + 400, s.heroStatusCounters);
    ReadField(hero + 96, s.heroBytes96);
    ReadEquippedItems(s, record(9));

    ReadInventoryMirror();
    TakeItemRecordTemplate(s);
}
