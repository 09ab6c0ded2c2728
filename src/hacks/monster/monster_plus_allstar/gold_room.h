#pragma once

// The golden rooms of MonsterPlusAllstar: four stretches of floors, each
// with search floors on which golden stairs may appear and treasure floors
// that count as such once the stairs were used. The found flag lives in the
// game's byte at kGoldRoomFoundByte, so that it survives a restart of the
// tool.
//
//   if (goldRoom.IsTreasureFloor()) { ... }   // this tick's floor number

#include <cstdint>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "hack/sub_window_message_control.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

// The first byte of the game's HigiFlags block; 1 = found.
inline constexpr game::GameAddress kGoldRoomFoundByte{0xB714C0};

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

    game::GameAddress foundByteAddress = kGoldRoomFoundByte;
    std::vector<GoldRoomEntry> rooms;
    bool found = false;
    // The floor number of the last floor start that did its work.
    std::uint16_t lastFloor = 0;
    // No golden stairs left to place on this floor.
    bool stairsDone = false;
    hack::VeyraHackSubWindowMessageControl* messages;
};

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
