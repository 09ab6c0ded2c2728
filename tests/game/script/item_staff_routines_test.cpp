/*
 * Checks byte for byte what the staff routine generators and the Ouen tick patch put into the
 * script block. The strings and functions at the top spell the expected routines as listings,
 * which listing::Bytes turns into bytes for the offset where a routine sits. The tests call a
 * generator and compare the logged block writes, or the bytes now in memory, with such a listing.
 * The write log is cleared between a setup step and the step whose writes are counted. The Ouen
 * patch needs an order of calls: WriteStaffOuenRoutine links the routine first, and
 * PatchStaffOuenTick works from the value it returned.
 */
#include "game/script/item_staff_routines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/script/script_routines.h"
#include "script_listing.h"
#include "script_routine_fixture.h"

using namespace game;
using listing::Hex;
using listing::Word;
using listing::WordLoHi;

namespace {

// Twenty-four bytes. [end-3] aims at the closing 1E 00 01 whatever the routine's length: in the
// 58-byte Haritsuke routine the reference stands at 21 and its target is 55, so it becomes 34,
// written 22 00.
const std::string kPrologue = "1A 80 01 7D [abs 0x874CF] 04 B8 00 B8 01 B8 02 B8 03 15 01 80 01 40 [end-3] FF ";
// Twenty bytes that follow the prologue in the Haritsuke, Fuuin and Ouen routines, so the commands
// of their own start at offset 44. It leaves by the same [end-3] as the prologue.
const std::string kCheck = "1A 80 01 34 B8 01 B8 06 01 01 40 00 15 01 80 01 40 [end-3] FF ";

// Only the damage varies. It stands high byte first behind 01, the type byte of a 16-bit operand,
// so 150 becomes 01 00 96 and the length stays 40 for any damage.
std::string DamageListing(std::uint16_t damage) {
    return "1A 80 01 33 00 01 59 06 03 B8 00 B8 01 00 00 "
           "1A 88 00 34 B8 01 99 06 05 B8 00 01 " +
           Word(damage) + " 02 00 80 0F 00 00 80 01 1E 00 01";
}

// The value 3000 stands as 01 0B B8. A skip counts from its own low byte, so it is the length of
// what it passes plus 3 (two skip bytes and the FF): 06 passes the three bytes 1E 00 00, and 08
// passes the five-byte 1F command.
const std::string kGitan4064 = kPrologue +
                               "1A B0 02 5C B8 01 "
                               "15 10 B0 02 00 04 41 06 00 FF "
                               "1E 00 00 "
                               "1F B0 01 01 0B B8 "
                               "1A 88 02 34 B8 01 E2 07 00 "
                               "15 14 B0 01 88 02 41 08 00 FF "
                               "1F B0 01 88 02 "
                               "1A 50 08 33 00 01 E3 04 02 B8 01 B0 01 "
                               "1A 88 00 33 00 01 F1 04 01 00 01 "
                               "11 83 4D 83 5E 83 93 82 F0 93 90 82 DC 82 EA 82 BD 00 00 "
                               "1A 88 00 33 00 01 F8 04 01 00 00 "
                               "1E 00 01";

// The argument 0x4C becomes the low byte of the parameter 4C 07, and 50 becomes the operand byte
// 32. The parts add up to 24 + 20 + 11 + 3 = 58 bytes.
const std::string kHaritsuke4076 = kPrologue + kCheck + "1A 88 00 34 B8 01 4C 07 01 00 32 1E 00 01";

// The value 999 is 03 E7 behind the type byte 01. It goes into B0 01 first and the routine call
// then passes B0 01 on, so the 1F commands have to stand ahead of the call.
const std::string kKaifuku4064 = kPrologue +
                                 "1F B0 01 01 03 E7 "
                                 "1F B0 02 01 00 00 "
                                 "1A 88 00 7D [abs 0x81321] 05 B8 00 B8 01 B0 01 B0 02 00 6B "
                                 "1A 88 00 34 B8 01 A4 07 01 00 00 "
                                 "1A 88 00 34 B8 01 9F 07 01 00 00 "
                                 "1E 00 01";

// Literal bytes, independent of FuuinListing. A triple takes 30 bytes: a 9-byte test, a 10-byte
// branch whose skip 0E (11 + 3) passes the set command, and that 11-byte command. Two Q triples
// take 60, which makes the outer skip 3F, or 60 + 3.
const std::string kFuuin3978 = kPrologue + kCheck +
                               "1A B0 01 5C B8 01 "
                               "15 10 B0 01 00 04 41 3F 00 FF "
                               "1A 88 00 34 B8 01 19 07 00 "
                               "15 11 88 00 00 00 40 0E 00 FF "
                               "1A 88 00 34 B8 01 9A 07 01 00 FF "
                               "1A 88 00 34 B8 01 0B 07 00 "
                               "15 11 88 00 00 00 40 0E 00 FF "
                               "1A 88 00 34 B8 01 9F 07 01 00 FF "
                               "15 11 B0 01 00 04 41 [end-3] FF "
                               "1A 88 00 34 B8 01 19 07 00 "
                               "15 11 88 00 00 00 40 0E 00 FF "
                               "1A 88 00 34 B8 01 9A 07 01 00 14 "
                               "1A 88 00 34 B8 01 0B 07 00 "
                               "15 11 88 00 00 00 40 0E 00 FF "
                               "1A 88 00 34 B8 01 9F 07 01 00 07 "
                               "1E 00 01";

// A Fuuin group as its triples' commands, and the routine around the groups.
std::string FuuinGroup(const std::vector<StaffStateTriple>& triples) {
    std::string group;
    for (const StaffStateTriple& t : triples) {
        // The test and set numbers go low byte first, 0x0719 as 19 07, and the value keeps only
        // its low byte, so 0x134 is expected as 34. The skip 0E can be fixed because the set
        // command is 11 bytes long for any triple.
        group += "1A 88 00 34 B8 01 " + WordLoHi(t.test) + " 00 15 11 88 00 00 00 40 0E 00 FF 1A 88 00 34 B8 01 " +
                 WordLoHi(t.set) + " 01 00 " + Hex(t.value) + " ";
    }
    return group;
}
std::string FuuinListing(const std::vector<StaffStateTriple>& p, const std::vector<StaffStateTriple>& q) {
    // A group holds no references, so its length is the same at any offset and 0 will do. An empty
    // group gives a skip of 3, which lands right behind the FF.
    const auto qLength = static_cast<std::uint16_t>(listing::Bytes(FuuinGroup(q), 0).size());
    // Q stands ahead of P although P is the first parameter. The first branch's skip lands on the
    // second branch, whose own skip passes the P group to the closing 1E 00 01.
    return kPrologue + kCheck + "1A B0 01 5C B8 01 15 10 B0 01 00 04 41 " + WordLoHi(qLength + 3) + " FF " +
           FuuinGroup(q) + "15 11 B0 01 00 04 41 [end-3] FF " + FuuinGroup(p) + "1E 00 01";
}

// The Ouen routine with its three entries of each list.
struct OuenEntries {
    // Entries pair up by index, a with b and c with d. The a and c bytes are the low half of a
    // command's parameter, whose high byte is fixed at 07; b and d are that command's operand.
    std::uint8_t a[3];
    std::uint16_t b[3];
    std::uint8_t c[3];
    std::uint16_t d[3];
};
// Sixty bytes come before the three c/d commands; a second branch and the three a/b commands
// follow. A command takes 11 bytes, so either skip is 33 + 3 = 36, or 24 in hex. The length is 139
// for any entries that fit a byte, which lets a tick patch the routine in place.
std::string OuenListing(const OuenEntries& e) {
    std::string text = kPrologue + kCheck + "1A B0 01 5C B8 01 15 10 B0 01 00 04 41 24 00 FF ";
    // Word supplies the operand's type byte and its value together: 0x41 becomes 00 41, where 00
    // marks a one-byte operand. From 0x100 on the first byte would turn into a different type, so
    // entries have to stay within a byte.
    for (int i = 0; i < 3; ++i) text += "1A 88 00 34 B8 01 " + Hex(e.c[i]) + " 07 01 " + Word(e.d[i]) + " ";
    text += "15 11 B0 01 00 04 41 24 00 FF ";
    for (int i = 0; i < 3; ++i) text += "1A 88 00 34 B8 01 " + Hex(e.a[i]) + " 07 01 " + Word(e.b[i]) + " ";
    return text + "1E 00 01";
}

// The same 19 bytes also stand inside the first Ikazuchi routine, where the skip 16 (19 + 3 in
// hex) passes them.
const std::string kTobitsuki3933 = "1A 88 00 7D [abs 0x816EC] 04 B8 00 B8 01 B8 02 B8 03 1E 00 01";
// Several paths meet again at 1A 88 00 34 B8 00 6D 07 00. The skip 91 (142 + 3) goes straight
// there, and the jump 12 42 00 reaches it from the middle. A jump has no FF behind it, so its
// number is the length passed plus 2: 64 + 2 = 66, or 42 in hex. A byte added in between changes
// both numbers.
const std::string kTobitsuki3911 =
    "1A 90 02 7D [abs 0x872E3] 01 B8 00 "
    "1A 80 02 7D [abs 0x88CAA] 02 B8 00 90 02 "
    "15 00 80 02 40 [end-3] FF "
    "1A B8 02 7D [abs 0xB565C] 01 B8 00 "
    "1A 88 00 34 B8 00 6D 07 01 00 24 "
    "1A 88 00 34 B8 00 70 07 01 00 24 "
    "4F 27 B8 00 00 00 "
    "8A 02 01 00 F3 "
    "1A 90 01 33 00 01 EF 05 06 B8 00 B8 02 00 7F 00 04 00 00 00 06 "
    "15 11 90 01 00 00 41 91 00 FF "
    "1A 88 01 34 90 01 D1 07 01 B8 00 "
    "1A 80 01 34 90 01 FE 07 02 B8 02 00 01 "
    "1A 80 02 33 00 01 33 06 01 90 01 "
    "15 01 80 01 00 80 02 41 23 00 FF "
    "1A 88 00 33 00 01 21 06 0A B8 00 90 01 B8 02 00 00 00 01 00 0A 00 1C 00 01 00 02 B8 00 "
    "12 42 00 "
    "1A 88 00 33 00 56 53 10 01 00 01 "
    "1A 88 00 34 B8 00 6D 07 01 00 0D "
    "1A 88 00 34 B8 00 70 07 01 00 0D "
    "4F 27 B8 00 00 00 "
    "1A 88 00 33 00 01 21 06 08 B8 00 90 01 B8 02 00 00 00 01 00 0A 00 1C 00 01 "
    "1A 88 00 34 B8 00 6D 07 00 "
    "1A 88 00 33 00 56 53 10 01 00 00 "
    "4F 27 B8 00 00 64 "
    "1A B0 01 4B B8 00 "
    "1A B0 02 33 00 01 87 04 02 B0 02 00 04 "
    "1A 88 00 34 B8 00 3D 04 02 B0 01 B0 02 "
    "1A 80 01 7D [abs 0x7DAE1] 00 "
    "15 00 80 01 41 15 00 FF "
    "1A 88 00 7D [abs 0x7DDB8] 00 "
    "1A 88 00 7D [abs 0x7D24A] 01 00 FF "
    "1E 00 00 "
    "1E 00 00";

// The damage is written twice, once in each of two branches. The first branch leaves by the jump
// 12 76 00, whose 118 is 116 + 2 and lands on the closing 1E 00 01; the second runs on into the
// same three bytes.
std::string IkazuchiFirst(std::uint16_t damage) {
    return "15 01 40 0A 41 16 00 FF "
           "1A 88 00 7D [abs 0x816EC] 04 B8 00 B8 01 B8 02 B8 03 "
           "1E 00 01 "
           "15 01 B8 04 41 28 00 FF "
           "1F B0 01 01 " +
           Word(damage) +
           " 1A 80 01 33 00 01 59 06 03 B8 00 B8 01 00 00 "
           "1A 88 00 33 00 01 09 06 02 B8 01 00 01 "
           "12 76 00 "
           "1F B0 04 00 FF "
           "1A B0 02 4B B8 01 "
           "1A 80 02 33 00 01 EB 04 01 B0 02 "
           "15 01 80 02 41 1A 00 FF "
           "1A B0 03 5E B8 01 "
           "1A B0 04 33 00 01 0D 06 04 00 53 B8 01 B0 02 B0 03 "
           "1F B0 01 01 " +
           Word(damage) +
           " 1A 80 01 33 00 01 59 06 03 B8 00 B8 01 00 00 "
           "1A 88 00 34 B8 01 99 06 05 B8 00 B0 01 02 00 80 08 00 00 80 01 "
           "15 12 B0 04 00 00 41 0E 00 FF "
           "1A 88 00 33 00 01 15 05 01 B0 04 "
           "1E 00 01";
}

// The early exit is spelled out here as 40 FF 00 instead of [end-3]. Its low byte stands at 27,
// and 27 + 255 = 282 is where the last three of the 285 bytes begin, so a change of length needs a
// new number.
std::string IkazuchiSecond(std::uint16_t damage) {
    return "1A 90 01 7D [abs 0x872E3] 01 B8 00 "
           "1A 80 01 7D [abs 0x88CAA] 02 B8 00 90 01 "
           "15 00 80 01 40 FF 00 FF "
           "1A B0 01 4B B8 00 "
           "1A B0 02 7D [abs 0x889CC] 02 B0 01 B8 01 "
           "8A 02 01 01 A4 "
           "1A B0 03 33 00 01 13 05 01 00 33 "
           "5F 03 B0 03 04 B8 00 B0 01 B8 01 B0 02 "
           "1A B0 04 59 B0 01 B8 01 B0 02 "
           "1A B0 05 53 B0 04 "
           "24 B0 05 00 70 "
           "15 10 B0 05 00 10 41 19 00 FF "
           "1A B0 03 33 00 01 13 05 01 00 34 "
           "5F 03 B0 03 03 00 00 B0 04 B8 01 4D 01 00 0A B0 00 4D 04 B0 00 "
           "1A 88 00 33 00 4F 85 10 00 "
           "1A B0 01 58 B0 01 B8 01 "
           "15 14 B0 02 00 00 41 48 00 FF "
           "1A 80 02 33 00 01 D6 05 03 B0 01 B8 01 B0 02 "
           "1A 80 02 7E 94 80 02 "
           "15 10 B0 05 00 10 41 08 00 FF "
           "21 B0 02 00 01 "
           "15 14 B0 02 00 00 41 19 00 FF "
           "1A 88 00 34 B8 00 12 0A 06 B8 00 B0 01 B8 01 B0 02 01 " +
           Word(damage) +
           " 80 02 "
           "1A 88 00 7D [abs 0x8729F] 02 B8 00 90 01 "
           "1A 80 01 7D [abs 0x7DAE1] 00 "
           "15 00 80 01 41 15 00 FF "
           "1A 88 00 7D [abs 0x7DDB8] 00 "
           "1A 88 00 7D [abs 0x7D24A] 01 00 FF "
           "1E 00 00";
}

// Routine numbers are looked up in this bank, both for reading memory and for the expected writes.
constexpr std::uint16_t kBank = 6;

// The Freezer staff's lists.
const Data::Array<StaffStateTriple> kFuuinP{{0x0719, 0x079A, 20}, {0x070B, 0x079F, 7}};
const Data::Array<StaffStateTriple> kFuuinQ{{0x0719, 0x079A, 255}, {0x070B, 0x079F, 255}};

// Distinct bytes everywhere, so that a swapped list or byte order shows.
const Data::Array<std::uint8_t> kOuenA{0x11, 0x12, 0x13};
const Data::Array<std::uint16_t> kOuenB{0x21, 0x23, 0x25};
const Data::Array<std::uint8_t> kOuenC{0x31, 0x32, 0x33};
const Data::Array<std::uint16_t> kOuenD{0x41, 0x43, 0x45};
// The same four lists as kOuenA to kOuenD in the form OuenListing takes; the two sets have to be
// changed together.
const OuenEntries kOuenEntries{{0x11, 0x12, 0x13}, {0x21, 0x23, 0x25}, {0x31, 0x32, 0x33}, {0x41, 0x43, 0x45}};

// Nine triples take 270 bytes, and the skip 273 is written 11 01. Eight would give 243, which
// still leaves the high byte at zero.
const std::vector<StaffStateTriple> kNineTriples(9, {0x0719, 0x079A, 9});

class StaffRoutines : public ScriptRoutineTest {
protected:
    // Reads what is in memory now, not what was logged. Routine offsets count from the start of
    // the script block, so the block's address is added.
    std::vector<std::uint8_t> RoutineBytes(std::uint16_t id, std::uint32_t count) {
        return Mem().Bytes(Block().Value() + FindScriptRoutine(kBank, id).offset.Value(), count);
    }
};

struct Routine {
    std::uint16_t id;
    std::string listing;
    // The expected byte count, held apart from the listing so that a byte lost or added in the
    // listing itself shows.
    std::size_t length;
};

// A case passes only if the logged writes equal the expected ones in number, order, place and
// bytes. A routine therefore has to go out in one piece, and where a generator makes two, the
// first-named one comes first: 3933 before 3911, 4044 before 4047.
TEST_F(StaffRoutines, EachGeneratorWritesItsListing) {
    struct Case {
        const char* name;
        std::function<void()> write;
        std::vector<Routine> routines;
    };
    const Case cases[] = {
        {"damage", [] { WriteStaffDamageRoutine(4076, 150); }, {{4076, DamageListing(150), 40}}},
        {"damage copy", [] { WriteStaffDamageRoutineCopy(4060, 0x1234); }, {{4060, DamageListing(0x1234), 40}}},
        {"gitan", [] { WriteStaffGitanRoutine(4064, 3000); }, {{4064, kGitan4064, 130}}},
        {"haritsuke", [] { WriteStaffHaritsukeRoutine(4076, 0x4C, 50); }, {{4076, kHaritsuke4076, 58}}},
        {"kaifuku", [] { WriteStaffKaifukuRoutine(4064, 999); }, {{4064, kKaifuku4064, 79}}},
        {"fuuin", [] { WriteStaffFuuinRoutine(3978, kFuuinP, kFuuinQ); }, {{3978, kFuuin3978, 193}}},
        {"fuuin, empty Q",
         [] { WriteStaffFuuinRoutine(3978, kFuuinP, {}); },
         {{3978, FuuinListing({{0x0719, 0x079A, 20}, {0x070B, 0x079F, 7}}, {}), 133}}},
        {"fuuin, a value above 255 as its low byte",
         [] { WriteStaffFuuinRoutine(3978, {{0x0719, 0x079A, 0x134}}, {{0x070B, 0x079F, 0xFF07}}); },
         {{3978, FuuinListing({{0x0719, 0x079A, 0x34}}, {{0x070B, 0x079F, 0x07}}), 133}}},
        // Nine Q triples: the skip over them (273) takes both of its bytes.
        {"fuuin, a Q group longer than 252 bytes",
         [] { WriteStaffFuuinRoutine(3978, {{1, 2, 3}}, Data::Array<StaffStateTriple>(kNineTriples)); },
         {{3978, FuuinListing({{1, 2, 3}}, kNineTriples), 373}}},
        {"ouen", [] { WriteStaffOuenRoutine(4063, kOuenA, kOuenB, kOuenC, kOuenD); },
         {{4063, OuenListing(kOuenEntries), 139}}},
        {"ouen, one entry each repeated",
         [] { WriteStaffOuenRoutine(4063, {86}, {50}, {87}, {51}); },
         {{4063, OuenListing({{86, 86, 86}, {50, 50, 50}, {87, 87, 87}, {51, 51, 51}}), 139}}},
        {"ouen, short lists repeat their last entry",
         [] { WriteStaffOuenRoutine(4063, {1, 2}, {3}, {4}, {5, 6}); },
         {{4063, OuenListing({{1, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 6, 6}}), 139}}},
        {"tobitsuki", [] { WriteStaffTobitsukiRoutine(3933, 3911); },
         {{3933, kTobitsuki3933, 19}, {3911, kTobitsuki3911, 344}}},
        {"ikazuchi", [] { WriteStaffIkazuchiRoutines(4044, 4047, 150); },
         {{4044, IkazuchiFirst(150), 191}, {4047, IkazuchiSecond(150), 285}}},
        {"ikazuchi, another value", [] { WriteStaffIkazuchiRoutines(4044, 4047, 0xA1B2); },
         {{4044, IkazuchiFirst(0xA1B2), 191}, {4047, IkazuchiSecond(0xA1B2), 285}}},
        {"0xD3B12 call", [] { WriteItemCallD3B12Routine(3538); }, {{3538, "7D [abs 0xD3B12] 01 B8 01 00", 8}}},
    };
    for (const Case& c : cases) {
        // Without this the writes of earlier cases would still count and the comparison below
        // would fail.
        game.ClearWriteLog();
        c.write();
        std::vector<Write> expected;
        for (const Routine& routine : c.routines) {
            // References have a fixed width, so the length does not depend on the routine's offset
            // and 0 can be given for it.
            EXPECT_EQ(listing::Bytes(routine.listing, 0).size(), routine.length) << c.name;
            expected.push_back(RoutineWrite(kBank, routine.id, routine.listing));
        }
        EXPECT_EQ(BlockWrites(), expected) << c.name;
    }
}

// Room is judged for each routine by itself. One that exactly fills its space is written; one too
// long leaves the bytes alone. With 3933 named for both parts, the 19 bytes go in and the 344 are
// then refused, so one write is left and not none.
TEST_F(StaffRoutines, RoutinesThatDoNotFitWriteNothing) {
    struct Case {
        const char* name;
        std::function<void()> write;
        std::size_t writes;
    };
    const Case cases[] = {
        {"130 bytes over 4060's 130", [] { WriteStaffGitanRoutine(4060, 3000); }, 1},
        {"130 bytes over 3538's 15", [] { WriteStaffGitanRoutine(3538, 3000); }, 0},
        {"no such routine", [] { WriteStaffKaifukuRoutine(9999, 1); }, 0},
        {"the 344-byte body over 3933's 77, the 19 bytes still there",
         [] { WriteStaffTobitsukiRoutine(3933, 3933); }, 1},
        {"139 bytes over 3878's 137", [] { WriteStaffOuenRoutine(3878, kOuenA, kOuenB, kOuenC, kOuenD); }, 0},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        c.write();
        EXPECT_EQ(BlockWrites().size(), c.writes) << c.name;
    }
}

TEST_F(StaffRoutines, OuenLinksNothingForAnEmptyList) {
    const Data::Array<std::uint8_t> noBytes;
    const Data::Array<std::uint16_t> noWords;
    // A zero offset in the returned value means that nothing was linked. The first four calls
    // leave out one list each, so an empty list counts wherever it stands.
    const StaffOuenRoutine linked[] = {
        WriteStaffOuenRoutine(4063, noBytes, kOuenB, kOuenC, kOuenD),
        WriteStaffOuenRoutine(4063, kOuenA, noWords, kOuenC, kOuenD),
        WriteStaffOuenRoutine(4063, kOuenA, kOuenB, noBytes, kOuenD),
        WriteStaffOuenRoutine(4063, kOuenA, kOuenB, kOuenC, noWords),
        WriteStaffOuenRoutine(9999, kOuenA, kOuenB, kOuenC, kOuenD),
        // A value wider than its operand byte, also as the last entry repeated.
        WriteStaffOuenRoutine(4063, kOuenA, {0x21, 0x100, 0x25}, kOuenC, kOuenD),
        WriteStaffOuenRoutine(4063, kOuenA, kOuenB, kOuenC, {0x41, 300}),
    };
    // These checks have to come before the last call of the test, which is valid and does write.
    for (const StaffOuenRoutine& routine : linked) EXPECT_TRUE(routine.offset.IsZero());
    EXPECT_TRUE(BlockWrites().empty());
    // The offset of a linked routine is relative to the script block, as FindScriptRoutine reports
    // it, and not an address.
    EXPECT_EQ(WriteStaffOuenRoutine(4063, kOuenA, kOuenB, kOuenC, kOuenD).offset,
              FindScriptRoutine(kBank, 4063).offset);
}

TEST_F(StaffRoutines, OuenTickPatchesItsEighteenBytes) {
    // One entry per list is repeated for all three commands, with values unlike those of kOuenA to
    // kOuenD, so the patch below has something to change.
    const StaffOuenRoutine linked = WriteStaffOuenRoutine(4063, {86}, {50}, {86}, {50});
    game.ClearWriteLog();

    PatchStaffOuenTick(linked, kOuenA, kOuenB, kOuenC, kOuenD);

    // The eighteen bytes change, in one write of their span.
    const std::uint32_t routine = FindScriptRoutine(kBank, 4063).offset.Value();
    // The first command starts at 24 + 20 + 6 + 10 = 60; its low parameter byte is 6 further on
    // and its operand 9 and 10 further on. The next two follow 11 bytes apart, and the a/b
    // commands start at 60 + 33 + 10 = 103.
    const std::uint32_t at[] = {66, 69, 70, 77, 80, 81, 88, 91, 92, 109, 112, 113, 120, 123, 124, 131, 134, 135};
    // The c and d values come first because their commands do. In each group of three the middle
    // byte is the operand's type, 00.
    const std::uint8_t bytes[] = {0x31, 0x00, 0x41, 0x32, 0x00, 0x43, 0x33, 0x00, 0x45,
                                  0x11, 0x00, 0x21, 0x12, 0x00, 0x23, 0x13, 0x00, 0x25};
    const std::vector<Write> writes = BlockWrites();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].first, routine + at[0]);
    // From 66 to 135 the span is 70 bytes, so the write also carries the bytes between the patched
    // ones, which must keep their contents.
    EXPECT_EQ(writes[0].second.size(), at[std::size(at) - 1] - at[0] + 1);
    const std::vector<std::uint8_t> after = RoutineBytes(4063, 139);
    for (std::size_t i = 0; i < std::size(at); ++i) EXPECT_EQ(after[at[i]], bytes[i]) << "byte " << at[i];
    // The same lists on the next tick write nothing.
    game.ClearWriteLog();
    PatchStaffOuenTick(linked, kOuenA, kOuenB, kOuenC, kOuenD);
    EXPECT_TRUE(BlockWrites().empty());
    // The routine is now the one linked with these lists.
    EXPECT_EQ(RoutineBytes(4063, 139), listing::Bytes(OuenListing(kOuenEntries), routine));

    game.ClearWriteLog();
    // The list {9, 10} has no third entry, so 10 is used again, by the same rule as when linking.
    PatchStaffOuenTick(linked, {7}, {8}, {9, 10}, {11});
    EXPECT_EQ(RoutineBytes(4063, 139), listing::Bytes(OuenListing({{7, 7, 7}, {8, 8, 8}, {9, 10, 10}, {11, 11, 11}}),
                                                      routine));

    // Entries whose value is above 255 keep their bytes; the others change.
    PatchStaffOuenTick(linked, {1, 2, 3}, {4, 300, 6}, {20}, {0x1FF});
    // A pair is kept or changed as a whole. The middle a/b pair stays 7 and 8 because 300 does not
    // fit, although 2 would; 0x1FF is repeated for all three c/d pairs, so none of them takes the
    // 20.
    EXPECT_EQ(RoutineBytes(4063, 139), listing::Bytes(OuenListing({{1, 7, 3}, {4, 8, 6}, {9, 10, 10}, {11, 11, 11}}),
                                                      routine));
}

TEST_F(StaffRoutines, OuenTickWritesNothingWithoutItsRoutine) {
    const Data::Array<std::uint8_t> noBytes;
    // A valid link, so the first patch call below is held back by its empty list alone.
    const StaffOuenRoutine linked = WriteStaffOuenRoutine(4063, kOuenA, kOuenB, kOuenC, kOuenD);
    game.ClearWriteLog();
    // An empty list now.
    PatchStaffOuenTick(linked, kOuenA, kOuenB, noBytes, kOuenD);
    // Nothing linked this floor: an unknown routine, a routine too short, an
    // empty list at the floor start.
    PatchStaffOuenTick(WriteStaffOuenRoutine(9999, kOuenA, kOuenB, kOuenC, kOuenD), kOuenA, kOuenB, kOuenC, kOuenD);
    // Routine 3878 has room for 137 bytes and 139 are needed, so the link that is passed on is an
    // empty one.
    PatchStaffOuenTick(WriteStaffOuenRoutine(3878, kOuenA, kOuenB, kOuenC, kOuenD), kOuenA, kOuenB, kOuenC, kOuenD);
    PatchStaffOuenTick(WriteStaffOuenRoutine(4064, noBytes, kOuenB, kOuenC, kOuenD), kOuenA, kOuenB, kOuenC, kOuenD);
    // A default value counts as not linked, so a tick may be run with it before any link was made.
    PatchStaffOuenTick({}, kOuenA, kOuenB, kOuenC, kOuenD);
    EXPECT_TRUE(BlockWrites().empty());
    // Looks at memory itself and not at the log, over 184 bytes, which is more than the 139 the
    // routine would have taken.
    EXPECT_EQ(RoutineBytes(4064, 184), Pristine(FindScriptRoutine(kBank, 4064).offset.Value(), 184));
}

}  // namespace
