/*
 * Rewrites instructions, operands and instruction runs at fixed offsets of the game's script data.
 * Constant tables hold the offsets and new bytes; the functions turn their argument into a switch
 * state, a value or operand bytes and pass it to a shared applier together with a table. kPristine
 * states the bytes expected at sites before patching and is handed out as a span over static data.
 */
#include "game/patches/chr_switch_patches.h"

#include "game/util/bytes.h"
#include "game/script/script_bytes.h"

namespace game {

namespace {

constexpr FixedBytesSite kChr2B520[] = {{DataOffset{0x2B520}, {0x1F, 0xB0, 0x02, 0x00, 0x01, kScriptNop}}};
constexpr PatchSite kChr2B525Sites[] = {{DataOffset{0x2B525}, kU8, Arg(0)}};
// 0x2B525 is the last of the six bytes at 0x2B520, so this operand lies inside the command that
// kChr2B520 replaces.
constexpr ValueMember kChr2B525{SiteWrites::kDirect, 1, kChr2B525Sites};
static_assert(IsWellFormed(kChr2B525));

// As long as kF10BTerm, four bytes, so the script after the term keeps its offsets.
constexpr FixedBytes kF10BAgainst0{0x00, 0x00, 0x00, 0x01};
constexpr FixedBytesSite kChr1CC79[] = {
    {DataOffset{0x1CC79}, kF10BAgainst0}, {DataOffset{0x1FD2C}, kF10BAgainst0}, {DataOffset{0x39F66}, kF10BAgainst0}};

// 1F 88 04 02 b2 b1 b0 (0x8804 set to a 24-bit constant), then the pristine
// 0x22 operation with 0xB001 and no-ops.
constexpr Replacement kChr2BF5C{DataOffset{0x2BF5C},
                                {0x1F, 0x88, 0x04, 0x02, 0, 0, 0, 0x22, 0x88, 0x04, 0xB0, 0x01, kScriptNop, kScriptNop, kScriptNop},
                                {4, 5, 6}};
static_assert(IsWellFormed(kChr2BF5C));
// An x of 1.0 gives 65535, stored as 00 FF FF, and 2.0 gives 131070, stored as 01 FF FE.
constexpr double kChr2BF5CScale = 65535.0;

constexpr NopRange kChr2C4AD[] = {{DataOffset{0x2C4AD}, 16}};
constexpr NopRange kChr264D0[] = {{DataOffset{0x264D0}, 5}};
constexpr NopRange kChr27B31[] = {{DataOffset{0x27B31}, 10}};
constexpr NopRange kChr2E7D5[] = {{DataOffset{0x2E7D5}, 14}};

constexpr FixedBytesSite kChr4CA5A[] = {{DataOffset{0x4CA5A}, {1}}};
constexpr FixedBytesSite kChr2D290[] = {{DataOffset{0x2D290}, {1}}, {DataOffset{0x2D2AA}, {1}}, {DataOffset{0x2D2D1}, {1}}};

constexpr FixedBytes kF10BTerm{0xF1, 0x0B, 0x00, 0x00};
constexpr PristineBytes kPristine[] = {
    {"PatchChr2B520", DataOffset{0x2B520}, {0x1A, 0xB0, 0x02, 0x52, 0x00, 0x08}},
    {"PatchChr1CC79", DataOffset{0x1CC79}, kF10BTerm},
    {"PatchChr1CC79", DataOffset{0x1FD2C}, kF10BTerm},
    {"PatchChr1CC79", DataOffset{0x39F66}, kF10BTerm},
    {"PatchChr2BF5C",
     DataOffset{0x2BF5C},
     {0x1F, 0x88, 0x04, 0x88, 0x03, 0x23, 0x88, 0x04, 0x00, 0x02, 0x22, 0x88, 0x04, 0xB0, 0x01}},
    {"PatchChr264D0", DataOffset{0x264D0}, {0x57, 0x90, 0x01, 0xB0, 0x03}},
    {"PatchChr27B31", DataOffset{0x27B31}, {0x15, 0x10, 0x70, 0x09, 0x00, 0x02, 0x41, 0x0D, 0x00, 0xFF}},
    {"PatchChr4CA5A", DataOffset{0x4CA5A}, {10}},
    {"PatchChr2D290", DataOffset{0x2D290}, {0}},
    {"PatchChr2D290", DataOffset{0x2D2AA}, {0}},
    {"PatchChr2D290", DataOffset{0x2D2D1}, {0}},
};

}  // namespace

std::span<const PristineBytes> ChrSwitchPristineBytes() { return kPristine; }

void PatchChr2B520(std::uint8_t n) {
    if (n == 0) {
        ApplySwitch(kChr2B520, Switch::kOn);
        return;
    }
    // The whole command has to come back before its operand is written, since the restore covers
    // 0x2B525 too and would overwrite n. With n = 3 the site ends as 1A B0 02 52 00 03.
    ApplySwitch(kChr2B520, Switch::kOff);
    ApplyValueMember(kChr2B525, {n});
}

void PatchChr1CC79(bool on) { ApplySwitch(kChr1CC79, SwitchOf(on)); }

void PatchChr2BF5C(double x) {
    // The unsigned cast keeps the two's complement bits of a negative result: x = -1.0 gives
    // 0xFFFF0001, whose low 24 bits are written as FF 00 01.
    const auto v = static_cast<std::uint32_t>(TruncateToInt(x * kChr2BF5CScale));
    ApplyReplacement(kChr2BF5C, {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                                 static_cast<std::uint8_t>(v)});
}

void PatchChr2C4AD(bool on) { ApplyFill(kChr2C4AD, SwitchOf(on)); }
void PatchChr264D0(bool on) { ApplyFill(kChr264D0, SwitchOf(on)); }
void PatchChr27B31(bool on) { ApplyFill(kChr27B31, SwitchOf(on)); }
void PatchChr2E7D5(bool on) { ApplyFill(kChr2E7D5, SwitchOf(on)); }
void PatchChr4CA5A() { ApplySwitch(kChr4CA5A, Switch::kOn); }
void PatchChr2D290(bool on) { ApplySwitch(kChr2D290, SwitchOf(on)); }

}  // namespace game
