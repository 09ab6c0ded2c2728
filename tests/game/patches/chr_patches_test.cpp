/*
 * Checks the value patches of the chr family: which sites a call writes, in which order, and how
 * each number is turned into bytes. The table of calls gives the shared walk one callable per
 * member, and the tests after it cover what needs its own numbers, such as limits, markers,
 * selected sites and random picks. They share one pattern: clear the write log, call a member,
 * compare the logged block writes as an ordered list. The random tests depend on the program's
 * generator, so the one about draw order seeds it, while the others expect results that hold for
 * whatever is drawn.
 */
#include "game/patches/chr_patches.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "game/memory/patch_writers.h"
#include "game/util/random.h"
#include "support/attached_game.h"
#include "support/value_member_walk.h"

using namespace game;

namespace {

using ChrPatches = sim::AttachedGameTest;
using ChrMemberWalk = sim::ValueMemberWalk;

// Every value member by its public name (PatchChr21C1C once per site).
const sim::MemberCall kCalls[] = {
    {"PatchChr2BBC1", [](std::span<const int> v) { PatchChr2BBC1(v[0]); }},
    {"PatchMultiSite2BE71", [](std::span<const int> v) { PatchMultiSite2BE71(v[0]); }},
    {"PatchChr2BF5A", [](std::span<const int> v) { PatchChr2BF5A(v[0]); }},
    {"PatchChr2A458", [](std::span<const int> v) { PatchChr2A458(v[0], v[1]); }},
    {"PatchChr309AD", [](std::span<const int> v) { PatchChr309AD(v[0], v[1]); }},
    {"PatchChr21C1C 99", [](std::span<const int> v) { PatchChr21C1C(99, v[0]); }},
    {"PatchChr21C1C 60-76", [](std::span<const int> v) { PatchChr21C1C(60, v[0]); }},
    {"PatchChr39097", [](std::span<const int> v) { PatchChr39097(v[0]); }},
    {"PatchChr243D3", [](std::span<const int> v) { PatchChr243D3(v[0], v[1]); }},
    {"PatchChr243B2", [](std::span<const int> v) { PatchChr243B2(v[0], v[1], v[2], v[3]); }},
    {"PatchChr23664", [](std::span<const int> v) { PatchChr23664(v[0], v[1]); }},
    {"PatchChr23740", [](std::span<const int> v) { PatchChr23740(v[0], v[1], v[2]); }},
    {"PatchChr236B2", [](std::span<const int> v) { PatchChr236B2(v[0], v[1], v[2]); }},
    {"PatchChr27525", [](std::span<const int> v) { PatchChr27525(v[0], v[1], v[2]); }},
    {"PatchChr27A9E", [](std::span<const int> v) { PatchChr27A9E(v[0], v[1], v[2]); }},
    {"PatchChr2619E", [](std::span<const int> v) { PatchChr2619E(v[0], v[1], v[2]); }},
    {"PatchChr39299", [](std::span<const int> v) { PatchChr39299(v[0], v[1], v[2]); }},
    {"PatchChr4C0A0", [](std::span<const int> v) { PatchChr4C0A0(v[0]); }},
    {"PatchChr4C09C", [](std::span<const int> v) { PatchChr4C09C(v[0]); }},
    {"PatchChr3A22B", [](std::span<const int> v) { PatchChr3A22B(v[0], v[1], v[2], v[3]); }},
    {"PatchChr39ACE", [](std::span<const int> v) { PatchChr39ACE(v[0], v[1], v[2]); }},
    {"PatchChr39AD2", [](std::span<const int> v) { PatchChr39AD2(v[0], v[1], v[2]); }},
    {"PatchChr1CCFB", [](std::span<const int> v) { PatchChr1CCFB(v[0], v[1], v[2], v[3], v[4], v[5]); }},
    {"PatchChr382E4", [](std::span<const int> v) { PatchChr382E4(v[0], v[1], v[2], v[3]); }},
    {"PatchChr25045", [](std::span<const int> v) { PatchChr25045(v[0], v[1], v[2], v[3]); }},
    {"PatchChr3AB99", [](std::span<const int> v) { PatchChr3AB99(v[0]); }},
    {"PatchChr3AB95", [](std::span<const int> v) { PatchChr3AB95(v[0]); }},
    {"PatchChr4B987", [](std::span<const int> v) { PatchChr4B987(v[0], v[1], v[2]); }},
    {"PatchChr1DDFD", [](std::span<const int> v) { PatchChr1DDFD(v[0]); }},
    {"PatchChr3C86B", [](std::span<const int> v) { PatchChr3C86B(v[0]); }},
    {"PatchChr1EE5A", [](std::span<const int> v) { PatchChr1EE5A(v[0]); }},
    {"PatchChr20CCE", [](std::span<const int> v) { PatchChr20CCE(v[0], v[1], v[2]); }},
    {"PatchChr2247E", [](std::span<const int> v) { PatchChr2247E(v[0], v[1], v[2]); }},
    {"PatchChr2717D", [](std::span<const int> v) { PatchChr2717D(v[0]); }},
    {"PatchChr3A849", [](std::span<const int> v) { PatchChr3A849(v[0]); }},
    {"PatchChr46A05", [](std::span<const int> v) { PatchChr46A05(v[0]); }},
    {"PatchChr46A08", [](std::span<const int> v) { PatchChr46A08(v[0]); }},
    {"PatchChr1F413", [](std::span<const int> v) { PatchChr1F413(v[0], v[1], v[2]); }},
    {"PatchChr39061", [](std::span<const int> v) { PatchChr39061(v[0], v[1], v[2]); }},
    {"PatchChr4C8B1", [](std::span<const int> v) { PatchChr4C8B1(v[0], v[1], v[2]); }},
    {"PatchChr48025", [](std::span<const int> v) { PatchChr48025(v[0]); }},
    {"PatchChr3C86D", [](std::span<const int> v) { PatchChr3C86D(v[0]); }},
    {"PatchChr26199", [](std::span<const int> v) { PatchChr26199(v[0], v[1], v[2]); }},
    {"PatchChr25978", [](std::span<const int> v) { PatchChr25978(v[0]); }},
    {"PatchChr1EB59", [](std::span<const int> v) { PatchChr1EB59(v[0]); }},
    {"PatchChr47996", [](std::span<const int> v) { PatchChr47996(v[0], v[1], v[2], v[3], v[4], v[5]); }},
    {"PatchChr46BA7", [](std::span<const int> v) { PatchChr46BA7(v[0], v[1]); }},
    {"PatchChr1CA90", [](std::span<const int> v) { PatchChr1CA90(v[0], v[1], v[2]); }},
    {"PatchChr1DB9D", [](std::span<const int> v) { PatchChr1DB9D(v[0]); }},
    {"PatchChr1DFDA", [](std::span<const int> v) { PatchChr1DFDA(v[0], v[1], v[2]); }},
    {"PatchChr1E382", [](std::span<const int> v) { PatchChr1E382(v[0], v[1], v[2]); }},
    {"PatchChr1EA29", [](std::span<const int> v) { PatchChr1EA29(v[0], v[1], v[2]); }},
    {"PatchChr1F13C", [](std::span<const int> v) { PatchChr1F13C(v[0], v[1], v[2], v[3], v[4], v[5]); }},
    {"PatchChr1F6B0", [](std::span<const int> v) { PatchChr1F6B0(v[0], v[1], v[2]); }},
    {"PatchChr1F8F9", [](std::span<const int> v) { PatchChr1F8F9(v[0], v[1], v[2]); }},
    {"PatchChr20B43", [](std::span<const int> v) { PatchChr20B43(v[0], v[1], v[2], v[3]); }},
    {"PatchChr21442", [](std::span<const int> v) { PatchChr21442(v[0], v[1], v[2], v[3]); }},
    {"PatchChr220D6", [](std::span<const int> v) { PatchChr220D6(v[0], v[1], v[2], v[3], v[4], v[5]); }},
    {"PatchChr234BC", [](std::span<const int> v) { PatchChr234BC(v[0], v[1], v[2]); }},
    {"PatchChr240B6", [](std::span<const int> v) { PatchChr240B6(v[0], v[1], v[2], v[3]); }},
    {"PatchChr24601", [](std::span<const int> v) { PatchChr24601(v[0], v[1], v[2], v[3]); }},
    {"PatchChr26073", [](std::span<const int> v) { PatchChr26073(v[0], v[1], v[2]); }},
    {"PatchChr26F83", [](std::span<const int> v) { PatchChr26F83(v[0], v[1], v[2], v[3], v[4], v[5]); }},
    {"PatchChr272F9", [](std::span<const int> v) { PatchChr272F9(v[0], v[1], v[2], v[3], v[4], v[5]); }},
    {"PatchChr2786C", [](std::span<const int> v) { PatchChr2786C(v[0], v[1], v[2], v[3], v[4], v[5]); }},
    {"PatchChr3717B", [](std::span<const int> v) { PatchChr3717B(v[0], v[1], v[2], v[3], v[4], v[5]); }},
    {"PatchChr37E93", [](std::span<const int> v) { PatchChr37E93(v[0], v[1], v[2], v[3]); }},
    {"PatchChr38888", [](std::span<const int> v) { PatchChr38888(v[0], v[1], v[2]); }},
    {"PatchChr431F6", [](std::span<const int> v) { PatchChr431F6(v[0], v[1]); }},
    {"PatchChr43648", [](std::span<const int> v) { PatchChr43648(v[0], v[1], v[2]); }},
    {"PatchChr38DB9", [](std::span<const int> v) { PatchChr38DB9(v[0], v[1], v[2], v[3], v[4], v[5]); }},
    {"PatchChr391E2", [](std::span<const int> v) { PatchChr391E2(v[0], v[1], v[2]); }},
    {"PatchChr43D69", [](std::span<const int> v) { PatchChr43D69(v[0], v[1], v[2]); }},
    {"PatchChr43E3D", [](std::span<const int> v) { PatchChr43E3D(v[0], v[1], v[2], v[3], v[4], v[5]); }},
    {"PatchChr39B43",
     [](std::span<const int> v) {
         // The widest member here takes twelve values. A span does not check its index, so the
         // walk has to pass at least as many numbers as the lambda reads.
         PatchChr39B43(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
     }},
    {"PatchChr3AA81", [](std::span<const int> v) { PatchChr3AA81(v[0]); }},
    {"PatchChr3ABE2", [](std::span<const int> v) { PatchChr3ABE2(v[0], v[1], v[2], v[3], v[4], v[5]); }},
    {"PatchChr463FE", [](std::span<const int> v) { PatchChr463FE(v[0]); }},
    {"PatchChr4678F", [](std::span<const int> v) { PatchChr4678F(v[0]); }},
    {"PatchChr46C77", [](std::span<const int> v) { PatchChr46C77(v[0], v[1]); }},
    {"PatchChr474FA", [](std::span<const int> v) { PatchChr474FA(v[0], v[1]); }},
    {"PatchChr2B16E", [](std::span<const int> v) { PatchChr2B16E(v[0]); }},
};

// The rows from ChrValueMembers say what should be written and kCalls says how to reach each
// member through its public function. A new row therefore needs a matching entry in kCalls, and a
// member that picks its site by argument needs one entry per site, as PatchChr21C1C has.
TEST_F(ChrMemberWalk, EveryValueMemberWritesItsSites) { WalkValueMembers(ChrValueMembers(), kCalls); }


// These cases pin down single conversion rules, one or two per case, with every expected byte
// written out by hand. That keeps them independent of the member tables, so a wrong rule in a
// table cannot confirm itself.
TEST_F(ChrPatches, MarkersTransformsAndSelection) {
    struct Case {
        const char* name;
        std::function<void()> patch;
        std::vector<Write> expected;
    };
    // 100000 is 0x0186A0, which fits three bytes, high byte first.
    const std::vector<std::uint8_t> k100000{0x01, 0x86, 0xA0};
    // 20000000 is 0x01312D00 and needs a fourth byte. The top 01 is dropped and the low three are
    // written, so the value is cut and not held at the 24-bit maximum.
    const std::vector<std::uint8_t> k20000000{0x31, 0x2D, 0x00};
    const std::uint32_t multiSites[] = {0x2BE71, 0x2BE7C, 0x7DF53, 0x7DF5E, 0x7E000, 0x80832,
                                        0x8083D, 0xBB94C, 0xBBA12, 0xE109C, 0xE10C2, 0xE7845};
    std::vector<Write> all100000;
    std::vector<Write> all20000000;
    // The order of multiSites is the order in which the member writes, because both lists are
    // compared element by element with the log.
    for (const std::uint32_t site : multiSites) {
        all100000.push_back({site, k100000});
        all20000000.push_back({site, k20000000});
    }
    // KeepValue leaves a site out of the log and RestoreValue writes its pristine value, so
    // PatchChr23740(5, KeepValue, RestoreValue) gives two writes, not three. Other rules by
    // number: 200 is held at 127, -3 becomes 0xFD, and 30 passed to a site that stores 100 minus
    // its argument becomes 70. In the PatchChr1CCFB case the first, third and fifth arguments are
    // single bytes and are written before the two-byte ones; 300 becomes 01 2C and 70000 is held
    // at FF FF. Selectors 60 and 76 reach the same site, while 59 and 77 just outside reach none.
    const Case cases[] = {
        {"keep and restore", [] { PatchChr23740(5, KeepValue, RestoreValue); }, {{0x23740, {5}}, {0x2375A, {4}}}},
        {"capped at 127", [] { PatchChr1F413(200, 30, -3); }, {{0x1F413, {127}}, {0x1F42A, {30}}, {0x1F432, {0xFD}}}},
        {"100 minus", [] { PatchChr1F8F9(30, 40, 50); }, {{0x1F8F9, {70}}, {0x1F90B, {60}}, {0x1F913, {50}}}},
        {"a marker through 100 minus is a value", [] { PatchChr474FA(KeepValue, RestoreValue); },
         {{0x47584, {0xFF}}}},
        {"select 99", [] { PatchChr21C1C(99, 2); }, {{0x21C1C, {2}}}},
        {"select 60", [] { PatchChr21C1C(60, 2); }, {{0x21C33, {2}}}},
        {"select 76", [] { PatchChr21C1C(76, 2); }, {{0x21C33, {2}}}},
        {"select 59", [] { PatchChr21C1C(59, 2); }, {}},
        {"select 77", [] { PatchChr21C1C(77, 2); }, {}},
        {"u8 and u16 lists", [] { PatchChr1CCFB(1, 300, 2, KeepValue, RestoreValue, 70000); },
         {{0x1CCFB, {1}}, {0x1CD10, {2}}, {0x1CD25, {20}}, {0x1CD00, {0x01, 0x2C}}, {0x1CD2A, {0xFF, 0xFF}}}},
        {"24 bits", [] { PatchMultiSite2BE71(100000); }, all100000},
        {"24 bits of a saturated value", [] { PatchMultiSite2BE71(20000000); }, all20000000},
        {"second family, one level", [] { PatchChr27AB9Level2({RestoreValue}); }, {{0x27AB9, {0x01, 0x6B}}}},
        {"second family, empty list", [] { PatchChr27ACALevel3({}); }, {{0x27ACA, {0, 0}}}},
        {"second family, level 1", [] { PatchChr27A9ELevel1({400}); }, {{0x27A9E, {0x01, 0x90}}}},
    };
    // The game is not reset between cases, so bytes written by one are still there for the next.
    // Clearing the log is what separates them, and an expected list may hold only what its own
    // call writes.
    for (const Case& c : cases) {
        game.ClearWriteLog();
        c.patch();
        EXPECT_EQ(BlockWrites(), c.expected) << c.name;
    }
}

// The rest's list draws first: with a list before it that also draws, the
// other order would give the rest's site the second draw.
TEST_F(ChrPatches, RandomPicksDrawTheRestFirst) {
    // Records whether some seed gives two different draws in a row. If none did, both draw orders
    // would produce the same bytes and the test would pass without showing anything about the
    // order.
    bool orderShown = false;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        SeedRandom(seed);
        const std::uint32_t first = GetRandomBelow(2);
        // Once the flag is true the short circuit skips the second draw. That does no harm, since
        // the generator is seeded again before the patch is called.
        orderShown = orderShown || GetRandomBelow(2) != first;
        // Seeding again rewinds the generator, so the first draw made inside the patch equals the
        // value kept in first.
        SeedRandom(seed);
        game.ClearWriteLog();
        PatchChr27A9ERandom({363}, {}, {377, 376});
        // 377 is 0x0179 and 376 is 0x0178, so the low byte alone shows which element was picked:
        // draw 0 takes the first, draw 1 the second.
        const std::uint8_t rest = first == 0 ? 0x79 : 0x78;
        // Drawing first does not mean being written first: the third list's site still comes last
        // in the log. The empty middle list writes 00 00.
        const std::vector<Write> expected{{0x27A9E, {0x01, 0x6B}}, {0x27AB9, {0, 0}}, {0x27ACA, {0x01, rest}}};
        EXPECT_EQ(BlockWrites(), expected) << "seed " << seed;
    }
    EXPECT_TRUE(orderShown);
}

// Covers the three sites of one family through each way of reaching them: all three by plain
// values, all three by lists, and one at a time. The same site must receive the same two bytes
// whichever way is used.
TEST_F(ChrPatches, FirstStaffFamilyKinds) {
    struct Case {
        const char* name;
        std::function<void()> patch;
        std::vector<Write> expected;
    };
    // Kinds are stored as two bytes, high byte first: 357 is 01 65, 360 is 01 68 and 1400 is 05
    // 78, while 5 still writes its leading 00. An empty list stores 0 and is not the same as
    // KeepValue, which writes nothing. The lists used here are empty, hold one element or repeat
    // the same element, so the outcome is fixed.
    const Case cases[] = {
        {"three kinds", [] { PatchChr27525(357, 360, 1400); },
         {{0x27525, {0x01, 0x65}}, {0x27540, {0x01, 0x68}}, {0x27551, {0x05, 0x78}}}},
        {"keep and restore", [] { PatchChr27525(5, KeepValue, RestoreValue); },
         {{0x27525, {0x00, 0x05}}, {0x27551, Pristine(0x27551, 2)}}},
        {"three empty lists", [] { PatchChr27525Random({}, {}, {}); },
         {{0x27525, {0, 0}}, {0x27540, {0, 0}}, {0x27551, {0, 0}}}},
        {"one kind", [] { PatchChr27525Random({}, {360}, {361, 361}); },
         {{0x27525, {0, 0}}, {0x27540, {0x01, 0x68}}, {0x27551, {0x01, 0x69}}}},
        {"level 1 only", [] { PatchChr27525Level1({360}); }, {{0x27525, {0x01, 0x68}}}},
        {"level 2 only", [] { PatchChr27540Level2({}); }, {{0x27540, {0, 0}}}},
        {"the rest only", [] { PatchChr27551Level3({RestoreValue}); }, {{0x27551, Pristine(0x27551, 2)}}},
    };
    // By the time the last case restores 0x27551, earlier cases have overwritten it. The restored
    // value must therefore come from the pristine data and not from what the game holds at that
    // moment.
    for (const Case& c : cases) {
        // The draws must not matter: several of them.
        for (int i = 0; i < 5; ++i) {
            game.ClearWriteLog();
            c.patch();
            // The second and later rounds store what is already there, yet the full list is
            // expected each time: these members write without first comparing.
            EXPECT_EQ(BlockWrites(), c.expected) << c.name;
        }
    }
}

// Runs on whatever state the generator has, so it checks only what should hold for any sequence: a
// pick stays inside the list, and every element can be picked.
TEST_F(ChrPatches, RandomPickTakesAnElementOfItsList) {
    std::vector<int> seen;
    for (int i = 0; i < 100; ++i) {
        game.ClearWriteLog();
        PatchChr27551Level3({7, 8, 9});
        const std::vector<Write> writes = BlockWrites();
        // Stops the test when the count is wrong, so that the element reads below cannot go past
        // the end of the list.
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].first, 0x27551u);
        // Index 1 is the low byte of the two-byte kind, which is enough to tell 7, 8 and 9 apart.
        seen.push_back(writes[0].second.at(1));
    }
    // With three equally likely elements, the chance that 100 picks miss one of them is about 3 *
    // (2/3)^100, far too small to make this fail by luck.
    for (const int kind : {7, 8, 9}) EXPECT_NE(std::count(seen.begin(), seen.end(), kind), 0) << kind;
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](int kind) { return kind < 7 || kind > 9; }), 0);
}

}  // namespace
