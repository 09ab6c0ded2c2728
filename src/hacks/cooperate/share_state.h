#pragma once

// The ShareState pair: as ShareItem, and the heroes share their status
// conditions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/item_weights.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/share_item_pop_rows.h"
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

namespace share_state_rows {

namespace ir = item_pop_rows;

// 車輪のやいば, とうぞくの腕輪, パコレプキンの腕輪, すいだしの巻物.
inline constexpr std::array<std::uint16_t, 4> kRemovedKinds{32, 99, 103, 201};

// The dungeon's own tables without the removed kinds, the side's floor table
// forced empty and every table through the side's drops.
constexpr auto ItemRows(int forcedFloorTable, std::span<const KindRangeEdit> drops) {
    std::array<ItemPopRow, kRemovedKinds.size() + 3> rows{};
    std::size_t n = 0;
    rows[n++] = ir::LoadDefault();
    rows[n++] = ir::ForceEmpty(forcedFloorTable);
    for (const std::uint16_t kind : kRemovedKinds) rows[n++] = ir::Remove(kAllItemTables, kind);
    rows[n] = ir::ByKindRanges(kAllItemTables, drops);
    return rows;
}
// Shields and scrolls; weapons and staffs.
inline constexpr KindRangeEdit kWeaponSideDrops[] = {ir::DropKinds(44, 79), ir::DropKinds(190, 254)};
inline constexpr KindRangeEdit kShieldSideDrops[] = {ir::DropKinds(1, 43), ir::DropKinds(351, 386)};

}  // namespace share_state_rows

inline constexpr auto kShareStateWeaponItemRows =
    share_state_rows::ItemRows(item_pop_tables::kShieldFloorTable, share_state_rows::kWeaponSideDrops);
inline constexpr auto kShareStateShieldItemRows =
    share_state_rows::ItemRows(item_pop_tables::kWeaponFloorTable, share_state_rows::kShieldSideDrops);

class VeyraHackShareState : public VeyraHackShareItemBase {
public:
    // The pelicans (types 301-303) weigh 10 wherever the dungeon's own rows hold them.
    void SetMonsterPopControlData() override { SetMonsterPopDataPotMonsters(monsterPop, 3, PopNumFixed<10>); }
};

}  // namespace hacks
