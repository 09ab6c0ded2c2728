#include "game/patches/chr_patches.h"

#include "game/patches/patch_family.h"

namespace game {

namespace {

// Item kinds: the first arguments of 0x33 commands (function 0x0001,
// parameter 0x047C) in a level chain of variable 0x7009.
constexpr PatchSite kChr27525Sites[] = {
    {DataOffset{0x27525}, kU16BE, Arg(0)},
    {DataOffset{0x27540}, kU16BE, Arg(1)},
    {DataOffset{0x27551}, kU16BE, Arg(2)},
};
constexpr ValueMember kChr27525{SiteWrites::kValueList, 3, kChr27525Sites};
static_assert(IsWellFormed(kChr27525));

}  // namespace

void PatchChr27525(int level1Kind, int level2Kind, int restKind) {
    ApplyValueMember(kChr27525, {level1Kind, level2Kind, restKind});
}

void PatchChr27525Random(const Data::Array<int>& level1Kinds, const Data::Array<int>& level2Kinds,
                         const Data::Array<int>& restKinds) {
    ApplyRandomPicks(kChr27525, {&level1Kinds, &level2Kinds, &restKinds});
}

void PatchChr27525Level1(const Data::Array<int>& kinds) { ApplyRandomPicks(kChr27525, {&kinds, nullptr, nullptr}); }
void PatchChr27540Level2(const Data::Array<int>& kinds) { ApplyRandomPicks(kChr27525, {nullptr, &kinds, nullptr}); }
void PatchChr27551Level3(const Data::Array<int>& kinds) { ApplyRandomPicks(kChr27525, {nullptr, nullptr, &kinds}); }

}  // namespace game
