/*
 * Compares the script routines that the generators write into game memory with listings spelled
 * out by hand. A listing is a string of hex bytes with bracketed marks for addresses and positions
 * and quoted text, which the listing helper turns into bytes. Listing builders assemble the parts
 * that several routines share, and tables of cases supply the values that vary. Each case clears
 * the write log, runs one generator and checks what it wrote.
 */
#include "game/script/camp_routines.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/script/script_routines.h"
#include "script_listing.h"
#include "script_routine_fixture.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;

using listing::Hex;
using listing::Word;

// Shared by routines of 242 and 195 bytes, so the position marks count back from the end; in both,
// [end-1] is the closing 00.
const std::string kGameSeqHead =
    "1F B0 04 00 00 "
    "1A B0 05 35 [abs 0xCA736] 02 B8 00 70 00 "
    "1F 70 32 B0 05 "
    "15 10 B0 05 00 00 40 [end-1] FF "
    "15 01 40 01 40 [end-1] FF ";
// Mode 1's offsets 167-225.
const std::string kGameSeq167 =
    "2B B0 01 B0 02 B0 03 "
    "1A B0 08 52 00 08 "
    "1A 80 01 33 00 01 6E 04 04 B0 06 B0 07 B0 02 B0 03 "
    "15 01 80 01 41 18 00 FF "
    "1A 88 00 33 00 01 70 04 06 B0 06 00 FF B0 07 B0 08 B0 02 B0 03 ";

// The mark [end-188] is offset 242 - 188 = 54, the line with 0xC78C0 just behind the two values c
// and d. That part is thus reached again without setting them anew.
std::string GameSeqMode1(std::uint8_t n, std::uint16_t c, std::uint16_t d) {
    return kGameSeqHead + "1F B0 06 01 " + Word(c) + " 1F B0 07 01 " + Word(d) +
           " 12 1A 00 "
           "1A B0 06 35 [abs 0xC78C0] 00 "
           "15 10 B0 06 00 00 40 9E 00 FF "
           "2B B0 06 B0 07 B0 06 "
           "15 10 B0 06 00 5B 41 41 00 FF "
           "1A B0 01 35 [abs 0xCBDC6] 00 "
           "15 10 B0 01 00 00 40 8B 00 FF "
           "2B B0 01 B0 02 B0 03 "
           "1A 80 01 33 00 01 0F 04 00 "
           "15 01 80 01 41 15 00 FF "
           "1A 88 00 33 00 01 7D 04 04 01 02 39 00 00 B0 02 B0 03 "
           "12 4E 00 "
           "1A B0 01 35 [abs 0xCBE91] 00 "
           "15 10 B0 01 00 00 40 4D 00 FF " +
           kGameSeq167 + "20 B0 04 00 01 15 15 B0 04 00 " + Hex(n) + " 40 [end-188] FF 00";
}

// The values e and f start at offset 54 and the line with 0xC78C0 at 69. The mark after m,
// [start+54], therefore leads to the second pair, while the one after n, [end-126] with 195 - 126
// = 69, leads past it and keeps the values in place.
std::string GameSeqOther(std::uint8_t n, std::uint16_t c, std::uint16_t d, std::uint8_t m, std::uint16_t e,
                         std::uint16_t f) {
    return kGameSeqHead + "1F B0 06 01 " + Word(c) + " 1F B0 07 01 " + Word(d) + " 12 29 00 1F B0 06 01 " +
           Word(e) + " 1F B0 07 01 " + Word(f) +
           " 12 1A 00 "
           "1A B0 06 35 [abs 0xC78C0] 00 "
           "15 10 B0 06 00 00 40 56 00 FF "
           "2B B0 06 B0 07 B0 06 "
           "1A B0 01 35 [abs 0xCBE91] 00 "
           "15 10 B0 01 00 00 40 4D 00 FF " +
           kGameSeq167 + "20 B0 04 00 01 15 15 B0 04 00 " + Hex(m) + " 40 [start+54] FF 15 15 B0 04 00 " + Hex(n) +
           " 40 [end-126] FF 00";
}

class ScriptGenerators : public ScriptRoutineTest {};

TEST_F(ScriptGenerators, GameSeqRoutineByMode) {
    struct Case {
        const char* name;
        std::uint8_t n;
        GameSeqPair start;
        std::uint8_t mode;
        GameSeqPair later;
        std::string listing;
        std::size_t length;
    };
    // Mode 1 ignores the later pair: 7 and 8 do not occur in its listing. In the other modes a
    // later value of 0 is replaced by its start value, each on its own, so {0, 9} gives 0x0102 and
    // 9. A start pair of {0xFFFF, 0} is still written out, as its first value is not 0.
    const Case cases[] = {
        {"mode 1", 3, {0x0102, 0x0304}, 1, {7, 8}, GameSeqMode1(3, 0x0102, 0x0304), 242},
        {"mode 1, n 80", 80, {0xFFFF, 0}, 1, {}, GameSeqMode1(80, 0xFFFF, 0), 242},
        {"mode 2, second values", 80, {0x0102, 0x0304}, 2, {0x0506, 0x0708},
         GameSeqOther(80, 0x0102, 0x0304, 2, 0x0506, 0x0708), 195},
        {"mode 2, second values from the first", 5, {0x0102, 0x0304}, 2, {0, 0},
         GameSeqOther(5, 0x0102, 0x0304, 2, 0x0102, 0x0304), 195},
        {"mode 3, e 0 alone", 5, {0x0102, 0x0304}, 3, {0, 9}, GameSeqOther(5, 0x0102, 0x0304, 3, 0x0102, 9), 195},
        {"mode 0", 1, {1, 2}, 0, {3, 4}, GameSeqOther(1, 1, 2, 0, 3, 4), 195},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        WriteGameSeqRoutine1(c.n, c.start, c.mode, c.later);
        ExpectRoutine(0, 1, c.listing, c.name);
        // Checks the listing itself, not the generator: a byte left out by hand would also shift
        // the marks that count from the end.
        EXPECT_EQ(listing::Bytes(c.listing, 0).size(), c.length) << c.name;
    }
}

TEST_F(ScriptGenerators, GameSeqWithoutStartValueRestoresTheGamesRoutine) {
    // A generated routine is put in place first, so that the restore has something to undo. The
    // 261 bytes written back are more than the 195 generated here, so no part of them is left.
    WriteGameSeqRoutine1(80, {0x0102, 0x0304}, 2, {5, 6});
    game.ClearWriteLog();
    WriteGameSeqRoutine1(80, {0, 0x0304}, 1, {5, 6});
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0xC7F07, Pristine(0xC7F07, 261)}}));
}

const std::string kCampB565C = "1A B8 02 7D [abs 0xB565C] 01 B8 00 ";

std::string CampListing(std::uint16_t a, std::uint16_t b, const std::string& rows, const std::string& text) {
    // Without a text the whole message part is dropped, not written with an empty string. Note
    // that b comes before a in the bytes below, the reverse of the parameter order. Both [end-40]
    // marks lead past rows and message to the closing part, which is 11 + 6 + 11 + 9 + 3 = 40
    // bytes long, so they hold for rows and texts of any length.
    const std::string message = text.empty() ? "" : "Q P2 11 \"" + text + "\" 00 01 88 01 S ";
    return kCampB565C + "1A B0 01 58 B8 01 B8 02 8A 02 01 " + Word(b) + " 1A B0 05 33 00 01 0D 06 05 01 " +
           Word(a) +
           " B8 00 B0 01 B8 02 00 00 "
           "1A 88 00 33 00 56 53 10 01 00 01 "
           "1A 88 00 34 B8 00 70 07 01 00 23 "
           "4F 27 B8 00 00 00 4D 01 00 10 B0 00 4D 04 B0 00 "
           "1A 90 01 5B B0 01 01 03 04 "
           "15 11 90 01 00 00 41 [end-40] FF "
           "1A 80 01 33 00 01 2C 06 01 90 01 "
           "1A B0 02 34 90 01 3A 07 00 "
           "1A B0 04 34 90 01 1E 07 00 "
           "15 00 80 01 10 B0 02 00 00 10 B0 04 00 00 41 [end-40] FF "
           "1A 88 00 34 90 01 99 06 04 00 00 00 00 00 16 00 00 " +
           rows + message +
           "1A 88 00 33 00 01 15 05 01 B0 05 "
           "4F 27 B8 00 00 64 "
           "1A 88 00 33 00 56 53 10 01 00 00 "
           "1A 88 00 34 B8 00 6D 07 00 "
           "1E 00 01";
}

// The rows come first and 16 fixed bytes follow. A row takes 12 bytes, so one row gives 28 and two
// give 40.
std::string CampBListing(const std::string& rows) { return rows + "15 11 B0 01 00 00 40 06 00 FF 1E 00 02 1E 00 01"; }

// The JobMaster's floor-start calls in its order.
TEST_F(ScriptGenerators, JobMasterRoutines) {
    using Rows = Data::Array<ChainedValueRow>;
    struct Case {
        std::uint16_t routine;
        // A lambda without captures converts to a plain function pointer, so each case can carry
        // its own call.
        void (*write)();
        std::string listing;
        std::size_t length;
    };
    // A row's first number is written low byte first, 0x750 as 50 07. Its value takes one byte
    // after 01 00 in the longer routine, where 50 is 32 and 0xFFFF shrinks to FF. In the B
    // routines it takes two after 01 01, high byte first, so 999 is 03 E7.
    const Case cases[] = {
        {3740, [] { WriteJobMasterCampRoutine(3740, 0x30, 0x8C, "", Rows{{0x750, 50}}); },
         CampListing(0x30, 0x8C, "1A 88 00 34 90 01 50 07 01 00 32 ", ""), 215},
        {3801, [] { WriteJobMasterCampRoutine(3801, 0xB1, 0x37, "%s を怒らせた！", Rows{{0x756, 50}}); },
         CampListing(0xB1, 0x37, "1A 88 00 34 90 01 56 07 01 00 32 ", "%s を怒らせた！"), 268},
        {3743, [] { WriteJobMasterCampRoutine(3743, 0xB1, 0x37, "%s を混乱させた！", Rows{{0x7A4, 5}}); },
         CampListing(0xB1, 0x37, "1A 88 00 34 90 01 A4 07 01 00 05 ", "%s を混乱させた！"), 0},
        {3746, [] { WriteJobMasterCampRoutine(3746, 0xB1, 0x37, "%s を高飛ばした！", Rows{{0x7E8, 0}}); },
         CampListing(0xB1, 0x37, "1A 88 00 34 90 01 E8 07 01 00 00 ", "%s を高飛ばした！"), 0},
        {3762, [] { WriteJobMasterCampRoutine(3762, 0xB1, 0x37, "%s を封印した！", Rows{{0x79A, 0xFFFF}}); },
         CampListing(0xB1, 0x37, "1A 88 00 34 90 01 9A 07 01 00 FF ", "%s を封印した！"), 0},
        {3783, [] { WriteJobMasterPlayRoutine(3783); },
         kCampB565C + "8A 02 01 01 BD 1A 88 00 34 B8 00 70 07 01 00 07 P2 11 \"あそんだ！\" 00 01 88 01 S 1E 00 01", 66},
        {3782, [] { WriteJobMasterCampRoutineB(3782, Rows{{0x73B, 20}}); },
         CampBListing("1A 88 00 34 B8 00 3B 07 01 01 00 14 "), 28},
        {3805, [] { WriteJobMasterCampRoutineB(3805, Rows{{0x758, 30}}); },
         CampBListing("1A 88 00 34 B8 00 58 07 01 01 00 1E "), 28},
        {3790, [] { WriteJobMasterCampRoutineB(3790, Rows{{0x74C, 10}}); },
         CampBListing("1A 88 00 34 B8 00 4C 07 01 01 00 0A "), 28},
        {3766, [] { WriteJobMasterCampRoutineB(3766, Rows{{0x79F, 10}, {0x7C5, 999}}); },
         CampBListing("1A 88 00 34 B8 00 9F 07 01 01 00 0A 1A 88 00 34 B8 00 C5 07 01 01 03 E7 "), 40},
        {3765, [] { WriteJobMasterCampRoutine(3765, 0xB1, 0x37, "%s をなめた！", Rows{{0x79B, 2}, {0x769, 0}}); },
         CampListing(0xB1, 0x37, "1A 88 00 34 90 01 9B 07 01 00 02 1A 88 00 34 90 01 69 07 01 00 00 ",
                     "%s をなめた！"),
         0},
        {3749, [] { WriteJobMasterWhistleRoutine(3749); },
         "1A B0 03 4B B8 00 1A B0 04 33 00 55 D0 14 00 P2 11 \"くちぶえを吹いた！\" 00 01 88 01 S "
         "15 10 B0 04 00 00 40 [end-3] FF 1A 80 01 33 00 01 45 06 03 B0 03 B0 04 00 04 1E 00 01",
         88},
        {3786, [] { WriteJobMasterCampRoutineB(3786, Rows{{0x756, 20}}); },
         CampBListing("1A 88 00 34 B8 00 56 07 01 01 00 14 "), 28},
        {3806, [] { WriteJobMasterHouseRoutine(3806); },
         "1A 88 00 7D [abs 0xB55D3] 04 B8 00 B8 01 B8 02 00 04 " + kCampB565C +
             "8A 02 00 0F 1A 88 00 34 B8 00 1B 0A 01 00 05 1A 88 00 34 B8 00 42 07 01 01 00 0A 1E 00 01",
         56},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        c.write();
        ExpectRoutine(7, c.routine, c.listing, std::to_string(c.routine));
        // A length of 0 means that the case states none; the bytes are compared all the same.
        if (c.length != 0) {
            EXPECT_EQ(listing::Bytes(c.listing, 0).size(), c.length) << c.routine;
        }
    }
}

TEST_F(ScriptGenerators, CampRoutineLongerThanTheGamesIsLeftAlone) {
    // Routine 3782 holds 71 bytes: four rows are 64, five 76.
    const ChainedValueRow row(0x73B, 20);
    WriteJobMasterCampRoutineB(3782, {row, row, row, row});
    // Four rows give 4 * 12 + 16 = 64 bytes, which fit into 71. The ASSERT guards the index on the
    // next line.
    ASSERT_EQ(BlockWrites().size(), 1u);
    EXPECT_EQ(BlockWrites()[0].second.size(), 64u);
    game.ClearWriteLog();
    WriteJobMasterCampRoutineB(3782, {row, row, row, row, row});
    // Five rows need 76 bytes. The routine is refused as a whole, neither cut short nor replaced
    // by the game's own, so the four-row version stays in place.
    EXPECT_TRUE(game.WriteLog().empty());
}

}  // namespace
