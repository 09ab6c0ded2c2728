#include "support/synthetic_item_sites.h"

#include <string>

#include "support/synthetic_pristine_sites.h"

using namespace game;

namespace sim {

namespace {

constexpr std::uint32_t kShortNamesStart = 0x6A32B;

// 191-193 as the game has them, 34 names up to 229 (252 bytes with their
// NULs) so that 230 starts at 0x6A43A, then 230, then 26 names ending at
// 0x6A50C.
std::vector<int> Lengths() {
    std::vector<int> lengths{4, 6, 6};
    for (int i = 0; i < 34; ++i) lengths.push_back(i < 14 ? 7 : 6);
    lengths.push_back(10);
    for (int i = 0; i < 26; ++i) lengths.push_back(i < 18 ? 7 : 6);
    return lengths;
}

// A Shift-JIS text of `length` bytes: "S", the position, then full-width
// characters and an ASCII filler for an odd rest.
std::string ShortName(int position, int length) {
    std::string text = "S" + std::to_string(position);
    while (static_cast<int>(text.size()) + 2 <= length) text += "巻";
    if (static_cast<int>(text.size()) < length) text += "_";
    return text;
}

}  // namespace

std::vector<std::pair<std::size_t, std::uint8_t>> PristineBranchBytes(const BranchMember& row) {
    if (row.form != BranchForm::kRange) {
        return {{0, 0x1F}, {1, 0x48}, {2, 0x03}, {3, 0x00}, {4, row.pristine}};
    }
    // 1A 88 01 6D d d 00 i, then 1A 48 03 35 d d 01 88 01.
    return {{0, 0x1A},  {1, 0x88},  {2, 0x01},  {3, 0x6D},  {6, 0x00},  {7, row.pristine}, {8, 0x1A},
            {9, 0x48},  {10, 0x03}, {11, 0x35}, {14, 0x01}, {15, 0x88}, {16, 0x01}};
}

std::vector<int> SyntheticShortNameLengths() { return Lengths(); }

void WriteSyntheticItemSites(std::span<std::uint8_t> masterBlock) {
    WritePristineValues(masterBlock, ItemModuleValueMembers());
    for (const BranchMember& row : ItemBranchMembers()) {
        for (const auto& [at, byte] : PristineBranchBytes(row)) masterBlock[row.site.Value() + at] = byte;
    }
    for (const ScaledSite& row : ScaledSites7BE38()) masterBlock[row.site.Value()] = row.pristine;
    std::uint32_t at = kShortNamesStart;
    const std::vector<int> lengths = Lengths();
    for (std::size_t position = 0; position < lengths.size(); ++position) {
        const std::string name = ShortName(static_cast<int>(position), lengths[position]);
        std::copy(name.begin(), name.end(), masterBlock.begin() + at);
        at += static_cast<std::uint32_t>(name.size());
        masterBlock[at++] = 0;
    }
}

}  // namespace sim
