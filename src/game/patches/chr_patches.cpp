/*
 * Writes numbers given by the caller over fixed offsets of the game's data. For each group of
 * offsets a PristineSites table says where a value goes, in what width, from which argument, and
 * what the game held there; a ValueMember adds the write mode and the argument count; a row of
 * kValueMembers ties a name, the member and the pristine values together. The Patch functions pack
 * their arguments into a list and pass it with their member to ApplyValueMember, or pass lists of
 * kinds to ApplyRandomPicks. The tables are constant, so the functions keep no state here.
 */
#include "game/patches/chr_patches.h"

#include "game/records/monster_status.h"

namespace game {

namespace {

// Sites, then each site's pristine value; a row's sites in the order written.
constexpr PristineSites<5> kChr2BBC1{{{
    {DataOffset{0x2BBC1}, kU8, Arg(0)},
    {DataOffset{0x30A1C}, kU8, Arg(0)},
    {DataOffset{0x30A25}, kU8, Arg(0)},
    {DataOffset{0x30A2B}, kU8, Arg(0)},
    {DataOffset{0x30A34}, kU8, Arg(0)}}},
    {99, 99, 99, 99, 99}};
// One amount goes to twelve places as three bytes, high byte first: 999999 is 0x0F423F, so 0F 42
// 3F. The pristine list repeats the value because it has one entry for each site, not for each
// argument.
constexpr PristineSites<12> kMultiSite2BE71{{{
    {DataOffset{0x2BE71}, kU24BE, Arg(0)},
    {DataOffset{0x2BE7C}, kU24BE, Arg(0)},
    {DataOffset{0x7DF53}, kU24BE, Arg(0)},
    {DataOffset{0x7DF5E}, kU24BE, Arg(0)},
    {DataOffset{0x7E000}, kU24BE, Arg(0)},
    {DataOffset{0x80832}, kU24BE, Arg(0)},
    {DataOffset{0x8083D}, kU24BE, Arg(0)},
    {DataOffset{0xBB94C}, kU24BE, Arg(0)},
    {DataOffset{0xBBA12}, kU24BE, Arg(0)},
    {DataOffset{0xE109C}, kU24BE, Arg(0)},
    {DataOffset{0xE10C2}, kU24BE, Arg(0)},
    {DataOffset{0xE7845}, kU24BE, Arg(0)}}},
    {999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999}};
// 327 is 0x147, too large for one byte, hence the two-byte form 01 47.
constexpr PristineSites<1> kChr2BF5A{{{{DataOffset{0x2BF5A}, kU16BE, Arg(0)}}}, {327}};
// The sites stand in write order, not address order: argument 0 goes to 0x2A458 before argument 1
// goes to the lower 0x2A44C.
constexpr PristineSites<2> kChr2A458{{{
    {DataOffset{0x2A458}, kU8, Arg(0)},
    {DataOffset{0x2A44C}, kU8, Arg(1)}}},
    {50, 10}};
// The arguments are crossed: in each pair the lower offset takes argument 1 and the higher one
// argument 0. The pristine list follows the sites, so 7, 2, 7, 2 answers to the call
// PatchChr309AD(2, 7).
constexpr PristineSites<4> kChr309AD{{{
    {DataOffset{0x309AD}, kU8, Arg(1)},
    {DataOffset{0x309B2}, kU8, Arg(0)},
    {DataOffset{0x308C7}, kU8, Arg(1)},
    {DataOffset{0x308CC}, kU8, Arg(0)}}},
    {7, 2, 7, 2}};
// PatchChr21C1C writes one of two sites.
constexpr PristineSites<1> kChr21C1C{{{{kNdobaSlowSpeed, kU8, Arg(0)}}}, {1}};
// A table of its own, so that the fast speed can be written, and put back to 4, without touching
// the slow one.
constexpr PristineSites<1> kChr21C33{{{{kNdobaFastSpeed, kU8, Arg(0)}}}, {4}};
constexpr PristineSites<1> kChr39097{{{{DataOffset{0x39097}, kU8, Arg(0)}}}, {20}};
// These bytes lie 7 past the third and fourth sites of kChr243B2 (0x243CC + 7 = 0x243D3, 0x2441D +
// 7 = 0x24424). The two tables share no byte, so applying one does not undo the other.
constexpr PristineSites<2> kChr243D3{{{
    {DataOffset{0x243D3}, kU8, Arg(0)},
    {DataOffset{0x24424}, kU8, Arg(1)}}},
    {199, 201}};
// 251, 246 and 226 need the full unsigned byte. With a cap at 127, as some tables further down
// have, these values could not be given back as arguments.
constexpr PristineSites<4> kChr243B2{{{
    {DataOffset{0x243B2}, kU8, Arg(0)},
    {DataOffset{0x243C4}, kU8, Arg(1)},
    {DataOffset{0x243CC}, kU8, Arg(2)},
    {DataOffset{0x2441D}, kU8, Arg(3)}}},
    {251, 246, 226, 251}};
constexpr PristineSites<2> kChr23664{{{
    {DataOffset{0x23664}, kU8, Arg(0)},
    {DataOffset{0x236D3}, kU8, Arg(1)}}},
    {69, 70}};
// The offsets step by 0x12 and then by 0x08. Other three-site tables here, such as kChr236B2 and
// kChr4B987, have the same steps, which helps when checking a typed offset.
constexpr PristineSites<3> kChr23740{{{
    {DataOffset{0x23740}, kU8, Arg(0)},
    {DataOffset{0x23752}, kU8, Arg(1)},
    {DataOffset{0x2375A}, kU8, Arg(2)}}},
    {1, 2, 4}};
constexpr PristineSites<3> kChr236B2{{{
    {DataOffset{0x236B2}, kU8, Arg(0)},
    {DataOffset{0x236C4}, kU8, Arg(1)},
    {DataOffset{0x236CC}, kU8, Arg(2)}}},
    {10, 10, 10}};
// The random variants near the end use these sites too. They rely on the argument order here:
// level 1, level 2, then the rest. The kinds do not fit one byte, so 360, which is 0x168, is
// written as 01 68.
constexpr PristineSites<3> kChr27525{{{
    {DataOffset{0x27525}, kU16BE, Arg(0)},
    {DataOffset{0x27540}, kU16BE, Arg(1)},
    {DataOffset{0x27551}, kU16BE, Arg(2)}}},
    {357, 360, 361}};
// The steps between the sites (0x1B, then 0x11) and the order of the arguments are those of
// kChr27525, so both groups can be driven by the same kind of call.
constexpr PristineSites<3> kChr27A9E{{{
    {DataOffset{0x27A9E}, kU16BE, Arg(0)},
    {DataOffset{0x27AB9}, kU16BE, Arg(1)},
    {DataOffset{0x27ACA}, kU16BE, Arg(2)}}},
    {376, 363, 377}};
// Each site lies 5 past its partner in kChr26199 (0x26199 + 5 = 0x2619E). The two tables
// interleave in the data without sharing a byte.
constexpr PristineSites<3> kChr2619E{{{
    {DataOffset{0x2619E}, kU8, Arg(0)},
    {DataOffset{0x261B5}, kU8, Arg(1)},
    {DataOffset{0x261C2}, kU8, Arg(2)}}},
    {1, 2, 3}};
// Three arguments fill six sites: the last three sites repeat the first three 0x254 further on
// (0x39299 + 0x254 = 0x394ED). Both halves must carry the same argument numbers, or the two places
// would disagree after a patch.
constexpr PristineSites<6> kChr39299{{{
    {DataOffset{0x39299}, kU8, Arg(0)},
    {DataOffset{0x392AB}, kU8, Arg(1)},
    {DataOffset{0x392B3}, kU8, Arg(2)},
    {DataOffset{0x394ED}, kU8, Arg(0)},
    {DataOffset{0x394FF}, kU8, Arg(1)},
    {DataOffset{0x39507}, kU8, Arg(2)}}},
    {30, 20, 10, 30, 20, 10}};
// This byte lies 4 past the one of kChr4C09C. They have separate members, so each can be set while
// the other keeps its value.
constexpr PristineSites<1> kChr4C0A0{{{{DataOffset{0x4C0A0}, kU8, Arg(0)}}}, {50}};
constexpr PristineSites<1> kChr4C09C{{{{DataOffset{0x4C09C}, kU8, Arg(0)}}}, {197}};
// Each argument is written twice, 5 bytes apart: argument 0 to 0x3A22B and 0x3A230, and so on up
// to argument 3 at 0x3A266 and 0x3A26B. Eight sites therefore go with only four arguments.
constexpr PristineSites<8> kChr3A22B{{{
    {DataOffset{0x3A22B}, kU8, Arg(0)},
    {DataOffset{0x3A230}, kU8, Arg(0)},
    {DataOffset{0x3A242}, kU8, Arg(1)},
    {DataOffset{0x3A247}, kU8, Arg(1)},
    {DataOffset{0x3A259}, kU8, Arg(2)},
    {DataOffset{0x3A25E}, kU8, Arg(2)},
    {DataOffset{0x3A266}, kU8, Arg(3)},
    {DataOffset{0x3A26B}, kU8, Arg(3)}}},
    {4, 4, 6, 6, 8, 8, 10, 10}};
constexpr PristineSites<3> kChr39ACE{{{
    {DataOffset{0x39ACE}, kU8, Arg(0)},
    {DataOffset{0x39AE6}, kU8, Arg(1)},
    {DataOffset{0x39AF4}, kU8, Arg(2)}}},
    {158, 158, 158}};
// Each site lies 4 past the site of the same argument in kChr39ACE, so the two tables set
// different bytes at the same three places.
constexpr PristineSites<3> kChr39AD2{{{
    {DataOffset{0x39AD2}, kU8, Arg(0)},
    {DataOffset{0x39AEA}, kU8, Arg(1)},
    {DataOffset{0x39AF8}, kU8, Arg(2)}}},
    {10, 10, 10}};
// The one-byte sites come first and the two-byte sites after them, so the argument numbers run 0,
// 2, 4, 1, 3, 5. In the data each two-byte value lies 5 past its one-byte partner (0x1CCFB and
// 0x1CD00). 2000 is 0x7D0, written as 07 D0.
constexpr PristineSites<6> kChr1CCFB{{{
    {DataOffset{0x1CCFB}, kU8, Arg(0)},
    {DataOffset{0x1CD10}, kU8, Arg(2)},
    {DataOffset{0x1CD25}, kU8, Arg(4)},
    {DataOffset{0x1CD00}, kU16BE, Arg(1)},
    {DataOffset{0x1CD15}, kU16BE, Arg(3)},
    {DataOffset{0x1CD2A}, kU16BE, Arg(5)}}},
    {20, 20, 20, 2000, 2000, 2000}};
// Argument 0 fills two sites 5 bytes apart and the others fill one each, so five pristine values
// stand against four arguments.
constexpr PristineSites<5> kChr382E4{{{
    {DataOffset{0x382E4}, kU8, Arg(0)},
    {DataOffset{0x382E9}, kU8, Arg(0)},
    {DataOffset{0x38351}, kU8, Arg(1)},
    {DataOffset{0x38363}, kU8, Arg(2)},
    {DataOffset{0x3836B}, kU8, Arg(3)}}},
    {1, 1, 1, 2, 3}};
constexpr PristineSites<4> kChr25045{{{
    {DataOffset{0x25045}, kU8, Arg(0)},
    {DataOffset{0x25057}, kU8, Arg(1)},
    {DataOffset{0x25069}, kU8, Arg(2)},
    {DataOffset{0x25071}, kU8, Arg(3)}}},
    {1, 2, 3, 3}};
// Another pair of neighbours with separate members: this byte lies 4 past the one of kChr3AB95.
constexpr PristineSites<1> kChr3AB99{{{{DataOffset{0x3AB99}, kU8, Arg(0)}}}, {5}};
constexpr PristineSites<1> kChr3AB95{{{{DataOffset{0x3AB95}, kU8, Arg(0)}}}, {70}};
constexpr PristineSites<3> kChr4B987{{{
    {DataOffset{0x4B987}, kU8, Arg(0)},
    {DataOffset{0x4B999}, kU8, Arg(1)},
    {DataOffset{0x4B9A1}, kU8, Arg(2)}}},
    {1, 2, 3}};
// 255 is the largest value a one-byte site can hold, so an argument can lower the pristine value
// here but not raise it.
constexpr PristineSites<2> kChr1DDFD{{{
    {DataOffset{0x1DDFD}, kU8, Arg(0)},
    {DataOffset{0x1DE40}, kU8, Arg(0)}}},
    {255, 255}};
constexpr PristineSites<1> kChr3C86B{{{{DataOffset{0x3C86B}, kU8, Arg(0)}}}, {10}};
constexpr PristineSites<1> kChr1EE5A{{{{DataOffset{0x1EE5A}, kU16BE, Arg(0)}}}, {142}};
// The values would fit one byte, but the sites are two bytes wide and the high byte is written as
// 0: 129, 130 and 145 become 00 81, 00 82 and 00 91.
constexpr PristineSites<3> kChr20CCE{{{
    {DataOffset{0x20CCE}, kU16BE, Arg(0)},
    {DataOffset{0x20FC6}, kU16BE, Arg(1)},
    {DataOffset{0x2133D}, kU16BE, Arg(2)}}},
    {129, 130, 145}};
// The offsets fall as the argument numbers rise: argument 0 goes to 0x2247E, the highest, and
// argument 2 to 0x2243F, the lowest.
constexpr PristineSites<3> kChr2247E{{{
    {DataOffset{0x2247E}, kU16BE, Arg(0)},
    {DataOffset{0x2246D}, kU16BE, Arg(1)},
    {DataOffset{0x2243F}, kU16BE, Arg(2)}}},
    {173, 174, 175}};
constexpr PristineSites<1> kChr2717D{{{{DataOffset{0x2717D}, kU16BE, Arg(0)}}}, {131}};
constexpr PristineSites<1> kChr3A849{{{{DataOffset{0x3A849}, kU16BE, Arg(0)}}}, {143}};
constexpr PristineSites<1> kChr46A05{{{{DataOffset{0x46A05}, kU8, Arg(0)}}}, {201}};
// The pristine bytes are B0 03. An argument replaces both of them, so 50 is written as 00 32 and
// the B0 is gone until the pristine value is put back.
constexpr PristineSites<1> kChr46A08{{{{DataOffset{0x46A08}, kU16BE, Arg(0)}}}, {0xB003}};
// The arguments pass through the cap, so 200 is written as 127. The pristine values are the bytes
// as the game holds them; they lie below the cap and can be given as arguments unchanged.
constexpr PristineSites<3> kChr1F413{{{
    {DataOffset{0x1F413}, kU8, ArgCappedAt127(0)},
    {DataOffset{0x1F42A}, kU8, ArgCappedAt127(1)},
    {DataOffset{0x1F432}, kU8, ArgCappedAt127(2)}}},
    {20, 30, 35}};
constexpr PristineSites<3> kChr39061{{{
    {DataOffset{0x39061}, kU8, ArgCappedAt127(0)},
    {DataOffset{0x39073}, kU8, ArgCappedAt127(1)},
    {DataOffset{0x3907B}, kU8, ArgCappedAt127(2)}}},
    {10, 20, 30}};
constexpr PristineSites<3> kChr4C8B1{{{
    {DataOffset{0x4C8B1}, kU8, ArgCappedAt127(0)},
    {DataOffset{0x4C8C3}, kU8, ArgCappedAt127(1)},
    {DataOffset{0x4C8CB}, kU8, ArgCappedAt127(2)}}},
    {20, 30, 40}};
constexpr PristineSites<1> kChr48025{{{{DataOffset{0x48025}, kU8, Arg(0)}}}, {30}};
constexpr PristineSites<1> kChr3C86D{{{{DataOffset{0x3C86D}, kU8, Arg(0)}}}, {5}};
constexpr PristineSites<3> kChr26199{{{
    {DataOffset{0x26199}, kU8, Arg(0)},
    {DataOffset{0x261B0}, kU8, Arg(1)},
    {DataOffset{0x261BD}, kU8, Arg(2)}}},
    {4, 6, 10}};
constexpr PristineSites<1> kChr25978{{{{DataOffset{0x25978}, kU8, Arg(0)}}}, {30}};
// The three sites cannot be set apart, since they share argument 0. Separate values would need
// Arg(1) and Arg(2) here, a count of 3 in k1EB59 and two more parameters in the function.
constexpr PristineSites<3> kChr1EB59{{{
    {DataOffset{0x1EB59}, kU16BE, Arg(0)},
    {DataOffset{0x1EB70}, kU16BE, Arg(0)},
    {DataOffset{0x1EB7D}, kU16BE, Arg(0)}}},
    {130, 130, 130}};
// The arguments go in pairs, the second site 0x15 past the first: 0x47996 and 0x479AB, then
// 0x47ABC and 0x47AD1, then 0x47C84 and 0x47C99.
constexpr PristineSites<6> kChr47996{{{
    {DataOffset{0x47996}, kU8, Arg(0)},
    {DataOffset{0x479AB}, kU8, Arg(1)},
    {DataOffset{0x47ABC}, kU8, Arg(2)},
    {DataOffset{0x47AD1}, kU8, Arg(3)},
    {DataOffset{0x47C84}, kU8, Arg(4)},
    {DataOffset{0x47C99}, kU8, Arg(5)}}},
    {5, 5, 5, 5, 5, 5}};
// The neighbouring bytes 0x46BAA and 0x46BAB hold B0 06 in the pristine game. The first is set to
// a fixed 0 and the second to argument 1, so an argument of 10 leaves 00 0A. No choice of
// arguments brings the B0 back; that takes the pristine list.
constexpr PristineSites<3> kChr46BA7{{{
    {DataOffset{0x46BA7}, kU8, Arg(0)},
    {DataOffset{0x46BAA}, kU8, Fixed(0)},
    {DataOffset{0x46BAB}, kU8, Arg(1)}}},
    {101, 0xB0, 0x06}};
constexpr PristineSites<3> kChr1CA90{{{
    {DataOffset{0x1CA90}, kU8, Arg(0)},
    {DataOffset{0x1CAAA}, kU8, Arg(1)},
    {DataOffset{0x1CABA}, kU8, Arg(2)}}},
    {70, 80, 25}};
constexpr PristineSites<1> kChr1DB9D{{{{DataOffset{0x1DB9D}, kU8, Arg(0)}}}, {50}};
constexpr PristineSites<3> kChr1DFDA{{{
    {DataOffset{0x1DFDA}, kU8, Arg(0)},
    {DataOffset{0x1DFEC}, kU8, Arg(1)},
    {DataOffset{0x1DFF4}, kU8, Arg(2)}}},
    {25, 25, 25}};
constexpr PristineSites<3> kChr1E382{{{
    {DataOffset{0x1E382}, kU8, Arg(0)},
    {DataOffset{0x1E394}, kU8, Arg(1)},
    {DataOffset{0x1E39C}, kU8, Arg(2)}}},
    {30, 30, 30}};
constexpr PristineSites<3> kChr1EA29{{{
    {DataOffset{0x1EA29}, kU8, Arg(0)},
    {DataOffset{0x1EA3B}, kU8, Arg(1)},
    {DataOffset{0x1EA43}, kU8, Arg(2)}}},
    {25, 25, 25}};
// Two groups of three sites, 0x51C apart, are taken in turn: arguments 0, 2 and 4 go to 0x1F13C,
// 0x1F14E and 0x1F156, and arguments 1, 3 and 5 to 0x1EC20, 0x1EC32 and 0x1EC3A.
constexpr PristineSites<6> kChr1F13C{{{
    {DataOffset{0x1F13C}, kU8, Arg(0)},
    {DataOffset{0x1EC20}, kU8, Arg(1)},
    {DataOffset{0x1F14E}, kU8, Arg(2)},
    {DataOffset{0x1EC32}, kU8, Arg(3)},
    {DataOffset{0x1F156}, kU8, Arg(4)},
    {DataOffset{0x1EC3A}, kU8, Arg(5)}}},
    {50, 50, 25, 25, 13, 13}};
constexpr PristineSites<3> kChr1F6B0{{{
    {DataOffset{0x1F6B0}, kU8, Arg(0)},
    {DataOffset{0x1F6C2}, kU8, Arg(1)},
    {DataOffset{0x1F6CA}, kU8, Arg(2)}}},
    {25, 19, 13}};
// A site gets 100 less its argument, so the pristine list, which holds site bytes, must not be
// read as arguments in general. Here the two agree, because 100 - 50 is 50.
constexpr PristineSites<3> kChr1F8F9{{{
    {DataOffset{0x1F8F9}, kU8, HundredMinusArg(0)},
    {DataOffset{0x1F90B}, kU8, HundredMinusArg(1)},
    {DataOffset{0x1F913}, kU8, HundredMinusArg(2)}}},
    {50, 50, 50}};
// The argument numbers run 0, 2, 3, so the pristine 40s belong to arguments 2 and 3. An entry's
// place in the pristine list follows its site, not its argument number.
constexpr PristineSites<3> kChr20B43{{{
    {DataOffset{0x20B43}, kU8, Arg(0)},
    {DataOffset{0x21169}, kU8, Arg(2)},
    {DataOffset{0x21177}, kU8, Arg(3)}}},
    {50, 40, 40}};
// The sites lie 0x4D apart and take arguments 1, 2 and 3: argument 1 goes to 0x21442, argument 3
// to 0x214DC.
constexpr PristineSites<3> kChr21442{{{
    {DataOffset{0x21442}, kU8, Arg(1)},
    {DataOffset{0x2148F}, kU8, Arg(2)},
    {DataOffset{0x214DC}, kU8, Arg(3)}}},
    {13, 13, 13}};
// Two groups taken in turn as in kChr1F13C, here 0x66 apart: 0x220D6 + 0x66 = 0x2213C.
constexpr PristineSites<6> kChr220D6{{{
    {DataOffset{0x220D6}, kU8, Arg(0)},
    {DataOffset{0x2213C}, kU8, Arg(1)},
    {DataOffset{0x220E8}, kU8, Arg(2)},
    {DataOffset{0x2214E}, kU8, Arg(3)},
    {DataOffset{0x220F0}, kU8, Arg(4)},
    {DataOffset{0x22156}, kU8, Arg(5)}}},
    {25, 25, 13, 13, 13, 13}};
constexpr PristineSites<3> kChr234BC{{{
    {DataOffset{0x234BC}, kU8, Arg(0)},
    {DataOffset{0x234CE}, kU8, Arg(1)},
    {DataOffset{0x234D6}, kU8, Arg(2)}}},
    {20, 30, 40}};
constexpr PristineSites<4> kChr240B6{{{
    {DataOffset{0x240B6}, kU8, Arg(0)},
    {DataOffset{0x240C8}, kU8, Arg(1)},
    {DataOffset{0x240DA}, kU8, Arg(2)},
    {DataOffset{0x240E2}, kU8, Arg(3)}}},
    {50, 50, 50, 50}};
constexpr PristineSites<4> kChr24601{{{
    {DataOffset{0x24601}, kU8, Arg(0)},
    {DataOffset{0x2464E}, kU8, Arg(1)},
    {DataOffset{0x24660}, kU8, Arg(2)},
    {DataOffset{0x24668}, kU8, Arg(3)}}},
    {30, 30, 30, 30}};
constexpr PristineSites<3> kChr26073{{{
    {DataOffset{0x26073}, kU8, Arg(0)},
    {DataOffset{0x26085}, kU8, Arg(1)},
    {DataOffset{0x2608D}, kU8, Arg(2)}}},
    {25, 25, 25}};
// Even arguments belong to the group that starts at 0x26F83 (pristine 50), odd ones to the group
// 0x7A further on (pristine 25). Swapping two argument numbers would put a value into the wrong
// group.
constexpr PristineSites<6> kChr26F83{{{
    {DataOffset{0x26F83}, kU8, Arg(0)},
    {DataOffset{0x26FFD}, kU8, Arg(1)},
    {DataOffset{0x26F95}, kU8, Arg(2)},
    {DataOffset{0x2700F}, kU8, Arg(3)},
    {DataOffset{0x26F9D}, kU8, Arg(4)},
    {DataOffset{0x27017}, kU8, Arg(5)}}},
    {50, 25, 50, 25, 50, 25}};
constexpr PristineSites<6> kChr272F9{{{
    {DataOffset{0x272F9}, kU8, Arg(0)},
    {DataOffset{0x27373}, kU8, Arg(1)},
    {DataOffset{0x2730B}, kU8, Arg(2)},
    {DataOffset{0x27385}, kU8, Arg(3)},
    {DataOffset{0x27313}, kU8, Arg(4)},
    {DataOffset{0x2738D}, kU8, Arg(5)}}},
    {50, 20, 50, 20, 50, 20}};
// The layout is that of kChr272F9 and the pristine values are the same, but the groups lie 0x72
// apart instead of 0x7A, so offsets cannot be carried over from one table to the other by a single
// shift.
constexpr PristineSites<6> kChr2786C{{{
    {DataOffset{0x2786C}, kU8, Arg(0)},
    {DataOffset{0x278DE}, kU8, Arg(1)},
    {DataOffset{0x2787E}, kU8, Arg(2)},
    {DataOffset{0x278F0}, kU8, Arg(3)},
    {DataOffset{0x27886}, kU8, Arg(4)},
    {DataOffset{0x278F8}, kU8, Arg(5)}}},
    {50, 20, 50, 20, 50, 20}};
constexpr PristineSites<6> kChr3717B{{{
    {DataOffset{0x3717B}, kU8, Arg(0)},
    {DataOffset{0x37279}, kU8, Arg(1)},
    {DataOffset{0x3718D}, kU8, Arg(2)},
    {DataOffset{0x3728B}, kU8, Arg(3)},
    {DataOffset{0x37195}, kU8, Arg(4)},
    {DataOffset{0x37293}, kU8, Arg(5)}}},
    {50, 50, 50, 50, 50, 50}};
constexpr PristineSites<4> kChr37E93{{{
    {DataOffset{0x37E93}, kU8, Arg(0)},
    {DataOffset{0x37EA5}, kU8, Arg(1)},
    {DataOffset{0x37EB7}, kU8, Arg(2)},
    {DataOffset{0x37EBF}, kU8, Arg(3)}}},
    {20, 20, 20, 20}};
constexpr PristineSites<3> kChr38888{{{
    {DataOffset{0x38888}, kU8, Arg(0)},
    {DataOffset{0x3889A}, kU8, Arg(1)},
    {DataOffset{0x388A2}, kU8, Arg(2)}}},
    {13, 13, 13}};
constexpr PristineSites<2> kChr431F6{{{
    {DataOffset{0x431F6}, kU8, Arg(0)},
    {DataOffset{0x4323F}, kU8, Arg(1)}}},
    {50, 50}};
constexpr PristineSites<3> kChr43648{{{
    {DataOffset{0x43648}, kU8, Arg(0)},
    {DataOffset{0x4365A}, kU8, Arg(1)},
    {DataOffset{0x43662}, kU8, Arg(2)}}},
    {50, 50, 50}};
// The even arguments have the same pristine value, 50, while the odd ones climb: 50, 70, 90. The
// odd sites lie 0x7F past the even ones.
constexpr PristineSites<6> kChr38DB9{{{
    {DataOffset{0x38DB9}, kU8, Arg(0)},
    {DataOffset{0x38E38}, kU8, Arg(1)},
    {DataOffset{0x38DCB}, kU8, Arg(2)},
    {DataOffset{0x38E4A}, kU8, Arg(3)},
    {DataOffset{0x38DD3}, kU8, Arg(4)},
    {DataOffset{0x38E52}, kU8, Arg(5)}}},
    {50, 50, 50, 70, 50, 90}};
constexpr PristineSites<3> kChr391E2{{{
    {DataOffset{0x391E2}, kU8, Arg(0)},
    {DataOffset{0x391F4}, kU8, Arg(1)},
    {DataOffset{0x391FC}, kU8, Arg(2)}}},
    {20, 25, 30}};
constexpr PristineSites<3> kChr43D69{{{
    {DataOffset{0x43D69}, kU8, Arg(0)},
    {DataOffset{0x43D7B}, kU8, Arg(1)},
    {DataOffset{0x43D83}, kU8, Arg(2)}}},
    {30, 40, 50}};
// Odd arguments are written as 100 less their value, even ones as they are. The pristine 25 at
// 0x43EC9 therefore stands for an argument of 75, and the call that gives the pristine bytes is
// PatchChr43E3D(25, 75, 25, 75, 25, 75).
constexpr PristineSites<6> kChr43E3D{{{
    {DataOffset{0x43E3D}, kU8, Arg(0)},
    {DataOffset{0x43EC9}, kU8, HundredMinusArg(1)},
    {DataOffset{0x43E4F}, kU8, Arg(2)},
    {DataOffset{0x43EDB}, kU8, HundredMinusArg(3)},
    {DataOffset{0x43E57}, kU8, Arg(4)},
    {DataOffset{0x43EE3}, kU8, HundredMinusArg(5)}}},
    {25, 25, 25, 25, 25, 25}};
// Four groups of three. Arguments 0 to 2 go to 0x39B43, 0x39BE4 and 0x39C22, and the later groups
// lie 0x12, 0x24 and 0x2C past those. Argument 8, the last of the third group, goes to 0x39C22 +
// 0x24 = 0x39C46.
constexpr PristineSites<12> kChr39B43{{{
    {DataOffset{0x39B43}, kU8, Arg(0)},
    {DataOffset{0x39BE4}, kU8, Arg(1)},
    {DataOffset{0x39C22}, kU8, Arg(2)},
    {DataOffset{0x39B55}, kU8, Arg(3)},
    {DataOffset{0x39BF6}, kU8, Arg(4)},
    {DataOffset{0x39C34}, kU8, Arg(5)},
    {DataOffset{0x39B67}, kU8, Arg(6)},
    {DataOffset{0x39C08}, kU8, Arg(7)},
    {DataOffset{0x39C46}, kU8, Arg(8)},
    {DataOffset{0x39B6F}, kU8, Arg(9)},
    {DataOffset{0x39C10}, kU8, Arg(10)},
    {DataOffset{0x39C4E}, kU8, Arg(11)}}},
    {50, 50, 80, 50, 50, 80, 50, 50, 80, 50, 50, 80}};
constexpr PristineSites<1> kChr3AA81{{{{DataOffset{0x3AA81}, kU8, Arg(0)}}}, {20}};
// Arguments come in pairs that share a pristine value (40, 50, 60), with the second site of each
// pair 0x1C1 past the first.
constexpr PristineSites<6> kChr3ABE2{{{
    {DataOffset{0x3ABE2}, kU8, Arg(0)},
    {DataOffset{0x3ADA3}, kU8, Arg(1)},
    {DataOffset{0x3ABF4}, kU8, Arg(2)},
    {DataOffset{0x3ADB5}, kU8, Arg(3)},
    {DataOffset{0x3ABFC}, kU8, Arg(4)},
    {DataOffset{0x3ADBD}, kU8, Arg(5)}}},
    {40, 40, 50, 50, 60, 60}};
constexpr PristineSites<1> kChr463FE{{{{DataOffset{0x463FE}, kU8, Arg(0)}}}, {30}};
constexpr PristineSites<1> kChr4678F{{{{DataOffset{0x4678F}, kU8, Arg(0)}}}, {40}};
constexpr PristineSites<2> kChr46C77{{{
    {DataOffset{0x46C77}, kU8, Arg(0)},
    {DataOffset{0x46CD8}, kU8, Arg(1)}}},
    {30, 50}};
// The second site gets 100 less its argument, so the equal pristine bytes answer to different
// arguments: 40 for the first and 60 for the second.
constexpr PristineSites<2> kChr474FA{{{
    {DataOffset{0x474FA}, kU8, Arg(0)},
    {DataOffset{0x47584}, kU8, HundredMinusArg(1)}}},
    {40, 40}};
// The two sites lie 9 bytes apart and are kept equal by taking the same argument.
constexpr PristineSites<2> kChr2B16E{{{
    {DataOffset{0x2B16E}, kU8, Arg(0)},
    {DataOffset{0x2B177}, kU8, Arg(0)}}},
    {6, 6}};

// The number in a member is its argument count, one more than the highest argument number in its
// table, and not the number of sites: kChr2BBC1 has five sites and one argument. It must grow when
// a table starts to use a higher argument.
constexpr ValueMember k2BBC1{SiteWrites::kDirect, 1, kChr2BBC1.sites};
constexpr ValueMember k2BE71{SiteWrites::kDirect, 1, kMultiSite2BE71.sites};
constexpr ValueMember k2BF5A{SiteWrites::kDirect, 1, kChr2BF5A.sites};
constexpr ValueMember k2A458{SiteWrites::kDirect, 2, kChr2A458.sites};
constexpr ValueMember k309AD{SiteWrites::kDirect, 2, kChr309AD.sites};
constexpr ValueMember k21C1C{SiteWrites::kDirect, 1, kChr21C1C.sites};
constexpr ValueMember k21C33{SiteWrites::kDirect, 1, kChr21C33.sites};
// From here to k474FA the members use the kValueList mode; those before it use kDirect.
constexpr ValueMember k39097{SiteWrites::kValueList, 1, kChr39097.sites};
constexpr ValueMember k243D3{SiteWrites::kValueList, 2, kChr243D3.sites};
constexpr ValueMember k243B2{SiteWrites::kValueList, 4, kChr243B2.sites};
constexpr ValueMember k23664{SiteWrites::kValueList, 2, kChr23664.sites};
constexpr ValueMember k23740{SiteWrites::kValueList, 3, kChr23740.sites};
constexpr ValueMember k236B2{SiteWrites::kValueList, 3, kChr236B2.sites};
constexpr ValueMember k27525{SiteWrites::kValueList, 3, kChr27525.sites};
constexpr ValueMember k27A9E{SiteWrites::kValueList, 3, kChr27A9E.sites};
constexpr ValueMember k2619E{SiteWrites::kValueList, 3, kChr2619E.sites};
constexpr ValueMember k39299{SiteWrites::kValueList, 3, kChr39299.sites};
constexpr ValueMember k4C0A0{SiteWrites::kValueList, 1, kChr4C0A0.sites};
constexpr ValueMember k4C09C{SiteWrites::kValueList, 1, kChr4C09C.sites};
constexpr ValueMember k3A22B{SiteWrites::kValueList, 4, kChr3A22B.sites};
constexpr ValueMember k39ACE{SiteWrites::kValueList, 3, kChr39ACE.sites};
constexpr ValueMember k39AD2{SiteWrites::kValueList, 3, kChr39AD2.sites};
constexpr ValueMember k1CCFB{SiteWrites::kValueList, 6, kChr1CCFB.sites};
constexpr ValueMember k382E4{SiteWrites::kValueList, 4, kChr382E4.sites};
constexpr ValueMember k25045{SiteWrites::kValueList, 4, kChr25045.sites};
constexpr ValueMember k3AB99{SiteWrites::kValueList, 1, kChr3AB99.sites};
constexpr ValueMember k3AB95{SiteWrites::kValueList, 1, kChr3AB95.sites};
constexpr ValueMember k4B987{SiteWrites::kValueList, 3, kChr4B987.sites};
constexpr ValueMember k1DDFD{SiteWrites::kValueList, 1, kChr1DDFD.sites};
constexpr ValueMember k3C86B{SiteWrites::kValueList, 1, kChr3C86B.sites};
constexpr ValueMember k1EE5A{SiteWrites::kValueList, 1, kChr1EE5A.sites};
constexpr ValueMember k20CCE{SiteWrites::kValueList, 3, kChr20CCE.sites};
constexpr ValueMember k2247E{SiteWrites::kValueList, 3, kChr2247E.sites};
constexpr ValueMember k2717D{SiteWrites::kValueList, 1, kChr2717D.sites};
constexpr ValueMember k3A849{SiteWrites::kValueList, 1, kChr3A849.sites};
constexpr ValueMember k46A05{SiteWrites::kValueList, 1, kChr46A05.sites};
constexpr ValueMember k46A08{SiteWrites::kValueList, 1, kChr46A08.sites};
constexpr ValueMember k1F413{SiteWrites::kValueList, 3, kChr1F413.sites};
constexpr ValueMember k39061{SiteWrites::kValueList, 3, kChr39061.sites};
constexpr ValueMember k4C8B1{SiteWrites::kValueList, 3, kChr4C8B1.sites};
constexpr ValueMember k48025{SiteWrites::kValueList, 1, kChr48025.sites};
constexpr ValueMember k3C86D{SiteWrites::kValueList, 1, kChr3C86D.sites};
constexpr ValueMember k26199{SiteWrites::kValueList, 3, kChr26199.sites};
constexpr ValueMember k25978{SiteWrites::kValueList, 1, kChr25978.sites};
constexpr ValueMember k1EB59{SiteWrites::kValueList, 1, kChr1EB59.sites};
constexpr ValueMember k47996{SiteWrites::kValueList, 6, kChr47996.sites};
// A count of 2 for three sites, because the middle site is fixed and takes no argument.
constexpr ValueMember k46BA7{SiteWrites::kValueList, 2, kChr46BA7.sites};
constexpr ValueMember k1CA90{SiteWrites::kValueList, 3, kChr1CA90.sites};
constexpr ValueMember k1DB9D{SiteWrites::kValueList, 1, kChr1DB9D.sites};
constexpr ValueMember k1DFDA{SiteWrites::kValueList, 3, kChr1DFDA.sites};
constexpr ValueMember k1E382{SiteWrites::kValueList, 3, kChr1E382.sites};
constexpr ValueMember k1EA29{SiteWrites::kValueList, 3, kChr1EA29.sites};
constexpr ValueMember k1F13C{SiteWrites::kValueList, 6, kChr1F13C.sites};
constexpr ValueMember k1F6B0{SiteWrites::kValueList, 3, kChr1F6B0.sites};
constexpr ValueMember k1F8F9{SiteWrites::kValueList, 3, kChr1F8F9.sites};
// This member and the next have three sites but a count of 4, since their tables read argument 3;
// a smaller count would not cover that index.
constexpr ValueMember k20B43{SiteWrites::kValueList, 4, kChr20B43.sites};
constexpr ValueMember k21442{SiteWrites::kValueList, 4, kChr21442.sites};
constexpr ValueMember k220D6{SiteWrites::kValueList, 6, kChr220D6.sites};
constexpr ValueMember k234BC{SiteWrites::kValueList, 3, kChr234BC.sites};
constexpr ValueMember k240B6{SiteWrites::kValueList, 4, kChr240B6.sites};
constexpr ValueMember k24601{SiteWrites::kValueList, 4, kChr24601.sites};
constexpr ValueMember k26073{SiteWrites::kValueList, 3, kChr26073.sites};
constexpr ValueMember k26F83{SiteWrites::kValueList, 6, kChr26F83.sites};
constexpr ValueMember k272F9{SiteWrites::kValueList, 6, kChr272F9.sites};
constexpr ValueMember k2786C{SiteWrites::kValueList, 6, kChr2786C.sites};
constexpr ValueMember k3717B{SiteWrites::kValueList, 6, kChr3717B.sites};
constexpr ValueMember k37E93{SiteWrites::kValueList, 4, kChr37E93.sites};
constexpr ValueMember k38888{SiteWrites::kValueList, 3, kChr38888.sites};
constexpr ValueMember k431F6{SiteWrites::kValueList, 2, kChr431F6.sites};
constexpr ValueMember k43648{SiteWrites::kValueList, 3, kChr43648.sites};
constexpr ValueMember k38DB9{SiteWrites::kValueList, 6, kChr38DB9.sites};
constexpr ValueMember k391E2{SiteWrites::kValueList, 3, kChr391E2.sites};
constexpr ValueMember k43D69{SiteWrites::kValueList, 3, kChr43D69.sites};
constexpr ValueMember k43E3D{SiteWrites::kValueList, 6, kChr43E3D.sites};
constexpr ValueMember k39B43{SiteWrites::kValueList, 12, kChr39B43.sites};
constexpr ValueMember k3AA81{SiteWrites::kValueList, 1, kChr3AA81.sites};
constexpr ValueMember k3ABE2{SiteWrites::kValueList, 6, kChr3ABE2.sites};
constexpr ValueMember k463FE{SiteWrites::kValueList, 1, kChr463FE.sites};
constexpr ValueMember k4678F{SiteWrites::kValueList, 1, kChr4678F.sites};
constexpr ValueMember k46C77{SiteWrites::kValueList, 2, kChr46C77.sites};
constexpr ValueMember k474FA{SiteWrites::kValueList, 2, kChr474FA.sites};
// Listed last, yet it uses kDirect like the first seven members.
constexpr ValueMember k2B16E{SiteWrites::kDirect, 1, kChr2B16E.sites};

// Each row must take the member and the pristine list from the same table, because pristine value
// i belongs to site i. The rows point at the members, which works because those are constants that
// last as long as the program. PatchChr21C1C has two rows, one for each of its members, and the
// label tells which first arguments select it.
constexpr PristineValueMember kValueMembers[] = {
    {"PatchChr2BBC1", &k2BBC1, kChr2BBC1.pristine},
    {"PatchMultiSite2BE71", &k2BE71, kMultiSite2BE71.pristine},
    {"PatchChr2BF5A", &k2BF5A, kChr2BF5A.pristine},
    {"PatchChr2A458", &k2A458, kChr2A458.pristine},
    {"PatchChr309AD", &k309AD, kChr309AD.pristine},
    {"PatchChr21C1C 99", &k21C1C, kChr21C1C.pristine},
    {"PatchChr21C1C 60-76", &k21C33, kChr21C33.pristine},
    {"PatchChr39097", &k39097, kChr39097.pristine},
    {"PatchChr243D3", &k243D3, kChr243D3.pristine},
    {"PatchChr243B2", &k243B2, kChr243B2.pristine},
    {"PatchChr23664", &k23664, kChr23664.pristine},
    {"PatchChr23740", &k23740, kChr23740.pristine},
    {"PatchChr236B2", &k236B2, kChr236B2.pristine},
    {"PatchChr27525", &k27525, kChr27525.pristine},
    {"PatchChr27A9E", &k27A9E, kChr27A9E.pristine},
    {"PatchChr2619E", &k2619E, kChr2619E.pristine},
    {"PatchChr39299", &k39299, kChr39299.pristine},
    {"PatchChr4C0A0", &k4C0A0, kChr4C0A0.pristine},
    {"PatchChr4C09C", &k4C09C, kChr4C09C.pristine},
    {"PatchChr3A22B", &k3A22B, kChr3A22B.pristine},
    {"PatchChr39ACE", &k39ACE, kChr39ACE.pristine},
    {"PatchChr39AD2", &k39AD2, kChr39AD2.pristine},
    {"PatchChr1CCFB", &k1CCFB, kChr1CCFB.pristine},
    {"PatchChr382E4", &k382E4, kChr382E4.pristine},
    {"PatchChr25045", &k25045, kChr25045.pristine},
    {"PatchChr3AB99", &k3AB99, kChr3AB99.pristine},
    {"PatchChr3AB95", &k3AB95, kChr3AB95.pristine},
    {"PatchChr4B987", &k4B987, kChr4B987.pristine},
    {"PatchChr1DDFD", &k1DDFD, kChr1DDFD.pristine},
    {"PatchChr3C86B", &k3C86B, kChr3C86B.pristine},
    {"PatchChr1EE5A", &k1EE5A, kChr1EE5A.pristine},
    {"PatchChr20CCE", &k20CCE, kChr20CCE.pristine},
    {"PatchChr2247E", &k2247E, kChr2247E.pristine},
    {"PatchChr2717D", &k2717D, kChr2717D.pristine},
    {"PatchChr3A849", &k3A849, kChr3A849.pristine},
    {"PatchChr46A05", &k46A05, kChr46A05.pristine},
    {"PatchChr46A08", &k46A08, kChr46A08.pristine},
    {"PatchChr1F413", &k1F413, kChr1F413.pristine},
    {"PatchChr39061", &k39061, kChr39061.pristine},
    {"PatchChr4C8B1", &k4C8B1, kChr4C8B1.pristine},
    {"PatchChr48025", &k48025, kChr48025.pristine},
    {"PatchChr3C86D", &k3C86D, kChr3C86D.pristine},
    {"PatchChr26199", &k26199, kChr26199.pristine},
    {"PatchChr25978", &k25978, kChr25978.pristine},
    {"PatchChr1EB59", &k1EB59, kChr1EB59.pristine},
    {"PatchChr47996", &k47996, kChr47996.pristine},
    {"PatchChr46BA7", &k46BA7, kChr46BA7.pristine},
    {"PatchChr1CA90", &k1CA90, kChr1CA90.pristine},
    {"PatchChr1DB9D", &k1DB9D, kChr1DB9D.pristine},
    {"PatchChr1DFDA", &k1DFDA, kChr1DFDA.pristine},
    {"PatchChr1E382", &k1E382, kChr1E382.pristine},
    {"PatchChr1EA29", &k1EA29, kChr1EA29.pristine},
    {"PatchChr1F13C", &k1F13C, kChr1F13C.pristine},
    {"PatchChr1F6B0", &k1F6B0, kChr1F6B0.pristine},
    {"PatchChr1F8F9", &k1F8F9, kChr1F8F9.pristine},
    {"PatchChr20B43", &k20B43, kChr20B43.pristine},
    {"PatchChr21442", &k21442, kChr21442.pristine},
    {"PatchChr220D6", &k220D6, kChr220D6.pristine},
    {"PatchChr234BC", &k234BC, kChr234BC.pristine},
    {"PatchChr240B6", &k240B6, kChr240B6.pristine},
    {"PatchChr24601", &k24601, kChr24601.pristine},
    {"PatchChr26073", &k26073, kChr26073.pristine},
    {"PatchChr26F83", &k26F83, kChr26F83.pristine},
    {"PatchChr272F9", &k272F9, kChr272F9.pristine},
    {"PatchChr2786C", &k2786C, kChr2786C.pristine},
    {"PatchChr3717B", &k3717B, kChr3717B.pristine},
    {"PatchChr37E93", &k37E93, kChr37E93.pristine},
    {"PatchChr38888", &k38888, kChr38888.pristine},
    {"PatchChr431F6", &k431F6, kChr431F6.pristine},
    {"PatchChr43648", &k43648, kChr43648.pristine},
    {"PatchChr38DB9", &k38DB9, kChr38DB9.pristine},
    {"PatchChr391E2", &k391E2, kChr391E2.pristine},
    {"PatchChr43D69", &k43D69, kChr43D69.pristine},
    {"PatchChr43E3D", &k43E3D, kChr43E3D.pristine},
    {"PatchChr39B43", &k39B43, kChr39B43.pristine},
    {"PatchChr3AA81", &k3AA81, kChr3AA81.pristine},
    {"PatchChr3ABE2", &k3ABE2, kChr3ABE2.pristine},
    {"PatchChr463FE", &k463FE, kChr463FE.pristine},
    {"PatchChr4678F", &k4678F, kChr4678F.pristine},
    {"PatchChr46C77", &k46C77, kChr46C77.pristine},
    {"PatchChr474FA", &k474FA, kChr474FA.pristine},
    {"PatchChr2B16E", &k2B16E, kChr2B16E.pristine},
};

// Checked while compiling, so a row that does not meet AllWellFormed stops the build.
static_assert(AllWellFormed(kValueMembers));

// The first arguments of PatchChr21C1C that select each site.
constexpr int kSlowSpeedSite = 99;
// Both ends belong to the range, as the comparison in PatchChr21C1C shows.
struct WhichRange {
    int first;
    int last;
};
// 60 and 76 still select the fast speed; 59 and 77 select nothing.
constexpr WhichRange kFastSpeedSites{60, 76};

}  // namespace

// A view of the constant table, valid for the whole run of the program; no row is copied. It gives
// a caller each member together with its pristine values.
std::span<const PristineValueMember> ChrValueMembers() { return kValueMembers; }

// In this function and those below, the place of a value in the braces is the argument number its
// table refers to. Reordering the braces would therefore send values to other sites, and a new
// parameter needs a matching entry in the table and a higher count in the member.
void PatchChr2BBC1(int a) { ApplyValueMember(k2BBC1, {a}); }
void PatchMultiSite2BE71(int a) { ApplyValueMember(k2BE71, {a}); }
void PatchChr2BF5A(int a) { ApplyValueMember(k2BF5A, {a}); }
void PatchChr2A458(int a, int b) { ApplyValueMember(k2A458, {a, b}); }
// PatchChr309AD(3, 9) writes 9 at 0x309AD and 0x308C7, and 3 at 0x309B2 and 0x308CC.
void PatchChr309AD(int a, int b) { ApplyValueMember(k309AD, {a, b}); }
// A call sets one speed at most. PatchChr21C1C(70, 8) writes 8 at the fast-speed site, and any
// other selector from 60 to 76 would do the same. A selector outside both cases returns without
// writing and without a sign to the caller.
void PatchChr21C1C(int which, int v) {
    if (which == kSlowSpeedSite) {
        ApplyValueMember(k21C1C, {v});
    } else if (which >= kFastSpeedSites.first && which <= kFastSpeedSites.last) {
        ApplyValueMember(k21C33, {v});
    }
}
void PatchChr39097(int a) { ApplyValueMember(k39097, {a}); }
void PatchChr243D3(int a, int b) { ApplyValueMember(k243D3, {a, b}); }
void PatchChr243B2(int a, int b, int c, int d) { ApplyValueMember(k243B2, {a, b, c, d}); }
void PatchChr23664(int a, int b) { ApplyValueMember(k23664, {a, b}); }
void PatchChr23740(int a, int b, int c) { ApplyValueMember(k23740, {a, b, c}); }
void PatchChr236B2(int a, int b, int c) { ApplyValueMember(k236B2, {a, b, c}); }
void PatchChr27525(int a, int b, int c) { ApplyValueMember(k27525, {a, b, c}); }
void PatchChr27A9E(int a, int b, int c) { ApplyValueMember(k27A9E, {a, b, c}); }
void PatchChr2619E(int a, int b, int c) { ApplyValueMember(k2619E, {a, b, c}); }
// PatchChr39299(40, 30, 20) sets six bytes: 40 at 0x39299 and 0x394ED, 30 at 0x392AB and 0x394FF,
// 20 at 0x392B3 and 0x39507.
void PatchChr39299(int a, int b, int c) { ApplyValueMember(k39299, {a, b, c}); }
void PatchChr4C0A0(int a) { ApplyValueMember(k4C0A0, {a}); }
void PatchChr4C09C(int a) { ApplyValueMember(k4C09C, {a}); }
void PatchChr3A22B(int a, int b, int c, int d) { ApplyValueMember(k3A22B, {a, b, c, d}); }
void PatchChr39ACE(int a, int b, int c) { ApplyValueMember(k39ACE, {a, b, c}); }
void PatchChr39AD2(int a, int b, int c) { ApplyValueMember(k39AD2, {a, b, c}); }
// The parameters pair a one-byte value with a two-byte one: a with b, c with d, e with f. The
// pristine bytes answer to PatchChr1CCFB(20, 2000, 20, 2000, 20, 2000), although the table lists
// the three 20s first.
void PatchChr1CCFB(int a, int b, int c, int d, int e, int f) { ApplyValueMember(k1CCFB, {a, b, c, d, e, f}); }
void PatchChr382E4(int a, int b, int c, int d) { ApplyValueMember(k382E4, {a, b, c, d}); }
void PatchChr25045(int a, int b, int c, int d) { ApplyValueMember(k25045, {a, b, c, d}); }
void PatchChr3AB99(int a) { ApplyValueMember(k3AB99, {a}); }
void PatchChr3AB95(int a) { ApplyValueMember(k3AB95, {a}); }
void PatchChr4B987(int a, int b, int c) { ApplyValueMember(k4B987, {a, b, c}); }
void PatchChr1DDFD(int a) { ApplyValueMember(k1DDFD, {a}); }
void PatchChr3C86B(int a) { ApplyValueMember(k3C86B, {a}); }
void PatchChr1EE5A(int a) { ApplyValueMember(k1EE5A, {a}); }
void PatchChr20CCE(int a, int b, int c) { ApplyValueMember(k20CCE, {a, b, c}); }
// The pristine call is PatchChr2247E(173, 174, 175), with the first value going to the highest
// offset.
void PatchChr2247E(int a, int b, int c) { ApplyValueMember(k2247E, {a, b, c}); }
void PatchChr2717D(int a) { ApplyValueMember(k2717D, {a}); }
void PatchChr3A849(int a) { ApplyValueMember(k3A849, {a}); }
void PatchChr46A05(int a) { ApplyValueMember(k46A05, {a}); }
void PatchChr46A08(int a) { ApplyValueMember(k46A08, {a}); }
// The cap works on each argument by itself: PatchChr1F413(20, 130, 35) writes 20, 127 and 35.
void PatchChr1F413(int a, int b, int c) { ApplyValueMember(k1F413, {a, b, c}); }
void PatchChr39061(int a, int b, int c) { ApplyValueMember(k39061, {a, b, c}); }
void PatchChr4C8B1(int a, int b, int c) { ApplyValueMember(k4C8B1, {a, b, c}); }
void PatchChr48025(int a) { ApplyValueMember(k48025, {a}); }
void PatchChr3C86D(int a) { ApplyValueMember(k3C86D, {a}); }
void PatchChr26199(int a, int b, int c) { ApplyValueMember(k26199, {a, b, c}); }
void PatchChr25978(int a) { ApplyValueMember(k25978, {a}); }
void PatchChr1EB59(int a) { ApplyValueMember(k1EB59, {a}); }
void PatchChr47996(int a, int b, int c, int d, int e, int f) { ApplyValueMember(k47996, {a, b, c, d, e, f}); }
// PatchChr46BA7(80, 10) writes 80 at 0x46BA7, 0 at 0x46BAA and 10 at 0x46BAB.
void PatchChr46BA7(int a, int b) { ApplyValueMember(k46BA7, {a, b}); }
void PatchChr1CA90(int a, int b, int c) { ApplyValueMember(k1CA90, {a, b, c}); }
void PatchChr1DB9D(int a) { ApplyValueMember(k1DB9D, {a}); }
void PatchChr1DFDA(int a, int b, int c) { ApplyValueMember(k1DFDA, {a, b, c}); }
void PatchChr1E382(int a, int b, int c) { ApplyValueMember(k1E382, {a, b, c}); }
void PatchChr1EA29(int a, int b, int c) { ApplyValueMember(k1EA29, {a, b, c}); }
void PatchChr1F13C(int a, int b, int c, int d, int e, int f) { ApplyValueMember(k1F13C, {a, b, c, d, e, f}); }
void PatchChr1F6B0(int a, int b, int c) { ApplyValueMember(k1F6B0, {a, b, c}); }
// The game receives the complements: PatchChr1F8F9(80, 70, 60) writes 20, 30 and 40.
void PatchChr1F8F9(int a, int b, int c) { ApplyValueMember(k1F8F9, {a, b, c}); }
// a goes to 0x20B43, c to 0x21169 and d to 0x21177.
void PatchChr20B43(int a, int b, int c, int d) { ApplyValueMember(k20B43, {a, b, c, d}); }
void PatchChr21442(int a, int b, int c, int d) { ApplyValueMember(k21442, {a, b, c, d}); }
void PatchChr220D6(int a, int b, int c, int d, int e, int f) { ApplyValueMember(k220D6, {a, b, c, d, e, f}); }
void PatchChr234BC(int a, int b, int c) { ApplyValueMember(k234BC, {a, b, c}); }
void PatchChr240B6(int a, int b, int c, int d) { ApplyValueMember(k240B6, {a, b, c, d}); }
void PatchChr24601(int a, int b, int c, int d) { ApplyValueMember(k24601, {a, b, c, d}); }
void PatchChr26073(int a, int b, int c) { ApplyValueMember(k26073, {a, b, c}); }
// A call covers both groups, so to change one and keep the other at its pristine value, pass that
// value again: PatchChr26F83(80, 25, 80, 25, 80, 25) changes only the group at 0x26F83.
void PatchChr26F83(int a, int b, int c, int d, int e, int f) { ApplyValueMember(k26F83, {a, b, c, d, e, f}); }
void PatchChr272F9(int a, int b, int c, int d, int e, int f) { ApplyValueMember(k272F9, {a, b, c, d, e, f}); }
void PatchChr2786C(int a, int b, int c, int d, int e, int f) { ApplyValueMember(k2786C, {a, b, c, d, e, f}); }
void PatchChr3717B(int a, int b, int c, int d, int e, int f) { ApplyValueMember(k3717B, {a, b, c, d, e, f}); }
void PatchChr37E93(int a, int b, int c, int d) { ApplyValueMember(k37E93, {a, b, c, d}); }
void PatchChr38888(int a, int b, int c) { ApplyValueMember(k38888, {a, b, c}); }
void PatchChr431F6(int a, int b) { ApplyValueMember(k431F6, {a, b}); }
void PatchChr43648(int a, int b, int c) { ApplyValueMember(k43648, {a, b, c}); }
void PatchChr38DB9(int a, int b, int c, int d, int e, int f) { ApplyValueMember(k38DB9, {a, b, c, d, e, f}); }
void PatchChr391E2(int a, int b, int c) { ApplyValueMember(k391E2, {a, b, c}); }
void PatchChr43D69(int a, int b, int c) { ApplyValueMember(k43D69, {a, b, c}); }
// PatchChr43E3D(40, 90, 40, 90, 40, 90) writes 40 to the three plain sites and 10 to the three
// complement sites.
void PatchChr43E3D(int a, int b, int c, int d, int e, int f) { ApplyValueMember(k43E3D, {a, b, c, d, e, f}); }
// The parameters read as four groups of three, a to c, d to f, g to i and j to l. The pristine
// call repeats 50, 50, 80 four times.
void PatchChr39B43(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j, int k, int l) {
    ApplyValueMember(k39B43, {a, b, c, d, e, f, g, h, i, j, k, l});
}
void PatchChr3AA81(int a) { ApplyValueMember(k3AA81, {a}); }
void PatchChr3ABE2(int a, int b, int c, int d, int e, int f) { ApplyValueMember(k3ABE2, {a, b, c, d, e, f}); }
void PatchChr463FE(int a) { ApplyValueMember(k463FE, {a}); }
void PatchChr4678F(int a) { ApplyValueMember(k4678F, {a}); }
void PatchChr46C77(int a, int b) { ApplyValueMember(k46C77, {a, b}); }
// PatchChr474FA(40, 60) gives the pristine bytes, as 100 - 60 is 40.
void PatchChr474FA(int a, int b) { ApplyValueMember(k474FA, {a, b}); }
void PatchChr2B16E(int a) { ApplyValueMember(k2B16E, {a}); }

// Works on the sites of PatchChr27525, so the later of the two calls decides the bytes and one
// pristine row covers both. The order in the braces fixes the site: level1Kinds for 0x27525,
// level2Kinds for 0x27540, restKinds for 0x27551. The addresses of the caller's arrays are passed
// on, not copies.
void PatchChr27525Random(const Data::Array<int>& level1Kinds, const Data::Array<int>& level2Kinds,
                         const Data::Array<int>& restKinds) {
    ApplyRandomPicks(k27525, {&level1Kinds, &level2Kinds, &restKinds});
}
// The nulls hold the places of the other two levels, so the given list keeps its argument number.
void PatchChr27525Level1(const Data::Array<int>& kinds) { ApplyRandomPicks(k27525, {&kinds, nullptr, nullptr}); }
void PatchChr27540Level2(const Data::Array<int>& kinds) { ApplyRandomPicks(k27525, {nullptr, &kinds, nullptr}); }
// Level 3 is the slot called restKinds above: argument 2, the site at 0x27551.
void PatchChr27551Level3(const Data::Array<int>& kinds) { ApplyRandomPicks(k27525, {nullptr, nullptr, &kinds}); }

// The same scheme over k27A9E, whose sites are separate from those of k27525, so the two families
// of calls can be mixed in any order.
void PatchChr27A9ERandom(const Data::Array<int>& level1Kinds, const Data::Array<int>& level2Kinds,
                         const Data::Array<int>& restKinds) {
    ApplyRandomPicks(k27A9E, {&level1Kinds, &level2Kinds, &restKinds});
}
void PatchChr27A9ELevel1(const Data::Array<int>& kinds) { ApplyRandomPicks(k27A9E, {&kinds, nullptr, nullptr}); }
// The offset in this name, and in the next one, is that of the site the list is meant for: 0x27AB9
// is argument 1 and 0x27ACA argument 2, both in the k27A9E member.
void PatchChr27AB9Level2(const Data::Array<int>& kinds) { ApplyRandomPicks(k27A9E, {nullptr, &kinds, nullptr}); }
void PatchChr27ACALevel3(const Data::Array<int>& kinds) { ApplyRandomPicks(k27A9E, {nullptr, nullptr, &kinds}); }

}  // namespace game
