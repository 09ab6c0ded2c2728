/*
 * Checks the item and menu patches: plain values, branches rewritten to a range or a fixed value,
 * operands scaled by one number, blanked menu code, and the lookup of stored short names. Most
 * tests clear the write log, call a public function and compare the block writes in order, taking
 * pristine bytes from the synthetic resource. The short-name tests write nothing to the game; they
 * read the data resource that is currently set, and the last one swaps it and has to put the
 * shared one back.
 */
#include "game/patches/item_module_patches.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/memory/patch_writers.h"
#include "game/data/game_data_resource.h"
#include "support/attached_game.h"
#include "support/program_records.h"
#include "support/synthetic_item_sites.h"
#include "support/synthetic_resource.h"
#include "support/value_member_walk.h"

using namespace game;

namespace {

using ItemModulePatches = sim::AttachedGameTest;
using ItemModuleMemberWalk = sim::ValueMemberWalk;
using Bytes = std::vector<std::uint8_t>;

// A linear search by name that returns the table's own row. A misspelt name throws, so it shows up
// as a test failure and never as a silently skipped member.
const PristineValueMember& RowNamed(std::string_view name) {
    for (const PristineValueMember& row : ItemModuleValueMembers()) {
        if (row.name == name) return row;
    }
    throw std::invalid_argument("no such row");
}

// Every value member by its public name; 805FB takes a bool, so the walk
// writes its row and ValueMembersBeyondTheWalk checks the bool.
const sim::MemberCall kCalls[] = {
    {"PatchItem805FB", [](std::span<const int> v) { ApplyValueMember(*RowNamed("PatchItem805FB").member, v); }},
    {"PatchItem7A9DB", [](std::span<const int> v) { PatchItem7A9DB(v[0], v[1], v[2]); }},
    {"PatchItem7BA51", [](std::span<const int> v) { PatchItem7BA51(v[0], v[1]); }},
    {"PatchItem7CD95", [](std::span<const int> v) { PatchItem7CD95(v[0], v[1], v[2], v[3]); }},
    {"PatchItem77DE0", [](std::span<const int> v) { PatchItem77DE0(v[0], v[1], v[2]); }},
    {"PatchItem7927E", [](std::span<const int> v) { PatchItem7927E(v[0], v[1]); }},
    {"PatchItem7942C", [](std::span<const int> v) { PatchItem7942C(v[0], v[1]); }},
    {"PatchItem78230", [](std::span<const int> v) { PatchItem78230(v[0], v[1], v[2]); }},
    {"PatchItem88999", [](std::span<const int> v) { PatchItem88999(v[0]); }},
    {"PatchItem8846B", [](std::span<const int> v) { PatchItem8846B(v[0]); }},
    {"PatchItem83C8F", [](std::span<const int> v) { PatchItem83C8F(v[0], v[1]); }},
    {"PatchItem83021", [](std::span<const int> v) { PatchItem83021(v[0], v[1]); }},
    {"PatchItem82B3D", [](std::span<const int> v) { PatchItem82B3D(v[0], v[1]); }},
    {"PatchCampAB271", [](std::span<const int>) { PatchCampAB271(); }},
    {"PatchCampB8DA8", [](std::span<const int> v) { PatchCampB8DA8(v[0], v[1]); }},
};

// Compares the table's rows with the calls above, so a row added to ItemModuleValueMembers needs
// an entry in kCalls as well.
TEST_F(ItemModuleMemberWalk, EveryValueMemberWritesItsSites) { WalkValueMembers(ItemModuleValueMembers(), kCalls); }

TEST_F(ItemModulePatches, ValueMembersBeyondTheWalk) {
    struct Case {
        const char* name;
        std::function<void()> patch;
        std::vector<Write> expected;
    };
    // The eight writes of PatchItem7CD95 are two groups of four with the same spacing: each starts
    // 11 bytes past its lowest site, then goes to +0, +16 and +6. Passing the pristine numbers
    // must reproduce the pristine bytes at all eight. In the 7BA51 case, KeepValue drops the first
    // write and 300 is held at 255.
    const Case cases[] = {
        {"805FB true", [] { PatchItem805FB(true); }, {{0x805FB, {5}}}},
        {"805FB false", [] { PatchItem805FB(false); }, {{0x805FB, {95}}}},
        {"7CD95 pristine values",
         [] { PatchItem7CD95(25, 10, 5, 10); },
         {{0x7CDA0, Pristine(0x7CDA0, 1)},
          {0x7CD95, Pristine(0x7CD95, 1)},
          {0x7CDA5, Pristine(0x7CDA5, 1)},
          {0x7CD9B, Pristine(0x7CD9B, 1)},
          {0x828FA, Pristine(0x828FA, 1)},
          {0x828EF, Pristine(0x828EF, 1)},
          {0x828FF, Pristine(0x828FF, 1)},
          {0x828F5, Pristine(0x828F5, 1)}}},
        {"7BA51 keeps a, saturates b", [] { PatchItem7BA51(KeepValue, 300); }, {{0x7BA84, {255}}}},
        // A direct member honours no marker.
        {"B8DA8 marker is a value", [] { PatchCampB8DA8(KeepValue, -1); }, {{0xB8DAE, {0}}, {0xB8DA8, {0xFF}}}},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        c.patch();
        EXPECT_EQ(BlockWrites(), c.expected) << c.name;
    }
}

// Each branch member by its name; a set member and 7CC83 take `a` alone.
struct BranchCall {
    std::string_view name;
    // Both values are passed to every entry so that one loop can call them all; the lambdas for
    // single-value members ignore b.
    void (*call)(std::uint8_t a, std::uint8_t b);
};
// Matched to the table's rows by name, so the order here is free, but there must be exactly one
// entry per row.
const BranchCall kBranchCalls[] = {
    {"PatchItem7C98D", [](std::uint8_t a, std::uint8_t b) { PatchItem7C98D(a, b); }},
    {"PatchItem7C9A8", [](std::uint8_t a, std::uint8_t b) { PatchItem7C9A8(a, b); }},
    {"PatchItem7C9C3", [](std::uint8_t a, std::uint8_t b) { PatchItem7C9C3(a, b); }},
    {"PatchItem7C9DE", [](std::uint8_t a, std::uint8_t b) { PatchItem7C9DE(a, b); }},
    {"PatchItem7C9F9", [](std::uint8_t a, std::uint8_t b) { PatchItem7C9F9(a, b); }},
    {"PatchItem7CA14", [](std::uint8_t a, std::uint8_t) { PatchItem7CA14(a); }},
    {"PatchItem7CA32", [](std::uint8_t a, std::uint8_t b) { PatchItem7CA32(a, b); }},
    {"PatchItem7CA4D", [](std::uint8_t a, std::uint8_t b) { PatchItem7CA4D(a, b); }},
    {"PatchItem7CA6D", [](std::uint8_t a, std::uint8_t b) { PatchItem7CA6D(a, b); }},
    {"PatchItem7CA88", [](std::uint8_t a, std::uint8_t) { PatchItem7CA88(a); }},
    {"PatchItem7CB09", [](std::uint8_t a, std::uint8_t b) { PatchItem7CB09(a, b); }},
    {"PatchItem7CB2B", [](std::uint8_t a, std::uint8_t b) { PatchItem7CB2B(a, b); }},
    {"PatchItem7CB5B", [](std::uint8_t a, std::uint8_t b) { PatchItem7CB5B(a, b); }},
    {"PatchItem7CB7B", [](std::uint8_t a, std::uint8_t b) { PatchItem7CB7B(a, b); }},
    {"PatchItem7CC83", [](std::uint8_t a, std::uint8_t) { PatchItem7CC83(a); }},
};

// The 17 bytes of a range branch: the count n sits at index 5, the lowest value a at index 10, and
// six 06 fillers end it. The upper bound is not stored; it shows only through n.
Bytes RangeBytes(std::uint8_t n, std::uint8_t a) {
    return {0x1A, 0x48, 0x03, 0x52, 0x00, n, 0x20, 0x48, 0x03, 0x00, a, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06};
}

// Goes through the table's rows and finds the call for each, so the expected form and site come
// from the row and the bytes from this test. The size check rejects a call left without a row, and
// the null check a row left without a call.
TEST_F(ItemModulePatches, EveryBranchMemberWritesItsForm) {
    const std::span<const BranchMember> rows = ItemBranchMembers();
    ASSERT_EQ(rows.size(), std::size(kBranchCalls));
    for (const BranchMember& row : rows) {
        const BranchCall* call = nullptr;
        for (const BranchCall& c : kBranchCalls) {
            if (c.name == row.name) call = &c;
        }
        ASSERT_NE(call, nullptr) << row.name;
        Bytes expected;
        // With a = 3 and b = 7 a range holds 7 - 3 + 1 = 5 values, hence RangeBytes(5, 3). The
        // other two forms use 3 alone, the set as its last byte and the value form as its only
        // byte.
        switch (row.form) {
            case BranchForm::kRange: expected = RangeBytes(5, 3); break;
            case BranchForm::kSet: expected = {0x1F, 0x48, 0x03, 0x00, 3}; break;
            case BranchForm::kValueByte: expected = {3}; break;
        }
        for (int round = 0; round < 2; ++round) {
            game.ClearWriteLog();
            // The second round finds the branch already rewritten and must write the same bytes
            // again.
            call->call(3, 7);
            // 7CC83 writes the set's constant, not its command byte.
            const std::uint32_t at = row.site.Value() + (row.form == BranchForm::kValueByte ? 4 : 0);
            EXPECT_EQ(BlockWrites(), (std::vector<Write>{{at, expected}})) << row.name;
        }
    }
    EXPECT_EQ(rows.front().site.Value(), 0x7C98Du);
    EXPECT_EQ(rows.back().site.Value(), 0x7CC83u);
}

TEST_F(ItemModulePatches, RangeCountWrapsModulo256) {
    struct Case {
        std::uint8_t a, b, n;
    };
    // The count is b - a + 1 in one byte. 3 - 7 + 1 = -3 is stored as 0xFD, the full range 0 to
    // 255 gives 256 and is stored as 0, and equal bounds give 1.
    for (const Case c : {Case{7, 3, 0xFD}, Case{0, 255, 0}, Case{200, 200, 1}}) {
        game.ClearWriteLog();
        PatchItem7C98D(c.a, c.b);
        EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0x7C98D, RangeBytes(c.n, c.a)}})) << int{c.a} << ", " << int{c.b};
    }
}

TEST_F(ItemModulePatches, ScaledOperands) {
    // n = 10: each one-byte site its pristine value, the u16 constants 0, in
    // the game's list order.
    std::vector<Write> atTen;
    // The expected list is built from the table's own order, with a multiplier of 0 marking the
    // sites that get 0 whatever n is.
    for (const ScaledSite& row : ScaledSites7BE38()) {
        const bool zeroed = row.multiplier == 0;
        atTen.push_back({row.site.Value(), zeroed ? Bytes{0} : Pristine(row.site.Value(), 1)});
    }
    ASSERT_EQ(atTen.size(), 21u);
    game.ClearWriteLog();
    PatchItem7BE38(10);
    EXPECT_EQ(BlockWrites(), atTen);
    EXPECT_EQ(Mem().Bytes(Block() + 0x7BEF6, 2), (Bytes{0, 0}));

    struct Case {
        int n;
        std::uint32_t site;
        std::uint8_t byte;
    };
    // The results fit 8 per unit at 0x7BE38 and 12 at 0x7BF5B: 20 gives 160 and 240, and 30 would
    // give 360, so it is held at 255. Below zero, -120 still fits a signed byte and is stored as
    // 0x88, but -160 does not and becomes 0. INT_MAX and INT_MIN show that the product must not
    // wrap around on the way.
    const Case cases[] = {
        {20, 0x7BE38, 160}, {20, 0x7BF5B, 240}, {30, 0x7BF5B, 255},       {-10, 0x7BF5B, 0x88},
        {-20, 0x7BE38, 0},  {INT_MAX, 0x7BF64, 255}, {INT_MIN, 0x7BF64, 0}, {30, 0x7BF37, 0},
    };
    for (const Case& c : cases) {
        PatchItem7BE38(c.n);
        // Reads the byte from memory and not from the log, since a call writes all 21 sites and
        // only one matters to the case.
        EXPECT_EQ(Mem().Bytes(Block() + c.site, 1), Bytes{c.byte}) << c.n << " at " << std::hex << c.site;
    }
}

TEST_F(ItemModulePatches, MenuChoicesBecomeNoOps) {
    game.ClearWriteLog();
    PatchCampADA19(true);
    // Two separate runs are blanked. The first ends at 0xADA27, and the bytes from 0xADA28 up to
    // 0xADA3C between them must stay out of the log.
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0xADA19, Bytes(15, 0x06)}, {0xADA3D, Bytes(84, 0x06)}}));
    game.ClearWriteLog();
    PatchCampADA19(false);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0xADA19, Pristine(0xADA19, 15)}, {0xADA3D, Pristine(0xADA3D, 84)}}));
}

// The kinds in the order their short names are stored.
std::vector<int> ShortNameOrder() {
    // 229 and 230 are stored ahead of 227 and 228, so kind order and storage order differ there.
    // The list holds 36 + 4 + 24 = 64 kinds.
    std::vector<int> kinds;
    for (int kind = 191; kind <= 226; ++kind) kinds.push_back(kind);
    for (const int kind : {229, 230, 227, 228}) kinds.push_back(kind);
    for (int kind = 231; kind <= 254; ++kind) kinds.push_back(kind);
    return kinds;
}

// The second argument chooses the answer: 1 gives the offset of the kind's name, 0 its length
// without the NUL. The name of 191 starts at 0x6A32B with length 4, so 192 starts 5 bytes later at
// 0x6A330. A kind outside 191 to 254, or any other second argument, gives 0.
TEST_F(ItemModulePatches, ShortNameSites) {
    EXPECT_EQ(ScrollShortNameSite(191, 1), 0x6A32B);
    EXPECT_EQ(ScrollShortNameSite(191, 0), 4);
    EXPECT_EQ(ScrollShortNameSite(192, 1), 0x6A330);
    EXPECT_EQ(ScrollShortNameSite(193, 1), 0x6A337);
    EXPECT_EQ(ScrollShortNameSite(230, 1), 0x6A43A);
    EXPECT_EQ(ScrollShortNameSite(230, 0), 10);
    for (const auto& [kind, what] : {std::pair{190, 1}, {255, 1}, {191, 2}, {191, -1}, {-1, 0}}) {
        EXPECT_EQ(ScrollShortNameSite(kind, what), 0) << kind << ", " << what;
    }

    // Every kind against the synthetic names, in their stored order.
    const std::vector<int> kinds = ShortNameOrder();
    const std::vector<int> lengths = sim::SyntheticShortNameLengths();
    // Must stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(kinds.size(), lengths.size());
    int at = 0x6A32B;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(ScrollShortNameSite(kinds[i], 1), at) << kinds[i];
        EXPECT_EQ(ScrollShortNameSite(kinds[i], 0), lengths[i]) << kinds[i];
        // The extra 1 steps over the NUL that ends each name, so one wrong length would shift
        // every later offset.
        at += lengths[i] + 1;
    }
}

TEST_F(ItemModulePatches, ShortNamesStopAtTheirArea) {
    // The last names lose their NULs: the walk does not go on past 0x6A50D.
    Bytes bytes = sim::SyntheticResource();
    // Fills 0x6A4F0 through 0x6A50D, so the first NUL after it lies at 0x6A50E, one byte beyond
    // the area. A search that ignored the limit would find that NUL and report a name for 254.
    std::fill(bytes.begin() + 0x6A4F0, bytes.begin() + 0x6A50E, std::uint8_t{'A'});
    bytes[0x6A50E] = 0;
    const GameDataResource::LoadResult other = GameDataResource::FromBytes(bytes);
    // The resource is handed over by pointer, so other has to outlive its use; the calls below
    // replace the pointer before it goes out of scope.
    SetGameDataResource(&*other.resource);
    EXPECT_EQ(ScrollShortNameSite(254, 1), 0);
    EXPECT_EQ(ScrollShortNameSite(254, 0), 0);
    // Kind 230 is stored at 0x6A43A, ahead of the filled bytes, so damage at the end must not
    // affect it.
    EXPECT_EQ(ScrollShortNameSite(230, 0), 10);

    SetGameDataResource(nullptr);
    EXPECT_EQ(ScrollShortNameSite(191, 1), 0);
    // Puts the shared resource back, since the pointer was left null above and later code in the
    // same process would otherwise find no names.
    SetGameDataResource(&sim::SyntheticDataResource());
}

}  // namespace
