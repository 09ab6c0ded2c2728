/*
 * Copies the game's current values into the shared GameSnapshot. ReadGameSnapshot drives it: it
 * saves the previous counters, reads the tables in one batch, then the single fields, the
 * dungeon's sections, the hero and the inventory. Later steps work on what earlier ones stored, so
 * the order matters: the displayed floor needs the dungeon type and floor fields, and the item
 * template needs the inventory mirror.
 */
#include "game/snapshot/snapshot_reader.h"

#include <array>
#include <tuple>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/memory/obj_table_view.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "game/data/dungeon_block_table.h"
#include "game/data/dungeon_data.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory_mirror.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"

namespace game {

namespace {

// Only the first ten of the mirror's twenty rows are searched for a template item.
constexpr std::size_t kTemplateRows = 10;

// Expects floorIndex and currentFloor to be read already. The floor whose index is the last floor
// record shows as lastFloor + 1: with 31 records and a lastFloor of 30, index 30 shows 31. Other
// floors show currentFloor.
std::uint16_t DisplayedFloor(const GameSnapshot& snapshot, const DungeonData& data) {
    std::int32_t threshold = data.floorRecordCount - 1;
    std::int32_t shown = data.lastFloor + 1;
    if (data.dungeonType == kEndlessDungeonType) {
        // These two types ignore the table's counts: the one index that equals the fixed number
        // shows that number.
        threshold = shown = 10000;
    } else if (data.dungeonType == kFiftyFloorDungeonType) {
        threshold = shown = 51;
    }
    return snapshot.floorIndex == threshold ? static_cast<std::uint16_t>(shown) : snapshot.currentFloor;
}

void ReadEquippedItems(GameSnapshot& snapshot, GameAddress inventoryRecord) {
    std::array<std::uint8_t, 4 * std::tuple_size_v<decltype(snapshot.equippedItems)>> bytes;
    // Leaves before the loop because the buffer is uninitialised until the read succeeds; the
    // slots then keep their last addresses.
    if (!ReadGameBytes(inventoryRecord + HeroInventoryRecord::kEquipment, bytes)) return;
    for (std::size_t k = 0; k < snapshot.equippedItems.size(); ++k) {
        // Each slot is a four-byte little-endian address, so slot 1 comes from bytes 4 to 7.
        snapshot.equippedItems[k] = GameAddress(LoadLE<std::uint32_t>(bytes.data() + 4 * k));
    }
}

// An item whose name or text words point into the record itself is not a
// clean record to start new items from.
bool PointsIntoItself(GameAddress item) {
    // Compares the address stored in the word with the address of the item's own text field. A
    // copy of such a record would still point into the item it was taken from.
    const auto pointsAt = [item](ObjField<std::uint32_t> word, auto ownText) {
        return ReadGameAddress(item + word) == item + ownText.Offset();
    };
    return pointsAt(ItemRecord::kNameTextAddress, ItemRecord::kOwnNameText) ||
           pointsAt(ItemRecord::kSecondTextAddress, ItemRecord::kOwnSecondText) ||
           pointsAt(ItemRecord::kThirdTextAddress, ItemRecord::kOwnThirdText);
}

void TakeItemRecordTemplate(GameSnapshot& snapshot) {
    // A non-zero first byte marks a template as held, so the search stops for good after its first
    // success.
    if (snapshot.itemRecordTemplate[0] != 0) return;
    for (std::size_t row = 0; row < kTemplateRows; ++row) {
        const GameAddress item = snapshot.inventoryMirror[row].item;
        if (item.IsZero() || !ObjRecordIndexAt(item) || PointsIntoItself(item)) continue;
        ObjRecordBuffer record;
        // A failed read ends the search for this call; the template is still unset, so the next
        // snapshot starts again from row 0.
        if (!ReadObjRecord(item, record)) return;
        // The view writes through to the local record, so the edits below reach the template but
        // not the item in the game.
        const ObjView clean(record);
        if (clean[ItemRecord::kSubState] == ItemRecord::kSubStateTagged) clean.Set(ItemRecord::kSubState, 4);
        SetItemNumber(clean, 0);
        clean.Set(ItemRecord::kPlaceState, 0);
        clean.Set(ItemRecord::kFlags, 0);
        clean.Set(ItemRecord::kSealCount, 0);
        // Stored only after the fields are reset, so the snapshot does not hold a half-prepared
        // template.
        snapshot.itemRecordTemplate = record;
        return;
    }
}

}  // namespace

void ReadGameSnapshot() {
    GameSnapshot& s = TheGameSnapshot();
    const GameAddress table = TheGameProcessState().objTableAddress;
    const auto record = [table](std::uint32_t index) { return ObjRecordAddress(table, index); };
    const GameAddress hero = record(ObjTable::kHeroRecord);
    const GameAddress dungeonState = record(ObjTable::kDungeonStateRecord);

    // The fixed-address tables read below lie in these ranges, so the hold has to come before
    // their read.
    HoldGameRanges(kSnapshotHeldRanges);
    // Both counters must be saved before the reads below replace them. If a read fails, the
    // current and previous values stay equal, which looks like no change.
    s.previousFloorTurns = s.floorTurns;
    s.previousKilledCount = s.killedCount;

    // The tables and byte fields, in one call to the game.
    platform::ReadRange tables[] = {
        ReadInto(kPotIdentification, s.potIdentification),
        ReadInto(kStaffIdentification, s.staffIdentification),
        ReadInto(kScrollIdentification, s.scrollIdentification),
        ReadInto(kGrassIdentification, s.grassIdentification),
        ReadInto(kBraceletIdentification, s.braceletIdentification),
        ReadInto(kPotNameSlots, s.potNameSlots),
        ReadInto(kStaffNameSlots, s.staffNameSlots),
        ReadInto(kScrollNameSlots, s.scrollNameSlots),
        ReadInto(kGrassNameSlots, s.grassNameSlots),
        ReadInto(kBraceletNameSlots, s.braceletNameSlots),
        ReadInto(kPotNamedTable, s.potNamedTable),
        ReadInto(kStaffNamedTable, s.staffNamedTable),
        ReadInto(kScrollNamedTable, s.scrollNamedTable),
        ReadInto(kGrassNamedTable, s.grassNamedTable),
        ReadInto(kBraceletNamedTable, s.braceletNamedTable),
        ReadInto(kHigiFlags, s.higiFlags),
        ReadInto(kSecondFlagBlock, s.secondFlagBlock),
        ReadInto(kThirdFlagBlock, s.thirdFlagBlock),
        ReadInto(table + GameWorkArea::kEffectWords, s.effectWords),
        ReadInto(dungeonState + DungeonStateRecord::kFloorSettings, s.floorSettings),
        ReadInto(hero + CharaRecord::kStatusCounters, s.hero.statusCounters),
        ReadInto(hero + CharaRecord::kBytes96, s.hero.bytes96),
    };
    // Each entry carries its own destination in the snapshot, so this call fills the arrays
    // directly.
    ReadGameRanges(tables);

    ReadGameValue(table + GameWorkArea::kPlayTime, s.playTime);
    ReadGameValue(table + GameWorkArea::kTotalTurns, s.totalTurns);
    ReadGameValue(table + GameWorkArea::kFloorTurns, s.floorTurns);
    ReadGameValue(table + GameWorkArea::kKilledCount, s.killedCount);
    ReadGameValue(table + GameWorkArea::kSkillPower, s.skillPower);
    ReadGameValue(table + GameWorkArea::kSkillPowerByte, s.skillPowerByte);
    ReadGameValue(record(2) + Record2::kWord432, s.record2Word432);
    ReadGameValue(dungeonState + DungeonStateRecord::kWord502, s.dungeonStateWord502);
    ReadGameValue(dungeonState + DungeonStateRecord::kWord348, s.dungeonStateWord348);
    ReadGameValue(dungeonState + DungeonStateRecord::kDungeonType, s.dungeonType);
    ReadGameValue(record(11) + Record11::kWord128, s.record11Word128);
    ReadGameValue(record(11) + Record11::kWord338, s.record11Word338);

    ReadGameValue(dungeonState + DungeonStateRecord::kCurrentFloor, s.currentFloor);
    ReadGameValue(dungeonState + DungeonStateRecord::kFloorIndex, s.floorIndex);

    // The lookup uses the type as just read, before the check below may set it to 0.
    const DungeonData& data = DungeonDataOf(s.dungeonType);
    s.displayedFloor = DisplayedFloor(s, data);

    // The two special types count as dungeons even with a lastFloor of 0. Another type with a
    // lastFloor of 0 is stored as type 0, and its block address is not read.
    if (data.dungeonType != kEndlessDungeonType && data.dungeonType != kFiftyFloorDungeonType && data.lastFloor == 0) {
        s.dungeonType = 0;
    } else {
        ReadGameValue(dungeonState + DungeonStateRecord::kDungeonBlock, s.dungeonSections[0]);
    }
    if (!s.dungeonSections[0].IsZero()) {
        std::array<std::uint8_t, kDungeonHeaderSize> header;
        // The other sections are derived from the header and the block's address. If the header
        // cannot be read, the table is not rebuilt and the earlier entries stay.
        if (ReadGameBytes(GameBytesAt<kDungeonHeaderSize>(s.dungeonSections[0]), header)) {
            ReadDungeonSectionTable(s.dungeonSections, header, s.dungeonSections[0]);
        }
    }

    ReadGameValue(hero + CharaRecord::kHp, s.hero.hp);
    ReadGameValue(hero + CharaRecord::kMaxHp, s.hero.maxHp);
    ReadGameValue(hero + CharaRecord::kStrength, s.hero.strength);
    ReadGameValue(hero + CharaRecord::kMaxStrength, s.hero.maxStrength);
    ReadGameValue(hero + CharaRecord::kFullness, s.hero.fullness);
    ReadGameValue(hero + CharaRecord::kFullnessThousandths, s.hero.fullnessThousandths);
    ReadGameValue(hero + CharaRecord::kMaxFullness, s.hero.maxFullness);
    // The snapshot keeps the level in one byte, so only the low byte of the game's field is read.
    ReadGameValue(hero + LowByte(CharaRecord::kLevel), s.hero.level);
    ReadGameValue(hero + CharaRecord::kGitan, s.hero.gitan);
    ReadGameValue(hero + CharaRecord::kExperience, s.hero.experience);
    ReadGameValue(hero + CharaRecord::kWord200, s.hero.word200);
    ReadGameValue(hero + CharaRecord::kDeathTable, s.hero.word208);
    ReadGameValue(hero + CharaRecord::kX, s.hero.x);
    ReadGameValue(hero + CharaRecord::kY, s.hero.y);
    ReadEquippedItems(s, record(ObjTable::kHeroInventoryRecord));

    ReadInventoryMirror();
    // Has to follow the mirror's refresh, since it picks its item from the mirror's rows.
    TakeItemRecordTemplate(s);
}

}  // namespace game
