#pragma once

// Kabehan or ToniNige selected as the menu selects it on floor 5 of a deep block of dungeon type 15, run through
// the driver and the per-object pass; and the same in a block of the test's own with room for every row a floor
// start writes, its floor list and shop list holding the test's entries.
//
//   class MyTest : public sim::EscapeKitTest<hacks::VeyraHackKabehan> {};
//   const auto want = Expected([](game::ObjView item) { game::SetItemNumber(item, 99); });
//   EXPECT_EQ(HookAnswer(&hack::VeyraHack::ObjConvertItem, ReadRecord()), 0u);
//   class MyTables : public sim::EscapeKitTablesTest<hacks::VeyraHackKabehan> {};
//   SelectIn<hacks::VeyraHackKabehan>(RoomyBlock(spec, {{10, 99}}, {{5, 99}}), 10);

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/dungeon_block_builder.h"

namespace sim {

template <typename Hack>
class EscapeKitTest : public HakujaHackTest<Hack> {
protected:
    EscapeKitTest() { this->Play(5); }

    // The record as the pass should leave it: `edit` on a copy of what the game holds.
    template <typename Edit>
    game::ObjRecordBuffer Expected(Edit edit, std::uint32_t index = HackPassTest::kRecord) {
        game::ObjRecordBuffer buffer = this->ReadRecord(index);
        this->Run([&] { edit(game::ObjView(buffer)); });
        return buffer;
    }
};

inline constexpr std::size_t kRoomyMonsterRows = 30;
inline constexpr std::size_t kRoomyTrapRows = 20;
inline constexpr int kRoomyFloorList = 0;
inline constexpr int kRoomyShopList = 16;

template <typename Hack>
class EscapeKitTablesTest : public WrittenPopRows<EscapeKitTest<Hack>, kRoomyMonsterRows, kRoomyTrapRows> {
protected:
    // The block's monster and trap rows padded with rows past the floors, one list per pop type padded with
    // filler kinds, the test's entries first in the floor and shop list.
    static DungeonBlockSpec RoomyBlock(DungeonBlockSpec spec, const std::vector<PopEntrySpec>& floorList,
                                       const std::vector<PopEntrySpec>& shopList) {
        constexpr int kListRows = 60;
        constexpr std::uint16_t kFillerKind = 1000;
        spec.monsters.resize(kRoomyMonsterRows, {150, 1, 1, 1, 1});
        spec.traps.resize(kRoomyTrapRows, {150, 1, 1, 1});
        AddPaddedItemLists(spec, {{kRoomyFloorList, floorList}, {kRoomyShopList, shopList}}, kListRows, kListRows,
                           kFillerKind);
        return spec;
    }
    // The kind's weight in each list that holds it.
    std::map<int, std::uint32_t> Weights(std::uint16_t kind) {
        constexpr int kPopTypeWithoutList = 13;
        return this->ItemWeights(kind, kPopTypeWithoutList);
    }
};

}  // namespace sim
