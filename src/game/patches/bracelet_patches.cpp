/*
 * Holds the block offsets of the script tests that ask for each bracelet kind, and patches those
 * tests. The site lists are built from constant tables; PatchBraceletSites hands them to
 * ApplyTestAnswer with the size of each test form, while PatchBraceletSitesAlt changes only the
 * kind byte inside them. Sites are looked up by the kind they belong to in these tables, so an
 * earlier redirect does not change which sites a later call finds.
 */
#include "game/patches/bracelet_patches.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/patches/patch_family.h"

namespace game {

namespace {

// A function test and the parameter its call passes.
struct FunctionTest {
    std::uint32_t offset;
    // Sites listed with an offset alone get this value, and so do the unfilled slots of a row,
    // whose offset is 0.
    std::uint16_t parameter = 0x1066;
};

// One row per kind with tests; 0 ends a list.
struct BraceletRow {
    int kind;
    std::array<FunctionTest, 6> functionTests;
    std::array<std::uint32_t, 5> callTests;
};

// Kinds 81 and 103 fill all six function slots, so those lists end with the array and not with a
// 0.
constexpr BraceletRow kBraceletSites[] = {
    {81, {{{0x1327C}, {0x26532}, {0x28A56}, {0x2C66C}, {0x2CBFF}, {0x2CC94}}}, {}},
    {82, {{{0x8F945, 0x1065}}}, {}},
    {83, {{{0x24759, 0x1078}, {0x24B47, 0x1078}, {0x8D28F, 0x1078}}}, {}},
    {84, {{{0x5AA6, 0x1065}}}, {}},
    {85, {{{0x2B47C}}}, {}},
    {86, {{{0x2B9AE}}}, {}},
    {87, {{{0x83965, 0x1065}, {0xB0734, 0x1065}}}, {}},
    {88, {{{0x2BFD3}}}, {}},
    {89, {}, {0xCD266, 0xCD867, 0xCD93E, 0xCDADC, 0xCDB46}},
    {90, {{{0x7C5B, 0x1065}, {0x8BCF6, 0x1078}}}, {}},
    {91, {{{0x7BEC, 0x1065}}}, {}},
    {92, {{{0xA8AF}}}, {}},
    {93, {{{0xAC86C, 0x1065}, {0xB1C8B, 0x1065}, {0xB1F0B, 0x1065}}}, {}},
    {94, {{{0xB074C, 0x1065}}}, {}},
    {95, {{{0xB0764, 0x1065}}}, {}},
    {96, {{{0x876D}, {0x8814}, {0x2C30E}, {0xA6582}}}, {0xCF852}},
    {97, {{{0x6DD1, 0x1065}}}, {}},
    {98, {{{0x2BF46}}}, {}},
    {99, {{{0x2B95C}, {0x20060, 0x1078}}}, {0xCD254}},
    {100, {{{0x7214}}}, {}},
    {101, {{{0x7C1B, 0x1065}}}, {}},
    {102, {}, {0xCD28A, 0xCD88B, 0xCD962, 0xCDB00, 0xCDB6A}},
    {103,
     {{{0x55F9, 0x1065}, {0xBDE8, 0x1065}, {0x26244, 0x1078}, {0x2A364}, {0x2A3C7}, {0xB9D53}}},
     {0xCD25D, 0xCD85E, 0xCD935, 0xCDAD3, 0xCDB3D}},
    {104, {{{0x1FD50, 0x1078}, {0x38A24, 0x1078}, {0x38C71, 0x1078}, {0x8C0F7, 0x1078}}}, {}},
    {105, {{{0x7874, 0x1065}}}, {}},
    {106, {}, {0xCD26F, 0xCD870, 0xCD947, 0xCDAE5, 0xCDB4F}},
    {107, {{{0x7BA7, 0x1065}, {0x1DC7B, 0x1078}, {0x245BA, 0x1065}, {0x46976, 0x1078}}}, {}},
    {110, {{{0xC7088, 0x1078}}}, {0xCD278, 0xCD879, 0xCD950, 0xCDAEE, 0xCDB58}},
};

// Kinds 108 and 116 have no row above, so their sites are reached only through the two lists made
// for them.
constexpr int kTwoArgumentKind = 108;
constexpr std::uint32_t kTwoArgumentTests[] = {0xA45A, 0xA59A};
constexpr int kRedirectOnlyKind = 116;
constexpr std::uint32_t kRedirectOnlyCallTests[] = {0xCD281, 0xCD882, 0xCD959, 0xCDAF7, 0xCDB61};

constexpr int kLowestRedirectKind = 80;
constexpr int kHighestRedirectKind = 127;

// Null for a kind without a row, which the callers turn into an empty list.
const BraceletRow* RowOf(int kind) {
    const auto row = std::find_if(std::begin(kBraceletSites), std::end(kBraceletSites),
                                  [kind](const BraceletRow& r) { return r.kind == kind; });
    return row == std::end(kBraceletSites) ? nullptr : row;
}

// Collects offsets up to the first 0 or the end of the range; the projection takes the offset out
// of an entry, so both kinds of list share one loop.
template <typename Range, typename Projection>
Data::Array<DataOffset> OffsetsOf(const Range& range, Projection offsetOf) {
    std::vector<DataOffset> found;
    for (const auto& entry : range) {
        const std::uint32_t offset = offsetOf(entry);
        if (offset == 0) break;
        found.push_back(DataOffset{offset});
    }
    return Data::Array<DataOffset>(found);
}

std::uint32_t OffsetOfCall(std::uint32_t offset) { return offset; }

// Writes the kind byte at each site's kindAt unless it holds it already.
void MoveKindBytes(const Data::Array<DataOffset>& sites, std::uint32_t kindAt, std::uint8_t kind) {
    for (const DataOffset site : sites) {
        const std::optional<GameAddress> at = ResolveDataOffset(site + kindAt);
        std::uint8_t held = 0;
        // A site that cannot be resolved or read is passed over, and the remaining sites are still
        // handled.
        if (!at || !ReadGameValue(GameValueAt<std::uint8_t>(*at), held)) continue;
        if (held != kind) WriteGameByteList(DataOffsets{site + kindAt}, {kind});
    }
}

}  // namespace

Data::Array<DataOffset> BraceletSiteList(int kind) {
    const BraceletRow* row = RowOf(kind);
    if (row == nullptr) return {};
    return OffsetsOf(row->functionTests, [](const FunctionTest& test) { return test.offset; });
}

std::uint16_t BraceletFunctionTestParameter(DataOffset site) {
    for (const BraceletRow& row : kBraceletSites) {
        for (const FunctionTest& test : row.functionTests) {
            // Without the test for 0, an unfilled slot would match offset 0 and answer 0x1066.
            if (test.offset != 0 && DataOffset{test.offset} == site) return test.parameter;
        }
    }
    return 0;
}

Data::Array<DataOffset> BraceletCallSiteList(int kind) {
    const BraceletRow* row = RowOf(kind);
    if (row == nullptr) return {};
    return OffsetsOf(row->callTests, OffsetOfCall);
}

Data::Array<DataOffset> BraceletSiteListMain(int kind) {
    if (kind != kTwoArgumentKind) return {};
    return OffsetsOf(kTwoArgumentTests, OffsetOfCall);
}

Data::Array<DataOffset> BraceletRedirectOnlySiteList(int kind) {
    if (kind != kRedirectOnlyKind) return {};
    return OffsetsOf(kRedirectOnlyCallTests, OffsetOfCall);
}

// Kind 116 gets three empty lists here and the result is still 0, as for a kind without tests.
int PatchBraceletSites(int kind, int mode) {
    if (mode > 255) return -1;
    ApplyTestAnswer(BraceletSiteList(kind), kBraceletFunctionTestSize, mode);
    ApplyTestAnswer(BraceletCallSiteList(kind), kBraceletCallTestSize, mode);
    ApplyTestAnswer(BraceletSiteListMain(kind), kBraceletTwoArgumentTestSize, mode);
    return 0;
}

// PatchBraceletSitesAlt(96, 120) puts 120 at 0x876D + 10 = 0x8777, likewise in the other three
// function tests, then at 0xCF852 + 8 = 0xCF85A. Kind 80 passes the range test but has no sites.
int PatchBraceletSitesAlt(int kind, int newKind) {
    if (kind < kLowestRedirectKind || kind > kHighestRedirectKind) return 0;
    // Only the low 8 bits are kept: 376 becomes 120.
    const auto kindByte = static_cast<std::uint8_t>(newKind);
    MoveKindBytes(BraceletSiteList(kind), kBraceletFunctionKindAt, kindByte);
    MoveKindBytes(BraceletCallSiteList(kind), kBraceletCallKindAt, kindByte);
    MoveKindBytes(BraceletSiteListMain(kind), kBraceletTwoArgumentKindAt, kindByte);
    MoveKindBytes(BraceletRedirectOnlySiteList(kind), kBraceletCallKindAt, kindByte);
    return 0;
}

}  // namespace game
