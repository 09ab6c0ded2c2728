#pragma once

// The small Reproduce hacks selected as the menu selects them on a floor of
// a deep block of the dungeon type they play: floor starts and new turns
// through the driver, the dungeon state's record at hand.
//
//   class PenpenTest : public SmallReproduceTest<hacks::VeyraHackPenpen, 15> {};
//   auto& hack = Play(10);
//   StartFloor(11, {0});

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/obj_table.h"
#include "hack/item_pop_control.h"
#include "hacks/reproduce/fuumaseki_throw.h"
#include "hacks/reproduce/ittidannketu_no_equipment.h"
#include "hacks/reproduce/morotegari.h"
#include "hacks/reproduce/mumyo.h"
#include "hacks/reproduce/oshiire.h"
#include "hacks/reproduce/penpen.h"
#include "support/dungeon_block_builder.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

// A deep block of the type whose every item and shop list holds `kinds`,
// weight 1 each.
inline DungeonBlockSpec ItemListsOf(std::uint8_t type, const std::vector<std::uint16_t>& kinds) {
    const int rows = static_cast<int>(kinds.size());
    DungeonBlockSpec spec = DeepDungeonSpec(type);
    OneItemListPerPopType(spec, rows, rows);
    std::vector<PopEntrySpec> list;
    for (const std::uint16_t kind : kinds) list.push_back({1, kind});
    list.push_back({0xFFFF, 0xFFFF});
    for (std::vector<PopEntrySpec>& own : spec.items.lists) own = list;
    for (std::vector<PopEntrySpec>& own : spec.shops.lists) own = list;
    return spec;
}

// The entries of the kind in one pop type's table.
inline std::ptrdiff_t CountOfKind(const hack::ItemPopControl& control, int popType, std::uint16_t kind) {
    const hack::PopTable* table = control.GetTable(popType);
    if (table == nullptr) return 0;
    return std::ranges::count_if(*table, [&](const hack::PopData& row) { return row.id == kind; });
}

template <typename HackClass, std::uint8_t Type>
class SmallReproduceTest : public MonsterHackTest {
protected:
    static constexpr std::uint8_t kDungeonType = Type;

    SmallReproduceTest() : MonsterHackTest(Type, 5) {}

    // The hack selected on `floor`, the floor turn counter at `turns`.
    HackClass& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<HackClass>(DeepDungeonSpec(Type), floor, turns);
    }
    HackClass& Hack() { return Selected<HackClass>(); }
    // The hack selected on floor 5 of ItemListsOf(kinds), its item tables filled.
    HackClass& PlayWithItemLists(const std::vector<std::uint16_t>& kinds) {
        HackClass& hack = SelectIn<HackClass>(ItemListsOf(Type, kinds), 5);
        Run(&hack::VeyraHack::SetItemPopControlData);
        return hack;
    }

    game::GameAddress DungeonStateAt(std::uint16_t offset) {
        return game.Record(game::ObjTable::kDungeonStateRecord) + offset;
    }
    // The eight count-pair words at the dungeon state's +350.
    std::vector<std::uint16_t> CountWords() {
        std::vector<std::uint16_t> words;
        for (std::uint16_t k = 0; k < 8; ++k) words.push_back(Mem().U16(DungeonStateAt(350 + 2 * k)));
        return words;
    }
    void SetCountWords(const std::vector<std::uint16_t>& words) {
        for (std::uint16_t k = 0; k < words.size(); ++k) Mem().SetU16(DungeonStateAt(350 + 2 * k), words[k]);
    }
    // The chances at +398 and the four bytes after them.
    std::vector<std::uint8_t> ChanceBytes() { return Mem().Bytes(DungeonStateAt(398).Value(), 30); }
};

using FuumasekiThrowTest = SmallReproduceTest<hacks::VeyraHackFuumasekiThrow, 16>;
using IttidannketuNoEquipmentTest = SmallReproduceTest<hacks::VeyraHackIttidannketuNoEquipment, 31>;
using OshiireTest = SmallReproduceTest<hacks::VeyraHackOshiire, 15>;
using PenpenTest = SmallReproduceTest<hacks::VeyraHackPenpen, 15>;
using MumyoTest = SmallReproduceTest<hacks::VeyraHackMumyo, 15>;
using MorotegariTest = SmallReproduceTest<hacks::VeyraHackMorotegari, 15>;

}  // namespace sim
