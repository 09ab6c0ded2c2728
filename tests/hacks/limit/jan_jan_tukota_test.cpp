// JanJanBariBari and TukotaPhoenix against the simulated game through the
// real driver: the starting bracelets, the early floors' rows, script and
// monsters, the phoenix box of floor 41, the map rows and the item tables,
// and the hour of play.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "hack/hack_factory.h"
#include "hacks/limit/jan_jan_bari_bari.h"
#include "hacks/limit/tukota/tukota_phoenix.h"
#include "hacks/monster/inventory_room.h"
#include "limit_fixture.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace {

using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

constexpr std::uint8_t kJanJanType = 20;
constexpr std::uint8_t kTukotaType = 29;

class JanJanTukotaTest : public sim::LimitHackTest {
protected:
    static constexpr std::size_t kMonsterRows = 20;

    std::vector<Words> Section3Rows() { return sim::SectionRows(Mem(), game::kSection3, 3, 17); }
    std::vector<Words> Section4Rows() { return sim::SectionRows(Mem(), game::kSection4, 2, 17); }
    Bytes BlockBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    game::GameAddress DungeonStateByte444() { return game.Record(game::ObjTable::kDungeonStateRecord) + 444; }
    // A new item (no kind stamp) of the kind at the record, in place state `state`.
    void PlaceNewItem(std::uint32_t index, std::uint16_t kind, std::uint8_t state) {
        PlaceKnownItem(kind, 0, index)
            .PlaceState(state)
            .Set(ItemRecord::kKindStamp, 0)
            .Set(ItemRecord::kKindStampCopy, 0);
    }
    // The families and levels of the monster rows that cover the floor.
    std::vector<std::pair<int, int>> MonstersOn(std::uint16_t floor) {
        std::vector<std::pair<int, int>> keys;
        for (const auto& row : sim::PopSectionRows(Mem(), game::kMonsterRowSection, 6, kMonsterRows)) {
            if (row[0] <= floor && floor < row[0] + row[1]) keys.emplace_back(row[4], row[5]);
        }
        return keys;
    }
};

// ---- Both.

// An hour of play: one sixtieth above it the hero dies.
TEST_F(JanJanTukotaTest, TheHeroDiesAfterAnHour) {
    struct Case {
        const char* what;
        hack::HackFactory factory;
        std::uint8_t type;
        std::uint32_t playTime;
        bool dead;
    };
    const Case cases[] = {
        {"JanJanBariBari at 216000", hack::MakeFactory<hacks::VeyraHackJanJanBariBari>(), kJanJanType, 216000, false},
        {"JanJanBariBari at 216001", hack::MakeFactory<hacks::VeyraHackJanJanBariBari>(), kJanJanType, 216001, true},
        {"TukotaPhoenix at 216000", hack::MakeFactory<hacks::VeyraHackTukotaPhoenix>(), kTukotaType, 216000, false},
        {"TukotaPhoenix at 216001", hack::MakeFactory<hacks::VeyraHackTukotaPhoenix>(), kTukotaType, 216001, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseDungeon(sim::DeepDungeonSpec(c.type));
        Dungeon().Enter(5);
        SetTurns(10);
        Tick();
        Select(c.factory);
        SetHero(game::CharaRecord::kDeadMark, 0);
        SetPlayTime(c.playTime);
        NewTurn(11);
        EXPECT_EQ(HeroDead(), c.dead);
    }
}

// ---- JanJanBariBari.

// よくみえの腕輪 then うけながしの腕輪, identified, number 0, gauges as the
// new record has them, as far as the inventory has room; always 1.
TEST_F(JanJanTukotaTest, JanJanStartingBracelets) {
    struct Case {
        std::uint8_t capacity;
        std::uint32_t held;
        std::vector<std::uint16_t> kinds;
    };
    const Case cases[] = {{20, 0, {106, 97}}, {2, 1, {106}}, {3, 3, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << int{c.capacity} << " held " << c.held);
        PlayIn<hacks::VeyraHackJanJanBariBari>(kJanJanType, 1);
        sim::PrepareInventory(game, [&] { Tick(); }, c.capacity, c.held);
        EXPECT_EQ(RunAddHaveItem(), 1);
        std::vector<std::uint16_t> kinds;
        for (const game::ObjRecordBuffer& record : sim::InventoryRecordsFrom(game, c.held)) {
            const game::ConstObjView item(record);
            kinds.push_back(item[ItemRecord::kKind]);
            EXPECT_EQ(item[ItemRecord::kFlags], ItemRecord::kFlagIdentified);
            EXPECT_EQ(item[ItemRecord::kNumber], 0);
            EXPECT_EQ(item[ItemRecord::kGauge], 0);
            EXPECT_EQ(item[ItemRecord::kGaugeMax], 0);
        }
        EXPECT_EQ(kinds, c.kinds);
    }
}

// Floors 1-5: section-4 values 0 and 11 are 31 and 0, section 3 the default
// row, the stage script, +444 of the dungeon state 0 and no ンドゥバ. Later
// floors: value 0 is 17, section 3 is 40 and sixteen 1s, the plain script but
// on multiples of 5. The other section-4 values, the bytes beside the script
// and +444 there are kept, and the byte at 0xBFF3E is pristine.
TEST_F(JanJanTukotaTest, JanJanFloorRowsScriptAndMonsters) {
    constexpr std::uint32_t kScript = 0xBFF43;
    constexpr std::uint32_t kRestored = 0xBFF3E;
    const Bytes stageScript{0x1F, 0xB0, 0x05, 0x01, 0x00, 0x01};
    const Bytes plainScript{0x1A, 0xB0, 0x05, 0x52, 0x00, 0x02};
    const game::Monster nduba(209);
    struct Case {
        std::uint16_t floor;
        bool early;
        bool stage;
    };
    for (const Case c : {Case{3, true, true}, Case{7, false, false}, Case{10, false, true}}) {
        SCOPED_TRACE(c.floor);
        sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(kJanJanType);
        spec.monsters = {{1, 20, 5, static_cast<std::uint8_t>(nduba.kind), static_cast<std::uint8_t>(nduba.level)},
                         {1, 20, 5, 100, 1}};
        spec.monsters.resize(kMonsterRows, {150, 1, 1, 1, 1});
        SelectIn<hacks::VeyraHackJanJanBariBari>(spec, c.floor - 1);
        std::vector<Words> section4;
        Run([&] { section4 = Section4Rows(); });
        for (Words& row : section4) {
            row[0] = c.early ? 31 : 17;
            if (c.early) row[11] = 0;
        }
        Mem().SetBytes(Block() + (kScript - 1), Bytes(8, 0xEE));
        Mem().SetU8(Block() + kRestored, 0xEE);
        Mem().SetU8(DungeonStateByte444(), 7);

        StartFloor(c.floor);
        EXPECT_EQ(Section4Rows(), section4);
        const Words section3 = c.early ? Words{200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
                                       : Words{40, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        for (const Words& row : Section3Rows()) EXPECT_EQ(row, section3);
        Bytes script{0xEE};
        const Bytes& form = c.stage ? stageScript : plainScript;
        script.insert(script.end(), form.begin(), form.end());
        script.push_back(0xEE);
        EXPECT_EQ(BlockBytes(kScript - 1, 8), script);
        EXPECT_EQ(BlockBytes(kRestored, 1), Pristine(kRestored, 1));
        EXPECT_EQ(Mem().U8(DungeonStateByte444()), c.early ? 0 : 7);
        const std::vector<std::pair<int, int>> others{{100, 1}};
        const std::vector<std::pair<int, int>> withNduba{{nduba.kind, nduba.level}, {100, 1}};
        EXPECT_EQ(MonstersOn(c.floor), c.early ? others : withNduba);
    }
}

// ---- TukotaPhoenix.

// On floor 41 at the floor's start only the first new shop goods become the
// phoenix box; goods on the floor (state 16) do not spend it, and later goods
// on 41 stay. Floor 42 re-arms it, and its own goods stay; the next visit of
// 41 converts one again.
TEST_F(JanJanTukotaTest, TukotaPhoenixBoxOncePerVisit) {
    constexpr std::uint16_t kGoods = 200;
    constexpr std::uint16_t kPhoenixBox = 527;
    PlayIn<hacks::VeyraHackTukotaPhoenix>(kTukotaType, 40);
    PlaceNewItem(kRecord - 1, kGoods, ItemRecord::kPlaceState16);
    PlaceNewItem(kRecord, kGoods, ItemRecord::kPlaceState80);
    PlaceNewItem(kRecord + 1, kGoods, ItemRecord::kPlaceState80);
    StartFloor(41);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kRecord - 1), kGoods);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kRecord), kPhoenixBox);
    EXPECT_EQ(ItemValue(ItemRecord::kKindStamp, kRecord), kPhoenixBox);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kRecord + 1), kGoods);

    PlaceNewItem(kRecord + 2, kGoods, ItemRecord::kPlaceState80);
    NewTurn(1);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kRecord + 2), kGoods);

    PlaceNewItem(kRecord + 3, kGoods, ItemRecord::kPlaceState80);
    StartFloor(42);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kRecord + 3), kGoods);

    PlaceNewItem(kRecord + 4, kGoods, ItemRecord::kPlaceState80);
    PlaceNewItem(kRecord + 5, kGoods, ItemRecord::kPlaceState80);
    StartFloor(41);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kRecord + 4), kPhoenixBox);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kRecord + 5), kGoods);
}

// Armed but past the floor's start, new goods on floor 41 stay.
TEST_F(JanJanTukotaTest, TukotaPhoenixOnlyAtTheFloorsStart) {
    PlayIn<hacks::VeyraHackTukotaPhoenix>(kTukotaType, 41);
    DriverTick();
    PlaceNewItem(kRecord, 200, ItemRecord::kPlaceState80);
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 200);
}

// Section 4 takes the 17 values (0 and 11 by floor: 31 and 0 on 41, 6 and 16
// elsewhere); section 3 the default row on 41, the floor's own elsewhere.
TEST_F(JanJanTukotaTest, TukotaPhoenixMapRows) {
    for (const std::uint16_t floor : {41, 40}) {
        SCOPED_TRACE(floor);
        const bool phoenix = floor == 41;
        PlayIn<hacks::VeyraHackTukotaPhoenix>(kTukotaType, floor);
        std::vector<Words> own;
        std::vector<Words> defaults;
        Run([&] {
            game::RestoreSection3Rows(game::RowSource::kFloorsOwn);
            own = Section3Rows();
            game::RestoreSection3Rows(game::RowSource::kDefault);
            defaults = Section3Rows();
        });
        ASSERT_NE(own, defaults);
        // The other layout first, so that the floor start has to write its own.
        Run([&] { game::RestoreSection3Rows(phoenix ? game::RowSource::kFloorsOwn : game::RowSource::kDefault); });
        SetTurns(0);
        DriverTick();
        const std::uint16_t value0 = phoenix ? 31 : 6;
        const std::uint16_t value11 = phoenix ? 0 : 16;
        const Words section4{value0, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, value11, 3, 0, 2, 2, 0};
        for (const Words& row : Section4Rows()) EXPECT_EQ(row, section4);
        EXPECT_EQ(Section3Rows(), phoenix ? defaults : own);
    }
}

// たかとびの腕輪 weighs 30 in the floor tables and the shops; the rest is kept.
TEST_F(JanJanTukotaTest, TukotaPhoenixTakatobiWeighs30) {
    constexpr int kBraceletTable = 2;
    // The type's own floors, which name only its tables.
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(kTukotaType);
    sim::OneItemListPerPopType(spec, 1, 1);
    spec.items.lists[kBraceletTable] = {{5, 105}, {5, 100}, {5, 101}};
    spec.shops.lists[0] = {{5, 105}, {5, 100}, {5, 101}};
    SelectIn<hacks::VeyraHackTukotaPhoenix>(spec, 4);
    StartFloor(5);
    // The lists as the write-out lays them (in kind order, ended by FF FF).
    const Bytes written{5, 0, 100, 0, 5, 0, 101, 0, 30, 0, 105, 0, 0xFF, 0xFF};
    for (const game::DungeonSection section : {game::kItemTableSection, game::kShopTableSection}) {
        SCOPED_TRACE(int{section});
        const Bytes bytes = Mem().Bytes(game::TheGameSnapshot().dungeonSections[section], 0x100);
        EXPECT_NE(std::search(bytes.begin(), bytes.end(), written.begin(), written.end()), bytes.end());
    }
}

}  // namespace
