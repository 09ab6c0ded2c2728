/*
 * Patches two neighbouring spots of the script: the six-byte instruction at 0xBFF43 and the
 * one-byte test constant at 0xBFF3E before it. The mode picks one of two templates for the same
 * six bytes, so the latest call decides.
 */
#include "game/patches/rmap_patches.h"

#include "game/memory/patch_writers.h"
#include "game/snapshot/game_snapshot.h"
#include "game/patches/patch_family.h"

namespace game {

namespace {

// Pristine: 1A B0 05 52 00 04.
constexpr Replacement kSetVariableB005{DataOffset{0xBFF43}, {0x1F, 0xB0, 0x05, 0x01, 0x00, 0x00}, {5}};
constexpr Replacement kCommandIntoB005{DataOffset{0xBFF43}, {0x1A, 0xB0, 0x05, 0x52, 0x00, 0x00}, {5}};
static_assert(IsWellFormed(kSetVariableB005) && IsWellFormed(kCommandIntoB005));

// The constant of the test of variable 0x7002.
constexpr PatchSite kDungeonTypeTestSites[] = {
    {DataOffset{0xBFF3E}, kU8, Arg(0)},
};
constexpr ValueMember kDungeonTypeTest{SiteWrites::kValueList, 1, kDungeonTypeTestSites};
static_assert(IsWellFormed(kDungeonTypeTest));

}  // namespace

void PatchRmapBFF3E(std::uint8_t mode, bool useDungeonType) {
    // Mode 1 gives 1F B0 05 01 00 01, mode 3 gives 1A B0 05 52 00 03.
    ApplyReplacement(mode <= 1 ? kSetVariableB005 : kCommandIntoB005, {mode});
    ApplyValueMember(kDungeonTypeTest, {useDungeonType ? int{TheGameSnapshot().dungeonType} : RestoreValue});
}

}  // namespace game
