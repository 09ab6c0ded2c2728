#pragma once

// The ShinsouMPI family's monster hook. A monster is changed once, on the
// first call whose name does not end with '+': its species row
// (smpi_species_table.h) by level (or the tier of the variant byte +498)
// and current floor, then the mark. Every call, marked or not, runs the
// deep-floor counter and the per-tick rules of six species. Hard and 106F
// add their deep-floor rule on flag byte +99.

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hacks/monster/shinsou_mpi/smpi_variant.h"

namespace hacks::shinsou_mpi {

constexpr bool IsHardVariant(SmpiVariant variant) {
    return variant == SmpiVariant::kHard || variant == SmpiVariant::k106F;
}
constexpr bool IsEasyVariant(SmpiVariant variant) { return variant == SmpiVariant::kEasy; }

// Experience by variant. Hard draws once (mod 8): 7 gives hardRare, the
// rest hardUsual; Easy and Normal draw nothing.
int SelectByDifficulty(SmpiVariant variant, int normal, int easy, int hardRare, int hardUsual);
// SelectByDifficulty(normal, normal, normal, hard).
int SelectByDifficulty2(SmpiVariant variant, int normal, int hard);
// SelectByDifficulty(normal, easy, normal, hard).
int SelectByDifficulty3(SmpiVariant variant, int normal, int easy, int hard);

// The hook of Normal and Easy (and the first half of Hard's).
game::WriteBackMask ObjConvertMonsterCommon(game::ObjView record, game::ObjExtView ext, game::GameAddress address,
                                            SmpiVariant variant);
// On a current floor of 94 or more at a new turn, species other than 120
// and 101 lose bit 0x02 of +99; with an extension record its bytes +16 to
// +18 become 1.
game::WriteBackMask ApplyDeepFloorRule(game::ObjView record, game::ObjExtView ext);
// The hook of Hard and 106F: the common hook, then the deep-floor rule.
game::WriteBackMask ObjConvertMonsterHard(game::ObjView record, game::ObjExtView ext, game::GameAddress address,
                                          SmpiVariant variant);

}  // namespace hacks::shinsou_mpi
