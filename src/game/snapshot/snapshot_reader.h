#pragma once

#include <array>
#include <cstdint>

#include "game/memory/game_address.h"

namespace game {

// Fixed game addresses of the snapshot's tables.
inline constexpr GameBytesAt<25> kPotIdentification{0xCADB20};
inline constexpr GameBytesAt<35> kStaffIdentification{0xCADB40};
inline constexpr GameBytesAt<64> kScrollIdentification{0xCADB80};
inline constexpr GameBytesAt<33> kGrassIdentification{0xCF27C0};
inline constexpr GameBytesAt<47> kBraceletIdentification{0xD1F940};
inline constexpr GameBytesAt<250> kPotNameSlots{0xCAD760};
inline constexpr GameBytesAt<350> kStaffNameSlots{0xCA4E40};
inline constexpr GameBytesAt<640> kScrollNameSlots{0xCA4BC0};
inline constexpr GameBytesAt<330> kGrassNameSlots{0xCF2660};
inline constexpr GameBytesAt<470> kBraceletNameSlots{0xCAD920};
inline constexpr GameBytesAt<25> kPotNamedTable{0xCA4B00};
inline constexpr GameBytesAt<35> kStaffNamedTable{0xCF2DE0};
inline constexpr GameBytesAt<64> kScrollNamedTable{0xCB0020};
inline constexpr GameBytesAt<33> kGrassNamedTable{0xCAD8E0};
inline constexpr GameBytesAt<47> kBraceletNamedTable{0xCAD860};
inline constexpr GameBytesAt<12> kHigiFlags{0xB714C0};
inline constexpr GameBytesAt<12> kSecondFlagBlock{0xB714CC};
inline constexpr GameBytesAt<12> kThirdFlagBlock{0xB714D8};

// The ranges of the game's static data the tables above lie in; inside the
// tick's view the snapshot reads each in one read.
inline constexpr std::array<GameRange, 4> kSnapshotHeldRanges{
    Spanning(kHigiFlags, kThirdFlagBlock),
    Spanning(kPotNamedTable, kScrollNamedTable),
    Spanning(kGrassNameSlots, kStaffNamedTable),
    Spanning(kBraceletIdentification, kBraceletIdentification),
};

// Fills TheGameSnapshot() from the game through the attach record's open
// handle, inside the tick's view once the game is frozen; a value that cannot
// be read keeps its last content.
void ReadGameSnapshot();

}  // namespace game
