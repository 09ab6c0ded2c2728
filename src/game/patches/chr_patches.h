#pragma once

// Patches of the game's character scripts (the CHR module of the master data
// block).

#include "game/records/data_array.h"

namespace game {

// The item kinds of the first staff family's level chain (levels 1, 2 and the
// rest); KeepValue and RestoreValue are honoured.
void PatchChr27525(int level1Kind, int level2Kind, int restKind);
// One kind drawn from each list (rest first, then level 2, then level 1; an
// empty list gives 0), then PatchChr27525.
void PatchChr27525Random(const Data::Array<int>& level1Kinds, const Data::Array<int>& level2Kinds,
                         const Data::Array<int>& restKinds);
// One kind drawn from the list, written at that level's site only.
void PatchChr27525Level1(const Data::Array<int>& kinds);
void PatchChr27540Level2(const Data::Array<int>& kinds);
void PatchChr27551Level3(const Data::Array<int>& kinds);

}  // namespace game
