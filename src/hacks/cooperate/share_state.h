#pragma once

// The ShareState pair: as ShareItem, and the heroes share their status
// conditions.

#include <array>
#include <cstdint>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/item_weights.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/share_item_base.h"
#include "hack/hack_profile.h"

namespace hacks {

// The pair's share id: dungeon type * 100 + 4126, the same on both sides.
inline constexpr hack::AlwaysNetworked kShareStateNetwork = hack::NetworkedFamily(4126);
// The hero's u16 status counters +400 to +444, every even offset.
inline constexpr auto kShareStateIds = [] {
    std::array<std::uint16_t, 23> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<std::uint16_t>(400 + 2 * i);
    return ids;
}();

class VeyraHackShareState : public VeyraHackShareItemBase {
public:
    // The pelicans (types 301-303) weigh 10 wherever the dungeon's own rows hold them.
    void SetMonsterPopControlData() override { SetMonsterPopDataPotMonsters(monsterPop, 3, PopNumFixed<10>); }
};

}  // namespace hacks
