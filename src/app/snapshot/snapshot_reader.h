#pragma once

#include <cstdint>

namespace game {

// Fixed game addresses of the snapshot's tables.
inline constexpr std::uint32_t kPotIdentificationAddress = 0xCADB20;
inline constexpr std::uint32_t kStaffIdentificationAddress = 0xCADB40;
inline constexpr std::uint32_t kScrollIdentificationAddress = 0xCADB80;
inline constexpr std::uint32_t kGrassIdentificationAddress = 0xCF27C0;
inline constexpr std::uint32_t kBraceletIdentificationAddress = 0xD1F940;
inline constexpr std::uint32_t kPotNameSlotsAddress = 0xCAD760;
inline constexpr std::uint32_t kStaffNameSlotsAddress = 0xCA4E40;
inline constexpr std::uint32_t kScrollNameSlotsAddress = 0xCA4BC0;
inline constexpr std::uint32_t kGrassNameSlotsAddress = 0xCF2660;
inline constexpr std::uint32_t kBraceletNameSlotsAddress = 0xCAD920;
inline constexpr std::uint32_t kPotNamedTableAddress = 0xCA4B00;
inline constexpr std::uint32_t kStaffNamedTableAddress = 0xCF2DE0;
inline constexpr std::uint32_t kScrollNamedTableAddress = 0xCB0020;
inline constexpr std::uint32_t kGrassNamedTableAddress = 0xCAD8E0;
inline constexpr std::uint32_t kBraceletNamedTableAddress = 0xCAD860;
inline constexpr std::uint32_t kHigiFlagsAddress = 0xB714C0;
inline constexpr std::uint32_t kSecondFlagBlockAddress = 0xB714CC;
inline constexpr std::uint32_t kThirdFlagBlockAddress = 0xB714D8;

// Work-area values, as offsets from the object table's start.
inline constexpr std::uint32_t kTotalTurnsOffset = 0x4021C;
inline constexpr std::uint32_t kSkillPowerOffset = 0x40268;
inline constexpr std::uint32_t kFloorTurnsOffset = 0x40472;
inline constexpr std::uint32_t kKilledCountOffset = 0x40606;
inline constexpr std::uint32_t kSkillPowerByteOffset = 0x4060A;
inline constexpr std::uint32_t kEffectWordsOffset = 0x4060E;
inline constexpr std::uint32_t kPlayTimeOffset = 0x42998;

// Fills TheGameSnapshot() from the game through the attach record's open
// handle; a value that cannot be read keeps its last content.
void ReadGameSnapshot();

}  // namespace game
