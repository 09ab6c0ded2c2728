#include <array>

#include "hacks/monster/monster_plus_allstar/allstar_status_work.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status {

namespace {

// Stub.
void NoHook(game::ObjSet&, bool) {}
constexpr std::array<RowHook, kRowHookCount> kHooks = [] {
    std::array<RowHook, kRowHookCount> hooks{};
    hooks.fill(NoHook);
    return hooks;
}();

}  // namespace

std::span<const RowHook> AllstarRowHooks() { return kHooks; }

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status
