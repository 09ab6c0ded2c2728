#pragma once

// One walk over a table of value members (rows with pristine values) against
// the simulated game and the synthetic resource's copy of their pristine
// values.
//
//   const sim::MemberCall kCalls[] = {
//       {"PatchChr2BBC1", [](std::span<const int> v) { PatchChr2BBC1(v[0]); }},
//   };
//   TEST_F(ChrPatches, EveryValueMemberWritesItsSites) { WalkValueMembers(ChrValueMembers(), kCalls); }

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "game/patches/patch_family.h"
#include "support/attached_game.h"
#include "support/synthetic_pristine_sites.h"

namespace sim {

// A member called by its public name with its arguments.
struct MemberCall {
    std::string_view name;
    std::function<void(std::span<const int>)> call;
};

class ValueMemberWalk : public AttachedGameTest {
protected:
    // Every row has a call of its name and every call a row. Each member is
    // called with distinct values (twice: the same bytes both times), then
    // with the values that put it back: RestoreValue (value lists) or the
    // pristine value (direct writes; a value written to several sites takes
    // the last site's), each through the inverse of its site's transform.
    // The block's write log must hold exactly the row's sites, in order.
    void WalkValueMembers(std::span<const game::PristineValueMember> rows, std::span<const MemberCall> calls);
};

// With VEYRA_GAME_DATA set: every run holds its bytes in the player's data
// file, for runs outside the tables of pristine sites. Skips the test
// otherwise.
void ExpectPristineBytesInPlayersData(std::span<const game::PristineBytes> runs);

}  // namespace sim
