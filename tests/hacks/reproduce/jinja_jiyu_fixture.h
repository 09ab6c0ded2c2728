#pragma once

// JinjaNoKakushiana, JiyuKeizai and JiyuKeizaiHard selected as the menu
// selects them on a deep block of type 16, with helpers for the items and
// monsters their hooks meet.
//
//   auto& hack = Play(20);
//   PlaceItem(566, 100);
//   PutIntoPot(396);
//   DriverTick({50, 2});

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/memory/game_memory.h"

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/jinja_no_kakushiana.h"
#include "hacks/reproduce/jiyu_keizai.h"
#include "hacks/reproduce/jiyu_keizai_hard.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

template <typename HackClass>
class JinjaJiyuTest : public MonsterHackTest {
protected:
    // The pot PutIntoPot fills.
    static constexpr std::uint32_t kPot = kRecord + 1;

    JinjaJiyuTest() : MonsterHackTest(16, 5) {}

    // The hack selected on `floor` of `spec`, the floor turn counter at `turns`.
    HackClass& Play(std::uint16_t floor = 5, std::uint16_t turns = 10,
                    const DungeonBlockSpec& spec = DeepDungeonSpec(16)) {
        return SelectIn<HackClass>(spec, floor, turns);
    }

    // The item at kRecord inside a pot of the kind the pass has seen.
    void PutIntoPot(std::uint16_t potKind) {
        PlaceKnownItem(potKind, 3, kPot).Contents({Item()});
        Mem().Set(Item() + game::ItemRecord::kPlaceState, game::ItemRecord::kPlaceState32);
    }
    // The hero carries item record kCarried in inventory entry 0 (new items
    // are made from it) with room for 20.
    static constexpr std::uint32_t kCarried = 450;
    void CarryAnItem() {
        game.Item(kCarried).Kind(1).InInventory(0);
        Mem().Set(game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xCE6F3})),
                  std::uint8_t{20});
    }
    template <typename T>
    T MonsterValue(game::ObjField<T> field) {
        return Mem().Get(game.Record(kRecord) + field);
    }
    game::GameValueAt<std::uint32_t> InventoryEntry(std::uint32_t row) {
        return game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[row];
    }
};

using JinjaNoKakushianaTest = JinjaJiyuTest<hacks::VeyraHackJinjaNoKakushiana>;
using JiyuKeizaiTest = JinjaJiyuTest<hacks::VeyraHackJiyuKeizai>;
using JiyuKeizaiHardTest = JinjaJiyuTest<hacks::VeyraHackJiyuKeizaiHard>;

}  // namespace sim
