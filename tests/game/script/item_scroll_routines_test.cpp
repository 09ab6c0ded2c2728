/*
 * Checks two scroll generators against listings with the same head and tail. One puts just a
 * 5-byte store between them, giving 74 bytes; the other puts the 102-byte level-up block before
 * that store, giving 176. The stored value keeps its low byte, and an unknown routine number must
 * cause no writes.
 */
#include "game/script/item_scroll_routines.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "item_listings.h"
#include "script_routine_fixture.h"

using namespace game;

namespace {


// Skip 16 00 is 22: 3 bytes of its own, the 16-byte call and 1E 00 01, so it lands on the 0x76798
// call.
const std::string kHead =
    "15 00 B8 03 41 16 00 FF "
    "1A 88 00 7D [abs 0x816EC] 04 B8 00 B8 01 B8 02 B8 03 "
    "1E 00 01 "
    "1A 88 00 7D [abs 0x76798] 02 B8 01 00 01 "
    "1A 88 00 7D [abs 0x76879] 00 ";
// Skip 06 00 passes over 1E 00 00 to the last command.
const std::string kTail =
    "1A 80 01 7D [abs 0x7DAE1] 00 "
    "15 01 80 01 41 06 00 FF "
    "1E 00 00 "
    "1E 00 01";

class ScrollRoutines : public ScriptRoutineTest {};

TEST_F(ScrollRoutines, EachScrollWritesItsListing) {
    const std::vector<RoutineCase> cases = {
        {"Bubble", 3950, [] { WriteScrollBubbleRoutine(3950, 0xF10B, 1); }, kHead + "1F F1 0B 00 01 " + kTail, 74},
        {"Stable, the shortest routine", 3933, [] { WriteScrollBubbleRoutine(3933, 0xF10B, 5); },
         kHead + "1F F1 0B 00 05 " + kTail, 74},
        // Offset 51: the low byte.
        {"Bubble, value above a byte", 4049, [] { WriteScrollBubbleRoutine(4049, 0xF107, 0x1FE); },
         kHead + "1F F1 07 00 FE " + kTail, 74},
        {"Tenshoku", 3978, [] { WriteScrollTenshokuRoutine(3978, 0xF10B, 1); },
         kHead + kItemLevelUpListing + "1F F1 0B 00 01 " + kTail, 176},
        {"JobBudouka", 4091, [] { WriteScrollTenshokuRoutine(4091, 0xF10B, 7); },
         kHead + kItemLevelUpListing + "1F F1 0B 00 07 " + kTail, 176},
    };
    ExpectRoutines(game::kItemBank, cases);
}

TEST_F(ScrollRoutines, NothingForAnUnknownRoutine) {
    WriteScrollBubbleRoutine(3952, 0xF10B, 1);
    WriteScrollTenshokuRoutine(0, 0xF10B, 1);
    EXPECT_TRUE(BlockWrites().empty());
}

}  // namespace
