/*
 * Writes the pristine bytes of the item sites into a resource and compares a data file with the
 * same rows. Both directions take the branch bytes from PristineBranchBytes, so they agree on
 * which bytes count. The short names are written as texts, but compared only by the places and
 * lengths that ScrollShortNameSite reports. A table object at the end registers the writer and the
 * comparer during static initialization.
 */
#include "support/synthetic_item_sites.h"

#include <algorithm>
#include <string>

#include "game/data/game_data_resource.h"
#include "support/synthetic_pristine_sites.h"

using namespace game;

namespace sim {

namespace {

constexpr std::uint32_t kShortNamesStart = 0x6A32B;

// 191-193 as the game has them, 34 names up to 229 (252 bytes with their
// NULs) so that 230 starts at 0x6A43A, then 230, then 26 names ending at
// 0x6A50C.
std::vector<int> Lengths() {
    // With their NULs these take 5, 7 and 7 bytes, so the names after them start at 0x6A32B + 19 =
    // 0x6A33E.
    std::vector<int> lengths{4, 6, 6};
    for (int i = 0; i < 34; ++i) lengths.push_back(i < 14 ? 7 : 6);
    lengths.push_back(10);
    for (int i = 0; i < 26; ++i) lengths.push_back(i < 18 ? 7 : 6);
    return lengths;
}

// A Shift-JIS text of `length` bytes: "S", the position, then full-width
// characters and an ASCII filler for an odd rest.
std::string ShortName(int position, int length) {
    // Gives exactly `length` bytes only while the full-width character takes two bytes in the
    // execution character set. Position 3 with length 7 becomes "S3", two characters and "_";
    // position 10 with length 7 needs no filler.
    std::string text = "S" + std::to_string(position);
    while (static_cast<int>(text.size()) + 2 <= length) text += "巻";
    if (static_cast<int>(text.size()) < length) text += "_";
    return text;
}

}  // namespace

std::vector<std::pair<std::size_t, std::uint8_t>> PristineBranchBytes(const BranchMember& row) {
    // The other forms share one five-byte pattern whose last byte is the row's own. A range form
    // leaves out places 4, 5, 12 and 13, so the writer keeps what is there and the comparer
    // ignores it.
    if (row.form != BranchForm::kRange) {
        return {{0, 0x1F}, {1, 0x48}, {2, 0x03}, {3, 0x00}, {4, row.pristine}};
    }
    // 1A 88 01 6D d d 00 i, then 1A 48 03 35 d d 01 88 01.
    return {{0, 0x1A},  {1, 0x88},  {2, 0x01},  {3, 0x6D},  {6, 0x00},  {7, row.pristine}, {8, 0x1A},
            {9, 0x48},  {10, 0x03}, {11, 0x35}, {14, 0x01}, {15, 0x88}, {16, 0x01}};
}

std::vector<int> SyntheticShortNameLengths() { return Lengths(); }

namespace {

void WriteItemSites(ResourceBytes resource) {
    WritePristineValues(resource, ItemModuleValueMembers());
    for (const BranchMember& row : ItemBranchMembers()) {
        for (const auto& [at, byte] : PristineBranchBytes(row)) resource[row.site.Value() + at] = byte;
    }
    for (const ScaledSite& row : ScaledSites7BE38()) resource[row.site.Value()] = row.pristine;
    std::uint32_t at = kShortNamesStart;
    const std::vector<int> lengths = Lengths();
    for (std::size_t position = 0; position < lengths.size(); ++position) {
        const std::string name = ShortName(static_cast<int>(position), lengths[position]);
        std::copy(name.begin(), name.end(), resource.begin() + at);
        // Names are packed with one NUL between them, so changing one length moves all later
        // names.
        at += static_cast<std::uint32_t>(name.size());
        resource[at++] = 0;
    }
}

// The short names' places, as the data's own names put them.
void CompareShortNames(DataBytes data, Mismatches& out) {
    const GameDataResource* previous = TheGameDataResource();
    const GameDataResource::LoadResult players = GameDataResource::View(data);
    if (!players.resource) {
        out.push_back("the data is no resource");
        return;
    }
    // ScrollShortNameSite takes no data argument, so the data under test is made the current
    // resource for these calls.
    SetGameDataResource(&*players.resource);
    struct Place {
        int kind, what, expected;
    };
    // With `what` 1 the expected number is the name's offset, with 0 its length in bytes.
    for (const Place place : {Place{191, 1, 0x6A32B}, Place{191, 0, 4}, Place{230, 1, 0x6A43A}, Place{230, 0, 10}}) {
        const int found = ScrollShortNameSite(place.kind, place.what);
        if (found != place.expected) {
            out.push_back("short name of " + std::to_string(place.kind) + " (" + std::to_string(place.what) +
                          "): " + std::to_string(found));
        }
    }
    // The pointer set above refers to a local object, so the previous resource must be back before
    // this function returns.
    SetGameDataResource(previous);
}

void CompareItemSites(DataBytes data, Mismatches& out) {
    ComparePristineValues(data, ItemModuleValueMembers(), out);
    for (const BranchMember& row : ItemBranchMembers()) {
        // Bytes are compared singly because a range form has gaps; each wrong byte gives its own
        // line.
        for (const auto& [at, byte] : PristineBranchBytes(row)) {
            const std::uint8_t expected[] = {byte};
            CompareBytes(data, row.site.Value() + static_cast<std::uint32_t>(at), expected,
                         std::string(row.name) + " byte " + std::to_string(at), out);
        }
    }
    for (const ScaledSite& row : ScaledSites7BE38()) {
        const std::uint8_t expected[] = {row.pristine};
        CompareBytes(data, row.site.Value(), expected, "scaled operand", out);
    }
    CompareShortNames(data, out);
}

const PristineSiteTable kItemSites{"item-module sites", WriteItemSites, CompareItemSites};

}  // namespace

}  // namespace sim
