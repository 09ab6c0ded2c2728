/*
 * Pins the bytes that WriteChrMessageEffectRoutine produces for a script routine made of a
 * message, a chain of conditions and rows of effects. The expected listing is joined from
 * fragments in byte order, so a variant swaps or drops a fragment. Jump distances are literal
 * bytes inside the fragments, counted from the first operand byte, so changing a fragment's length
 * means changing the jumps that cross it. The second test measures the redirect's jump over a
 * longer chain.
 */
#include "game/script/chr_message_effect_routine.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/script/script_emitters.h"
#include "game/script/script_routines.h"
#include "script_listing.h"
#include "script_routine_fixture.h"

using namespace game;

namespace {

class ChrMessageEffectRoutine : public ScriptRoutineTest {};

// An [abs] reference fills three bytes, so this call takes 4 + 3 + 6 = 13, which puts kHead at
// offset 13.
const std::string kSearchTarget = "1A 90 01 7D [abs 0x32BAF] 02 97 FF 01 03 04 ";
const std::string kAlternativeTarget = "1A 90 01 7D [abs 0x334CF] 00 ";
// Offsets 13-125.
const std::string kHead =
    "1A 80 01 7D [abs 0x35FD1] 01 90 01 "
    "15 10 90 01 00 00 41 0C 00 FF "
    "1A 88 00 7D [abs 0x3A7A9] 00 "
    "00 "
    "1A 80 02 7D [abs 0x36147] 01 90 01 "
    "15 01 80 02 41 0C 00 FF "
    "1A 88 00 7D [abs 0x3A7A9] 00 "
    "00 "
    "1A 88 00 7D [abs 0x2B1CB] 00 "
    "15 01 80 01 41 [end-1] FF "
    "1A 88 00 33 00 01 FC 04 00 "
    "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
    "43 97 FF "
    "1A 88 00 33 00 01 F1 04 00 "
    "1A 88 01 7D [abs 0x2B289] 00 ";
// "%sの " and "ベロベロ攻撃!!", then the 0x04F6 call.
const std::string kMessage =
    "11 25 73 82 CC 20 83 78 83 8D 83 78 83 8D 8D 55 8C 82 21 21 00 01 88 01 "
    "1A 88 00 33 00 01 F6 04 00 ";
// The skip 17 00 is 3 + 12 + 5 + 3 = 23 bytes and lands on the chain; the path that runs through
// ends in 12 4A 00, which passes over it. 0x4A is 2 operand bytes plus the 72 of kChain, so this
// constant fits only a chain of that length.
const std::string kRedirect =
    "1A 80 01 33 00 01 30 06 01 90 01 "
    "15 01 80 01 41 17 00 FF "
    "1A 88 00 7D [abs 0x36F1D] 02 97 FF 90 01 "
    "1F 90 01 97 FF "
    "12 4A 00 ";
// The chain of 0x1000006B, its fallback jump to [end-24].
const std::string kChain =
    "1A 80 01 33 00 01 35 04 01 90 01 "
    "15 01 80 01 41 16 00 FF "
    "1A 80 01 33 00 56 78 10 01 00 6B "
    "15 00 80 01 41 06 00 FF "
    "12 21 00 "
    "11 82 B5 82 A9 82 B5 20 82 C8 82 F1 82 C6 82 E0 82 C8 82 A9 82 C1 82 BD 81 42 00 00 "
    "12 [end-24] ";
// The chain's 12 21 00 lands here: 2 operand bytes, the 28-byte message and the 3-byte fallback
// jump make 0x21.
const std::string kMiddle =
    "1A B0 01 4B 90 01 "
    "1A B0 02 33 00 01 13 05 01 00 43 "
    "5F 03 B0 02 03 00 00 B0 01 00 00 ";
// The row (0x7C6, 1, 2, 3, 4).
const std::string kEffect1234 =
    "1F B0 03 01 00 04 "
    "15 10 70 09 00 01 41 09 00 FF "
    "1F B0 03 01 00 01 "
    "15 10 70 09 00 02 41 09 00 FF "
    "1F B0 03 01 00 02 "
    "15 10 70 09 00 03 41 09 00 FF "
    "1F B0 03 01 00 03 "
    "1A 88 00 34 90 01 C6 07 01 B0 03 ";
// Must stay 24 bytes long, because the chain's fallback jump to [end-24] lands on its first byte.
// The closing 00 is the [end-1] target in kHead.
const std::string kTail =
    "1A 88 00 33 00 01 F8 04 00 "
    "1A 88 00 33 00 01 15 05 01 B0 02 "
    "43 97 FF 00 ";

// Stores v4 first as the default, then tests 70 09 against 1, 2 and 3; each jump of 9 (3 operand
// bytes and a 6-byte store) can pass over the store of v1, v2 or v3. The id is given low byte
// first, the values high byte first: 0x7C6 is C6 07, but 5 is 00 05.
std::string Effect(const std::string& id, const std::string& v1, const std::string& v2, const std::string& v3,
                   const std::string& v4) {
    return "1F B0 03 01 " + v4 + " 15 10 70 09 00 01 41 09 00 FF 1F B0 03 01 " + v1 +
           " 15 10 70 09 00 02 41 09 00 FF 1F B0 03 01 " + v2 + " 15 10 70 09 00 03 41 09 00 FF 1F B0 03 01 " + v3 +
           " 1A 88 00 34 90 01 " + id + " 01 B0 03 ";
}

TEST_F(ChrMessageEffectRoutine, WritesTheListingAndItsVariants) {
    const std::string name = "ベロベロ攻撃!!";
    const ChainedValueRow row(0x7C6, 1, 2, 3, 4);
    const ChainedValueRow minus2(0x7C6, 0xFFFE, 0xFFFE, 0xFFFE, 0xFFFE);
    // Without condition words the jump shrinks from 0x16 to 3, just its own operand, so both
    // outcomes reach 12 21 00. The 19 bytes of the single condition drop out, leaving 72 - 19 =
    // 53.
    const std::string emptyChain =
        "1A 80 01 33 00 01 35 04 01 90 01 15 01 80 01 41 03 00 FF 12 21 00 "
        "11 82 B5 82 A9 82 B5 20 82 C8 82 F1 82 C6 82 E0 82 C8 82 A9 82 C1 82 BD 81 42 00 00 "
        "12 [end-24] ";
    // The last number is the total length: 13 + 113 + 33 + 39 + 72 + 28 + 65 + 24 = 387 for the
    // full listing. The lambdas capture locals by reference, so the cases must run before this
    // scope ends.
    const std::vector<RoutineCase> cases = {
        {"listing", 3402,
         [&] {
             WriteChrMessageEffectRoutine(3402, name, {row}, {0x1000006B}, ChrRedirect::kRedirect,
                                          ChrAttackTarget::kSearch);
         },
         kSearchTarget + kHead + kMessage + kRedirect + kChain + kMiddle + kEffect1234 + kTail, 387},
        {"no redirect: the chain at 159", 3402,
         [&] {
             WriteChrMessageEffectRoutine(3402, name, {row}, {0x1000006B}, ChrRedirect::kNone,
                                          ChrAttackTarget::kSearch);
         },
         kSearchTarget + kHead + kMessage + kChain + kMiddle + kEffect1234 + kTail, 348},
        {"alternative target: 5 bytes shorter", 3402,
         [&] {
             WriteChrMessageEffectRoutine(3402, name, {row}, {0x1000006B}, ChrRedirect::kRedirect,
                                          ChrAttackTarget::kAlternative);
         },
         kAlternativeTarget + kHead + kMessage + kRedirect + kChain + kMiddle + kEffect1234 + kTail, 382},
        {"two rows in order, -2 as FF FE", 3402,
         [&] {
             WriteChrMessageEffectRoutine(3402, name, {row, minus2}, {0x1000006B}, ChrRedirect::kNone,
                                          ChrAttackTarget::kSearch);
         },
         kSearchTarget + kHead + kMessage + kChain + kMiddle + kEffect1234 +
             Effect("C6 07", "FF FE", "FF FE", "FF FE", "FF FE") + kTail,
         413},
        {"empty name, rows and conditions", 3452,
         [&] { WriteChrMessageEffectRoutine(3452, "", {}, {}, ChrRedirect::kNone, ChrAttackTarget::kSearch); },
         kSearchTarget + kHead + "11 25 73 82 CC 20 00 01 88 01 1A 88 00 33 00 01 F6 04 00 " + emptyChain +
             kMiddle + kTail,
         250},
        {"a routine of another id, chained values", 2628,
         [&] {
             // A row built from one value is expected to repeat it in all four stores.
             WriteChrMessageEffectRoutine(2628, name, {ChainedValueRow(0x79F, 5)}, {0x1000006B},
                                          ChrRedirect::kRedirect, ChrAttackTarget::kSearch);
         },
         kSearchTarget + kHead + kMessage + kRedirect + kChain + kMiddle +
             Effect("9F 07", "00 05", "00 05", "00 05", "00 05") + kTail,
         387},
    };
    ExpectRoutines(kChrBank, cases);
}

// The redirect's jump passes over whatever chain the condition words give.
TEST_F(ChrMessageEffectRoutine, RedirectJumpCoversTheChain) {
    const Data::Array<std::uint32_t> words{0x1000006B, 0x20000042, 0x2000005F};
    const std::uint32_t chain = EmitConditionalMessages(kScriptRefFromEnd + 24, words, MessageStyle::kBare, 0x9001).size();
    // A 72-byte chain would give the same 4A 00 as kRedirect, so only a longer one shows that the
    // distance is computed.
    ASSERT_GT(chain, 72u);
    WriteChrMessageEffectRoutine(3495, "x", {}, words, ChrRedirect::kRedirect, ChrAttackTarget::kSearch);
    const std::vector<Write> writes = BlockWrites();
    ASSERT_EQ(writes.size(), 1u);
    const std::vector<std::uint8_t>& bytes = writes[0].second;
    // 13 + 113 + 11 (message with a 1-byte name) + 9 + 36: the jump.
    const std::size_t jump = 13 + 113 + 11 + 9 + 36;
    ASSERT_GT(bytes.size(), jump + 3);
    EXPECT_EQ(bytes[jump], 0x12);
    // The distance is stored low byte first and includes its own two bytes, hence chain + 2.
    EXPECT_EQ(bytes[jump + 1] | bytes[jump + 2] << 8, static_cast<int>(chain + 2));
    // And lands on the middle's first command, 1A B0 01 4B 90 01.
    const std::size_t landing = jump + 1 + chain + 2;
    ASSERT_GT(bytes.size(), landing + 6);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + landing, bytes.begin() + landing + 6),
              (std::vector<std::uint8_t>{0x1A, 0xB0, 0x01, 0x4B, 0x90, 0x01}));
}

}  // namespace
