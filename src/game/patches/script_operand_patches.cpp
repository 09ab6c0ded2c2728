/*
 * Writes caller-supplied numbers over operands at fixed offsets of the script data, and blanks out
 * three byte ranges. Each setter is built in three layers: a site array giving offset, width and
 * argument index, a ValueMember that adds the argument count, and a thin function that hands its
 * arguments to ApplyValueMember. The setter tables are checked at compile time through kSetters.
 * The functions keep no state of their own, so where two setters share a site the later call
 * decides that byte.
 */
#include "game/patches/script_operand_patches.h"

#include <iterator>

namespace game {

namespace {

// Sites in the order they are written.
constexpr PatchSite k6020Sites[] = {
    {DataOffset{0x6020}, kU8, Arg(0)},
    {DataOffset{0x6026}, kU8, Arg(1)},
    {DataOffset{0x603E}, kU8, Arg(2)},
    {DataOffset{0x6044}, kU8, Arg(3)},
};
// Two big-endian words three bytes apart, so the byte at 0x5D5E between them belongs to neither
// site and stays untouched. The next six arrays have the same spacing. An argument of 300 (0x012C)
// puts 01 at 0x5D5C and 2C at 0x5D5D.
constexpr PatchSite k5D5CSites[] = {{DataOffset{0x5D5C}, kU16BE, Arg(0)}, {DataOffset{0x5D5F}, kU16BE, Arg(1)}};
constexpr PatchSite k5DA0Sites[] = {{DataOffset{0x5DA0}, kU16BE, Arg(0)}, {DataOffset{0x5DA3}, kU16BE, Arg(1)}};
constexpr PatchSite k5DE4Sites[] = {{DataOffset{0x5DE4}, kU16BE, Arg(0)}, {DataOffset{0x5DE7}, kU16BE, Arg(1)}};
constexpr PatchSite k5E28Sites[] = {{DataOffset{0x5E28}, kU16BE, Arg(0)}, {DataOffset{0x5E2B}, kU16BE, Arg(1)}};
constexpr PatchSite k5E43Sites[] = {{DataOffset{0x5E43}, kU16BE, Arg(0)}, {DataOffset{0x5E46}, kU16BE, Arg(1)}};
constexpr PatchSite k5E86Sites[] = {{DataOffset{0x5E86}, kU16BE, Arg(0)}, {DataOffset{0x5E89}, kU16BE, Arg(1)}};
constexpr PatchSite k5ECBSites[] = {{DataOffset{0x5ECB}, kU16BE, Arg(0)}, {DataOffset{0x5ECE}, kU16BE, Arg(1)}};
// Arguments follow their index, not the address: the second one lands six bytes below the first.
constexpr PatchSite k51A1Sites[] = {{DataOffset{0x51A1}, kU8, Arg(0)}, {DataOffset{0x519B}, kU8, Arg(1)}};
constexpr PatchSite k630ASites[] = {{DataOffset{0x630A}, kU8, Arg(0)}};
constexpr PatchSite k5B23Sites[] = {{DataOffset{0x5B23}, kU8, Arg(0)}};
// Both sites name Arg(0), which is why kCD120 below declares one argument for two sites.
constexpr PatchSite kCD120Sites[] = {{DataOffset{0xCD120}, kU8, Arg(0)}, {DataOffset{0xCD12A}, kU8, Arg(0)}};
constexpr PatchSite kCD172Sites[] = {{DataOffset{0xCD172}, kU8, Arg(0)}};
// The widths differ: the first argument saturates at 255 in its byte, while the second has a word
// two bytes further on and can go up to 65535.
constexpr PatchSite k62A9Sites[] = {{DataOffset{0x62A9}, kU8, Arg(0)}, {DataOffset{0x62AB}, kU16BE, Arg(1)}};
constexpr PatchSite k62C8Sites[] = {{DataOffset{0x62C8}, kU8, Arg(0)}, {DataOffset{0x62CA}, kU16BE, Arg(1)}};
// Arguments 2 and 3 go to lower addresses than 0 and 1. The Arg index ties a value to its site, so
// it must move with its offset if the rows are ever reordered.
constexpr PatchSite k613ASites[] = {
    {DataOffset{0x613A}, kU8, Arg(0)},
    {DataOffset{0x613E}, kU8, Arg(1)},
    {DataOffset{0x6129}, kU8, Arg(2)},
    {DataOffset{0x612F}, kU8, Arg(3)},
};
constexpr PatchSite k2B508Sites[] = {{DataOffset{0x2B508}, kU8, Arg(0)}};
constexpr PatchSite k7935Sites[] = {{DataOffset{0x7935}, kU8, Arg(0)}, {DataOffset{0x7937}, kU8, Arg(1)}};
constexpr PatchSite k7462Sites[] = {{DataOffset{0x7462}, kU8, Arg(0)}, {DataOffset{0x7464}, kU16BE, Arg(1)}};
// The third and fourth arguments land before the first two in the data, and only the fourth is a
// word: it covers 0x75A1 and 0x75A2.
constexpr PatchSite k75CESites[] = {
    {DataOffset{0x75CE}, kU8, Arg(0)},
    {DataOffset{0x75D2}, kU8, Arg(1)},
    {DataOffset{0x759C}, kU8, Arg(2)},
    {DataOffset{0x75A1}, kU16BE, Arg(3)},
};
constexpr PatchSite k60D0Sites[] = {{DataOffset{0x60D0}, kU8, Arg(0)}};
// 0x5FC3 and 0x5FC8 are also sites of k5FBCSites, with the same argument indices. Whichever of the
// two setters runs later decides those bytes; passing KeepValue for both leaves the other setter's
// values in place.
constexpr PatchSite k5FB2Sites[] = {
    {DataOffset{0x5FB5}, kU8, Arg(1)},
    {DataOffset{0x5FC3}, kU8, Arg(2)},
    {DataOffset{0x5FC8}, kU8, Arg(3)},
    {DataOffset{0x5FB2}, kU16BE, Arg(0)},
};
// The words here are stored low byte first, unlike the other u16 sites: 0x1234 becomes 34 at
// 0x5FBC and 12 at 0x5FBD.
constexpr PatchSite k5FBCSites[] = {
    {DataOffset{0x5FBC}, kU16LE, Arg(0)},
    {DataOffset{0x5FCF}, kU16LE, Arg(1)},
    {DataOffset{0x5FC3}, kU8, Arg(2)},
    {DataOffset{0x5FC8}, kU8, Arg(3)},
};
constexpr PatchSite k6854Sites[] = {{DataOffset{0x6854}, kU8, Arg(0)}, {DataOffset{0x684F}, kU8, Arg(1)}};
// The third argument belongs to the site between the other two, at 0x5B63.
constexpr PatchSite k5B59Sites[] = {
    {DataOffset{0x5B59}, kU8, Arg(0)},
    {DataOffset{0x5B72}, kU8, Arg(1)},
    {DataOffset{0x5B63}, kU8, Arg(2)},
};
// As in k5B59Sites, the third argument's site lies between those of the first two.
constexpr PatchSite k5B93Sites[] = {
    {DataOffset{0x5B93}, kU8, Arg(0)},
    {DataOffset{0x5BAC}, kU8, Arg(1)},
    {DataOffset{0x5B98}, kU8, Arg(2)},
};
// The second argument's site is five bytes below the first's.
constexpr PatchSite kCD15ESites[] = {{DataOffset{0xCD15E}, kU8, Arg(0)}, {DataOffset{0xCD159}, kU8, Arg(1)}};
constexpr PatchSite k749BSites[] = {{DataOffset{0x749B}, kU8, Arg(0)}, {DataOffset{0x749D}, kU8, Arg(1)}};
constexpr PatchSite k73F0Sites[] = {{DataOffset{0x73F0}, kU8, Arg(0)}, {DataOffset{0x73F2}, kU16BE, Arg(1)}};
constexpr PatchSite k736FSites[] = {
    {DataOffset{0x736F}, kU8, Arg(0)},
    {DataOffset{0x737E}, kU8, Arg(1)},
    {DataOffset{0x7383}, kU8, Arg(2)},
};
// These three sites are those of k736FSites moved up by 0x38 bytes, for example 0x737E to 0x73B6.
constexpr PatchSite k73A7Sites[] = {
    {DataOffset{0x73A7}, kU8, Arg(0)},
    {DataOffset{0x73B6}, kU8, Arg(1)},
    {DataOffset{0x73BB}, kU8, Arg(2)},
};
constexpr PatchSite kCD1EFSites[] = {{DataOffset{0xCD1EF}, kU8, Arg(0)}};
constexpr PatchSite kCD20ESites[] = {{DataOffset{0xCD20E}, kU8, Arg(0)}};
constexpr PatchSite k7429Sites[] = {{DataOffset{0x7429}, kU8, Arg(0)}, {DataOffset{0x742B}, kU16BE, Arg(1)}};

// The count is the number of distinct arguments the sites refer to, not the number of sites. The
// sites are passed as a span, so the array behind it must outlive the result, which the
// namespace-scope constants do.
constexpr ValueMember Setter(int argumentCount, std::span<const PatchSite> sites) {
    return {SiteWrites::kValueList, argumentCount, sites};
}

constexpr ValueMember k6020 = Setter(4, k6020Sites);
constexpr ValueMember k5D5C = Setter(2, k5D5CSites);
constexpr ValueMember k5DA0 = Setter(2, k5DA0Sites);
constexpr ValueMember k5DE4 = Setter(2, k5DE4Sites);
constexpr ValueMember k5E28 = Setter(2, k5E28Sites);
constexpr ValueMember k5E43 = Setter(2, k5E43Sites);
constexpr ValueMember k5E86 = Setter(2, k5E86Sites);
constexpr ValueMember k5ECB = Setter(2, k5ECBSites);
constexpr ValueMember k51A1 = Setter(2, k51A1Sites);
constexpr ValueMember k630A = Setter(1, k630ASites);
constexpr ValueMember k5B23 = Setter(1, k5B23Sites);
constexpr ValueMember kCD120 = Setter(1, kCD120Sites);
constexpr ValueMember kCD172 = Setter(1, kCD172Sites);
constexpr ValueMember k62A9 = Setter(2, k62A9Sites);
constexpr ValueMember k62C8 = Setter(2, k62C8Sites);
constexpr ValueMember k613A = Setter(4, k613ASites);
constexpr ValueMember k2B508 = Setter(1, k2B508Sites);
constexpr ValueMember k7935 = Setter(2, k7935Sites);
constexpr ValueMember k7462 = Setter(2, k7462Sites);
constexpr ValueMember k75CE = Setter(4, k75CESites);
constexpr ValueMember k60D0 = Setter(1, k60D0Sites);
constexpr ValueMember k5FB2 = Setter(4, k5FB2Sites);
constexpr ValueMember k5FBC = Setter(4, k5FBCSites);
constexpr ValueMember k6854 = Setter(2, k6854Sites);
constexpr ValueMember k5B59 = Setter(3, k5B59Sites);
constexpr ValueMember k5B93 = Setter(3, k5B93Sites);
constexpr ValueMember kCD15E = Setter(2, kCD15ESites);
constexpr ValueMember k749B = Setter(2, k749BSites);
constexpr ValueMember k73F0 = Setter(2, k73F0Sites);
constexpr ValueMember k736F = Setter(3, k736FSites);
constexpr ValueMember k73A7 = Setter(3, k73A7Sites);
constexpr ValueMember kCD1EF = Setter(1, kCD1EFSites);
constexpr ValueMember kCD20E = Setter(1, kCD20ESites);
constexpr ValueMember k7429 = Setter(2, k7429Sites);

// Serves the compile-time checks below; the Patch functions use the constants directly. A new
// setter needs an entry here to be checked, and the count in the assertion has to be raised with
// it.
constexpr const ValueMember* kSetters[] = {
    &k6020,  &k5D5C,  &k5DA0, &k5DE4, &k5E28, &k5E43, &k5E86,  &k5ECB, &k51A1, &k630A,  &k5B23,  &k5B59,
    &kCD120, &kCD172, &k62A9, &k62C8, &k613A, &k2B508, &k7935, &k7462, &k75CE, &k60D0, &k5FB2,  &k5FBC,
    &k6854,  &k5B93,  &kCD15E, &k749B, &k73F0, &k736F, &k73A7, &kCD1EF, &kCD20E, &k7429,
};
// Stops at the first malformed setter, so one bad table fails the build instead of showing up as a
// wrong write at run time.
constexpr bool AllWellFormed() {
    for (const ValueMember* setter : kSetters) {
        if (!IsWellFormed(*setter)) return false;
    }
    return true;
}
static_assert(std::size(kSetters) == 34);
static_assert(AllWellFormed());

// Covers 0x583C through 0x584F.
constexpr NopRange k583CRange[] = {{DataOffset{0x583C}, 20}};
constexpr NopRange kA8D4Range[] = {{DataOffset{0xA8D4}, 5}};
// Starts right where kA8D4Range ends (0xA8D4 through 0xA8D8), so the two ranges touch without
// overlapping and can be switched separately.
constexpr NopRange kA8D9Range[] = {{DataOffset{0xA8D9}, 5}};

}  // namespace

// The braced values become Arg(0), Arg(1) and so on in the order given, here and in the setters
// below, and their number equals the count given to Setter.
void PatchScript6020(int a, int b, int c, int d) { ApplyValueMember(k6020, {a, b, c, d}); }
void PatchScript5D5C(int a, int b) { ApplyValueMember(k5D5C, {a, b}); }
void PatchScript5DA0(int a, int b) { ApplyValueMember(k5DA0, {a, b}); }
void PatchScript5DE4(int a, int b) { ApplyValueMember(k5DE4, {a, b}); }
void PatchScript5E28(int a, int b) { ApplyValueMember(k5E28, {a, b}); }
void PatchScript5E43(int a, int b) { ApplyValueMember(k5E43, {a, b}); }
void PatchScript5E86(int a, int b) { ApplyValueMember(k5E86, {a, b}); }
void PatchScript5ECB(int a, int b) { ApplyValueMember(k5ECB, {a, b}); }
void PatchScript51A1(int a, int b) { ApplyValueMember(k51A1, {a, b}); }
void PatchScript630A(int a) { ApplyValueMember(k630A, {a}); }
void PatchScript5B23(int a) { ApplyValueMember(k5B23, {a}); }
void PatchScriptCD120(int a) { ApplyValueMember(kCD120, {a}); }
void PatchScriptCD172(int a) { ApplyValueMember(kCD172, {a}); }
void PatchScript62A9(int a, int b) { ApplyValueMember(k62A9, {a, b}); }
void PatchScript62C8(int a, int b) { ApplyValueMember(k62C8, {a, b}); }
void PatchScript613A(int a, int b, int c, int d) { ApplyValueMember(k613A, {a, b, c, d}); }
void PatchScript2B508(int a) { ApplyValueMember(k2B508, {a}); }
void PatchScript7935(int a, int b) { ApplyValueMember(k7935, {a, b}); }
void PatchScript7462(int a, int b) { ApplyValueMember(k7462, {a, b}); }
void PatchScript75CE(int a, int b, int c, int d) { ApplyValueMember(k75CE, {a, b, c, d}); }
void PatchScript60D0(int a) { ApplyValueMember(k60D0, {a}); }
void PatchScript5FB2(int a, int b, int c, int d) { ApplyValueMember(k5FB2, {a, b, c, d}); }
void PatchScript5FBC(int a, int b, int c, int d) { ApplyValueMember(k5FBC, {a, b, c, d}); }
void PatchScript6854(int a, int b) { ApplyValueMember(k6854, {a, b}); }
void PatchScript5B59(int a, int b, int c) { ApplyValueMember(k5B59, {a, b, c}); }
void PatchScript5B93(int a, int b, int c) { ApplyValueMember(k5B93, {a, b, c}); }
void PatchScriptCD15E(int a, int b) { ApplyValueMember(kCD15E, {a, b}); }
void PatchScript749B(int a, int b) { ApplyValueMember(k749B, {a, b}); }
void PatchScript73F0(int a, int b) { ApplyValueMember(k73F0, {a, b}); }
void PatchScript736F(int a, int b, int c) { ApplyValueMember(k736F, {a, b, c}); }
void PatchScript73A7(int a, int b, int c) { ApplyValueMember(k73A7, {a, b, c}); }
void PatchScriptCD1EF(int a) { ApplyValueMember(kCD1EF, {a}); }
void PatchScriptCD20E(int a) { ApplyValueMember(kCD20E, {a}); }
void PatchScript7429(int a, int b) { ApplyValueMember(k7429, {a, b}); }

// The mode is reduced to on or off by comparing with 2, so mode 1 does not mean on. Going from 2
// to another mode undoes the fill.
void PatchScript583C(int mode) { ApplyFill(k583CRange, SwitchOf(mode == 2)); }
void PatchScriptA8D4(Switch state) { ApplyFill(kA8D4Range, state); }
void PatchScriptA8D9(Switch state) { ApplyFill(kA8D9Range, state); }

}  // namespace game
