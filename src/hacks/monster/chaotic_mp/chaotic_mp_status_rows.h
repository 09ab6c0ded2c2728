#pragma once

// ChaoticMP+'s monster statuses: whole statuses built on pristine ones, the
// drops by floor, the sleep bytes (one list for floor numbers 1 to 93, one
// for the others) and the drops drawn again on each new turn.

#include <cstdint>

#include "game/memory/game_address.h"
#include "hack/monster_status_rows.h"

namespace hacks::chaotic_mp {

using hack::Always;
using hack::ByBound;
using hack::FixedDrop;
using hack::kAllFF;

// In the order they are stored; 271 is stored as 308.
inline constexpr hack::PristineStatusRow kStatusRows[] = {
    hack::kGamaraGitanRow,
    hack::kGamagonGitanRow,
    {.type = 190, .drop = hack::StatusDrop{0, 127}, .words = hack::kGitanWords},
    {.type = 191, .drop = hack::StatusDrop{0, 63}, .words = hack::kGitanWords},
    {.type = 192, .drop = hack::StatusDrop{0, 42}, .words = hack::kGitanWords},
    hack::kShioiyanRow,
    {.type = 271,
     .drop = hack::StatusDrop{178, 63},
     .storedAs = 308,
     .look = hack::LookCopy{268, 3},
     .values = hack::StatusValues{1, 4, 15, 6, 4},
     .sleep = kAllFF},
};

// The script byte blanked at every floor start.
inline constexpr game::DataOffset kBlankedScriptByte{0x37090};

// In the order they are set: a later row of a type replaces an earlier one;
// 209 and 217 stand for every level of their families.
inline constexpr hack::TypeDrop kDropRows[] = {
    {180, FixedDrop(0, 3).Between(94, 9999, 595, 255)},
    {182, FixedDrop(11, 255)},
    {217, FixedDrop(155, 31)},
    {264, FixedDrop(377, 20)},
    {287, FixedDrop(23, 3)},
    {296, FixedDrop(180, 16)},
    {297, FixedDrop(162, 1)},
    {348, FixedDrop(5, 31)},
    {174, FixedDrop(0, 255).From(53, 0, 3)},
    {188, FixedDrop(0, 102).From(53, 0, 3)},
    {189, FixedDrop(0, 3)},
    {196, FixedDrop(0, 2)},
    {197, FixedDrop(0, 2)},
    {252, FixedDrop(0, 3)},
    {253, FixedDrop(0, 3)},
    {254, FixedDrop(0, 3)},
    {274, FixedDrop(0, 3)},
    {282, FixedDrop(0, 20).From(47, 0, 3)},
    {305, FixedDrop(0, 3)},
    {306, FixedDrop(0, 3)},
    {307, FixedDrop(0, 3)},
    {311, FixedDrop(0, 3)},
    {236, FixedDrop(0, 1)},
    {237, FixedDrop(0, 1)},
    {238, FixedDrop(0, 1)},
    {239, FixedDrop(0, 1)},
    {209, FixedDrop(0, 1).Between(1, 10, 0, 255).OnCurrentFloor()},
    {222, FixedDrop(0, 1)},
    {232, FixedDrop(0, 1)},
    {233, FixedDrop(0, 1)},
    {234, FixedDrop(0, 1)},
    {235, FixedDrop(0, 1)},
    {286, FixedDrop(23, 4)},
    {287, FixedDrop(23, 4)},
    {288, FixedDrop(23, 4)},
    {184, FixedDrop(328, 64)},
    {185, FixedDrop(328, 64)},
    {186, FixedDrop(328, 64)},
    {214, FixedDrop(328, 64)},
    {215, FixedDrop(328, 64)},
    {216, FixedDrop(328, 64)},
    {202, FixedDrop(0, 127)},
};

// Floor numbers 1 to 93.
inline constexpr std::uint16_t kSleepRowsFirstFloor = 1;
inline constexpr std::uint16_t kSleepRowsLastFloor = 93;
inline constexpr hack::SleepWakeRow kSleepRows[] = {
    ByBound(174, 52, {0x00, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}),
    Always(186, kAllFF),
    Always(189, kAllFF),
    ByBound(192, 86, {0x00, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}),
    Always(204, {0x00, 0xFF, 0xFF}),
    Always(213, kAllFF),
    Always(254, kAllFF),
    Always(282, kAllFF),
    Always(291, kAllFF),
    Always(294, {0x40, 0xC0, 0xFF}),
    ByBound(300, 66, {0x80, 0x40, 0xB3}, kAllFF),
    ByBound(319, 80, {0x00, 0x80, 0xFF}, kAllFF),
    Always(258, kAllFF),
    Always(304, kAllFF),
};
// The other floor numbers, 0 among them; 174 keeps its stored bytes.
inline constexpr hack::SleepWakeRow kSleepRowsElsewhere[] = {
    Always(186, kAllFF),
    Always(189, kAllFF),
    Always(192, {0x00, 0xFF, 0xFF}),
    Always(204, kAllFF),
    Always(213, kAllFF),
    Always(254, kAllFF),
    Always(258, kAllFF),
    Always(282, kAllFF),
    Always(291, kAllFF),
    Always(294, {0x00, 0xFF, 0xFF}),
    Always(300, kAllFF),
    Always(304, {0x00, 0xFF, 0xFF}),
    Always(319, kAllFF),
};

// What a new turn's draw decides between a row's two items.
enum class DrawTest : std::uint8_t {
    kOdd,            // the draw is odd
    kHighHalfOfByte  // its low byte is 128 or more
};
// A drop drawn on each new turn: `ifSo` when the test holds, else `ifNot`.
struct DrawnDrop {
    int type;
    DrawTest test;
    std::uint16_t ifNot, ifSo;
    std::uint8_t rate;
};
// One draw each, in this order.
inline constexpr DrawnDrop kDrawnDrops[] = {
    {169, DrawTest::kOdd, 99, 172, 64},
    {170, DrawTest::kOdd, 167, 161, 64},
    {308, DrawTest::kHighHalfOfByte, 157, 178, 63},
};

}  // namespace hacks::chaotic_mp
