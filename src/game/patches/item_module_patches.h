#pragma once

// Patches of the item scripts (ITEM), the item definitions and short texts
// (ITEMDATA) and the menu scripts (CAMP) of the master data block. The three
// message members are in item_text_patches.h.

#include <cstdint>
#include <span>
#include <string_view>

#include "game/memory/game_address.h"
#include "game/patches/patch_family.h"

namespace game {

std::span<const PristineValueMember> ItemModuleValueMembers();

// The two one-byte operands of the ITEM command with parameter 0x073B; 10 in the game.
inline const DataOffsets kItemOperandSites{0x843F5, 0x84514};

// The constant of the test of variable 0xB002: 5 when on, 95 when off.
void PatchItem805FB(bool on);
// The sets of variable 0xB002 ahead of three tests of 0x8001.
void PatchItem7A9DB(int a, int b, int c);
// The set of variable 0xB003 (a) and the argument of a 0x34 command (b).
void PatchItem7BA51(int a, int b);
// Two copies of one block: the 0x52 commands into 0x7022 (b) and 0x7023 (d),
// the 0x20 operations on them (a, c).
void PatchItem7CD95(int a, int b, int c, int d);
// Parameters of two 0x34 commands (a, b) and the second one's argument (c).
void PatchItem77DE0(int a, int b, int c);
// The test of variable 0x8801 (a) and a 0x34 command's argument (b); 7942C is
// the second copy of that code.
void PatchItem7927E(int a, int b);
void PatchItem7942C(int a, int b);
// Parameters of two 0x34 commands (a, b) and the second one's argument (c).
void PatchItem78230(int a, int b, int c);
// One value at a 0x34 command's argument and two sets of variable 0xB001.
void PatchItem88999(int a);
// The 0x28 operation on variable 0xB002.
void PatchItem8846B(int a);
// The sets of variable 0xB00C.
void PatchItem83C8F(int a, int b);
// The sets of variable 0xB008.
void PatchItem83021(int a, int b);
// The 0x52 command into 0xB002 (a) and the test after it (b).
void PatchItem82B3D(int a, int b);
// The term of the test of variable 0xF027 becomes 3.
void PatchCampAB271();
// The 0x52 command into 0xB003 (a) and the set of 0xB002 before it (b).
void PatchCampB8DA8(int a, int b);

// The fifteen branches of the item script that compute variable 0x4803.
// A range member makes the variable take a value from a to b, a set member
// sets it to v; nothing but the whole-block restore takes them back.
enum class BranchForm : std::uint8_t {
    // 1A 48 03 52 00 n 20 48 03 00 a, six no-ops; n = b - a + 1 mod 256.
    kRange,
    // 1F 48 03 00 v.
    kSet,
    // v as the set's constant alone (the byte after 1F 48 03 00).
    kValueByte,
};
struct BranchMember {
    std::string_view name;
    DataOffset site;
    BranchForm form;
    // The pristine branch: the index of its 0x6D command (a range site), or
    // the value its set gives.
    std::uint8_t pristine;
};
std::span<const BranchMember> ItemBranchMembers();

void PatchItem7C98D(std::uint8_t a, std::uint8_t b);
void PatchItem7C9A8(std::uint8_t a, std::uint8_t b);
void PatchItem7C9C3(std::uint8_t a, std::uint8_t b);
void PatchItem7C9DE(std::uint8_t a, std::uint8_t b);
void PatchItem7C9F9(std::uint8_t a, std::uint8_t b);
void PatchItem7CA14(std::uint8_t v);
void PatchItem7CA32(std::uint8_t a, std::uint8_t b);
void PatchItem7CA4D(std::uint8_t a, std::uint8_t b);
void PatchItem7CA6D(std::uint8_t a, std::uint8_t b);
void PatchItem7CA88(std::uint8_t v);
void PatchItem7CB09(std::uint8_t a, std::uint8_t b);
void PatchItem7CB2B(std::uint8_t a, std::uint8_t b);
void PatchItem7CB5B(std::uint8_t a, std::uint8_t b);
void PatchItem7CB7B(std::uint8_t a, std::uint8_t b);
void PatchItem7CC83(std::uint8_t v);

// The operands of four branches that set variable 0xB003: each one-byte
// site gets its multiplier times n (saturated to a byte; n = 10 gives the
// pristine values), the three u16 constants 0.
struct ScaledSite {
    DataOffset site;
    std::uint8_t pristine;
    // 0 for a byte of a u16 constant, which is zeroed.
    int multiplier;
};
std::span<const ScaledSite> ScaledSites7BE38();
void PatchItem7BE38(int n);

// What ScrollShortNameSite answers.
inline constexpr int kShortNameLength = 0;
inline constexpr int kShortNameOffset = 1;
// The block offset (what 1) or byte length without the NUL (what 0) of the
// short name of item kind 191-254, found by walking the program's pristine
// copy of the texts. 0 for any other kind or what, when no resource is set,
// or when the texts run past their area.
int ScrollShortNameSite(int kind, int what);

// The test of variable 0xB005 and the two menu choices after it become
// no-ops (on) or get their pristine bytes back (off).
void PatchCampADA19(bool on);
void PatchCampADA19(Switch state);

}  // namespace game
