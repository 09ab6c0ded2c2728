/*
 * Checks the chance routines of the chr bank in two ways: whole routines against their listings,
 * and the builders of their blocks against token vectors. The routines share one pattern: set a
 * value, take a roll, call 0x2AF34, then run the actions 7043 and 7044 in an order chosen by the
 * test. Some writers only forward to another, so their cases reuse its listing. The block tests
 * cover what the listings can't show, such as unknown types, empty branches and conditions too
 * short to hold a skip.
 */
#include "game/script/chr_chance_routines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/script/chr_guard_chain_routines.h"
#include "script_listing.h"
#include "script_routine_fixture.h"

using namespace game;

namespace {

class ChrChanceRoutines : public ScriptRoutineTest {};

// Both actions are 24 bytes long. The skip 0C is 3 for the rest of its own operand and FF, 8 for
// the call and 1 for the end byte, so it lands right behind the action.
const std::string kAction7043 =
    "1A 80 01 36 70 43 00 15 01 80 01 41 0C 00 FF 1A 88 00 7D [abs 0x2D760] 00 00 ";
const std::string kAction7044 =
    "1A 80 01 36 70 44 00 15 01 80 01 41 0C 00 FF 1A 88 00 7D [abs 0x2D7BD] 00 00 ";

std::string WithValueC(const std::string& value) {
    // The first test ends at 34 with its operand at 31, and 31 + 0x3E (62) is 93, the start of the
    // second branch. The first branch holds 7043, then 7044 behind the flag test; the second has
    // them the other way round. The jump 12 3A 00 has its operand at 91 and lands on 149, the
    // closing 00. The value is a single byte, so the listing keeps its 150 bytes whatever the
    // value is.
    return "1F B0 02 00 " + value +
           " 1A B0 01 52 00 64 "
           "1A B0 03 7D [abs 0x2AF34] 00 "
           "15 12 B0 01 B0 02 10 B0 03 00 00 41 3E 00 FF "
           "1A 80 01 36 70 43 00 "
           "15 01 80 01 41 0C 00 FF "
           "1A 88 00 7D [abs 0x2D760] 00 "
           "00 "
           "15 00 40 1B 41 1B 00 FF "
           "1A 80 01 36 70 44 00 "
           "15 01 80 01 41 0C 00 FF "
           "1A 88 00 7D [abs 0x2D7BD] 00 "
           "00 "
           "12 3A 00 "
           "15 00 40 1B 41 1B 00 FF "
           "1A 80 01 36 70 44 00 "
           "15 01 80 01 41 0C 00 FF "
           "1A 88 00 7D [abs 0x2D7BD] 00 "
           "00 "
           "1A 80 01 36 70 43 00 "
           "15 01 80 01 41 0C 00 FF "
           "1A 88 00 7D [abs 0x2D760] 00 "
           "00 "
           "00";
}

// Without the flag tests the first branch is one action and a jump, 3 + 24 + 3 = 0x1E. The second
// branch is two actions, which makes the jump over it 2 + 48 = 0x32.
const std::string k3474 =
    "1F B0 02 00 19 "
    "1A B0 01 52 00 64 "
    "1A B0 03 7D [abs 0x2AF34] 00 "
    "15 12 B0 01 B0 02 10 B0 03 00 00 41 1E 00 FF "
    "1A 80 01 36 70 43 00 "
    "15 01 80 01 41 0C 00 FF "
    "1A 88 00 7D [abs 0x2D760] 00 "
    "00 "
    "12 32 00 "
    "1A 80 01 36 70 44 00 "
    "15 01 80 01 41 0C 00 FF "
    "1A 88 00 7D [abs 0x2D7BD] 00 "
    "00 "
    "1A 80 01 36 70 43 00 "
    "15 01 80 01 41 0C 00 FF "
    "1A 88 00 7D [abs 0x2D760] 00 "
    "00 "
    "00";

// The routine takes no value, so this listing is fixed. Its one backward jump, 12 D3 FF, is a
// signed distance: 0xFFD3 is -45, and from the operand at 190 it leads to 145, the 0x4B858 call
// behind 1F B0 0E 00 00. That setting of B0 0E must stay in front of the target, or each round
// would repeat it. The skip 20 at 160 leaves the loop for 192, right behind the jump.
const std::string k3419 =
    "1F B0 01 00 00 "
    "1A B0 04 34 D0 01 24 07 01 97 FF "
    "15 11 B0 04 00 00 41 19 00 FF "
    "1A 80 01 7D [abs 0x4B576] 00 "
    "15 01 80 01 41 04 00 FF "
    "00 "
    "1F B0 01 00 01 "
    "15 10 B0 01 00 00 41 3F 00 FF "
    "1A 80 01 7D [abs 0x4B576] 00 "
    "15 01 80 01 41 04 00 FF "
    "00 "
    "1A B0 06 4B 00 FF "
    "1A B0 08 4B D0 01 "
    "1A B0 02 30 B0 06 B0 08 "
    "1A 80 01 7D [abs 0x4B858] 01 B0 02 "
    "15 00 80 01 41 08 00 FF "
    "1F B0 01 00 01 "
    "15 10 B0 01 00 01 41 43 00 FF "
    "1A B0 06 4B 00 FF "
    "1A B0 02 52 00 08 "
    "1F B0 0E 00 00 "
    "1A 80 01 7D [abs 0x4B858] 01 B0 02 "
    "15 00 80 01 41 20 00 FF "
    "20 B0 0E 00 01 "
    "15 12 B0 0E 00 08 41 04 00 FF "
    "00 "
    "20 B0 02 00 01 "
    "24 B0 02 00 07 "
    "12 D3 FF "
    "1A B0 07 58 B0 06 B0 02 "
    "1A 90 01 5B B0 07 01 03 04 "
    "15 11 90 01 00 00 41 04 00 FF "
    "00 "
    "1A 88 00 7D [abs 0x29D68] 00 "
    "1A 88 00 7D [abs 0x29F59] 01 B0 06 "
    "1A B0 0B 53 B0 06 "
    "1A 88 00 7D [abs 0x29F5F] 01 B0 0B "
    "57 00 FF B0 02 "
    "1A 88 00 7D [abs 0x2C555] 01 B0 02 "
    "1A 88 00 7D [abs 0x2B1CB] 00 "
    "00";

// WriteChrRoutineWithValueC with the first skip 3F and the flag test before
// 7044 replaced by 15 01 40 1B 41 04 00 FF 00; `check` after the 52-form.
std::string ChanceRoutineA(const std::string& check) {
    // The flag test with its own end byte is 9 bytes instead of 8, hence 3F and a total of 151. No
    // skip crosses the place of `check`, so inserting it moves the rest without changing a
    // distance.
    return "1F B0 02 00 19 1A B0 01 52 00 64 " + check +
           "1A B0 03 7D [abs 0x2AF34] 00 15 12 B0 01 B0 02 10 B0 03 00 00 41 3F 00 FF " + kAction7043 +
           "15 01 40 1B 41 04 00 FF 00 " + kAction7044 + "12 3A 00 15 00 40 1B 41 1B 00 FF " + kAction7044 +
           kAction7043 + "00";
}
// These 22 bytes account for 173 against 151. The skip 08 is 3 + 5 and passes the last command,
// which sets B0 02 back to 0.
const std::string kCheck = "1A 80 02 33 00 01 0F 04 00 15 00 80 02 41 08 00 FF 1F B0 02 00 00 ";

TEST_F(ChrChanceRoutines, RoutinesWriteTheirListings) {
    // Only the low byte of a value is written: 0x119 gives 19, the same listing as 25, and 0x12A
    // gives 2A.
    ExpectRoutines(kChrBank, {
        {"WithValueC 2631", 2631, [] { WriteChrRoutineWithValueC(2631, 25); }, WithValueC("19"), 150},
        {"WithValueC, value above 255", 3474, [] { WriteChrRoutineWithValueC(3474, 0x119); }, WithValueC("19"), 150},
        {"3474", 3474, [] { WriteChrRoutine3474(3474, 25); }, k3474, 110},
        {"3419", 3419, [] { WriteChrRoutine3419(3419); }, k3419, 278},
        {"ChanceRoutineA", 3419, [] { WriteChrChanceRoutineA(3419, 25); }, ChanceRoutineA(""), 151},
        {"ChanceRoutineChecked", 3419, [] { WriteChrChanceRoutineChecked(3419, 25); }, ChanceRoutineA(kCheck), 173},
        {"ChanceRoutineB forwards to Checked", 3419, [] { WriteChrChanceRoutineB(3419, 25); },
         ChanceRoutineA(kCheck), 173},
        {"ChanceRoutineC forwards to WithValueC", 2631, [] { WriteChrChanceRoutineC(2631, 25); }, WithValueC("19"),
         150},
        {"ChanceRoutineCall2AF34", 3419, [] { WriteChrChanceRoutineCall2AF34(3419, 0x12A); },
         "1A B0 03 7D [abs 0x2AF34] 00 15 11 B0 03 00 00 41 1B 00 FF " + kAction7044 + kAction7043 +
             "1A B0 03 7D [abs 0x2AF34] 00 15 10 B0 03 00 00 41 39 00 FF 15 01 40 1B 41 19 00 FF "
             "1F B0 02 00 2A 1A B0 01 52 00 64 15 14 B0 01 B0 02 41 04 00 FF 00 " +
             kAction7044 + "00",
         139},
    });
}

TEST_F(ChrChanceRoutines, UnknownRoutineWritesNothing) {
    // The routine number is checked even by writers whose listing is fixed: 3419 is accepted
    // above, while 3420 leaves no block write.
    WriteChrRoutine3419(3420);
    WriteChrRoutineWithValueC(0, 25);
    EXPECT_TRUE(BlockWrites().empty());
}

constexpr std::uint32_t k2AF34 = 0x2AF34;

TEST(ChrChanceBlocks, CallTestOpensByType) {
    // In token form an address stands as three equal tokens, one for each byte it will take. The
    // token count therefore already equals the byte count that skips are measured in.
    const std::vector<std::uint32_t> call = {0x1A, 0xB0, 0x03, 0x7D, k2AF34, k2AF34, k2AF34, 0x00};
    // The skip is still zero at this stage, because the call test doesn't know what will follow
    // it. BuildChrBranchChain writes the distance into the third- and second-last tokens of a
    // condition.
    const std::vector<std::uint32_t> openSkip = {0x41, 0x00, 0x00, 0xFF};
    const auto expected = [&](std::vector<std::uint32_t> opener) {
        std::vector<std::uint32_t> tokens = call;
        tokens.insert(tokens.end(), opener.begin(), opener.end());
        tokens.insert(tokens.end(), openSkip.begin(), openSkip.end());
        return tokens;
    };
    struct TypeCase {
        std::uint8_t type;
        std::vector<std::uint32_t> tokens;
    };
    // Types 5 and 21 stand for values without an opener. They still yield the call and the empty
    // skip, so the result keeps its four closing tokens and can be patched like the others.
    const TypeCase cases[] = {
        {0, expected({0x15, 0x11, 0xB0, 0x03, 0x00, 0x00})},
        {1, expected({0x15, 0x10, 0xB0, 0x03, 0x00, 0x00})},
        {10, expected({0x15, 0x15, 0xB0, 0x01, 0xB0, 0x02, 0x31, 0xB0, 0x03, 0x00, 0x00})},
        {11, expected({0x15, 0x12, 0xB0, 0x01, 0xB0, 0x02, 0x10, 0xB0, 0x03, 0x00, 0x00})},
        {5, expected({})},
        {21, expected({})},
    };
    for (const TypeCase& c : cases) {
        EXPECT_EQ(BuildChrCall2AF34Test(static_cast<Chr2AF34Test>(c.type)).ToVector(), c.tokens) << int{c.type};
    }
    // The roll comparison adds 10; the check sits between roll and call.
    std::vector<std::uint32_t> condition = {0x1F, 0xB0, 0x02, 0x00, 7,    0x1A, 0xB0, 0x01, 0x52, 0x00, 0x64,
                                            0x1A, 0x80, 0x02, 0x33, 0x00, 0x01, 0x0F, 0x04, 0x00, 0x15, 0x00,
                                            0x80, 0x02, 0x41, 0x08, 0x00, 0xFF, 0x1F, 0xB0, 0x02, 0x00, 0x00};
    const std::vector<std::uint32_t> test = expected({0x15, 0x15, 0xB0, 0x01, 0xB0, 0x02, 0x31, 0xB0, 0x03, 0x00, 0x00});
    condition.insert(condition.end(), test.begin(), test.end());
    // The expected test is the one listed for type 10 above, not for type 11, although the
    // enumerator ends in 11. With the 10 for the roll comparison added, kCode11 arrives at the
    // opener 15 15, which also compares B0 01 with B0 02.
    EXPECT_EQ(BuildChrChanceCondition(7, Chr2AF34Test::kCode11, ChrRollCompare::kWith, ChrChanceCheck::kWith)
                      .ToVector(),
              condition);
}

// The skip a branch builder writes passes the then-blocks; a condition too
// short for a skip stays as it is.
TEST(ChrChanceBlocks, BranchBuildersSetTheirSkipsAndJumps) {
    using Tokens = std::vector<std::uint32_t>;
    // A single 00 token, used below as the shortest possible block so that each length can be
    // counted by hand.
    const ScriptTokens end = BuildChrEndByte();
    struct BranchCase {
        const char* name;
        ScriptTokens built;
        Tokens tokens;
    };
    // A skip is 3 plus the length of what it passes, and a jump is 2 plus that length. Two end
    // bytes give 5; one end byte and the three tokens of the jump give 7. The three-token
    // condition 41 00 FF shows that the skip goes in by position: 3 + 1 = 4 replaces the 41
    // itself.
    const BranchCase cases[] = {
        {"empty then-list: skip 3", BuildChrBranchChain({BuildChrFlag401BTest(0x00)}, {}, {end}),
         {0x15, 0x00, 0x40, 0x1B, 0x41, 0x03, 0x00, 0xFF, 0x00}},
        {"then-blocks joined, skip over them",
         BuildChrBranchChain({end, BuildChrFlag401BTest(0x02)}, {end, end}, {end}),
         {0x00, 0x15, 0x02, 0x40, 0x1B, 0x41, 0x05, 0x00, 0xFF, 0x00, 0x00, 0x00}},
        {"empty else-part: jump 12 02 00", BuildChrIfElse(BuildChrFlag401BTest(0x01), end, {}),
         {0x15, 0x01, 0x40, 0x1B, 0x41, 0x07, 0x00, 0xFF, 0x00, 0x12, 0x02, 0x00}},
        {"else-part jumped over", BuildChrIfElse(BuildChrFlag401BTest(0x01), {}, ScriptTokens(Tokens(300, 0x06))),
         [] {
             // The then-part is empty, so the skip 6 passes only the jump. The jump covers 300
             // tokens, and 302 is 0x12E, stored as 2E 01, so both bytes of the distance are in
             // use.
             Tokens tokens = {0x15, 0x01, 0x40, 0x1B, 0x41, 0x06, 0x00, 0xFF, 0x12, 0x2E, 0x01};
             tokens.resize(tokens.size() + 300, 0x06);
             return tokens;
         }()},
        {"two-token condition untouched", BuildChrBranchChain({ScriptTokens{0x41, 0x00}}, {end}, {}),
         {0x41, 0x00, 0x00}},
        {"three-token condition: its first two", BuildChrBranchChain({ScriptTokens{0x41, 0x00, 0xFF}}, {end}, {}),
         {0x04, 0x00, 0xFF, 0x00}},
        {"no condition", BuildChrBranchChain({}, {end}, {ScriptTokens{0x06}}), {0x00, 0x06}},
        {"flag actions", BuildChrFlag401BActions(),
         [] {
             // The skip 1B is 3 + 24 and passes 7044 alone; 7043 lies behind it and is reached
             // either way.
             Tokens tokens = {0x15, 0x00, 0x40, 0x1B, 0x41, 0x1B, 0x00, 0xFF};
             for (const ScriptTokens& action : {BuildChrAction7044(), BuildChrAction7043()}) {
                 tokens.insert(tokens.end(), action.begin(), action.end());
             }
             return tokens;
         }()},
    };
    for (const BranchCase& c : cases) EXPECT_EQ(c.built.ToVector(), c.tokens) << c.name;
}

}  // namespace
