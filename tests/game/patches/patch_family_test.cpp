/*
 * Checks the shared machinery that turns constant tables of sites into writes, then uses it
 * through real patch members. The first tests feed small hand-made tables to the apply functions
 * and compare the logged writes, covering value lists, random picks, switches, fills and
 * replacements. The last two run lists of real members, once to show that repeating them gives the
 * same bytes, and once to show that they write nothing without the block address or the handle.
 */
#include "game/patches/patch_family.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/attach/game_process_state.h"
#include "game/memory/patch_writers.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/patches/backpack_patches.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_text_patches.h"
#include "game/patches/rmap_patches.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;
using PatchFamily = sim::AttachedGameTest;

// Sites inside CHR, where the synthetic filler differs from byte to byte.
constexpr PatchSite kMixedSites[] = {
    {DataOffset{0x19700}, kU8, Arg(0)},
    {DataOffset{0x19710}, kU16BE, Arg(1)},
    {DataOffset{0x19720}, kU16LE, Arg(1)},
    {DataOffset{0x19730}, kU8, Fixed(9)},
};
constexpr ValueMember kMixedList{SiteWrites::kValueList, 2, kMixedSites};
// Same sites as `kMixedList`, so any difference in the results comes from the write mode: a value
// list obeys `KeepValue` and `RestoreValue`, while direct mode clamps them like other numbers,
// here to 0.
constexpr ValueMember kMixedDirect{SiteWrites::kDirect, 2, kMixedSites};

// One argument feeds three sites through different rules, which shows that the transformation is
// applied separately for each site.
constexpr PatchSite kRuleSites[] = {
    {DataOffset{0x19740}, kU8, ArgCappedAt127(0)},
    {DataOffset{0x19750}, kU8, HundredMinusArg(0)},
    {DataOffset{0x19760}, kU24BE, Arg(0)},
};
constexpr ValueMember kRules{SiteWrites::kValueList, 1, kRuleSites};

constexpr PatchSite kKindSites[] = {
    {DataOffset{0x19800}, kU16BE, Arg(0)},
    {DataOffset{0x19810}, kU16BE, Arg(1)},
    {DataOffset{0x19820}, kU16BE, Arg(2)},
};
constexpr ValueMember kKinds{SiteWrites::kValueList, 3, kKindSites};

static_assert(IsWellFormed(kMixedList) && IsWellFormed(kRules) && IsWellFormed(kKinds));
// Rejected because the sites read `Arg(1)` while the member declares a single argument.
static_assert(!IsWellFormed(ValueMember{SiteWrites::kValueList, 1, kMixedSites}));
// Rejected because position 2 lies past the end of a two-byte pattern, whose indexes are 0 and 1.
static_assert(!IsWellFormed(Replacement{DataOffset{0x100}, {1, 2}, {2}}));

TEST_F(PatchFamily, ValueMemberWritesEverySiteInRowOrder) {
    struct Case {
        const char* name;
        const ValueMember& member;
        std::vector<int> arguments;
        std::vector<Write> expected;
    };
    // Each rule runs before the marker check and the clamping. For 200 the cap gives 127, and 100
    // - 200 = -100 is stored as 0x9C. 20000000 is 0x01312D00, of which the 24-bit site keeps 31 2D
    // 00. `KeepValue` passes the cap and the plain site as a marker, so both are skipped, but 100
    // minus it is a large positive number and is stored as 0xFF. With too few arguments nothing is
    // written, not even the fixed 9.
    const Case cases[] = {
        {"plain values", kMixedList, {5, 0x1234},
         {{0x19700, {5}}, {0x19710, {0x12, 0x34}}, {0x19720, {0x34, 0x12}}, {0x19730, {9}}}},
        {"saturated: 300, u16 1400", kMixedList, {300, 1400},
         {{0x19700, {0xFF}}, {0x19710, {0x05, 0x78}}, {0x19720, {0x78, 0x05}}, {0x19730, {9}}}},
        {"saturated: -1, u16 70000", kMixedList, {-1, 70000},
         {{0x19700, {0xFF}}, {0x19710, {0xFF, 0xFF}}, {0x19720, {0xFF, 0xFF}}, {0x19730, {9}}}},
        {"saturated: -200, u16 -40000", kMixedList, {-200, -40000},
         {{0x19700, {0x00}}, {0x19710, {0, 0}}, {0x19720, {0, 0}}, {0x19730, {9}}}},
        {"keep", kMixedList, {KeepValue, 7}, {{0x19710, {0, 7}}, {0x19720, {7, 0}}, {0x19730, {9}}}},
        {"restore", kMixedList, {3, RestoreValue},
         {{0x19700, {3}}, {0x19710, sim::AttachedGameTest::Pristine(0x19710, 2)},
          {0x19720, sim::AttachedGameTest::Pristine(0x19720, 2)}, {0x19730, {9}}}},
        {"direct: 300, u16 1400", kMixedDirect, {300, 1400},
         {{0x19700, {0xFF}}, {0x19710, {0x05, 0x78}}, {0x19720, {0x78, 0x05}}, {0x19730, {9}}}},
        {"direct: markers are plain values", kMixedDirect, {KeepValue, RestoreValue},
         {{0x19700, {0}}, {0x19710, {0, 0}}, {0x19720, {0, 0}}, {0x19730, {9}}}},
        {"too few arguments", kMixedList, {5}, {}},
        {"cap, 100 minus, 24 bits", kRules, {200}, {{0x19740, {127}}, {0x19750, {0x9C}}, {0x19760, {0, 0, 200}}}},
        {"small values pass the cap", kRules, {-3}, {{0x19740, {0xFD}}, {0x19750, {103}}, {0x19760, {0xFF, 0xFF, 0xFD}}}},
        {"24 bits of the saturated value", kRules, {20000000},
         {{0x19740, {127}}, {0x19750, {0}}, {0x19760, {0x31, 0x2D, 0x00}}}},
        // The cap lets the (negative) marker pass as a marker.
        {"a transformed marker is a plain value", kRules, {KeepValue}, {{0x19750, {0xFF}}}},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        ApplyValueMember(c.member, c.arguments);
        EXPECT_EQ(BlockWrites(), c.expected) << c.name;
    }
}

TEST_F(PatchFamily, RandomPicksDrawTheLastListFirst) {
    const Data::Array<int> first{11, 12, 13};
    const Data::Array<int> second{21, 22, 23, 24, 25};
    const Data::Array<int> third{31, 32, 33, 34, 35, 36, 37};
    constexpr std::uint32_t kSeed = 20261216;
    // The draws the seeded engine makes, in order: the third list's first.
    SeedRandom(kSeed);
    // These draws are separate statements because their order is what is being tested. The lists
    // have 3, 5 and 7 elements, so each draw must be reduced by the length of the list it belongs
    // to.
    const int forThird = third[GetRandom() % 7];
    const int forSecond = second[GetRandom() % 5];
    const int forFirst = first[GetRandom() % 3];

    // Seeding again replays the same draws inside the call.
    SeedRandom(kSeed);
    ApplyRandomPicks(kKinds, {&first, &second, &third});
    // Drawing runs from the last list to the first, but the writes still follow the order of the
    // sites.
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0x19800, {0, static_cast<std::uint8_t>(forFirst)}},
                                                 {0x19810, {0, static_cast<std::uint8_t>(forSecond)}},
                                                 {0x19820, {0, static_cast<std::uint8_t>(forThird)}}}));

    // A missing list draws nothing and keeps its site.
    SeedRandom(kSeed);
    // The second list now gets the first draw after seeding. Had the missing third list used up a
    // draw, this prediction would be off by one.
    const int onlyDraw = second[GetRandom() % 5];
    SeedRandom(kSeed);
    game.ClearWriteLog();
    ApplyRandomPicks(kKinds, {nullptr, &second, nullptr});
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0x19810, {0, static_cast<std::uint8_t>(onlyDraw)}}}));
}

TEST_F(PatchFamily, RandomPicksFromTheProgramsSource) {
    const Data::Array<int> empty;
    const Data::Array<int> restore{RestoreValue};
    const Data::Array<int> one{360};
    // There is no seeding here: an empty list gives 0 and a one-element list gives its element
    // whatever is drawn, so all rounds must agree. A picked `RestoreValue` still acts as a marker,
    // and 360 is 0x0168, stored as 01 68.
    for (int i = 0; i < 20; ++i) {
        game.ClearWriteLog();
        ApplyRandomPicks(kKinds, {&empty, &restore, &one});
        EXPECT_EQ(BlockWrites(),
                  (std::vector<Write>{{0x19800, {0, 0}}, {0x19810, Pristine(0x19810, 2)}, {0x19820, {0x01, 0x68}}}));
    }
}

TEST_F(PatchFamily, SwitchFillAndReplacementRows) {
    constexpr FixedBytesSite kSites[] = {{DataOffset{0x19900}, {0x1F, 0x00}}, {DataOffset{0x19910}, {0x01}}};
    constexpr NopRange kRanges[] = {{DataOffset{0x19920}, 3}, {DataOffset{0x19930}, 1}};
    // The last list says where each argument goes: the first to index 3, the second to index 1.
    // With {7, 8} the pattern becomes 1A 08 52 07. The later call with only {7} must write
    // nothing, which is why the expected list holds a single row for this site.
    constexpr Replacement kTwoArguments{DataOffset{0x19940}, {0x1A, 0x00, 0x52, 0x00}, {3, 1}};

    ApplySwitch(kSites, Switch::kOn);
    ApplyFill(kRanges, Switch::kOn);
    ApplyReplacement(kTwoArguments, {7, 8});
    ApplyReplacement(kTwoArguments, {7});
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0x19900, {0x1F, 0x00}},
                                                 {0x19910, {0x01}},
                                                 {0x19920, {6, 6, 6}},
                                                 {0x19930, {6}},
                                                 {0x19940, {0x1A, 0x08, 0x52, 0x07}}}));

    // The sites still hold the values written above, so these restores really change memory.
    game.ClearWriteLog();
    ApplySwitch(kSites, Switch::kOff);
    ApplyFill(kRanges, Switch::kOff);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0x19900, Pristine(0x19900, 2)},
                                                 {0x19910, Pristine(0x19910, 1)},
                                                 {0x19920, Pristine(0x19920, 3)},
                                                 {0x19930, Pristine(0x19930, 1)}}));
}

// Every member that is not a random pick, with arguments that change the block.
struct MemberCall {
    const char* name;
    std::function<void()> call;
};
// Kept apart from the random picks, whose bytes may differ between runs, and from the calls that
// switch off, which would undo the changes the repeat test needs to see.
std::vector<MemberCall> EveryFixedMemberCall() {
    return {
        {"PatchChr27525", [] { PatchChr27525(100, KeepValue, RestoreValue); }},
        {"PatchItemEquipRefusal on", [] { PatchItemEquipRefusal(1); }},
        {"PatchItemTransformRefusal on", [] { PatchItemTransformRefusal(1); }},
        {"PatchCampBraceletSwapPrompt on", [] { PatchCampBraceletSwapPrompt(1); }},
        {"PatchRmapBFF3E", [] { PatchRmapBFF3E(7, true); }},
        {"SetBackpackEntryOff", [] { SetBackpackEntryOff(31, true); }},
    };
}
std::vector<MemberCall> EveryMemberCall() {
    std::vector<MemberCall> calls = EveryFixedMemberCall();
    // These calls join only the test that expects no writes, where their order and their random
    // values don't matter.
    const std::vector<MemberCall> more = {
        {"PatchItemEquipRefusal off", [] { PatchItemEquipRefusal(0); }},
        {"PatchItemTransformRefusal off", [] { PatchItemTransformRefusal(0); }},
        {"PatchCampBraceletSwapPrompt off", [] { PatchCampBraceletSwapPrompt(0); }},
        {"PatchRmapBFF3E restore", [] { PatchRmapBFF3E(0, false); }},
        {"SetBackpackEntryOff back", [] { SetBackpackEntryOff(31, false); }},
        {"PatchChr27525Random", [] { PatchChr27525Random({1}, {2}, {3}); }},
        {"PatchChr27525Level1", [] { PatchChr27525Level1({1}); }},
        {"PatchChr27540Level2", [] { PatchChr27540Level2({1}); }},
        {"PatchChr27551Level3", [] { PatchChr27551Level3({1}); }},
    };
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
}

TEST_F(PatchFamily, EveryMemberWritesTheSameBytesAgain) {
    // `PatchRmapBFF3E(7, true)` writes the snapshot's dungeon type, so it is fixed before both
    // passes.
    TheGameSnapshot().dungeonType = 12;
    for (const MemberCall& member : EveryFixedMemberCall()) member.call();
    const std::vector<Write> first = BlockWrites();
    const Bytes once = Mem().Bytes(Block(), sim::kMasterBlockSize);
    // Guards the comparison below: if no member changed the block, the second pass would match it
    // trivially.
    ASSERT_NE(once, Pristine(0, sim::kMasterBlockSize));

    game.ClearWriteLog();
    for (const MemberCall& member : EveryFixedMemberCall()) member.call();
    EXPECT_EQ(BlockWrites(), first);
    EXPECT_TRUE(Mem().Bytes(Block(), sim::kMasterBlockSize) == once);
}

TEST_F(PatchFamily, NothingWrittenWithoutTheBlockAddressOrTheHandle) {
    TheGameProcessState().dataBlockAddress = GameAddress{};
    // The log is not cleared between calls, so one stray write also fails the members after it.
    // The first name reported is the one to look at.
    for (const MemberCall& member : EveryMemberCall()) {
        member.call();
        EXPECT_TRUE(game.WriteLog().empty()) << member.name << " without the block address";
    }
    // The second loop covers the other condition, a handle that has been opened and then closed.
    OpenHandle();
    CloseHandle();
    for (const MemberCall& member : EveryMemberCall()) {
        member.call();
        EXPECT_TRUE(game.WriteLog().empty()) << member.name << " without the handle";
    }
}

}  // namespace
