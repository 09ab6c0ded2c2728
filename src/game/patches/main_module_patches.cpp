/*
 * Changes operands and instructions of the main, game sequence, map, trap and backpack data at
 * fixed offsets, and offers two helpers for encoding 16-bit values. Tables fall into three groups:
 * values with listed pristine bytes, on/off byte runs, and value members whose pristine bytes
 * stand in kPristine. The functions choose a table, derive the values from their arguments and
 * call a shared applier. Several sites overlap or are shared between functions, so the order of
 * writes matters, above all for 0x10009 and 0x1000E. PatchGameSeqC72D4 also writes a word in the
 * object table.
 */
#include "game/patches/main_module_patches.h"

#include <algorithm>
#include <array>

#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/records/obj_table.h"

namespace game {

namespace {

// Sites, then each site's pristine value.
constexpr PristineSites<2> kMainD0C9{{{{DataOffset{0xD0C9}, kU8, Arg(0)}, {DataOffset{0x16745}, kU8, Arg(0)}}}, {99, 99}};
constexpr PristineSites<2> kMain598D{{{{DataOffset{0x598D}, kU8, Arg(0)}, {DataOffset{0x5992}, kU8, Arg(1)}}}, {19, 20}};
constexpr PristineSites<1> kMainA92C{{{{DataOffset{0xA92C}, kU8, Arg(0)}}}, {0x9C}};
// A single two-byte operand with the high byte first, so the pristine bytes at 0xA949 are FE 0C.
constexpr PristineSites<1> kMainA949{{{{DataOffset{0xA949}, kU16BE, Arg(0)}}}, {0xFE0C}};
constexpr PristineSites<3> kMain877C{
    {{{DataOffset{0x877C}, kU8, Arg(0)}, {DataOffset{0x8823}, kU8, Arg(0)}, {DataOffset{0x2C31D}, kU8, Arg(0)}}},
    {3, 3, 3}};
constexpr PristineSites<2> kMain789D{{{{DataOffset{0x789D}, kU8, Arg(0)}, {DataOffset{0x78A3}, kU8, Arg(1)}}}, {4, 3}};
// The same number stands at three separate places, and one argument keeps them equal.
constexpr PristineSites<3> kMainC9A8{
    {{{DataOffset{0xC9A8}, kU8, Arg(0)}, {DataOffset{0x2C81A}, kU8, Arg(0)}, {DataOffset{0x28E60}, kU8, Arg(0)}}},
    {20, 20, 20}};
// Three independent arguments, written as given: nothing here checks that they ascend as the
// pristine 1000, 1300 and 1500 do.
constexpr PristineSites<3> kFloorTurnThresholds{{{{DataOffset{0xC6E5F}, kU16BE, Arg(0)},
                                        {DataOffset{0xC6E6D}, kU16BE, Arg(1)},
                                        {DataOffset{0xC6E7B}, kU16BE, Arg(2)}}},
                                      {1000, 1300, 1500}};
constexpr PristineSites<1> kGameSeqC8AD4{{{{DataOffset{0xC8AD4}, kU8, Arg(0)}}}, {1}};
// One argument goes to both sites although their pristine values differ, so no value of a gives
// 999 and 250 back.
constexpr PristineSites<2> kGameSeqC72D4{{{{DataOffset{0xC72D4}, kU16BE, Arg(0)}, {DataOffset{0xC72E4}, kU16BE, Arg(0)}}},
                               {999, 250}};
constexpr PristineSites<1> kGameSeqC9EDA{{{{DataOffset{0xC9EDA}, kU16BE, Arg(0)}}}, {566}};
// These words are little-endian, unlike the big-endian 16-bit operands above: 1000 is stored as E8
// 03. The last two sites are the first two shifted by 0x37A0.
constexpr PristineSites<4> kMapWordsC2500{{{{DataOffset{0xC2500}, kU16LE, Arg(0)},
                                  {DataOffset{0xC2516}, kU16LE, Arg(0)},
                                  {DataOffset{0xC5CA0}, kU16LE, Arg(0)},
                                  {DataOffset{0xC5CB6}, kU16LE, Arg(0)}}},
                                {1000, 1000, 1000, 1000}};
// Each site lies four bytes before the matching one of kMapWordsC2500, so the two members write
// neighbouring words that do not overlap.
constexpr PristineSites<4> kMapWordsC24FC{{{{DataOffset{0xC24FC}, kU16LE, Arg(0)},
                                  {DataOffset{0xC2512}, kU16LE, Arg(0)},
                                  {DataOffset{0xC5C9C}, kU16LE, Arg(0)},
                                  {DataOffset{0xC5CB2}, kU16LE, Arg(0)}}},
                                {2000, 2000, 2000, 2000}};

// The number is how many arguments a member takes, not how many sites it has: kD0C9 writes two
// sites from one argument.
constexpr ValueMember kD0C9{SiteWrites::kDirect, 1, kMainD0C9.sites};
constexpr ValueMember k598D{SiteWrites::kDirect, 2, kMain598D.sites};
constexpr ValueMember kA92C{SiteWrites::kDirect, 1, kMainA92C.sites};
constexpr ValueMember kA949{SiteWrites::kDirect, 1, kMainA949.sites};
constexpr ValueMember k877C{SiteWrites::kValueList, 1, kMain877C.sites};
constexpr ValueMember k789D{SiteWrites::kValueList, 2, kMain789D.sites};
constexpr ValueMember kC9A8{SiteWrites::kDirect, 1, kMainC9A8.sites};
constexpr ValueMember kThresholds{SiteWrites::kDirect, 3, kFloorTurnThresholds.sites};
constexpr ValueMember kC8AD4{SiteWrites::kDirect, 1, kGameSeqC8AD4.sites};
constexpr ValueMember kC72D4{SiteWrites::kDirect, 1, kGameSeqC72D4.sites};
constexpr ValueMember kC9EDA{SiteWrites::kDirect, 1, kGameSeqC9EDA.sites};
constexpr ValueMember kC2500{SiteWrites::kDirect, 1, kMapWordsC2500.sites};
constexpr ValueMember kC24FC{SiteWrites::kDirect, 1, kMapWordsC24FC.sites};

// The pristine list must belong to the same site table as the member in its row, since values and
// sites are matched by index.
constexpr PristineValueMember kValueMembers[] = {
    {"PatchMainD0C9", &kD0C9, kMainD0C9.pristine},
    {"PatchMain598D", &k598D, kMain598D.pristine},
    {"PatchMainA92C", &kA92C, kMainA92C.pristine},
    {"PatchMainA949", &kA949, kMainA949.pristine},
    {"PatchMain877C", &k877C, kMain877C.pristine},
    {"PatchMain789D", &k789D, kMain789D.pristine},
    {"PatchMainC9A8", &kC9A8, kMainC9A8.pristine},
    {"SetFloorTurnThresholds", &kThresholds, kFloorTurnThresholds.pristine},
    {"PatchGameSeqC8AD4", &kC8AD4, kGameSeqC8AD4.pristine},
    {"PatchGameSeqC72D4", &kC72D4, kGameSeqC72D4.pristine},
    {"PatchGameSeqC9EDA", &kC9EDA, kGameSeqC9EDA.pristine},
    {"PatchMapWordsC2500", &kC2500, kMapWordsC2500.pristine},
    {"PatchMapWordsC24FC", &kC24FC, kMapWordsC24FC.pristine},
};

static_assert(AllWellFormed(kValueMembers));

// The game's own copy of the floor turn limit that the variable 0xF0F6 sets.
constexpr Field<ObjTableLayout, std::uint16_t> kTurnLimitWord{0x405EC};

// Both sites get 38 when on, while their pristine values are 27 and 28.
constexpr FixedBytesSite kMain105AC[] = {{DataOffset{0x105AC}, {38}}, {DataOffset{0x105B1}, {38}}};
// A five-byte set of variable 0xB007 to 0, followed by four no-ops that fill the rest of the nine
// replaced bytes.
constexpr FixedBytesSite kMainE6A0[] = {{DataOffset{0xE6A0}, {0x1F, 0xB0, 0x07, 0x00, 0x00, 0x06, 0x06, 0x06, 0x06}}};
constexpr FixedBytesSite kMainAF04[] = {{DataOffset{0xAF04}, {0x00, 0x64, 0x00, 0x01}},
                                        {DataOffset{0xAF2F}, {0x00, 0x40}}};
constexpr FixedBytesSite kMainA7E0[] = {{DataOffset{0xA7E0}, {0x00}}};
// These six bytes reach from 0x10009 to 0x1000E, so the last one is also the first site of
// kMain1000E. PatchMain10009 and PatchMain1000E depend on this overlap for their order of steps.
constexpr FixedBytesSite kMain10009[] = {{DataOffset{0x10009}, {0x15, 0x10, 0x00, 0x00, 0x00, 0x00}}};
// The sites of PatchMain1000E, by their pristine length.
constexpr FixedBytesSite kMain1000E[] = {{DataOffset{0x1000E}, {0}}, {DataOffset{0x10018}, {0}}};
constexpr FixedBytesSite kMain862C[] = {{DataOffset{0x862C}, {18}},  {DataOffset{0x11BC2}, {18}},
                                        {DataOffset{0x11BD0}, {18}}, {DataOffset{0x11C84}, {18}},
                                        {DataOffset{0x11C91}, {18}}};
// The last two sites hold one less than the others, 17 against 18, just as their pristine values
// are 71 against 72.
constexpr FixedBytesSite kChr862C[] = {{DataOffset{0x215C1}, {18}},
                                       {DataOffset{0x21600}, {18}},
                                       {DataOffset{0x1DCAD}, {17}},
                                       {DataOffset{0x1DF52}, {17}}};
constexpr FixedBytesSite kGameSeqCA5B0[] = {{DataOffset{0xCA5B0}, {0x12, 0x57, 0x00}}};
constexpr FixedBytesSite kGameSeqC9A2A[] = {{DataOffset{0xC9A2A}, {0xFF}}};
// The site is the sixth byte of the instruction at 0x89E42, whose pristine value is 7.
constexpr FixedBytesSite kTrap89E47[] = {{DataOffset{0x89E47}, {9}}};
constexpr FixedBytesSite kBackpackCF8D8[] = {{DataOffset{0xCF8D8}, {0x1E, 0x00, 0x00}}};

// This and kOp22B004 cover the same five bytes and differ in the command byte, so whichever is
// written last replaces the other completely. The pristine instruction is the 0x22 form with
// operand 2.
constexpr Replacement kSetB004{DataOffset{0xAEBC}, {0x1F, 0xB0, 0x04, 0x00, 0x00}, {4}};
constexpr Replacement kOp22B004{DataOffset{0xAEBC}, {0x22, 0xB0, 0x04, 0x00, 0x00}, {4}};
static_assert(IsWellFormed(kSetB004) && IsWellFormed(kOp22B004));

// The last site takes no argument: its pristine 0x13 becomes 0x15 on every call, even when a, b
// and c are the pristine 25, 75 and 101.
constexpr PatchSite kMain130AFSites[] = {
    {DataOffset{0x130AF}, kU8, Arg(0)},
    {DataOffset{0x130B7}, kU8, Arg(1)},
    {DataOffset{0x130BD}, kU8, Arg(2)},
    {DataOffset{0x130CC}, kU8, Fixed(0x15)},
};
constexpr ValueMember kMain130AF{SiteWrites::kDirect, 3, kMain130AFSites};
// n, 2n + 1, the CHR byte; RestoreValue for all three puts them back.
constexpr PatchSite kMain14183Sites[] = {
    {DataOffset{0x14183}, kU16BE, Arg(0)}, {DataOffset{0x14188}, kU16BE, Arg(0)},
    {DataOffset{0x141A3}, kU16BE, Arg(1)}, {DataOffset{0x141A8}, kU16BE, Arg(1)},
    {DataOffset{0x2D290}, kU8, Arg(2)},
};
// The fifth site, 0x2D290, is also the first site of PatchChr2D290, so whichever of the two
// functions runs last decides that byte.
constexpr ValueMember kMain14183{SiteWrites::kValueList, 3, kMain14183Sites};
// The same two sites as kMain1000E, here taking the caller's values instead of fixed bytes.
constexpr PatchSite kMain1000ESites[] = {{DataOffset{0x1000E}, kU8, Arg(0)}, {DataOffset{0x10018}, kU8, Arg(1)}};
constexpr ValueMember kMain1000EValues{SiteWrites::kDirect, 2, kMain1000ESites};
// max(v, 25) twice, then v.
constexpr PatchSite kMainFF79Sites[] = {
    {DataOffset{0xFF79}, kU8, Arg(0)}, {DataOffset{0x11F79}, kU8, Arg(0)}, {DataOffset{0x1246E}, kU8, Arg(1)}};
constexpr ValueMember kMainFF79{SiteWrites::kDirect, 2, kMainFF79Sites};
// Two neighbouring pairs of bytes, at 0xFFC8 and at 0xFFCE. The arguments follow the addresses, so
// PatchMainFFC8 has to put them in this order itself.
constexpr PatchSite kMainFFC8Sites[] = {
    {DataOffset{0xFFC8}, kU8, Arg(0)}, {DataOffset{0xFFC9}, kU8, Arg(1)},
    {DataOffset{0xFFCE}, kU8, Arg(2)}, {DataOffset{0xFFCF}, kU8, Arg(3)}};
constexpr ValueMember kMainFFC8{SiteWrites::kDirect, 4, kMainFFC8Sites};
constexpr PatchSite kGameSeqCA30BSites[] = {{DataOffset{0xCA30B}, kU8, Arg(0)}};
constexpr ValueMember kGameSeqCA30B{SiteWrites::kDirect, 1, kGameSeqCA30BSites};
constexpr PatchSite kGameSeqC9ABESites[] = {{DataOffset{0xC9ABE}, kU8, Arg(0)}, {DataOffset{0xC9ADC}, kU8, Arg(1)}};
constexpr ValueMember kGameSeqC9ABE{SiteWrites::kValueList, 2, kGameSeqC9ABESites};
// The first argument goes to two sites and the second to the third site, which lets
// PatchBackpackCE150 treat that one separately.
constexpr PatchSite kBackpackCE150Sites[] = {
    {DataOffset{0xCE150}, kU8, Arg(0)}, {DataOffset{0xCE1AA}, kU8, Arg(0)}, {DataOffset{0xCE5AE}, kU8, Arg(1)}};
constexpr ValueMember kBackpackCE150{SiteWrites::kValueList, 2, kBackpackCE150Sites};
static_assert(IsWellFormed(kMain130AF) && IsWellFormed(kMain14183) && IsWellFormed(kMain1000EValues) &&
              IsWellFormed(kMainFF79) && IsWellFormed(kMainFFC8) && IsWellFormed(kGameSeqCA30B) &&
              IsWellFormed(kGameSeqC9ABE) && IsWellFormed(kBackpackCE150));

// The item kinds the backpack test at 0xCE486 compares variable 0xB001 with.
struct ComparedKind {
    // The kind compared in the pristine script. It stays the lookup key after the byte at the site
    // has been changed.
    std::uint16_t kind;
    DataOffset site;
};
// The compared bytes lie five apart, and the first comes five bytes after the test's opcode at
// 0xCE486.
constexpr ComparedKind kBackpackKinds[] = {
    {22, DataOffset{0xCE48B}}, {23, DataOffset{0xCE490}}, {26, DataOffset{0xCE495}}, {38, DataOffset{0xCE49A}}};
// Shared by kPristine and by the a == 0 case of PatchMainFFC8, so the stated bytes and the
// restored ones cannot drift apart.
constexpr std::uint8_t kFFC8Pristine[] = {0x01, 0x4A, 0x01, 0x4B};
// Has this meaning when both arguments of PatchGameSeqC9ABE hold it; a single 0xFF is an ordinary
// value.
constexpr std::uint8_t kBothRestore = 0xFF;
// Both the pristine value of the three 0xFF79 member sites and the lowest value PatchMainFF79
// writes to the first two.
constexpr std::uint8_t kFF79Floor = 25;

// The name repeats for a function with several sites, so a lookup by name has to expect more than
// one row.
constexpr PristineBytes kPristine[] = {
    {"PatchMain105AC", DataOffset{0x105AC}, {27}},
    {"PatchMain105AC", DataOffset{0x105B1}, {28}},
    {"PatchMain130AF", DataOffset{0x130AF}, {25}},
    {"PatchMain130AF", DataOffset{0x130B7}, {75}},
    {"PatchMain130AF", DataOffset{0x130BD}, {101}},
    {"PatchMain130AF", DataOffset{0x130CC}, {0x13}},
    {"PatchMain14183", DataOffset{0x14183}, {0xB0, 0x06}},
    {"PatchMain14183", DataOffset{0x14188}, {0xB0, 0x07}},
    {"PatchMain14183", DataOffset{0x141A3}, {0xB0, 0x0A}},
    {"PatchMain14183", DataOffset{0x141A8}, {0xB0, 0x0B}},
    {"PatchMainAEBC", DataOffset{0xAEBC}, {0x22, 0xB0, 0x04, 0x00, 0x02}},
    {"PatchMainAF04", DataOffset{0xAF04}, {0xB0, 0x04, 0x00, 10}},
    {"PatchMainAF04", DataOffset{0xAF2F}, {0x00, 1}},
    {"PatchMainA7E0", DataOffset{0xA7E0}, {0x1A}},
    {"PatchMain10009", DataOffset{0x10009}, {0x15, 0x15, 0x70, 0x11, 0x00, 0x28}},
    {"PatchMain1000E", DataOffset{0x1000E}, {40}},
    {"PatchMain1000E", DataOffset{0x10018}, {10}},
    {"PatchMainFF79", DataOffset{0xFF79}, {kFF79Floor}},
    {"PatchMainFF79", DataOffset{0x11F79}, {kFF79Floor}},
    {"PatchMainFF79", DataOffset{0x1246E}, {kFF79Floor}},
    {"PatchMainFFC8", DataOffset{0xFFC8}, {kFFC8Pristine[0], kFFC8Pristine[1]}},
    {"PatchMainFFC8", DataOffset{0xFFCE}, {kFFC8Pristine[2], kFFC8Pristine[3]}},
    {"PatchMain862C", DataOffset{0x862C}, {72}},
    {"PatchMain862C", DataOffset{0x11BC2}, {72}},
    {"PatchMain862C", DataOffset{0x11BD0}, {72}},
    {"PatchMain862C", DataOffset{0x11C84}, {72}},
    {"PatchMain862C", DataOffset{0x11C91}, {72}},
    {"PatchMain862C", DataOffset{0x215C1}, {72}},
    {"PatchMain862C", DataOffset{0x21600}, {72}},
    {"PatchMain862C", DataOffset{0x1DCAD}, {71}},
    {"PatchMain862C", DataOffset{0x1DF52}, {71}},
    {"PatchGameSeqCA30B", DataOffset{0xCA30B}, {10}},
    {"PatchGameSeqC9ABE", DataOffset{0xC9ABE}, {3}},
    {"PatchGameSeqC9ABE", DataOffset{0xC9ADC}, {3}},
    {"PatchGameSeqC9A2A", DataOffset{0xC9A2A}, {10}},
    // The whole 0x4F instruction whose last byte is the site.
    {"PatchTrap89E47", DataOffset{0x89E42}, {0x4F, 0x0A, 0x00, 0xFF, 0x00, 0x07}},
    {"PatchBackpackCE150", DataOffset{0xCE150}, {4}},
    {"PatchBackpackCE150", DataOffset{0xCE1AA}, {4}},
    {"PatchBackpackCE150", DataOffset{0xCE5AE}, {4}},
    // The test's opcode, then the compared kinds.
    {"PatchBackpackCE48B", DataOffset{0xCE486}, {0x15}},
    {"PatchBackpackCE48B", kBackpackKinds[0].site, {kBackpackKinds[0].kind}},
    {"PatchBackpackCE48B", kBackpackKinds[1].site, {kBackpackKinds[1].kind}},
    {"PatchBackpackCE48B", kBackpackKinds[2].site, {kBackpackKinds[2].kind}},
    {"PatchBackpackCE48B", kBackpackKinds[3].site, {kBackpackKinds[3].kind}},
    {"PatchBackpackCF8D8", DataOffset{0xCF8D8}, {0x1E, 0xB0, 0x03}},
};

}  // namespace

std::span<const PristineValueMember> MainModuleValueMembers() { return kValueMembers; }
std::span<const PristineBytes> MainModulePristineBytes() { return kPristine; }

void PatchMainD0C9(int a) { ApplyValueMember(kD0C9, {a}); }
void PatchMain598D(int a, int b) { ApplyValueMember(k598D, {a, b}); }
void PatchMainA92C(int a) { ApplyValueMember(kA92C, {a}); }
void PatchMainA949(int a) { ApplyValueMember(kA949, {a}); }
void PatchMain877C(int a) { ApplyValueMember(k877C, {a}); }
void PatchMain789D(int a, int b) { ApplyValueMember(k789D, {a, b}); }
void PatchMainC9A8(int a) { ApplyValueMember(kC9A8, {a}); }
void SetFloorTurnThresholds(int a, int b, int c) { ApplyValueMember(kThresholds, {a, b, c}); }
void PatchGameSeqC8AD4(int a) { ApplyValueMember(kC8AD4, {a}); }
void PatchGameSeqC72D4(int a) {
    ApplyValueMember(kC72D4, {a});
    // The word in the object table gets the same limit as the script operands, but low byte first:
    // a = 999 is 03 E7 in the script and E7 03 here. The address is taken from object record 0
    // plus the field's offset.
    WriteGameByteList(GameAddresses{(ObjRecordAddress(0) + kTurnLimitWord).address},
                      EncodeValueBytes(a, 2, ByteOrder::kLittleEndian));
}
void PatchGameSeqC9EDA(int a) { ApplyValueMember(kC9EDA, {a}); }
void PatchMapWordsC2500(int a) { ApplyValueMember(kC2500, {a}); }
void PatchMapWordsC24FC(int a) { ApplyValueMember(kC24FC, {a}); }

void PatchMain105AC(bool on) { ApplySwitch(kMain105AC, SwitchOf(on)); }
void PatchMain130AF(std::uint8_t a, std::uint8_t b, std::uint8_t c) { ApplyValueMember(kMain130AF, {a, b, c}); }
void PatchMainE6A0(bool on) { ApplySwitch(kMainE6A0, SwitchOf(on)); }

void PatchMain14183(std::int8_t n) {
    if (n == 1) {
        // n = 1 is the code for undoing the patch, the CHR byte included, so the values 1 and 3
        // cannot be requested through this function.
        ApplyValueMember(kMain14183, {RestoreValue, RestoreValue, RestoreValue});
        return;
    }
    // n = 4 writes 4 at the first two sites, 9 at the next two and 1 at the CHR byte. The sum is
    // computed as int, so 2 * n + 1 does not wrap for large n: 127 gives 255.
    ApplyValueMember(kMain14183, {n, 2 * n + 1, 1});
}

void PatchMainAEBC(std::uint8_t n) { ApplyReplacement(kSetB004, {n}); }
void PatchMainAEBCOp22(std::uint8_t n) { ApplyReplacement(kOp22B004, {n}); }
void PatchMainAF04(bool on) { ApplySwitch(kMainAF04, SwitchOf(on)); }
void PatchMainA7E0() { ApplySwitch(kMainA7E0, Switch::kOn); }

void PatchMain10009(bool on) {
    // Off comes first because both tables cover 0x1000E. In the other order, restoring that byte
    // to 40 would damage the last byte of the instruction just written. The table is used with Off
    // alone, so its 0 bytes are never written and serve to give the length.
    ApplySwitch(kMain1000E, Switch::kOff);
    ApplySwitch(kMain10009, SwitchOf(on));
}

void PatchMain1000E(std::uint8_t a, std::uint8_t b) {
    ApplySwitch(kMain1000E, Switch::kOff);
    // Brings back the instruction that holds the operand at 0x1000E, in case PatchMain10009
    // replaced it. It has to run before the values are written, as it covers that operand and
    // would overwrite a.
    ApplySwitch(kMain10009, Switch::kOff);
    ApplyValueMember(kMain1000EValues, {a, b});
}

// The first two sites never go below 25, while the third takes v unchanged: v = 10 writes 25, 25,
// 10 and v = 40 writes 40 three times.
void PatchMainFF79(std::uint8_t v) { ApplyValueMember(kMainFF79, {std::max(v, kFF79Floor), v}); }

// The arguments come in pairs whose second member is stored first, so a lands after b. A call with
// 0x4A, 1, 0x4B, 1 writes 01 4A 01 4B, the pristine bytes.
void PatchMainFFC8(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    // Tested first, so a = 0 restores the pristine bytes whatever b, c and d are.
    if (a == 0) {
        ApplyValueMember(kMainFFC8, {kFFC8Pristine[0], kFFC8Pristine[1], kFFC8Pristine[2], kFFC8Pristine[3]});
    } else if (c != 0) {
        ApplyValueMember(kMainFFC8, {b, a, d, c});
    } else {
        // With c = 0 there is no second pair: d is ignored and the first pair is written to both
        // places.
        ApplyValueMember(kMainFFC8, {b, a, b, a});
    }
}

void PatchMain862C(bool on, bool mainOnly) {
    ApplySwitch(kMain862C, SwitchOf(on));
    // With mainOnly the CHR sites keep their current state, so undoing an earlier full patch takes
    // a call with mainOnly false.
    if (!mainOnly) ApplySwitch(kChr862C, SwitchOf(on));
}

// The two cases write different places: 0 replaces the three bytes at 0xCA5B0 and leaves the
// operand at 0xCA30B alone, while any other v changes that operand and nothing else.
void PatchGameSeqCA30B(std::uint8_t v) {
    if (v == 0) {
        ApplySwitch(kGameSeqCA5B0, Switch::kOn);
    } else {
        ApplyValueMember(kGameSeqCA30B, {v});
    }
}

void PatchGameSeqC9ABE(std::uint8_t a, std::uint8_t b) {
    // Both must be 0xFF to restore. With a = 0xFF and b = 3 the values 255 and 3 are written.
    if (a == kBothRestore && b == kBothRestore) {
        ApplyValueMember(kGameSeqC9ABE, {RestoreValue, RestoreValue});
    } else {
        ApplyValueMember(kGameSeqC9ABE, {a, b});
    }
}

void PatchGameSeqC9A2A(bool on) { ApplySwitch(kGameSeqC9A2A, SwitchOf(on)); }
void PatchTrap89E47(bool on) { ApplySwitch(kTrap89E47, SwitchOf(on)); }

void PatchBackpackCE150(int /*ignored*/, bool second) {
    // Without second, 9 is passed for the sites 0xCE150 and 0xCE1AA alone, and KeepValue takes its
    // place for 0xCE5AE.
    ApplyValueMember(kBackpackCE150, {9, second ? KeepValue : 9});
}

void PatchBackpackCE48B(std::uint16_t kind, std::uint8_t v) {
    for (const ComparedKind& compared : kBackpackKinds) {
        // A kind other than 22, 23, 26 or 38 matches no row and nothing is written. Matching uses
        // the table and not the current byte, so a comparison can be patched again: kind 26
        // reaches 0xCE495 whatever it holds.
        if (compared.kind == kind) WriteGameBytes(DataOffsets{compared.site}, {v});
    }
}

void PatchBackpackCF8D8(bool on) { ApplySwitch(kBackpackCF8D8, SwitchOf(on)); }

// Fits large multiples of 100 into a 16-bit word by storing the hundreds as a negative number.
// 40000 becomes -400, stored as 0xFE70, and 50000 becomes -500, stored as 0xFE0C.
std::uint16_t EncodeHundredsU16(int v) {
    // Values up to 32767, negative ones included, and values that are not multiples of 100 keep
    // their low 16 bits: 40050 stays 40050, but 70001 becomes 4465.
    if (v % 100 != 0 || v <= 32767) return static_cast<std::uint16_t>(v);
    return static_cast<std::uint16_t>(-(v / 100));
}

// Writes count little-endian words and repeats the last value once the list runs out: the values 5
// and 300 with count 4 give 05 00 2C 01 2C 01 2C 01. An empty list gives zeros, and a count of 0
// or less writes nothing.
void StoreU16ListRepeatLast(std::span<std::uint8_t> out, const Data::Array<std::uint16_t>& values, int count) {
    std::uint16_t last = 0;
    // Testing the index of the second byte means that half a word is never written, so an odd last
    // byte of out keeps its content.
    for (int i = 0; i < count && static_cast<std::size_t>(2 * i + 1) < out.size(); ++i) {
        // Past the end of the list, last keeps the value of the previous pass, which is what makes
        // it repeat.
        if (static_cast<std::size_t>(i) < values.size()) last = values[static_cast<std::size_t>(i)];
        out[2 * i] = static_cast<std::uint8_t>(last);
        out[2 * i + 1] = static_cast<std::uint8_t>(last >> 8);
    }
}

}  // namespace game
