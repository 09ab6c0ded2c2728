#pragma once

// The skill-tree hack selected as the menu selects it, in a dungeon whose
// block reaches the deep floors (type 15 unless told): floor starts and new
// turns through the driver, with scripted random draws.
//
//   hacks::VeyraHackTree& tree = Play(25);
//   MarkAcquired({89, 90});          // as the read-back marks them: no reward
//   StartFloor(26);

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <ostream>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"

#include "hacks/reproduce/tree.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class TreeTest : public MonsterHackTest {
protected:
    // The hack selected on `floor`, the floor turn counter at `turns`.
    hacks::VeyraHackTree& Play(std::uint16_t floor = 5, std::uint8_t type = 15, std::uint16_t turns = 10) {
        return SelectIn<hacks::VeyraHackTree>(DeepDungeonSpec(type), floor, turns);
    }
    hacks::VeyraHackTree& Tree() { return static_cast<hacks::VeyraHackTree&>(Current()); }

    // Record 9 is the inventory point the pass hands to the hook, with one
    // item carried in row 0 (new items start from a carried one, and the
    // pass places only while an item exists) and nothing worn; 50 turns played.
    void CarryOneItem() {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        Mem().Set(inventory + game::ObjRecord::kType, game::ObjType::kInventoryPoint);
        for (std::size_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
            Mem().Set(inventory + game::HeroInventoryRecord::kItems[row], 0);
        }
        WearKinds(game, {});
        game.Item(400).Kind(200).InInventory(0);
        game.SetWorkArea(game::GameWorkArea::kTotalTurns, 50);
    }
    struct HeldItem {
        std::uint16_t kind;
        std::uint8_t flags;
        std::int32_t number;
        bool operator==(const HeldItem&) const = default;
        friend void PrintTo(const HeldItem& item, std::ostream* os) {
            *os << "{" << item.kind << ", " << int{item.flags} << ", " << item.number << "}";
        }
    };
    // The inventory's items after the carried one, as the game holds them.
    std::vector<HeldItem> ItemsAfterCarried() {
        std::vector<HeldItem> items;
        const game::GameAddress list = game.Record(game::ObjTable::kHeroInventoryRecord);
        for (std::size_t row = 1; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
            const game::GameAddress item{Mem().Get(list + game::HeroInventoryRecord::kItems[row])};
            if (item.IsZero()) break;
            items.push_back({Mem().Get(item + game::ItemRecord::kKind), Mem().Get(item + game::ItemRecord::kFlags),
                             Mem().Get(item + game::ItemRecord::kNumber)});
        }
        return items;
    }

    // Nodes marked acquired without their rewards or points.
    void MarkAcquired(std::initializer_list<std::int32_t> ids) {
        hacks::HttpApiTree& store = Tree().treeApi;
        const std::lock_guard lock(store.storeMutex);
        for (const std::int32_t id : ids) {
            const auto found = store.nodes.find(id);
            if (found != store.nodes.end()) found->second.acquired = true;
        }
    }
};

}  // namespace sim
