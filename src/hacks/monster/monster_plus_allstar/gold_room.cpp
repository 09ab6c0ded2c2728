/*
 * Decides when golden stairs are due and whether a golden room counts as found. StartFloor has to
 * run before the floor's traps reach ConvertTrap: it reloads `found` from the game's byte and, on
 * a new floor number, settles `stairsDone` by a draw. ConvertTrap uses that up on one trap, and
 * sets `found` once it sees revealed golden stairs. The treasure tests and the status line then
 * follow `found` together with the floor number.
 */
#include "hacks/monster/monster_plus_allstar/gold_room.h"

#include "game/data/trap_data.h"
#include "game/memory/game_memory.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record.h"
#include "game/records/trap_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/util/random.h"
#include "items/original_traps.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

namespace {

using GoldStairs = items::OriginalTrapGoldKaidan;

constexpr std::uint8_t kFoundValue = 1;
constexpr std::uint8_t kNotFoundValue = 0;
// Traps with both of these bits of +96 are never turned into golden stairs.
constexpr std::uint32_t kPercent = 100;

std::int32_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }

}  // namespace

std::string GoldRoomEntry::GetFloorText() const {
    const std::int32_t floor = FloorNumber();
    if (floor == treasureLast) return name + " 宝物フロア";
    // Counts from 1 within the room: with treasure floors 16 to 20, floor 18 gives 18 - 16 + 1, so
    // "3F".
    return name + " " + std::to_string(floor - treasureFirst + 1) + "F";
}

// In each row the treasure floors begin right after the search floors. StartFloor relies on this
// when it treats searchFirst to treasureLast as one stretch.
GoldRoomControl::GoldRoomControl(hack::VeyraHackSubWindowMessageControl* messages)
    : rooms{{11, 15, 16, 20, 30, "第一黄金の間"},
            {31, 35, 36, 40, 30, "第二黄金の間"},
            {61, 65, 66, 70, 30, "第三黄金の間"},
            {81, 85, 86, 90, 100, "最後の間"}},
      messages(messages) {}

bool GoldRoomControl::IsTreasureFloor() const {
    if (!found) return false;
    const std::int32_t floor = FloorNumber();
    for (const GoldRoomEntry& room : rooms) {
        if (room.treasureFirst <= floor && floor <= room.treasureLast) return true;
    }
    return false;
}

bool GoldRoomControl::IsLastTreasureFloor() const {
    if (!found) return false;
    const std::int32_t floor = FloorNumber();
    for (const GoldRoomEntry& room : rooms) {
        if (floor == room.treasureLast) return true;
    }
    return false;
}

int GoldRoomControl::GetStairsChance() const {
    const std::int32_t floor = FloorNumber();
    for (const GoldRoomEntry& room : rooms) {
        if (room.searchFirst <= floor && floor <= room.searchLast && room.chance != 0) return room.chance;
    }
    return 0;
}

void GoldRoomControl::UpdateInfoText() {
    std::string line = "黄金の間：未発見";
    if (found) {
        line = "黄金の間：発見！";
        const std::int32_t floor = FloorNumber();
        for (const GoldRoomEntry& room : rooms) {
            if (room.treasureFirst <= floor && floor <= room.treasureLast) {
                line = room.GetFloorText();
                break;
            }
        }
    }
    if (messages == nullptr) return;
    messages->header = line;
    messages->UpdateText();
}

std::optional<std::uint8_t> GoldRoomControl::ReadFoundByte() const {
    std::uint8_t byte = 0;
    if (!game::ReadGameValue(game::GameValueAt<std::uint8_t>(foundByteAddress), byte)) return std::nullopt;
    return byte;
}

void GoldRoomControl::WriteFoundByte(std::uint8_t value) {
    if (!game::WriteGameValue(game::GameValueAt<std::uint8_t>(foundByteAddress), value)) return;
    auto& copy = game::TheGameSnapshot().higiFlags;
    // Unsigned, so an address below the block wraps to a huge index and fails the bounds test
    // instead of writing outside the copy.
    const std::uint32_t index = foundByteAddress.Value() - game::kHigiFlags.address.Value();
    if (index < copy.size()) copy[index] = value;
}

void GoldRoomControl::StartFloor() {
    const std::optional<std::uint8_t> byte = ReadFoundByte();
    // A byte that could not be read compares unequal to 1 and counts as not found.
    found = byte == kFoundValue;
    const std::int32_t floor = FloorNumber();
    // A repeated start on the same floor refreshes `found` but makes no second draw.
    if (floor == lastFloor) return;
    lastFloor = static_cast<std::uint16_t>(floor);

    bool inStretch = false;
    for (const GoldRoomEntry& room : rooms) inStretch |= room.searchFirst <= floor && floor <= room.treasureLast;
    if (!inStretch) {
        found = false;
        // An empty optional also differs from 0, so the clearing write is tried after a failed
        // read too.
        if (byte != kNotFoundValue) WriteFoundByte(kNotFoundValue);
    }

    stairsDone = true;
    // Draws 0 to 99: a chance of 30 wins on 0 to 29, 100 wins on every draw and 0 on none.
    if (!found && static_cast<int>(game::GetRandomBelow(kPercent)) < GetStairsChance()) stairsDone = false;
    UpdateInfoText();
}

game::WriteBackMask GoldRoomControl::ConvertTrap(game::ObjView record, game::ObjExtView ext) {
    if (game::IsTrapLeftAlone(record)) return 0;
    game::WriteBackMask mask = 0;
    if (!stairsDone && game::IsObjKindChanged(record, game::KindStamp::kFirst) && game::IsPlainTrapKind(record)) {
        mask |= game::ApplyTrapDataToObject(record, ext, kGoldStairsTrapKind, game::HiddenTrap::kKeep);
        stairsDone = true;
    }
    if (!found && record[GoldStairs::kStage] == GoldStairs::kRevealed) {
        // Set before the text is rebuilt, which reads it; it also keeps this block from running
        // again for the same stairs.
        found = true;
        UpdateInfoText();
        WriteFoundByte(kFoundValue);
    }
    return mask;
}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
