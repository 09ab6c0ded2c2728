/*
 * Checks the grass item generators against listings assembled from a common prologue, optional
 * checks, value rows and text. One table covers each generator with its total length, a second
 * varies the arguments, and a last test expects no writes when a routine cannot be filled. Most of
 * the pieces carry relative skips, so their order and sizes matter as much as their bytes.
 */
#include "game/script/item_grass_routines.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "item_listings.h"
#include "script_routine_fixture.h"

using namespace game;

namespace {


// Both [end-3] skips are measured on the joined listing, not on this piece. They lead to the final
// 1E 00 01, so whatever is built on this prologue has to end with those three bytes.
const std::string kPrologue =
    "1A 80 01 7D [abs 0x7C02F] 03 B8 00 B8 01 B8 03 "
    "15 01 80 01 40 [end-3] FF "
    "1A 88 01 7D [abs 0x81583] 04 97 FF B8 00 B8 01 B8 03 "
    "15 00 40 0A 41 [end-3] FF ";
const std::string kCheckB801 =
    "1A 80 01 34 B8 01 B8 06 01 01 40 00 "
    "15 01 80 01 40 [end-3] FF ";
// Takes 31 bytes, which the jump 12 21 00 in front of it relies on: 33 is its own 2-byte word plus
// these 31.
const std::string kFallback =
    "11 82 B5 82 A9 82 B5 20 82 C8 82 F1 82 C6 82 E0 82 C8 82 A9 82 C1 82 BD 81 42 00 00 "
    "12 [end-3] ";

// A row's item form with its first and second values and its id (lo hi).
std::string ItemRow(const std::string& first, const std::string& second, const std::string& id) {
    // Both values go to B0 01, the second replacing the first unless the test on B0 02 skips it.
    // Each skip 08 00 covers its own 3 bytes and one 5-byte command. The values are single hex
    // bytes and the id is two bytes, low byte first; a row takes 73 bytes.
    return "1F B0 01 00 " + first +
           " 1A B0 02 5C B8 01 "
           "15 10 B0 02 00 04 41 08 00 FF "
           "1F B0 01 00 " +
           second +
           " 1A 80 01 7D [abs 0x812C7] 01 B8 01 "
           "15 01 80 01 41 08 00 FF "
           "22 B0 01 00 02 "
           "15 01 40 0E 41 08 00 FF "
           "22 B0 01 00 02 "
           "1A 88 00 34 B8 01 " +
           id + " 01 B0 01 ";
}

// Written out in full, though ItemRow with 0A, 0A and 54 07 would give the same middle part, so
// this listing does not depend on the helper.
const std::string kKiesari = kPrologue + kCheckB801 +
                             "1F B0 01 00 0A "
                             "1A B0 02 5C B8 01 "
                             "15 10 B0 02 00 04 41 08 00 FF "
                             "1F B0 01 00 0A "
                             "1A 80 01 7D [abs 0x812C7] 01 B8 01 "
                             "15 01 80 01 41 08 00 FF "
                             "22 B0 01 00 02 "
                             "15 01 40 0E 41 08 00 FF "
                             "22 B0 01 00 02 "
                             "1A 88 00 34 B8 01 54 07 01 B0 01 "
                             "1E 00 01";

// Each condition takes 19 bytes and its skip leads to the fallback text. The first is 2C 00, or
// 44: 3 of its own, two more conditions of 19 and the 3-byte jump; the next two are 25 and 6.
// Falling through all of them reaches 12 21 00, which passes over the fallback to the rows.
const std::string kChikaraConditions =
    "1A 80 01 33 00 56 78 10 01 00 6B "
    "15 00 80 01 41 2C 00 FF "
    "1A 80 01 33 00 56 2F 10 01 00 42 "
    "15 00 80 01 41 19 00 FF "
    "1A 80 01 33 00 56 2F 10 01 00 5F "
    "15 00 80 01 41 06 00 FF "
    "12 21 00 ";
const std::string kChikaraRows = ItemRow("01", "01", "CB 07") + ItemRow("01", "01", "CA 07");
const std::string kChikaraText =
    "11 82 BF 82 A9 82 E7 82 AA 8F E3 82 AA 82 C1 82 BD 00 00 "
    "1A 88 00 33 00 01 F6 04 00 ";

// Rows and text may be empty, but conditions must at least hold 12 21 00, because the fallback is
// put in regardless.
std::string Chikara(const std::string& conditions, const std::string& rows, const std::string& text) {
    return kPrologue + kCheckB801 + conditions + kFallback + rows + text + "1E 00 01";
}

// Amount and count are words, high byte first. Each test governs two 5-byte commands here, so its
// skip is 0D 00, or 13, where ItemRow has 08 00.
std::string Iyashi(const std::string& amount, const std::string& count) {
    return kPrologue + "1F B0 01 01 " + amount + " 1F B0 02 01 " + count +
           " 1A 80 01 7D [abs 0x812C7] 01 B8 01 "
           "15 01 80 01 41 0D 00 FF "
           "22 B0 01 00 02 "
           "22 B0 02 00 02 "
           "15 01 40 0E 41 0D 00 FF "
           "22 B0 01 00 02 "
           "22 B0 02 00 02 "
           "1A 88 00 7D [abs 0x81321] 05 B8 00 B8 01 B0 01 B0 02 00 6B "
           "1E 00 01";
}

const std::string kTokkouyaku = kPrologue +
                                "1F B0 01 01 03 E7 "
                                "1F B0 02 01 00 00 "
                                "1A 88 00 7D [abs 0x81321] 05 B8 00 B8 01 B0 01 B0 02 00 6B "
                                "1A 88 00 34 B8 01 CA 07 01 01 00 63 "
                                "1E 00 01";

// The parameter stands high byte first here, 0x079A as 07 9A, unlike the row ids, where 0x07CA is
// CA 07.
const std::string kYamabiko = kPrologue +
                              "1A 88 00 34 B8 01 07 9A 01 00 00 "
                              "1E 00 01";

// The skip to [end-3] passes over just the 1F store. Its target 0xF10B is a word, high byte first,
// but the value is one byte, so 21 becomes 15.
const std::string kSeicho = kPrologue +
                            "1A B0 02 5C B8 01 "
                            "15 11 B0 02 00 04 41 [end-3] FF "
                            "1F F1 0B 00 15 "
                            "1E 00 01";

// There are two ways out. Skip 11 00 is 17 and passes over the 34 call and the 1E 00 01 behind it;
// the path beyond goes through the fallback or the level-up block. That block has only relative
// skips, so it fits at this offset unchanged.
const std::string kKajikami = kPrologue + kCheckB801 +
                              "1F B0 01 00 FF "
                              "1A B0 02 5C B8 01 "
                              "15 10 B0 02 00 04 41 11 00 FF "
                              "1A 88 00 34 B8 01 9A 07 01 B0 01 "
                              "1E 00 01 "
                              "1A 80 01 33 00 56 78 10 01 00 68 "
                              "15 00 80 01 41 06 00 FF "
                              "12 21 00 " +
                              kFallback + kItemLevelUpListing + "1E 00 01";

const Data::Array<ChainedValueRow> kChikaraRowValues{{0x07CB, 1, 1, 1, 1}, {0x07CA, 1, 1, 1, 1}};
// The top digit selects the call and the low part is its argument: 0x1000006B becomes 78 10 with
// 00 6B, and 0x20000042 becomes 2F 10 with 00 42.
const Data::Array<std::uint32_t> kChikaraWords{0x1000006B, 0x20000042, 0x2000005F};

class GrassRoutines : public ScriptRoutineTest {};

TEST_F(GrassRoutines, EachGrassWritesItsListing) {
    // The lengths follow from the pieces. Chikara is 46 for the prologue, 20 for the check, 60 for
    // the conditions, 31 for the fallback, 2 x 73 for the rows, 28 for the text and 3 for the end,
    // 334 in all.
    const std::vector<RoutineCase> cases = {
        {"Kiesari", 4064, [] { WriteGrassKiesariRoutine(4064, {0x0754, 10, 10, 10, 10}); }, kKiesari, 142},
        {"Chikara", 3911,
         [] { WriteGrassChikaraRoutine(3911, "ちからが上がった", kChikaraRowValues, kChikaraWords); },
         Chikara(kChikaraConditions, kChikaraRows, kChikaraText), 334},
        {"Iyashi", 4064, [] { WriteGrassIyashiRoutine(4064, 127, 3); }, Iyashi("00 7F", "00 03"), 125},
        {"Iyashi2", 3878, [] { WriteGrassIyashiRoutine(3878, 200, 3); }, Iyashi("00 C8", "00 03"), 125},
        {"Tokkouyaku", 4064, [] { WriteGrassTokkouyakuRoutine(4064); }, kTokkouyaku, 91},
        {"Yamabiko", 4063, [] { WriteGrassYamabikoRoutine(4063, 0x079A); }, kYamabiko, 60},
        {"Seicho", 4063, [] { WriteGrassSeichoRoutine(4063, 0xF10B, 21); }, kSeicho, 70},
        {"Kajikami", 4047, [] { WriteGrassKajikamiRoutine(4047); }, kKajikami, 259},
    };
    ExpectRoutines(game::kItemBank, cases);
}

TEST_F(GrassRoutines, Variants) {
    // These cases give no length and leave that member at its default. A row without a second
    // value uses its first one twice, so {0x0700, 2} shows 02 in both places. An empty text also
    // removes the F6 04 call behind it.
    const std::vector<RoutineCase> cases = {
        // Ikari: the second value at its own place; a value above a byte keeps its low byte.
        {"Kiesari two values", 3978, [] { WriteGrassKiesariRoutine(3978, {0x0756, 10, 20}); },
         kPrologue + kCheckB801 + ItemRow("0A", "14", "56 07") + "1E 00 01"},
        {"Kiesari second from the first", 4044, [] { WriteGrassKiesariRoutine(4044, {0x079A, 0x1FF}); },
         kPrologue + kCheckB801 + ItemRow("FF", "FF", "9A 07") + "1E 00 01"},
        {"Chikara without text", 3911, [] { WriteGrassChikaraRoutine(3911, "", kChikaraRowValues, kChikaraWords); },
         Chikara(kChikaraConditions, kChikaraRows, "")},
        {"Chikara without rows", 3911,
         [] { WriteGrassChikaraRoutine(3911, "ちからが上がった", {}, kChikaraWords); },
         Chikara(kChikaraConditions, "", kChikaraText)},
        {"Chikara without conditions", 3911,
         [] { WriteGrassChikaraRoutine(3911, "ちからが上がった", kChikaraRowValues, {}); },
         Chikara("12 21 00 ", kChikaraRows, kChikaraText)},
        {"Chikara with another text", 3911,
         [] { WriteGrassChikaraRoutine(3911, "A", {{0x0700, 2}}, {0x1000006B}); },
         Chikara("1A 80 01 33 00 56 78 10 01 00 6B 15 00 80 01 41 06 00 FF 12 21 00 ",
                 ItemRow("02", "02", "00 07"), "11 41 00 00 1A 88 00 33 00 01 F6 04 00 ")},
        {"Iyashi 1000 and 3", 4064, [] { WriteGrassIyashiRoutine(4064, 1000, 3); }, Iyashi("03 E8", "00 03")},
        {"Yamabiko other parameter", 4063, [] { WriteGrassYamabikoRoutine(4063, 0x1234); },
         kPrologue + "1A 88 00 34 B8 01 12 34 01 00 00 1E 00 01"},
        {"Seicho value above a byte", 4063, [] { WriteGrassSeichoRoutine(4063, 0xF107, 0x0203); },
         kPrologue + "1A B0 02 5C B8 01 15 11 B0 02 00 04 41 [end-3] FF 1F F1 07 00 03 1E 00 01"},
    };
    ExpectRoutines(game::kItemBank, cases);
}

TEST_F(GrassRoutines, NothingForAnUnknownOrShortRoutine) {
    WriteGrassKajikamiRoutine(4048);
    WriteGrassChikaraRoutine(4064, "ちからが上がった", kChikaraRowValues, kChikaraWords);  // 334 bytes into 184
    WriteGrassIyashiRoutine(3538, 127, 3);
    // No write at all is allowed, so a generator has to refuse before its first byte; a listing
    // cut off at the end of the space would fail too.
    EXPECT_TRUE(BlockWrites().empty());
}

}  // namespace
