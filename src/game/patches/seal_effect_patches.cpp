/*
 * Turns a seal id into lists of script offsets and overwrites those places with a fixed answer, or
 * restores them. One constant table holds the sites; RowOf finds the row, and three functions
 * split it into 11-byte query sites, 9-byte call sites and the single gold site. ApplySealPatches
 * runs through the three lists in that order. SetSealTableWord stands apart and writes one word of
 * the price table.
 */
#include "game/patches/seal_effect_patches.h"

#include <algorithm>
#include <array>

#include "game/memory/patch_writers.h"
#include "game/util/bytes.h"
#include "game/patches/patch_family.h"
#include "game/records/seals.h"

namespace game {

namespace {

// One row per seal with sites; offsets in the order they are written, 0 ends
// a list. The 11-byte lists of seals 11, 12, 62 and 63 end with their gold
// site.
struct SealSiteRow {
    std::uint8_t seal;
    // Lists shorter than ten are zero-filled by the initialiser, which provides the end mark.
    // Seals 12, 63 and 79 use all ten places and have no end mark; a longer list needs a larger
    // array.
    std::array<std::uint32_t, 10> query;
    std::array<std::uint32_t, 2> calls;
};

// Ids without a row, such as 9 and 18, have no sites. In the rows of the gold-site seals the last
// query offset must stay last, although it is lower than the one before it, since it is picked out
// by position.
constexpr SealSiteRow kSealSites[] = {
    {1, {0x6477}, {}},
    {2, {0x5993}, {}},
    {3, {0x599E}, {}},
    {4, {0x549E, 0x55A6, 0xBDBF}, {}},
    {5, {0x5A17}, {0x82164}},
    {6, {0x5A01}, {0x82186}},
    {7, {0x5A2D}, {0x8210F}},
    {8, {0x5A0C}, {}},
    {10, {0xACEA4}, {}},
    {11, {0x24F4E, 0x823D0, 0x7D440}, {}},
    {12, {0x24E9A, 0x24EAD, 0x24F61, 0x250AA, 0x79C8F, 0x79CAA, 0x823E3, 0x823F6, 0x8D046, 0x7D453}, {}},
    {13, {0x5A7A}, {}},
    {14, {0x5A6F}, {}},
    {15, {0x5173}, {}},
    {16, {0x59CA}, {0x82175}},
    {17, {0x6498}, {0x82197}},
    {19, {0x513E, 0x55DD, 0x5A43, 0x9741, 0xBDD5}, {0x82142}},
    {20, {0x59B4}, {0x82153}},
    {21, {0x6482}, {}},
    {22, {0x5A38}, {0x82120}},
    {23, {0x5A22}, {0x82131}},
    {24, {0x64A3}, {}},
    {25, {0x55B1}, {}},
    {26, {0x54B1, 0x55BC, 0xBDCA}, {}},
    {27, {0x55C7}, {}},
    {28, {0x500C, 0x59A9}, {}},
    {29, {0x59BF}, {}},
    {30, {}, {0x820EE}},
    {32, {0x59D5}, {}},
    {33, {0x5017, 0xA8BA}, {}},
    {34, {0x5A85}, {}},
    {35, {0xAD1C2, 0xCD10C}, {}},
    {36, {0x55D2, 0x59E0, 0x24F74}, {}},
    {37, {0x648D, 0x6836}, {}},
    {38, {0x5A4E}, {}},
    {39, {0x5A59}, {}},
    {40, {0xAD265, 0xCD136}, {0x7DC89}},
    {41, {0xAD23C, 0xCD12B}, {0x7DC62}},
    {42, {0x5022}, {}},
    {43, {0x5A9B}, {}},
    {44, {0x5A90}, {}},
    {46, {0x59EB}, {}},
    {47, {}, {0x80DC1}},
    {48, {0x59F6}, {}},
    {49, {0xCEE8A, 0xCEE9D}, {}},
    {51, {0x5A64}, {}},
    {52, {0x548B, 0x559B, 0x9736, 0xBDB4}, {0x7EE7D, 0x7EF06}},
    {53, {0x7D4D}, {0x821B8}},
    {54, {0x1A08, 0x2B4E3}, {0x82240}},
    {55, {0xA883}, {}},
    {56, {0x7908}, {}},
    {57, {0x7A13}, {}},
    {58, {0x727C}, {}},
    {59, {0xA88E}, {}},
    {60, {0x1CC69, 0x1FD1C, 0x39F56}, {}},
    {61, {0x72C8}, {}},
    {62, {0x24F82, 0x8245B, 0x7D4AD}, {0x821C9}},
    {63, {0x24EBB, 0x24ECE, 0x24F95, 0x250B8, 0x79CE1, 0x79CFC, 0x8246E, 0x82481, 0x8D054, 0x7D4C0}, {0x821DA}},
    {64, {0x19A3, 0x34DA7}, {0x821EB}},
    {65, {0x7E43}, {}},
    {66, {0x7B86}, {0x8220D}},
    {67, {}, {0x80DDC}},
    {69, {0x747C}, {}},
    {70, {0x73D1}, {}},
    {71, {0x7BE1, 0x7B070, 0x826F7, 0x8674C, 0x2FFAD, 0xCD7EF}, {}},
    {72, {0xCD1A2}, {}},
    {73, {0xAD215, 0xCD1AD}, {0x7DCE3}},
    {74, {0x7EDF, 0xA899, 0x26229, 0x46626, 0xCD1B8}, {}},
    {76, {0x718E}, {}},
    {77, {0x78FD}, {}},
    {78, {0x2C203}, {}},
    {79, {0x1A13, 0x71ED, 0x78F2, 0x7B91, 0x7D3A, 0x7EF2, 0xA8A4, 0x2B4EE, 0x24FA8, 0xCD1CB}, {}},
    {80, {0x74B4}, {}},
    {81, {0x72EC}, {}},
    {82, {0x7351}, {}},
    {83, {0x7389}, {}},
    {84, {0xAD1D7, 0xCD1D6}, {0x7DCA9}},
    {85, {0xAD1F6, 0xCD1F5}, {0x7DCC6}},
    {86, {0x7A63}, {}},
    {87, {0x740A}, {}},
    {88, {0x7443}, {}},
    {89, {0x7582}, {0x8221E}},
    {90, {0x75D7}, {0x821FC}},
    {91, {0xCEECE, 0xCEEE1}, {}},
    {93, {0x77DE}, {0x8222F}},
    {94, {}, {0x7EE9D, 0x7EF26}},
    {95, {0x7B9C}, {}},
};

// Seals whose last 11-byte site is their gold site.
constexpr std::uint8_t kGoldSiteSeals[] = {11, 12, 62, 63};

// Counts up to the first zero, or the whole array when it is full. Seal 4 has three offsets
// followed by seven zeros, which gives 3.
constexpr std::size_t CountOf(const auto& list) {
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), 0u) - list.begin());
}
// The member pointer selects which of the two lists is added up over the rows.
constexpr std::size_t TotalSites(auto SealSiteRow::*list) {
    std::size_t total = 0;
    for (const SealSiteRow& row : kSealSites) total += CountOf(row.*list);
    return total;
}
// Guards the table against a lost or doubled offset when it is edited. The 151 include the four
// gold sites.
static_assert(TotalSites(&SealSiteRow::query) == 151);
static_assert(TotalSites(&SealSiteRow::calls) == 30);

constexpr bool IsGoldSiteSeal(std::uint8_t id) {
    return std::find(std::begin(kGoldSiteSeals), std::end(kGoldSiteSeals), id) != std::end(kGoldSiteSeals);
}

// Linear search for the first match, null for an id without a row. The pointer leads into the
// constant table, so it stays valid.
const SealSiteRow* RowOf(std::uint8_t id) {
    const auto row = std::find_if(std::begin(kSealSites), std::end(kSealSites),
                                  [id](const SealSiteRow& r) { return r.seal == id; });
    return row == std::end(kSealSites) ? nullptr : row;
}

Data::Array<DataOffset> OffsetsOf(const std::uint32_t* first, std::size_t count) {
    Data::Array<DataOffset> offsets(static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) offsets[i] = DataOffset{first[i]};
    return offsets;
}

}  // namespace

Data::Array<DataOffset> SealQuerySites(std::uint8_t id) {
    const SealSiteRow* row = RowOf(id);
    if (row == nullptr) return {};
    // The gold site is held back because GoldSealSites returns it. Seal 11 has three offsets, so
    // two remain: 0x24F4E and 0x823D0.
    const std::size_t count = CountOf(row->query) - (IsGoldSiteSeal(id) ? 1 : 0);
    return OffsetsOf(row->query.data(), count);
}

Data::Array<DataOffset> SealCallSites(std::uint8_t id) {
    const SealSiteRow* row = RowOf(id);
    if (row == nullptr) return {};
    return OffsetsOf(row->calls.data(), CountOf(row->calls));
}

Data::Array<DataOffset> GoldSealSites(std::uint8_t id) {
    const SealSiteRow* row = RowOf(id);
    if (row == nullptr || !IsGoldSiteSeal(id)) return {};
    // The last used entry: for seal 11 that is index 3 - 1 = 2, the offset 0x7D440.
    return OffsetsOf(row->query.data() + CountOf(row->query) - 1, 1);
}

int ApplySealPatches(std::uint8_t id, int n) {
    // The answer has a single byte in the patched command. Checking before the first write means a
    // refused value leaves the sites untouched.
    if (n > 255) return -1;
    ApplyTestAnswer(SealQuerySites(id), kSealQuerySiteSize, n);
    ApplyTestAnswer(SealCallSites(id), kSealCallSiteSize, n);
    // A gold site is as long as a query site, hence the same size. The size has to fit the kind of
    // site, or the patch would not end where the command does.
    ApplyTestAnswer(GoldSealSites(id), kSealQuerySiteSize, n);
    return 0;
}

void SetSealTableWord(int id, SealPriceField field, std::uint16_t value) {
    constexpr std::uint32_t kSealPriceTable = 0x670CC;
    constexpr std::uint32_t kRowSize = 4;
    if (id < 1 || id > kHighestSealId) return;
    // Rows are indexed by the id itself, so row 0 lies before that of seal 1. The sell word of
    // seal 5 is at 0x670CC + 4 * 5 + 2 = 0x670E2.
    const std::uint32_t at = kSealPriceTable + kRowSize * static_cast<std::uint32_t>(id) + static_cast<std::uint32_t>(field);
    WriteDataValues(DataOffsets{DataOffset{at}}, {value}, 2, ByteOrder::kLittleEndian);
}

}  // namespace game
