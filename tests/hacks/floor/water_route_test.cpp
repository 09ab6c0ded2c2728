// WaterRoute against the simulated game through the real selection, driver
// and per-object pass: the floor settings and rows by floor number, the trap
// table, the starting kit, the flooding scrolls, the water staff and the
// traps shown.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/trap_record.h"
#include "hacks/floor/water_route.h"
#include "hacks/monster/inventory_room.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/section_rows.h"

namespace sim {
namespace {

using game::ItemRecord;
using game::TrapRecord;
using Words = std::vector<std::uint16_t>;

constexpr std::uint16_t kMarker = 0x7777;

// The block's trap rows cover every floor: kinds removed, weighed anew and
// one the hack does not name.
class WaterRouteTest : public WrittenPopRows<HakujaHackTest<hacks::VeyraHackWaterRoute>, 20, 40> {
protected:
    static DungeonBlockSpec OwnBlock() {
        DungeonBlockSpec spec = DeepDungeonSpec(15);
        spec.monsters.resize(20, {150, 1, 1, 1, 1});
        spec.traps = {{1, 99, 7, 6}, {1, 99, 9, 28}, {1, 99, 3, 20}, {1, 99, 2, 30},
                      {1, 99, 8, 9}, {1, 99, 4, 4},  {1, 99, 6, 19}, {1, 99, 5, 35}};
        spec.traps.resize(40, {150, 1, 1, 1});
        return spec;
    }
    hacks::VeyraHackWaterRoute& PlayOwn(std::uint16_t floor, std::uint16_t turns = 10) {
        return SelectIn<hacks::VeyraHackWaterRoute>(OwnBlock(), floor, turns);
    }
};

// The settings +350, +352 and +362, values 4 and 12 of section 4 and the
// section-7 rows on every floor; the layout weights of floor number 1 draw
// no layout 0, every other floor's give it 240 of 288.
TEST_F(WaterRouteTest, FloorSettingsAndRowsByFloorNumber) {
    const Words firstFloor{0, 5, 10, 10, 0, 0, 0, 0, 0, 0, 10, 10, 10, 5, 0, 0, 0};
    const Words otherFloors{240, 0, 0, 0, 10, 10, 10, 10, 0, 0, 0, 0, 0, 4, 0, 0, 4};
    const Words section7{10, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const std::uint16_t floor : {1, 2, 40}) {
        SCOPED_TRACE(floor);
        PlayOwn(floor == 1 ? 1 : floor - 1);
        Dungeon().Enter(floor);
        SetCountWords(Words(8, kMarker));
        std::vector<Words> section4 = SectionRows(Mem(), game::kSection4, 2, 17);
        for (Words& row : section4) {
            row[4] = 32;
            row[12] = 8;
        }
        StartFloor(floor);
        EXPECT_EQ(CountWords(), (Words{5, 4, kMarker, kMarker, kMarker, kMarker, 200, kMarker}));
        EXPECT_EQ(SectionRows(Mem(), game::kSection4, 2, 17), section4);
        for (const Words& row : SectionRows(Mem(), game::kSection3, 3, 17)) {
            EXPECT_EQ(row, floor == 1 ? firstFloor : otherFloors);
        }
        for (const Words& row : SectionRows(Mem(), game::kSection7, 6, 9)) EXPECT_EQ(row, section7);
    }
}

// Removed kinds never appear; 28 weighs 1, 20 weighs 5, the others named
// 100; a kind the hack does not name keeps its weight, and named kinds the
// dungeon has no rows for stay absent.
TEST_F(WaterRouteTest, TrapTable) {
    PlayOwn(4);
    StartFloor(5);
    EXPECT_EQ(TrapsOn(5), (PopWeights{{{4, 0}, 100}, {{9, 0}, 8}, {{20, 0}, 5}, {{28, 0}, 1}, {{30, 0}, 100}}));
}

// At the first turn of floor 1: いかずちの杖 and 保存の壺 of 3, a カタナ with
// seal capacity 5 and seal 24, two 水びたしの巻物, all identified, in that
// order as long as there is room.
TEST_F(WaterRouteTest, StartingKitAsRoomAllows) {
    struct Given {
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t sealCapacity;
        std::uint8_t seal;
        bool operator==(const Given&) const = default;
    };
    const std::vector<Given> kit{{366, 3, 0, 0}, {388, 3, 0, 0}, {3, 0, 5, 24}, {217, 0, 0, 0}, {217, 0, 0, 0}};
    struct Case {
        std::uint8_t capacity;
        std::uint32_t held;
        std::size_t given;
    };
    for (const Case& c : {Case{20, 0, 5}, Case{3, 0, 3}, Case{4, 4, 0}}) {
        SCOPED_TRACE(testing::Message() << "room " << int{c.capacity} << " held " << c.held);
        PlayOwn(1);
        PrepareInventory(game, [&] { Tick(); }, c.capacity, c.held);
        EXPECT_EQ(RunAddHaveItem(), 1);
        std::vector<Given> given;
        for (const game::ObjRecordBuffer& record : InventoryRecordsFrom(game, c.held)) {
            const game::ConstObjView item(record);
            EXPECT_EQ(item[ItemRecord::kFlags] & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
            given.push_back({item[ItemRecord::kKind], item[ItemRecord::kNumber], item[ItemRecord::kSealCapacity],
                             item[ItemRecord::kSealIds][0]});
        }
        EXPECT_EQ(given, std::vector<Given>(kit.begin(), kit.begin() + static_cast<std::ptrdiff_t>(c.given)));
    }
}

// A 水びたしの巻物 that is neither blessed nor cursed becomes blessed at a
// floor start; cursed and blessed ones stay, and nothing changes later on
// the floor.
TEST_F(WaterRouteTest, FloodingScrollsBlessedAtFloorStart) {
    struct Case {
        std::uint8_t flags;
        bool atFloorStart;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {0x01, true, 0x41}, {0x05, true, 0x05}, {0x41, true, 0x41}, {0x01, false, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << int{c.flags} << (c.atFloorStart ? " at start" : " later"));
        PlayOwn(5);
        NewTurn(11);
        PlaceKnownItem(217).Set(ItemRecord::kFlags, c.flags);
        if (c.atFloorStart) {
            StartFloor(6);
        } else {
            NewTurn(12);
        }
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), c.expected);
    }
}

// A new staff becomes 消化の杖 at draws below 16; a staff stamped before is
// never drawn for.
TEST_F(WaterRouteTest, NewStaffsBecomeTheWaterStaff) {
    struct Case {
        bool known;
        int draw;
        std::uint16_t kind;
        std::size_t drawsLeft;
    };
    for (const Case& c : {Case{false, 15, 379, 0}, Case{false, 16, 360, 1}, Case{true, 0, 360, 2}}) {
        SCOPED_TRACE(testing::Message() << (c.known ? "stamped" : "new") << " draw " << c.draw);
        PlayOwn(5);
        if (c.known) {
            PlaceKnownItem(360, 5);
        } else {
            PlaceItem(360, 5);
        }
        NewTurn(11, {c.draw, 0});
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind);
        if (c.kind != 379) {
            EXPECT_EQ(drawsLeft, c.drawsLeft);
        }
    }
}

// Trap 39 is shown, trap 10 at draws below 128; other kinds, traps whose
// +492 holds their kind and traps left alone are not.
TEST_F(WaterRouteTest, TrapsShown) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::uint16_t word492;
        std::uint8_t placeBits;
        int draw;
        bool shown;
    };
    const Case cases[] = {
        {"39", 39, 0, 0, 200, true},           {"10 at 127", 10, 0, 0, 127, true},
        {"10 at 128", 10, 0, 0, 128, false},   {"5", 5, 0, 0, 0, false},
        {"39 known", 39, 39, 0, 0, false},     {"39 left alone", 39, 0, TrapRecord::kLeftAloneBits, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOwn(5);
        ClearRecord();
        game.Trap(kRecord, c.kind)
            .At(3, 3)
            .WithExtRecord()
            .Set(TrapRecord::kKindWord492, c.word492)
            .Set(TrapRecord::kPlaceState, c.placeBits);
        NewTurn(11, {c.draw});
        EXPECT_EQ(ItemValue(TrapRecord::kState) == TrapRecord::kStateShown, c.shown);
        EXPECT_EQ((ItemValue(TrapRecord::kPlaceState) & TrapRecord::kShown) != 0, c.shown);
    }
}

}  // namespace
}  // namespace sim
