#include "game/patches/item_text_patches.h"

#include "game/patches/patch_family.h"

namespace game {

namespace {

// The full-width space pads each text to its message's length.
constexpr NopRange kEquipRefusalTests[] = {
    {DataOffset{0x85EF0}, 8},  // test of variable 0x400A
};
constexpr TextMember kEquipRefusal{{}, kEquipRefusalTests, DataOffset{0x85F32}, 26, "装着できない！　　　　　　"};

constexpr NopRange kTransformRefusalTests[] = {
    {DataOffset{0x859CD}, 8},   // test of variable 0x400A
    {DataOffset{0x85BD3}, 11},  // test of variable 0x8001 with a term on 0x400A
};
constexpr TextMember kTransformRefusal{{}, kTransformRefusalTests, DataOffset{0x85A0F}, 26, "不思議な力で変身できない！"};

// The test of variable 0x9002 becomes a test of 0x9001.
constexpr FixedBytesSite kBraceletSwapVariable[] = {
    {DataOffset{0xB3C52}, {0x01}},
};
constexpr NopRange kBraceletSwapCalls[] = {
    {DataOffset{0xB3CD2}, 14},
    {DataOffset{0xB3CF2}, 12},
};
constexpr TextMember kBraceletSwapPrompt{kBraceletSwapVariable, kBraceletSwapCalls, DataOffset{0xB3C86}, 30,
                                         "腕輪をつけかえますか？　　　　"};

static_assert(IsWellFormed(kEquipRefusal) && IsWellFormed(kTransformRefusal) && IsWellFormed(kBraceletSwapPrompt));

}  // namespace

void PatchItemEquipRefusal(int on) { ApplyText(kEquipRefusal, SwitchOf(on != 0)); }

void PatchItemTransformRefusal(int on) { ApplyText(kTransformRefusal, SwitchOf(on != 0)); }

void PatchCampBraceletSwapPrompt(int mode) { ApplyText(kBraceletSwapPrompt, SwitchOf(mode == 1)); }

}  // namespace game
