#pragma once

// A hack's own monster lists and messages for the game's monster houses, by
// support kind: kinds 1-8 start as the dungeon's own house lists, further
// kinds are the hack's. One of them is written over a house kind of the
// current dungeon, drawn for this tick's floor number.
//
//   HousePopSupport houses;
//   houses.LoadDefault(type);
//   houses.AddOnFloors(9, 10, 30, game::Monster(48, 3));
//   houses.SetMessage(9, text);
//   houses.WriteHouse(1, 9, HouseLastFloor::kDeepRunsToTheEnd);

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "game/memory/game_address.h"
#include "game/records/monster.h"
#include "hack/pop_control.h"

namespace hack {

// How a house write reads an entry's last floor.
enum class HouseLastFloor : std::uint8_t {
    // A last floor of 99 or more runs to the end of the dungeon.
    kDeepRunsToTheEnd,
    kExact,
};

// A house kind's message text in the game's master data block: `width`
// bytes of text, then its NUL.
struct HouseMessageSlot {
    int houseKind;
    std::uint32_t width;
    game::DataOffset offset;
};
// House kind 5 has none.
inline constexpr std::array<HouseMessageSlot, 8> kHouseMessageSlots = {{
    {0, 18, game::DataOffset(0xC7BAF)},
    {1, 18, game::DataOffset(0xC7BD0)},
    {2, 16, game::DataOffset(0xC7BEF)},
    {3, 18, game::DataOffset(0xC7C0C)},
    {4, 16, game::DataOffset(0xC7C2B)},
    {6, 18, game::DataOffset(0xC7C63)},
    {7, 16, game::DataOffset(0xC7C82)},
    {8, 18, game::DataOffset(0xC7C9F)},
}};
// Null for a house kind without a slot.
constexpr const HouseMessageSlot* FindHouseMessageSlot(int houseKind) {
    for (const HouseMessageSlot& slot : kHouseMessageSlots) {
        if (slot.houseKind == houseKind) return &slot;
    }
    return nullptr;
}

class HousePopSupport : public PopControlBase {
public:
    // The list of a support kind, inserted empty when missing; never null.
    PopTable* GetTable(int supportKind) override;

    // Support kinds 1-8 get one entry per monster of the dungeon's house list
    // of that kind (floors 1-9999, pop number 20), appended to what they
    // hold. Nothing for a type without a dungeon.
    void LoadDefault(int dungeonType);

    // Floors 1-9999 and pop number 20 where not given; the level takes part
    // with its low 8 bits.
    void Add(int supportKind, const game::Monster& monster);
    void AddWithPopNum(int supportKind, std::uint16_t popNumber, const game::Monster& monster);
    void AddOnFloors(int supportKind, std::uint16_t firstFloor, std::uint16_t lastFloor, const game::Monster& monster);
    void AddOnFloorsWithPopNum(int supportKind, std::uint16_t firstFloor, std::uint16_t lastFloor,
                               std::uint16_t popNumber, const game::Monster& monster);
    // The monster's entries (kind 0 or level 0: every one) leave support
    // kinds 1-4 and 6-8; kind 5 keeps them.
    void Remove(const game::Monster& monster);
    void RemoveFromKind(int supportKind, const game::Monster& monster);
    void SetMessage(int supportKind, const std::string& text);

    // Writes the entries of `supportKind` valid on this tick's floor number
    // over the house list of `houseKind` of the current dungeon, each row
    // {pop number, 0, kind, level} (low 8 bits), and then the message of
    // `supportKind`, when it has one, into `houseKind`'s slot. More valid
    // entries than rows: the list is reduced by groups, each row carrying
    // its group's total weight. Every row of the list not filled is written
    // as zeros; the number of rows never changes. Rows are skipped while the
    // house lists' address is unknown. False, and nothing written, without a
    // dungeon or with an empty house list.
    bool WriteHouse(int houseKind, int supportKind, HouseLastFloor lastFloor);
    // Each house kind with its own support kind, 5 left out.
    void WriteHouses();
    // House kinds 1-4 and 6-8 in turn from support kinds `firstSupportKind`,
    // `firstSupportKind` + 1, and so on.
    void WriteHousesFrom(int firstSupportKind, HouseLastFloor lastFloor);
    // The text padded with spaces to the slot's width, then NUL; nothing for
    // a text longer than the slot or a house kind without one.
    static void WriteHouseMessage(int houseKind, const std::string& text);

    std::map<int, PopTable> tables;
    std::map<int, std::string> messages;
};

}  // namespace hack
