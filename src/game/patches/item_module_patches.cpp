/*
 * Changes numbers, instructions and menu code in the item and camp scripts, and finds item short
 * names in the pristine data. Simple operands go through ValueMember tables, where a site names
 * the argument it takes. The branches that compute variable 0x4803 go through ApplyBranch, which
 * copies a byte template, moves it to the branch's site and fills in the operands. Compile-time
 * checks cover the tables and the spacing of the branches. The short name lookup writes nothing:
 * it walks NUL-terminated texts until it reaches the wanted position.
 */
#include "game/patches/item_module_patches.h"

#include <algorithm>
#include <iterator>

#include "game/memory/patch_writers.h"
#include "game/util/bytes.h"
#include "game/data/data_block_reads.h"

namespace game {

namespace {

// Sites, then each site's pristine value.
constexpr PristineSites<1> kItem805FB{{{{DataOffset{0x805FB}, kU8, Arg(0)}}}, {5}};
// The pristine values follow the order of the sites, not of the arguments, so a site that is added
// or moved needs its value added or moved at the same index.
constexpr PristineSites<3> kItem7A9DB{
    {{{DataOffset{0x7A9DB}, kU8, Arg(0)}, {DataOffset{0x7AA64}, kU8, Arg(1)}, {DataOffset{0x7BCD7}, kU8, Arg(2)}}},
    {2, 4, 5}};
constexpr PristineSites<2> kItem7BA51{{{{DataOffset{0x7BA51}, kU8, Arg(0)}, {DataOffset{0x7BA84}, kU8, Arg(1)}}},
                                      {10, 255}};
// The last four sites are the first four shifted by 0x5B5A, for example 0x7CDA0 and 0x828FA, and
// take the same arguments, so both copies of the block stay equal. The sites follow the argument
// order a, b, c, d rather than their addresses.
constexpr PristineSites<8> kItem7CD95{{{{DataOffset{0x7CDA0}, kU8, Arg(0)},
                                        {DataOffset{0x7CD95}, kU8, Arg(1)},
                                        {DataOffset{0x7CDA5}, kU8, Arg(2)},
                                        {DataOffset{0x7CD9B}, kU8, Arg(3)},
                                        {DataOffset{0x828FA}, kU8, Arg(0)},
                                        {DataOffset{0x828EF}, kU8, Arg(1)},
                                        {DataOffset{0x828FF}, kU8, Arg(2)},
                                        {DataOffset{0x828F5}, kU8, Arg(3)}}},
                                      {25, 10, 5, 10, 25, 10, 5, 10}};
constexpr PristineSites<3> kItem77DE0{
    {{{DataOffset{0x77DE0}, kU8, Arg(0)}, {DataOffset{0x77DF3}, kU8, Arg(1)}, {DataOffset{0x77DF7}, kU8, Arg(2)}}},
    {79, 80, 20}};
constexpr PristineSites<2> kItem7927E{{{{DataOffset{0x7927E}, kU8, Arg(0)}, {DataOffset{0x7928D}, kU8, Arg(1)}}},
                                      {99, 1}};
// These sites lie 0x1AE bytes after those of kItem7927E and have the same pristine values, but
// they are patched by a separate call.
constexpr PristineSites<2> kItem7942C{{{{DataOffset{0x7942C}, kU8, Arg(0)}, {DataOffset{0x7943B}, kU8, Arg(1)}}},
                                      {99, 1}};
constexpr PristineSites<3> kItem78230{
    {{{DataOffset{0x78230}, kU8, Arg(0)}, {DataOffset{0x78243}, kU8, Arg(1)}, {DataOffset{0x78247}, kU8, Arg(2)}}},
    {73, 74, 30}};
// One argument feeds three sites, so the pristine value 20 is listed three times.
constexpr PristineSites<3> kItem88999{
    {{{DataOffset{0x88999}, kU8, Arg(0)}, {DataOffset{0x87439}, kU8, Arg(0)}, {DataOffset{0x87492}, kU8, Arg(0)}}},
    {20, 20, 20}};
constexpr PristineSites<1> kItem8846B{{{{DataOffset{0x8846B}, kU8, Arg(0)}}}, {2}};
constexpr PristineSites<2> kItem83C8F{{{{DataOffset{0x83C8F}, kU8, Arg(0)}, {DataOffset{0x83C9E}, kU8, Arg(1)}}},
                                      {2, 4}};
constexpr PristineSites<2> kItem83021{{{{DataOffset{0x83021}, kU8, Arg(0)}, {DataOffset{0x83029}, kU8, Arg(1)}}},
                                      {20, 40}};
constexpr PristineSites<2> kItem82B3D{{{{DataOffset{0x82B3D}, kU8, Arg(0)}, {DataOffset{0x82B43}, kU8, Arg(1)}}},
                                      {4, 3}};
// The value is fixed, so the member built on this site takes no argument.
constexpr PristineSites<1> kCampAB271{{{{DataOffset{0xAB271}, kU8, Fixed(3)}}}, {2}};
// The first argument goes to the higher address: a to 0xB8DAE and b to 0xB8DA8.
constexpr PristineSites<2> kCampB8DA8{{{{DataOffset{0xB8DAE}, kU8, Arg(0)}, {DataOffset{0xB8DA8}, kU8, Arg(1)}}},
                                      {64, 1}};

// 805FB takes the value its bool stands for.
constexpr ValueMember k805FB{SiteWrites::kDirect, 1, kItem805FB.sites};
// The number after the write kind is how many arguments the member takes, and it has to cover the
// Arg indexes of its sites. Here Arg(0) to Arg(2) need 3; k7CD95 has eight sites but needs 4,
// because its second copy reuses the indexes.
constexpr ValueMember k7A9DB{SiteWrites::kDirect, 3, kItem7A9DB.sites};
constexpr ValueMember k7BA51{SiteWrites::kValueList, 2, kItem7BA51.sites};
constexpr ValueMember k7CD95{SiteWrites::kValueList, 4, kItem7CD95.sites};
constexpr ValueMember k77DE0{SiteWrites::kValueList, 3, kItem77DE0.sites};
constexpr ValueMember k7927E{SiteWrites::kValueList, 2, kItem7927E.sites};
constexpr ValueMember k7942C{SiteWrites::kValueList, 2, kItem7942C.sites};
constexpr ValueMember k78230{SiteWrites::kValueList, 3, kItem78230.sites};
constexpr ValueMember k88999{SiteWrites::kValueList, 1, kItem88999.sites};
constexpr ValueMember k8846B{SiteWrites::kValueList, 1, kItem8846B.sites};
constexpr ValueMember k83C8F{SiteWrites::kValueList, 2, kItem83C8F.sites};
constexpr ValueMember k83021{SiteWrites::kValueList, 2, kItem83021.sites};
constexpr ValueMember k82B3D{SiteWrites::kValueList, 2, kItem82B3D.sites};
constexpr ValueMember kAB271{SiteWrites::kValueList, 0, kCampAB271.sites};
constexpr ValueMember kB8DA8{SiteWrites::kDirect, 2, kCampB8DA8.sites};

// The rows point at the members above instead of copying them, which works because those are
// constants with static storage. Each row must pair a member with the pristine list of the same
// site table.
constexpr PristineValueMember kValueMembers[] = {
    {"PatchItem805FB", &k805FB, kItem805FB.pristine},
    {"PatchItem7A9DB", &k7A9DB, kItem7A9DB.pristine},
    {"PatchItem7BA51", &k7BA51, kItem7BA51.pristine},
    {"PatchItem7CD95", &k7CD95, kItem7CD95.pristine},
    {"PatchItem77DE0", &k77DE0, kItem77DE0.pristine},
    {"PatchItem7927E", &k7927E, kItem7927E.pristine},
    {"PatchItem7942C", &k7942C, kItem7942C.pristine},
    {"PatchItem78230", &k78230, kItem78230.pristine},
    {"PatchItem88999", &k88999, kItem88999.pristine},
    {"PatchItem8846B", &k8846B, kItem8846B.pristine},
    {"PatchItem83C8F", &k83C8F, kItem83C8F.pristine},
    {"PatchItem83021", &k83021, kItem83021.pristine},
    {"PatchItem82B3D", &k82B3D, kItem82B3D.pristine},
    {"PatchCampAB271", &kAB271, kCampAB271.pristine},
    {"PatchCampB8DA8", &kB8DA8, kCampB8DA8.pristine},
};

// A malformed row stops the build instead of writing to a wrong place at run time.
static_assert(AllWellFormed(kValueMembers));

// The on value equals the pristine byte of 0x805FB, so it is the off state, 95, that differs from
// the unpatched game.
constexpr int k805FBOn = 5;
constexpr int k805FBOff = 95;

// The last number describes the unpatched branch and is not written by ApplyBranch; the new values
// come from the caller.
constexpr BranchMember k7C98D{"PatchItem7C98D", DataOffset{0x7C98D}, BranchForm::kRange, 4};
constexpr BranchMember k7C9A8{"PatchItem7C9A8", DataOffset{0x7C9A8}, BranchForm::kRange, 5};
constexpr BranchMember k7C9C3{"PatchItem7C9C3", DataOffset{0x7C9C3}, BranchForm::kRange, 6};
constexpr BranchMember k7C9DE{"PatchItem7C9DE", DataOffset{0x7C9DE}, BranchForm::kRange, 7};
constexpr BranchMember k7C9F9{"PatchItem7C9F9", DataOffset{0x7C9F9}, BranchForm::kRange, 8};
constexpr BranchMember k7CA14{"PatchItem7CA14", DataOffset{0x7CA14}, BranchForm::kSet, 0};
constexpr BranchMember k7CA32{"PatchItem7CA32", DataOffset{0x7CA32}, BranchForm::kRange, 9};
constexpr BranchMember k7CA4D{"PatchItem7CA4D", DataOffset{0x7CA4D}, BranchForm::kRange, 10};
constexpr BranchMember k7CA6D{"PatchItem7CA6D", DataOffset{0x7CA6D}, BranchForm::kRange, 11};
constexpr BranchMember k7CA88{"PatchItem7CA88", DataOffset{0x7CA88}, BranchForm::kSet, 3};
constexpr BranchMember k7CB09{"PatchItem7CB09", DataOffset{0x7CB09}, BranchForm::kRange, 0};
constexpr BranchMember k7CB2B{"PatchItem7CB2B", DataOffset{0x7CB2B}, BranchForm::kRange, 1};
constexpr BranchMember k7CB5B{"PatchItem7CB5B", DataOffset{0x7CB5B}, BranchForm::kRange, 2};
constexpr BranchMember k7CB7B{"PatchItem7CB7B", DataOffset{0x7CB7B}, BranchForm::kRange, 3};
constexpr BranchMember k7CC83{"PatchItem7CC83", DataOffset{0x7CC83}, BranchForm::kValueByte, 99};

// Keep the rows in ascending order of site, because BranchesApart compares a row just with the one
// after it.
constexpr BranchMember kBranches[] = {k7C98D, k7C9A8, k7C9C3, k7C9DE, k7C9F9, k7CA14, k7CA32, k7CA4D,
                                      k7CA6D, k7CA88, k7CB09, k7CB2B, k7CB5B, k7CB7B, k7CC83};

// The replacement written over a branch, with the places of its operands:
// n and a (a range), v (a set or the value byte alone).
constexpr Replacement kRangeForm{DataOffset{}, {0x1A, 0x48, 0x03, 0x52, 0x00, 0x00, 0x20, 0x48, 0x03, 0x00, 0x00, 0x06,
                                                0x06, 0x06, 0x06, 0x06, 0x06},
                                 {5, 10}};
// v goes into the low byte of the constant while the byte before it stays 0, so the set can give 0
// to 255.
constexpr Replacement kSetForm{DataOffset{}, {0x1F, 0x48, 0x03, 0x00, 0x00}, {4}};
// A template of a single byte, which is the operand itself; nothing of the instruction around it
// is rewritten.
constexpr Replacement kValueByteForm{DataOffset{}, {0x00}, {0}};
// Counts the bytes 1F 48 03 00 that come before the constant. For k7CC83 it moves the write from
// 0x7CC83 to 0x7CC87.
constexpr std::uint32_t kSetConstantAt = 4;
static_assert(IsWellFormed(kRangeForm) && IsWellFormed(kSetForm) && IsWellFormed(kValueByteForm));

// Evaluated at compile time by BranchesApart and at run time by ApplyBranch, so the length that is
// checked is the length that is written. The default case serves kValueByte.
constexpr const Replacement& FormOf(BranchForm form) {
    switch (form) {
        case BranchForm::kRange: return kRangeForm;
        case BranchForm::kSet: return kSetForm;
        default: return kValueByteForm;
    }
}

// No branch's replacement reaches into the next branch.
constexpr bool BranchesApart() {
    // Written as i + 1 < size so that the last row, which has no successor, is never the left side
    // of a comparison.
    for (std::size_t i = 0; i + 1 < std::size(kBranches); ++i) {
        // A replacement may end exactly where the next branch starts. The first row ends at
        // 0x7C98D + 17 = 0x7C99E, ahead of the next site at 0x7C9A8.
        if (kBranches[i].site + FormOf(kBranches[i].form).bytes.size() > kBranches[i + 1].site) return false;
    }
    return true;
}
static_assert(BranchesApart());

// value: a or v; last: b of a range.
void ApplyBranch(const BranchMember& row, std::uint8_t value, std::uint8_t last) {
    // A copy, because the templates are shared constants without a site of their own; the offset
    // is filled in per call.
    Replacement replacement = FormOf(row.form);
    replacement.offset = row.site;
    // The set's constant, never its command byte.
    if (row.form == BranchForm::kValueByte) replacement.offset = row.site + kSetConstantAt;
    if (row.form == BranchForm::kRange) {
        // The number of values from a to b, both included: 3 and 7 give 5. The cast keeps the low
        // byte, so 0 and 255 give 256, stored as 0, and a b below a wraps as well: 7 and 3 give
        // -3, stored as 253.
        const auto count = static_cast<std::uint8_t>(last - value + 1);
        // The operands follow the positions {5, 10} of kRangeForm, so the count comes before the
        // start value. For 3 and 7 the bytes are 1A 48 03 52 00 05 20 48 03 00 03 and six times
        // 06.
        ApplyReplacement(replacement, {count, value});
    } else {
        // The set and value byte forms have one operand place, so last is ignored here.
        ApplyReplacement(replacement, {value});
    }
}

// As a multiplier it makes the product 0 for every n. Those bytes therefore become 0 even with n =
// 10, the value that reproduces the pristine bytes of the other rows.
constexpr int kZeroed = 0;
// One line per byte list of the game, in its order.
constexpr ScaledSite kScaled7BE38[] = {
    {DataOffset{0x7BE38}, 80, 8}, {DataOffset{0x7BE40}, 40, 4},
    {DataOffset{0x7BE51}, 40, 4}, {DataOffset{0x7BE56}, 70, 7}, {DataOffset{0x7BE5F}, 20, 2}, {DataOffset{0x7BE64}, 40, 4},
    {DataOffset{0x7BEF6}, 0x00, kZeroed}, {DataOffset{0x7BEF7}, 0xC8, kZeroed}, {DataOffset{0x7BEFF}, 100, 10},
    {DataOffset{0x7BF0F}, 0x00, kZeroed}, {DataOffset{0x7BF10}, 0x8C, kZeroed}, {DataOffset{0x7BF18}, 70, 7},
    {DataOffset{0x7BF31}, 80, 8}, {DataOffset{0x7BF36}, 0x00, kZeroed}, {DataOffset{0x7BF37}, 0xA0, kZeroed},
    {DataOffset{0x7BF40}, 40, 4}, {DataOffset{0x7BF45}, 80, 8},
    {DataOffset{0x7BF56}, 40, 4}, {DataOffset{0x7BF5B}, 120, 12},
    {DataOffset{0x7BF64}, 20, 2}, {DataOffset{0x7BF69}, 60, 6},
};

// The short names of kinds 191-254 lie one after another, NUL-terminated,
// with 229 and 230 stored before 227 and 228.
constexpr int kFirstShortNameKind = 191;
// Both ends are included, which makes 64 names.
constexpr int kLastShortNameKind = 254;
constexpr std::uint32_t kShortNamesStart = 0x6A32B;
// The last byte the texts may use.
constexpr std::uint32_t kShortNamesLast = 0x6A50D;

// Turns a kind into its place in storage order, counted from 0. Kinds 229 and 230 sit at 36 and
// 37, 227 and 228 at 38 and 39, and 231 is back in the plain order at 40.
constexpr int ShortNamePosition(int kind) {
    if (kind == 227 || kind == 228) return kind - kFirstShortNameKind + 2;
    if (kind == 229 || kind == 230) return kind - kFirstShortNameKind - 2;
    return kind - kFirstShortNameKind;
}

// The first range ends at 0xADA28, so the 21 bytes from there up to 0xADA3D are not part of the
// fill.
constexpr NopRange kCampADA19[] = {
    {DataOffset{0xADA19}, 15},  // test of variable 0xB005 against 11 or 21
    {DataOffset{0xADA3D}, 84},  // two menu choices with their texts and the code after them
};

}  // namespace

std::span<const PristineValueMember> ItemModuleValueMembers() { return kValueMembers; }

void PatchItem805FB(bool on) { ApplyValueMember(k805FB, {on ? k805FBOn : k805FBOff}); }
void PatchItem7A9DB(int a, int b, int c) { ApplyValueMember(k7A9DB, {a, b, c}); }
void PatchItem7BA51(int a, int b) { ApplyValueMember(k7BA51, {a, b}); }
void PatchItem7CD95(int a, int b, int c, int d) { ApplyValueMember(k7CD95, {a, b, c, d}); }
void PatchItem77DE0(int a, int b, int c) { ApplyValueMember(k77DE0, {a, b, c}); }
void PatchItem7927E(int a, int b) { ApplyValueMember(k7927E, {a, b}); }
void PatchItem7942C(int a, int b) { ApplyValueMember(k7942C, {a, b}); }
void PatchItem78230(int a, int b, int c) { ApplyValueMember(k78230, {a, b, c}); }
void PatchItem88999(int a) { ApplyValueMember(k88999, {a}); }
void PatchItem8846B(int a) { ApplyValueMember(k8846B, {a}); }
void PatchItem83C8F(int a, int b) { ApplyValueMember(k83C8F, {a, b}); }
void PatchItem83021(int a, int b) { ApplyValueMember(k83021, {a, b}); }
void PatchItem82B3D(int a, int b) { ApplyValueMember(k82B3D, {a, b}); }
// The empty span matches the argument count 0 of kAB271; the 3 that is written comes from the
// site's Fixed value.
void PatchCampAB271() { ApplyValueMember(kAB271, std::span<const int>{}); }
void PatchCampB8DA8(int a, int b) { ApplyValueMember(kB8DA8, {a, b}); }

std::span<const BranchMember> ItemBranchMembers() { return kBranches; }

void PatchItem7C98D(std::uint8_t a, std::uint8_t b) { ApplyBranch(k7C98D, a, b); }
void PatchItem7C9A8(std::uint8_t a, std::uint8_t b) { ApplyBranch(k7C9A8, a, b); }
void PatchItem7C9C3(std::uint8_t a, std::uint8_t b) { ApplyBranch(k7C9C3, a, b); }
void PatchItem7C9DE(std::uint8_t a, std::uint8_t b) { ApplyBranch(k7C9DE, a, b); }
void PatchItem7C9F9(std::uint8_t a, std::uint8_t b) { ApplyBranch(k7C9F9, a, b); }
// The 0 fills the last parameter, which has a meaning for range branches alone.
void PatchItem7CA14(std::uint8_t v) { ApplyBranch(k7CA14, v, 0); }
void PatchItem7CA32(std::uint8_t a, std::uint8_t b) { ApplyBranch(k7CA32, a, b); }
void PatchItem7CA4D(std::uint8_t a, std::uint8_t b) { ApplyBranch(k7CA4D, a, b); }
void PatchItem7CA6D(std::uint8_t a, std::uint8_t b) { ApplyBranch(k7CA6D, a, b); }
void PatchItem7CA88(std::uint8_t v) { ApplyBranch(k7CA88, v, 0); }
void PatchItem7CB09(std::uint8_t a, std::uint8_t b) { ApplyBranch(k7CB09, a, b); }
void PatchItem7CB2B(std::uint8_t a, std::uint8_t b) { ApplyBranch(k7CB2B, a, b); }
void PatchItem7CB5B(std::uint8_t a, std::uint8_t b) { ApplyBranch(k7CB5B, a, b); }
void PatchItem7CB7B(std::uint8_t a, std::uint8_t b) { ApplyBranch(k7CB7B, a, b); }
void PatchItem7CC83(std::uint8_t v) { ApplyBranch(k7CC83, v, 0); }

std::span<const ScaledSite> ScaledSites7BE38() { return kScaled7BE38; }

// Scales every row by n tenths of its pristine value, apart from the zeroed ones. With n = 5 the
// byte at 0x7BE38 becomes 8 * 5 = 40; with n = 22 the multiplier 12 gives 264, which is stored as
// 255.
void PatchItem7BE38(int n) {
    for (const ScaledSite& row : kScaled7BE38) {
        // In 64 bits, so that a large n saturates instead of wrapping.
        const std::uint8_t value = SaturateToU8(std::int64_t{row.multiplier} * n);
        WriteGameByteList(DataOffsets{row.site}, {value});
    }
}

// Names differ in length, so no offset can be computed from the kind alone; the texts before the
// wanted one have to be walked. 0 is the failure answer, and a real offset cannot be 0 because it
// starts at 0x6A32B.
int ScrollShortNameSite(int kind, int what) {
    if (kind < kFirstShortNameKind || kind > kLastShortNameKind) return 0;
    if (what != kShortNameLength && what != kShortNameOffset) return 0;
    const std::span<const std::uint8_t> block = PristineMasterBlock();
    // Must come before subspan, whose behaviour is undefined when the range exceeds the block. It
    // also catches an empty block.
    if (block.size() <= kShortNamesLast) return 0;
    // The + 1 includes the last byte, which makes an area of 483 bytes.
    const auto area = block.subspan(kShortNamesStart, kShortNamesLast + 1 - kShortNamesStart);
    auto text = area.begin();
    // The loop needs no upper limit: a pass either returns or moves past a NUL, and the area is
    // finite.
    for (int position = 0;; ++position) {
        const auto nul = std::find(text, area.end(), std::uint8_t{0});
        // A text without a NUL inside the area counts as a failure, even if it is the wanted one.
        if (nul == area.end()) return 0;
        if (position == ShortNamePosition(kind)) {
            if (what == kShortNameLength) return static_cast<int>(nul - text);
            // The iterator distance is relative to the area, so the area's start is added to get
            // an offset into the whole block.
            return static_cast<int>(kShortNamesStart + (text - area.begin()));
        }
        // This may reach the end of the area; the next search then finds nothing and the function
        // returns 0.
        text = nul + 1;
    }
}

// Converts the bool and calls the Switch overload, so both entry points share one fill.
void PatchCampADA19(bool on) { PatchCampADA19(SwitchOf(on)); }
void PatchCampADA19(Switch state) { ApplyFill(kCampADA19, state); }

}  // namespace game
