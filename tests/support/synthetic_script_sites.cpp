/*
 * Lists the script operands that the game's setters write, with their pristine values, and turns
 * them into a table of pristine sites. Each site array belongs to one setter, and kRows joins it
 * to the setter's name, argument count and a uniform way to call it. WriteScriptSites and
 * CompareScriptSites walk the same rows through Encoded, then handle kRuns, the stretches longer
 * than one operand. Tests reach the rows and runs through the two accessors at the end.
 */
#include "support/synthetic_script_sites.h"

#include <algorithm>
#include <vector>

#include "game/util/bytes.h"
#include "game/patches/script_operand_patches.h"
#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

using game::kU16BE;
using game::kU16LE;
using game::kU8;
using A = std::span<const int>;

// In the site arrays, the first number is the setter's argument, followed by the offset, the width
// and byte order, and the pristine value.
constexpr ScriptOperandSite k6020[] = {{0, 0x6020, kU8, 8}, {1, 0x6026, kU8, 5}, {2, 0x603E, kU8, 4}, {3, 0x6044, kU8, 1}};
// Big-endian operands: 150 is stored as 00 96 and 700 as 02 BC. The byte between them, at 0x5D5E,
// belongs to no site.
constexpr ScriptOperandSite k5D5C[] = {{0, 0x5D5C, kU16BE, 150}, {1, 0x5D5F, kU16BE, 700}};
constexpr ScriptOperandSite k5DA0[] = {{0, 0x5DA0, kU16BE, 150}, {1, 0x5DA3, kU16BE, 700}};
constexpr ScriptOperandSite k5DE4[] = {{0, 0x5DE4, kU16BE, 150}, {1, 0x5DE7, kU16BE, 700}};
constexpr ScriptOperandSite k5E28[] = {{0, 0x5E28, kU16BE, 150}, {1, 0x5E2B, kU16BE, 700}};
// Laid out like its neighbours but with other values, 200 and 1000, so it cannot be copied from
// them.
constexpr ScriptOperandSite k5E43[] = {{0, 0x5E43, kU16BE, 200}, {1, 0x5E46, kU16BE, 1000}};
constexpr ScriptOperandSite k5E86[] = {{0, 0x5E86, kU16BE, 150}, {1, 0x5E89, kU16BE, 700}};
constexpr ScriptOperandSite k5ECB[] = {{0, 0x5ECB, kU16BE, 150}, {1, 0x5ECE, kU16BE, 700}};
// The sites follow the order in which the setter writes, not the order of addresses: argument 0
// lands six bytes after argument 1.
constexpr ScriptOperandSite k51A1[] = {{0, 0x51A1, kU8, 4}, {1, 0x519B, kU8, 8}};
constexpr ScriptOperandSite k630A[] = {{0, 0x630A, kU8, 3}};
constexpr ScriptOperandSite k5B23[] = {{0, 0x5B23, kU8, 10}};
// One argument written to two places. The number of sites therefore does not give the number of
// arguments, and both copies must hold the same pristine value.
constexpr ScriptOperandSite kCD120[] = {{0, 0xCD120, kU8, 3}, {0, 0xCD12A, kU8, 3}};
constexpr ScriptOperandSite kCD172[] = {{0, 0xCD172, kU8, 2}};
constexpr ScriptOperandSite k62A9[] = {{0, 0x62A9, kU8, 10}, {1, 0x62AB, kU16BE, 420}};
constexpr ScriptOperandSite k62C8[] = {{0, 0x62C8, kU8, 50}, {1, 0x62CA, kU16BE, 480}};
constexpr ScriptOperandSite k613A[] = {{0, 0x613A, kU8, 159}, {1, 0x613E, kU8, 5}, {2, 0x6129, kU8, 8}, {3, 0x612F, kU8, 1}};
constexpr ScriptOperandSite k2B508[] = {{0, 0x2B508, kU8, 50}};
constexpr ScriptOperandSite k7935[] = {{0, 0x7935, kU8, 33}, {1, 0x7937, kU8, 100}};
constexpr ScriptOperandSite k7462[] = {{0, 0x7462, kU8, 40}, {1, 0x7464, kU16BE, 400}};
constexpr ScriptOperandSite k75CE[] = {
    {0, 0x75CE, kU8, 159}, {1, 0x75D2, kU8, 5}, {2, 0x759C, kU8, 16}, {3, 0x75A1, kU16BE, 0xB002}};
constexpr ScriptOperandSite k60D0[] = {{0, 0x60D0, kU8, 3}};
// Argument 0 is written last here. The sites at 0x5FC3 and 0x5FC8 also appear in k5FBC, with the
// same values 3 and 4. The two arrays must stay in agreement: the later row would overwrite the
// earlier one, and the comparison would then fail for the earlier row.
constexpr ScriptOperandSite k5FB2[] = {
    {1, 0x5FB5, kU8, 10}, {2, 0x5FC3, kU8, 3}, {3, 0x5FC8, kU8, 4}, {0, 0x5FB2, kU16BE, 0xB00D}};
// The only little-endian operands in these arrays: 1753 is stored as D9 06 and 1894 as 66 07.
constexpr ScriptOperandSite k5FBC[] = {
    {0, 0x5FBC, kU16LE, 1753}, {1, 0x5FCF, kU16LE, 1894}, {2, 0x5FC3, kU8, 3}, {3, 0x5FC8, kU8, 4}};
constexpr ScriptOperandSite k6854[] = {{0, 0x6854, kU8, 10}, {1, 0x684F, kU8, 4}};
constexpr ScriptOperandSite k5B59[] = {{0, 0x5B59, kU8, 30}, {1, 0x5B72, kU8, 1}, {2, 0x5B63, kU8, 4}};
constexpr ScriptOperandSite k5B93[] = {{0, 0x5B93, kU8, 55}, {1, 0x5BAC, kU8, 1}, {2, 0x5B98, kU8, 4}};
constexpr ScriptOperandSite kCD15E[] = {{0, 0xCD15E, kU8, 10}, {1, 0xCD159, kU8, 5}};
constexpr ScriptOperandSite k749B[] = {{0, 0x749B, kU8, 10}, {1, 0x749D, kU8, 58}};
constexpr ScriptOperandSite k73F0[] = {{0, 0x73F0, kU8, 20}, {1, 0x73F2, kU16BE, 200}};
constexpr ScriptOperandSite k736F[] = {{0, 0x736F, kU8, 30}, {1, 0x737E, kU8, 16}, {2, 0x7383, kU8, 4}};
constexpr ScriptOperandSite k73A7[] = {{0, 0x73A7, kU8, 55}, {1, 0x73B6, kU8, 16}, {2, 0x73BB, kU8, 4}};
constexpr ScriptOperandSite kCD1EF[] = {{0, 0xCD1EF, kU8, 3}};
constexpr ScriptOperandSite kCD20E[] = {{0, 0xCD20E, kU8, 3}};
constexpr ScriptOperandSite k7429[] = {{0, 0x7429, kU8, 15}, {1, 0x742B, kU16BE, 150}};

// Each lambda captures nothing, so it converts to the plain function pointer in the row. The
// argument count must cover the highest index the lambda reads, because indexing the span is not
// checked, and each site's argument must be below that count. A new setter needs both a site array
// and a row; an array without a row is neither written nor compared.
constexpr ScriptOperandRow kRows[] = {
    {"PatchScript6020", 4, [](A a) { game::PatchScript6020(a[0], a[1], a[2], a[3]); }, k6020},
    {"PatchScript5D5C", 2, [](A a) { game::PatchScript5D5C(a[0], a[1]); }, k5D5C},
    {"PatchScript5DA0", 2, [](A a) { game::PatchScript5DA0(a[0], a[1]); }, k5DA0},
    {"PatchScript5DE4", 2, [](A a) { game::PatchScript5DE4(a[0], a[1]); }, k5DE4},
    {"PatchScript5E28", 2, [](A a) { game::PatchScript5E28(a[0], a[1]); }, k5E28},
    {"PatchScript5E43", 2, [](A a) { game::PatchScript5E43(a[0], a[1]); }, k5E43},
    {"PatchScript5E86", 2, [](A a) { game::PatchScript5E86(a[0], a[1]); }, k5E86},
    {"PatchScript5ECB", 2, [](A a) { game::PatchScript5ECB(a[0], a[1]); }, k5ECB},
    {"PatchScript51A1", 2, [](A a) { game::PatchScript51A1(a[0], a[1]); }, k51A1},
    {"PatchScript630A", 1, [](A a) { game::PatchScript630A(a[0]); }, k630A},
    {"PatchScript5B23", 1, [](A a) { game::PatchScript5B23(a[0]); }, k5B23},
    {"PatchScriptCD120", 1, [](A a) { game::PatchScriptCD120(a[0]); }, kCD120},
    {"PatchScriptCD172", 1, [](A a) { game::PatchScriptCD172(a[0]); }, kCD172},
    {"PatchScript62A9", 2, [](A a) { game::PatchScript62A9(a[0], a[1]); }, k62A9},
    {"PatchScript62C8", 2, [](A a) { game::PatchScript62C8(a[0], a[1]); }, k62C8},
    {"PatchScript613A", 4, [](A a) { game::PatchScript613A(a[0], a[1], a[2], a[3]); }, k613A},
    {"PatchScript2B508", 1, [](A a) { game::PatchScript2B508(a[0]); }, k2B508},
    {"PatchScript7935", 2, [](A a) { game::PatchScript7935(a[0], a[1]); }, k7935},
    {"PatchScript7462", 2, [](A a) { game::PatchScript7462(a[0], a[1]); }, k7462},
    {"PatchScript75CE", 4, [](A a) { game::PatchScript75CE(a[0], a[1], a[2], a[3]); }, k75CE},
    {"PatchScript60D0", 1, [](A a) { game::PatchScript60D0(a[0]); }, k60D0},
    {"PatchScript5FB2", 4, [](A a) { game::PatchScript5FB2(a[0], a[1], a[2], a[3]); }, k5FB2},
    {"PatchScript5FBC", 4, [](A a) { game::PatchScript5FBC(a[0], a[1], a[2], a[3]); }, k5FBC},
    {"PatchScript6854", 2, [](A a) { game::PatchScript6854(a[0], a[1]); }, k6854},
    {"PatchScript5B59", 3, [](A a) { game::PatchScript5B59(a[0], a[1], a[2]); }, k5B59},
    {"PatchScript5B93", 3, [](A a) { game::PatchScript5B93(a[0], a[1], a[2]); }, k5B93},
    {"PatchScriptCD15E", 2, [](A a) { game::PatchScriptCD15E(a[0], a[1]); }, kCD15E},
    {"PatchScript749B", 2, [](A a) { game::PatchScript749B(a[0], a[1]); }, k749B},
    {"PatchScript73F0", 2, [](A a) { game::PatchScript73F0(a[0], a[1]); }, k73F0},
    {"PatchScript736F", 3, [](A a) { game::PatchScript736F(a[0], a[1], a[2]); }, k736F},
    {"PatchScript73A7", 3, [](A a) { game::PatchScript73A7(a[0], a[1], a[2]); }, k73A7},
    {"PatchScriptCD1EF", 1, [](A a) { game::PatchScriptCD1EF(a[0]); }, kCD1EF},
    {"PatchScriptCD20E", 1, [](A a) { game::PatchScriptCD20E(a[0]); }, kCD20E},
    {"PatchScript7429", 2, [](A a) { game::PatchScript7429(a[0], a[1]); }, k7429},
};

// The first run overlaps the two sites of k5DA0 and must agree with them: 00 96 at 0x5DA0 is 150
// and 02 BC at 0x5DA3 is 700. It adds the 01 bytes at 0x5D9F and 0x5DA2. The second run covers 20
// bytes, 0x583C to 0x584F.
constexpr game::PristineBytes kRuns[] = {
    // Around its operands: two typed u16 constants.
    {"PatchScript5DA0", game::DataOffset{0x5D9F}, {0x01, 0x00, 0x96, 0x01, 0x02, 0xBC}},
    // What it blanks.
    {"PatchScript583C", game::DataOffset{0x583C},
     {0x1F, 0xB0, 0x09, 0x00, 0x03, 0x1A, 0x88, 0x00, 0x35, 0xAF, 0x00, 0x04, 0xB0, 0x05, 0xB8, 0x01, 0x80, 0x08,
      0x80, 0x07}},
};

// Gives the site's value as it lies in the data, one or two bytes by its format. Writing and
// comparing both use it, so they cannot differ in width or byte order. The array is kept in a
// local because both iterators must come from the same object.
std::vector<std::uint8_t> Encoded(const ScriptOperandSite& site) {
    const Data::Array<std::uint8_t> bytes = game::EncodeValueBytes(site.pristine, site.format.width, site.format.order);
    return {bytes.begin(), bytes.end()};
}

void WriteScriptSites(ResourceBytes resource) {
    for (const ScriptOperandRow& row : kRows) {
        for (const ScriptOperandSite& site : row.sites) {
            // The offset is not checked here: the resource must reach past 0xCD20E, the highest
            // site.
            std::ranges::copy(Encoded(site), resource.begin() + site.offset);
        }
    }
    // Written after the operands, so a run wins where the two overlap.
    WritePristineBytes(resource, kRuns);
}

// Mirrors WriteScriptSites. All rows and runs add to the same list, and the setter's name goes
// along with each operand to tell which row it belongs to.
void CompareScriptSites(DataBytes data, Mismatches& out) {
    for (const ScriptOperandRow& row : kRows) {
        for (const ScriptOperandSite& site : row.sites) CompareBytes(data, site.offset, Encoded(site), row.setter, out);
    }
    ComparePristineBytes(data, kRuns, out);
}

// Nothing in this file refers to this object; it is reached through PristineSiteTables(), which
// hands out the registered tables.
const PristineSiteTable kScriptSites{"script operands", WriteScriptSites, CompareScriptSites};

}  // namespace

// The spans view constant arrays with static storage, so callers may keep them for the whole run.
std::span<const ScriptOperandRow> ScriptOperandRows() { return kRows; }
std::span<const game::PristineBytes> ScriptPristineRuns() { return kRuns; }

}  // namespace sim
