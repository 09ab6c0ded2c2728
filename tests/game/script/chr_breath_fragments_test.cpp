/*
 * Compares two script fragments, A and B, and the head that calls both, byte by byte with
 * hand-kept listings. The fragments are written alone first, then behind the head, where the
 * head's second call depends on the length of A. The kind and the list of condition words are the
 * inputs that change the bytes: the kind fills two bytes of A, and a further word lengthens both
 * fragments. The last test therefore checks sizes and distances instead of another full listing.
 */
#include "game/script/chr_breath_fragments.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/script/script_routines.h"
#include "script_listing.h"
#include "script_routine_fixture.h"

using namespace game;

namespace {

class ChrBreathFragments : public ScriptRoutineTest {};

// Fragment A for the condition word 0x2000005D, the kind's word (hi lo) in
// its 0x0DF2 call. The test of 0x8002 at 141 skips the message, the tests
// and the attack: it lands on the 0x35F34 call at 566. The tests' first
// skip (303) lands on the jump past the fallback message, as in every chain
// of the emitter.
std::string FragmentA(const std::string& kind) {
    // An [abs] entry takes three bytes and an [end-n] entry two, the latter counted from the end
    // of the whole routine. Any other skip or jump counts from its own two-byte operand, which is
    // stored low byte first. The test at 141 has its operand at 146, and 146 + 0x1A4 (420) gives
    // 566. An edit that changes the length between an operand and its target must change that
    // operand too.
    return
    "1A 88 00 7D [abs 0x2B1CB] 00 "
    "1A B0 01 4B 00 FF "
    "1A B0 03 5E 00 FF "
    "1A 90 01 7D [abs 0x32BAF] 02 97 FF 01 03 04 "
    "1A 80 02 7D [abs 0x35FD1] 01 90 01 "
    "15 10 90 01 00 00 41 46 00 FF "
    "15 01 80 02 41 3D 00 FF "
    "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
    "4D 01 00 08 B0 00 4D 04 B0 00 "
    "1A B0 02 33 00 01 13 05 01 00 52 "
    "5F 03 B0 02 03 97 FF B0 01 B0 03 "
    "1A 88 00 33 00 01 15 05 01 B0 02 "
    "43 97 FF 00 "
    "1A 88 00 34 90 01 75 07 01 00 00 "
    "1A 88 00 7D [abs 0x35F9F] 01 90 01 "
        "15 01 80 02 41 A4 01 FF "
    "1A 88 00 33 00 01 FC 04 00 "
    "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
    "1A 88 00 33 00 01 F1 04 00 "
    "1A 88 01 7D [abs 0x2B289] 00 "
    "11 25 73 82 CD 20 83 4E 83 54 83 43 82 A2 82 AB 82 F0 20 82 CD 82 A2 82 BD 81 49 00 01 88 01 "
    "1A 88 00 33 00 01 F6 04 00 "
    "4D 01 00 08 B0 00 4D 04 B0 00 "
    "1A B0 02 33 00 01 13 05 01 00 52 "
    "5F 03 B0 02 03 97 FF B0 01 B0 03 "
    "1A 80 01 7D [abs 0x35F34] 02 90 01 00 FF "
    "15 01 80 01 41 10 00 FF "
    "1A 88 00 33 00 01 F8 04 00 "
    "43 97 FF 00 "
    "1A 80 01 33 00 01 35 04 01 90 01 "
        "15 01 80 01 41 16 00 FF "
    "1A 80 01 33 00 56 2F 10 01 00 5D "
    "15 00 80 01 41 06 00 FF "
    "12 37 00 "
    "1A 88 00 33 00 01 F1 04 01 00 01 "
    "11 82 B5 82 A9 82 B5 20 82 C8 82 F1 82 C6 82 E0 82 C8 82 A9 82 C1 82 BD 81 42 00 00 "
    "1A 88 00 33 00 01 F8 04 01 00 00 "
    "12 [end-1] "
    "1A 88 00 7D [abs 0x35ED1] 01 90 01 "
    "1A 80 01 33 00 01 35 04 01 90 01 "
    "15 01 80 01 00 C1 1B 41 7C 00 FF "
    "1A 88 00 33 00 01 FC 04 00 "
    "1A 90 02 33 00 56 73 10 00 "
    "1A 88 00 33 00 4F 7A 10 02 00 00 90 02 "
    "11 25 73 82 CD 00 02 97 FB 00 00 "
    "11 91 E5 82 AB 82 C8 82 A8 82 C9 82 AC 82 E8 82 C9 20 82 C8 82 C1 82 C4 82 B5 82 DC 82 C1 82 BD 81 49 00 00 "
    "1A 88 00 33 00 01 F9 04 00 "
        "1A 88 00 34 90 02 F2 0D 01 01 " + kind + " " +
    "1A 88 00 34 90 02 36 0E 01 00 00 "
    "1A 88 00 34 90 02 32 0E 01 00 00 "
    "1A 88 00 7D [abs 0x35EEA] 01 90 01 "
    "1A 88 00 33 00 01 15 05 01 B0 02 "
    "43 97 FF "
    "12 23 00 "
    "1A 80 01 7D [abs 0x35F34] 02 90 01 00 FF "
    "15 01 80 01 41 10 00 FF "
    "1A 88 00 33 00 01 F8 04 00 "
    "43 97 FF 00 00 ";
}

// Fragment B for the condition word 0x2000005D; its test of 0x8002 at 137
// lands on the 0x35F34 call at 506, the tests' first skip (299) on the jump
// past the fallback message.
const std::string kFragmentB =
    "1A 88 00 7D [abs 0x2B1CB] 00 "
    "1A B0 04 4B 00 FF "
    "1A B0 01 5E 00 FF "
    "1A 90 01 7D [abs 0x32BAF] 02 97 FF 01 03 04 "
    "1A 80 02 7D [abs 0x35FD1] 01 90 01 "
    "15 10 90 01 00 00 41 3C 00 FF "
    "15 01 80 02 41 33 00 FF "
    "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
    "1A B0 07 33 00 01 13 05 01 00 52 "
    "5F 03 B0 07 03 97 FF B0 04 B0 01 "
    "1A 88 00 33 00 01 15 05 01 B0 07 "
    "43 97 FF 00 "
    "1A 88 00 34 90 01 75 07 01 00 00 "
    "1A 88 00 7D [abs 0x35ED1] 01 90 01 "
    "1A B0 02 4B 90 01 "
    "15 01 80 02 41 6C 01 FF "
    "1A 88 00 33 00 01 FC 04 00 "
    "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
    "1A 88 00 33 00 01 F1 04 00 "
    "1A 88 01 7D [abs 0x2B289] 00 "
    "11 25 73 82 CD 20 83 4E 83 54 83 43 82 A2 82 AB 82 F0 20 82 CD 82 A2 82 BD 81 49 00 01 88 01 "
    "1A 88 00 33 00 01 F6 04 00 "
    "4D 01 00 08 B0 00 4D 04 B0 00 "
    "1A B0 07 33 00 01 13 05 01 00 52 "
    "5F 03 B0 07 03 97 FF B0 04 B0 01 "
    "1A 80 01 7D [abs 0x35F34] 02 90 01 00 FF "
    "15 01 80 01 41 10 00 FF "
    "1A 88 00 33 00 01 F8 04 00 "
    "43 97 FF 00 "
    "1A 80 01 33 00 01 35 04 01 90 01 "
    "15 01 80 01 41 16 00 FF "
    "1A 80 01 33 00 56 2F 10 01 00 5D "
    "15 00 80 01 41 06 00 FF "
    "12 37 00 "
    "1A 88 00 33 00 01 F1 04 01 00 01 "
    "11 82 B5 82 A9 82 B5 20 82 C8 82 F1 82 C6 82 E0 82 C8 82 A9 82 C1 82 BD 81 42 00 00 "
    "1A 88 00 33 00 01 F8 04 01 00 00 "
    "12 [end-1] "
    "1A B0 03 34 90 01 AE 06 00 "
    "15 12 B0 03 01 00 88 41 07 00 FF "
    "43 97 FF 00 "
    "8A 02 01 01 63 "
    "1A B0 05 34 90 01 4D 07 00 "
    "15 10 B0 05 00 00 41 3F 00 FF "
    "1A 88 00 7D [abs 0x35EEA] 01 90 01 "
    "15 12 70 09 00 03 41 13 00 FF "
    "1A 88 00 34 90 01 4E 07 02 00 0A 80 02 "
    "12 0F 00 "
    "1A 88 00 34 90 01 4E 07 02 00 0A 80 02 "
    "1A 88 00 33 00 01 15 05 01 B0 07 "
    "1A 88 00 7D [abs 0x35F9F] 01 90 01 "
    "43 97 FF "
    "12 66 00 "
    "1A 80 01 7D [abs 0x35F34] 02 90 01 00 FF "
    "15 01 80 01 41 04 00 FF "
    "00 "
    "1A B0 03 34 90 01 AE 06 00 "
    "15 12 B0 03 01 00 88 41 04 00 FF "
    "00 "
    "1A B0 05 34 90 01 4D 07 00 "
    "15 10 B0 05 00 00 41 2A 00 FF "
    "15 12 70 09 00 03 41 13 00 FF "
    "1A 88 00 34 90 01 4E 07 02 00 0A 80 02 "
    "12 0F 00 "
    "1A 88 00 34 90 01 4E 07 02 00 0A 80 02 "
    "1A B0 06 53 B0 02 "
    "24 B0 06 00 70 "
    "15 10 B0 06 00 40 30 B0 06 00 30 41 15 00 FF "
    "1A 80 02 7E 94 80 02 "
    "1A 88 00 34 90 01 E8 07 01 80 02 "
    "00 ";

// The head; its second call lands on fragment B.
std::string HeadAB(const std::string& fragmentB) {
    // The head is 121 bytes long. Its first 35 call has its operand at 109, and 109 + 0x0C is 121,
    // the first byte of fragment A. The second has its operand at 117, and 117 + 0x25C (604) is
    // 721, which is 121 plus the 600 bytes of A. Only this second distance depends on A, so it is
    // the one passed in.
    return
    "1A 90 01 7D [abs 0x32BAF] 02 97 FF 01 03 04 "
    "15 10 90 01 00 00 41 1B 00 FF "
    "1A 88 00 7D [abs 0x2B1CB] 00 "
    "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
    "43 97 FF 00 "
    "1A 80 01 33 00 01 35 04 01 90 01 "
    "15 01 80 01 41 32 00 FF "
    "1A B0 01 34 D0 01 4D 07 00 "
    "15 00 C1 1B 11 B0 01 00 00 41 1C 00 FF "
    "1A 80 01 33 00 56 71 10 00 "
    "15 01 80 01 41 0B 00 FF "
    "1A 88 00 35 0C 00 00 "
    "00 "
        "1A 88 00 35 " + fragmentB + " 00 "
        "00 ";
}

TEST_F(ChrBreathFragments, FragmentsByCase) {
    const Data::Array<std::uint32_t> words{0x2000005D};
    // Besides the kind, the cases pin the joins inside the fragments. In B the jump 12 66 00 at
    // 503 lands on 606 (504 + 102), the start of the tail that the path from 506 reaches as well.
    // The size 1372 is 121 for the head, 600 for A and 651 for B.
    const std::vector<RoutineCase> cases = {
        {"A, kind 0 gives 148", 2933, [&] { WriteChrRoutineFragmentA(2933, words, 0); }, FragmentA("00 94"), 600},
        {"A, kind 0x1234", 2933, [&] { WriteChrRoutineFragmentA(2933, words, 0x1234); }, FragmentA("12 34"), 600},
        {"A, kind 0x10000 counts as 0", 2933, [&] { WriteChrRoutineFragmentA(2933, words, 0x10000); },
         FragmentA("00 94"), 600},
        {"B", 3353, [&] { WriteChrRoutineFragmentB(3353, words); }, kFragmentB, 651},
        // Both fragments' fallback jumps ([end-1]) land on B's closing byte.
        {"A and B", 2710, [&] { WriteChrRoutineFragmentsAB(2710, words, 0); },
         HeadAB("5C 02") + FragmentA("00 94") + kFragmentB, 1372},
        {"A and B, kind 0x1234", 3402, [&] { WriteChrRoutineFragmentsAB(3402, words, 0x1234); },
         HeadAB("5C 02") + FragmentA("12 34") + kFragmentB, 1372},
    };
    ExpectRoutines(kChrBank, cases);
}

// The builder writes the kind as given; the writers' default is theirs.
TEST_F(ChrBreathFragments, BuilderKeepsKindZero) {
    const ScriptTokens tokens = BuildChrFragmentA({0x2000005D}, 0);
    // The size is asserted first because the range below would reach past the end of a shorter
    // result.
    ASSERT_EQ(tokens.size(), 600u);
    // The 0x0DF2 call starts at 505. Token 514 is its fixed 01, and 515 and 516 hold the kind,
    // high byte first. The writers would put 00 94 there for the same kind 0.
    EXPECT_EQ(std::vector<std::uint32_t>(tokens.begin() + 514, tokens.begin() + 517),
              (std::vector<std::uint32_t>{0x01, 0x00, 0x00}));
}

// A second condition word grows fragment A (and B) by its test; the head's
// call of fragment B follows.
TEST_F(ChrBreathFragments, HeadFollowsFragmentALength) {
    WriteChrRoutineFragmentsAB(2710, {0x2000005D, 0x1000006B}, 0);
    const std::vector<Write> writes = BlockWrites();
    // Head and both fragments must arrive as a single block write, since the offsets below count
    // from the start of the head.
    ASSERT_EQ(writes.size(), 1u);
    const std::vector<std::uint8_t>& bytes = writes[0].second;
    const std::size_t grownA = 600 + 19;
    // A word of this sort costs 19 bytes, 11 for the call and 8 for its test. Both fragments carry
    // the word tests, so the 19 is added twice.
    ASSERT_EQ(bytes.size(), 121 + grownA + 651 + 19);
    // The operand at 117 grows from 604 to 623, which is 0x26F, stored as 6F 02. Only the growth
    // of A counts here, as B lies behind the target.
    EXPECT_EQ(bytes[117], 0x6F);
    EXPECT_EQ(bytes[118], 0x02);
    // A's skip past its tests grows with them: 0x1A4 + 19.
    EXPECT_EQ(bytes[121 + 146] | bytes[121 + 147] << 8, 0x1A4 + 19);
    // Fragment B's first command behind A.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 121 + grownA, bytes.begin() + 121 + grownA + 4),
              (std::vector<std::uint8_t>{0x1A, 0x88, 0x00, 0x7D}));
}

}  // namespace
