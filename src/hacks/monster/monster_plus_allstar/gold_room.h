#pragma once

// The golden rooms of MonsterPlusAllstar: four stretches of floors, each
// with search floors on which golden stairs may appear and treasure floors
// that count as such once the stairs were used. The found flag lives in the
// game's byte at kGoldRoomFoundByte, so that it survives a restart of the
// tool.
//
//   if (goldRoom.IsTreasureFloor()) { ... }   // this tick's floor number

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/sub_window_message_control.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

// The first byte of the game's HigiFlags block; 1 = found.
inline constexpr game::GameAddress kGoldRoomFoundByte{0xB714C0};
// The game's stairs kind the golden stairs are registered for.
inline constexpr std::uint16_t kGoldStairsTrapKind = 3;

struct GoldRoomEntry {
    // Floors on which golden stairs may be drawn.
    std::int32_t searchFirst = 0;
    std::int32_t searchLast = 0;
    // The treasure floors reached through the golden stairs.
    std::int32_t treasureFirst = 0;
    std::int32_t treasureLast = 0;
    // Percent per search floor.
    std::int32_t chance = 0;
    // Shift-JIS.
    std::string name;

    // The status line of a treasure floor of this room, for this tick's
    // floor number.
    std::string GetFloorText() const;
};

class GoldRoomControl {
public:
    explicit GoldRoomControl(hack::VeyraHackSubWindowMessageControl* messages);
    GoldRoomControl(const GoldRoomControl&) = delete;
    GoldRoomControl& operator=(const GoldRoomControl&) = delete;

    // Each for this tick's floor number; the two treasure tests are false
    // while `found` is 0.
    bool IsTreasureFloor() const;
    bool IsLastTreasureFloor() const;
    // Percent; 0 off the search floors.
    int GetStairsChance() const;
    // The status line as the header of the messages, and their text rebuilt.
    void UpdateInfoText();

    // At every floor start: the found flag from the game; on a floor not
    // seen before, the flag cleared outside every stretch, whether golden
    // stairs are due (a draw while not found), and the status line.
    void StartFloor();
    // A trap of the floor: the first plain trap of a new kind becomes the
    // golden stairs while they are due; golden stairs stepped on set the
    // found flag. Traps with both bits 0x08 and 0x10 of +96 stay as they are.
    game::WriteBackMask ConvertTrap(game::ObjView record, game::ObjExtView ext);

    game::GameAddress foundByteAddress = kGoldRoomFoundByte;
    std::vector<GoldRoomEntry> rooms;
    bool found = false;
    // The floor number of the last floor start that did its work.
    std::uint16_t lastFloor = 0;
    // No golden stairs left to place on this floor.
    bool stairsDone = false;
    hack::VeyraHackSubWindowMessageControl* messages;

private:
    // The game's byte at foundByteAddress; nothing when it cannot be read.
    std::optional<std::uint8_t> ReadFoundByte() const;
    // Into the game, and into the tick's copy of the block it lies in, so
    // that a later write of that copy keeps it.
    void WriteFoundByte(std::uint8_t value);
};

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
