#pragma once

// Where each dungeon type's pristine block lies in the program's data
// resource: end to end after the master data block, in ascending type order.

#include <array>
#include <cstdint>

namespace game {

struct DungeonBlockEntry {
    std::uint8_t type;
    std::uint32_t offset;  // from the start of the resource
    std::uint32_t size;
};

inline constexpr std::array<DungeonBlockEntry, 31> kDungeonBlockTable = {{
    {2, 949696, 2672},
    {3, 952368, 5920},
    {4, 958288, 7072},
    {5, 965360, 12384},
    {7, 977744, 7120},
    {8, 984864, 3840},
    {9, 988704, 10464},
    {10, 999168, 15792},
    {11, 1014960, 3680},
    {12, 1018640, 11712},
    {13, 1030352, 14464},
    {14, 1044816, 11184},
    {15, 1056000, 14432},
    {16, 1070432, 13376},
    {17, 1083808, 7440},
    {18, 1091248, 5664},
    {19, 1096912, 6848},
    {20, 1103760, 12528},
    {22, 1116288, 10464},
    {23, 1126752, 14128},
    {24, 1140880, 3152},
    {25, 1144032, 5888},
    {26, 1149920, 5456},
    {27, 1155376, 13360},
    {28, 1168736, 13360},
    {29, 1182096, 12736},
    {30, 1194832, 13376},
    {31, 1208208, 13392},
    {32, 1221600, 5888},
    {33, 1227488, 13408},
    {34, 1240896, 4176},
}};

// Dungeon types whose floors are not counted by their floor records, and
// their deepest floors.
inline constexpr std::uint8_t kEndlessDungeonType = 23;
inline constexpr std::uint8_t kFiftyFloorDungeonType = 5;
inline constexpr std::uint16_t kEndlessLastFloor = 9999;
inline constexpr std::uint16_t kFiftyFloorLastFloor = 50;

// The entry of a dungeon type; null for a type without a block (0, 1, 6, 21, 35 and above).
constexpr const DungeonBlockEntry* FindDungeonBlockEntry(std::uint8_t type) {
    for (const DungeonBlockEntry& entry : kDungeonBlockTable) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace game
