/*
 * Checks the chr patches that switch a piece of the game's code on or off or rewrite its constant,
 * byte by byte. Expected runs come from literal bytes or from the pristine resource, and are
 * compared with the write log or with the memory after several calls in a row. The last test turns
 * to the test data itself and confirms that the synthetic resource agrees with the pristine runs
 * stated in two tables, on which the restore checks rely.
 */
#include "game/patches/chr_switch_patches.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "game/patches/main_module_patches.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using ChrSwitchPatches = sim::AttachedGameTest;
using Bytes = std::vector<std::uint8_t>;

Bytes Nops(std::size_t count) { return Bytes(count, 0x06); }

// The 15 bytes of PatchChr2BF5C with the 24-bit constant b2 b1 b0.
Bytes Chr2BF5C(std::uint8_t b2, std::uint8_t b1, std::uint8_t b0) {
    // The constant fills bytes 4 to 6, high byte first, and three 06 fillers bring the run to 15
    // bytes.
    return {0x1F, 0x88, 0x04, 0x02, b2, b1, b0, 0x22, 0x88, 0x04, 0xB0, 0x01, 0x06, 0x06, 0x06};
}

const Bytes k2B520Pristine{0x1A, 0xB0, 0x02, 0x52, 0x00, 0x08};
const Bytes kF10BTerm{0xF1, 0x0B, 0x00, 0x00};

// On and off are run as neighbouring cases, and each is called twice. The second call finds its
// own result in place and must still write the same bytes, so no member may toggle or skip on what
// it finds.
TEST_F(ChrSwitchPatches, EveryMemberWritesItsBytesTheSameEachCall) {
    struct Case {
        const char* name;
        std::function<void()> patch;
        std::vector<Write> expected;
    };
    // Off writes the pristine bytes: the Part's where it states them.
    const Case cases[] = {
        {"2B520 (0)", [] { PatchChr2B520(0); }, {{0x2B520, {0x1F, 0xB0, 0x02, 0x00, 0x01, 0x06}}}},
        {"2B520 (5)", [] { PatchChr2B520(5); }, {{0x2B520, k2B520Pristine}, {0x2B525, {5}}}},
        {"1CC79 on", [] { PatchChr1CC79(true); },
         {{0x1CC79, {0, 0, 0, 1}}, {0x1FD2C, {0, 0, 0, 1}}, {0x39F66, {0, 0, 0, 1}}}},
        {"1CC79 off", [] { PatchChr1CC79(false); }, {{0x1CC79, kF10BTerm}, {0x1FD2C, kF10BTerm}, {0x39F66, kF10BTerm}}},
        {"2BF5C (0.5)", [] { PatchChr2BF5C(0.5); }, {{0x2BF5C, Chr2BF5C(0x00, 0x7F, 0xFF)}}},
        {"2C4AD on", [] { PatchChr2C4AD(true); }, {{0x2C4AD, Nops(16)}}},
        {"2C4AD off", [] { PatchChr2C4AD(false); }, {{0x2C4AD, Pristine(0x2C4AD, 16)}}},
        {"264D0 on", [] { PatchChr264D0(true); }, {{0x264D0, Nops(5)}}},
        {"264D0 off", [] { PatchChr264D0(false); }, {{0x264D0, {0x57, 0x90, 0x01, 0xB0, 0x03}}}},
        {"27B31 on", [] { PatchChr27B31(true); }, {{0x27B31, Nops(10)}}},
        {"27B31 off", [] { PatchChr27B31(false); },
         {{0x27B31, {0x15, 0x10, 0x70, 0x09, 0x00, 0x02, 0x41, 0x0D, 0x00, 0xFF}}}},
        {"2E7D5 on", [] { PatchChr2E7D5(true); }, {{0x2E7D5, Nops(14)}}},
        {"2E7D5 off", [] { PatchChr2E7D5(false); }, {{0x2E7D5, Pristine(0x2E7D5, 14)}}},
        {"4CA5A", [] { PatchChr4CA5A(); }, {{0x4CA5A, {1}}}},
        {"2D290 on", [] { PatchChr2D290(true); }, {{0x2D290, {1}}, {0x2D2AA, {1}}, {0x2D2D1, {1}}}},
        {"2D290 off", [] { PatchChr2D290(false); }, {{0x2D290, {0}}, {0x2D2AA, {0}}, {0x2D2D1, {0}}}},
    };
    for (const Case& c : cases) {
        for (int call = 0; call < 2; ++call) {
            game.ClearWriteLog();
            c.patch();
            EXPECT_EQ(BlockWrites(), c.expected) << c.name << " call " << call;
        }
    }
}

TEST_F(ChrSwitchPatches, Chr2B520BackToPristineThenANewOperand) {
    const GameAddress site = Block() + 0x2B520;
    PatchChr2B520(0);
    EXPECT_EQ(Mem().Bytes(site, 6), (Bytes{0x1F, 0xB0, 0x02, 0x00, 0x01, 0x06}));
    // 8 is the operand of the pristine run, so this call must bring back exactly those bytes after
    // the 0 form replaced them.
    PatchChr2B520(8);
    EXPECT_EQ(Mem().Bytes(site, 6), k2B520Pristine);
    PatchChr2B520(5);
    EXPECT_EQ(Mem().Bytes(site, 6), (Bytes{0x1A, 0xB0, 0x02, 0x52, 0x00, 0x05}));
}

// x * 65535 truncated and held in the int range, then its low 24 bits.
TEST_F(ChrSwitchPatches, Chr2BF5CSaturatesToTheIntRangeThenTakesTheLow24Bits) {
    struct Case {
        double x;
        Bytes constant;
    };
    // 0.5 * 65535 is 32767.5, cut to 32767 = 0x7FFF. Holding the product in the int range must
    // come before the conversion, since C++ leaves an out-of-range double to int undefined. NaN
    // has to give zero bytes, which INT_MIN also does once cut to 24 bits.
    const Case cases[] = {
        {0.5, {0x00, 0x7F, 0xFF}},
        {-0.5, {0xFF, 0x80, 0x01}},                   // -32767
        {300.0, {0x2B, 0xFE, 0xD4}},                  // 19660500: cut, not saturated, to 24 bits
        {1e12, {0xFF, 0xFF, 0xFF}},                   // INT_MAX
        {std::numeric_limits<double>::infinity(), {0xFF, 0xFF, 0xFF}},
        {-1e12, {0x00, 0x00, 0x00}},                  // INT_MIN
        {std::nan(""), {0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        PatchChr2BF5C(c.x);
        EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0x2BF5C, Chr2BF5C(c.constant[0], c.constant[1], c.constant[2])}}))
            << c.x;
    }
}

// Every stated run is in the synthetic resource after all its writers:
// overlapping runs and other tables' bytes agree.
TEST_F(ChrSwitchPatches, TheSyntheticResourceCarriesEveryStatedPristineRun) {
    // Both tables go through one loop, so a run of one that overlaps the other with different
    // bytes fails here.
    for (const std::span<const PristineBytes> table : {ChrSwitchPristineBytes(), MainModulePristineBytes()}) {
        for (const PristineBytes& run : table) {
            const std::span<const std::uint8_t> bytes = run.bytes.Bytes();
            EXPECT_EQ(Pristine(run.offset.Value(), static_cast<std::uint32_t>(bytes.size())),
                      Bytes(bytes.begin(), bytes.end()))
                << run.member << " at 0x" << std::hex << run.offset.Value();
        }
    }
}

}  // namespace
