// OneRoom, NoRoom and OneThirdTurn against the simulated game through the
// real selection, driver and per-object pass: the floor settings and rows by
// dungeon type, OneRoom's starting items, OneThirdTurn's turn limits,
// blessed grasses, pelicans and item tables.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/item_record.h"
#include "hacks/floor/no_room.h"
#include "hacks/floor/one_room.h"
#include "hacks/floor/one_third_turn.h"
#include "hacks/monster/inventory_room.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/section_rows.h"

namespace sim {
namespace {

using game::ItemRecord;
using Words = std::vector<std::uint16_t>;

constexpr std::uint16_t K = 0xFFFF;
constexpr std::uint16_t kMarker = 0x7777;

class RoomRulesTest : public WrittenPopRows<HakujaHackTest<hacks::VeyraHackOneRoom>, 20, 40> {
protected:
    static constexpr int kNoList = 13;

    // Layout weights with zeros where OneRoom keeps a weight, and weights
    // where it writes 0.
    static const inline Words kOwnLayouts{0, 7, 5, 5, 5, 5, 5, 5, 0, 5, 9, 0, 3, 3, 5, 5, 5};

    static DungeonBlockSpec RoomBlock(std::uint8_t type) {
        DungeonBlockSpec spec = SyntheticDungeonSpec(type);
        spec.section3Rows = {kOwnLayouts, Words(17, 6)};
        return spec;
    }
    // Pelican rows, grass, bracelets and pots in the lists of type 16.
    static DungeonBlockSpec TablesBlock() {
        DungeonBlockSpec spec = DeepDungeonSpec(16);
        spec.monsters = {{1, 98, 2, 123, 1}, {1, 98, 9, 123, 2}, {1, 98, 1, 123, 3}, {1, 98, 6, 94, 1}};
        spec.monsters.resize(20, {150, 1, 1, 1, 1});
        spec.traps.resize(40, {150, 1, 1, 1});
        AddOwnItemLists(spec, {{2, {{5, 103}, {5, 99}, {5, 105}, {5, 85}}},
                               {6, {{3, 176}, {4, 177}}},
                               {10, {{5, 389}, {5, 390}}},
                               {15, {{2, 176}, {2, 103}, {2, 389}}},
                               {20, {{2, 176}}}});
        return spec;
    }
    hacks::VeyraHackOneThirdTurn& PlayOneThirdTurn(std::uint16_t floor) {
        return SelectIn<hacks::VeyraHackOneThirdTurn>(TablesBlock(), floor);
    }
    // Each row's word from `values`, the row's own where it says K.
    static std::vector<Words> Filled(std::vector<Words> rows, const Words& values) {
        for (Words& row : rows) {
            for (std::size_t k = 0; k < values.size(); ++k) {
                if (values[k] != K) row[k] = values[k];
            }
        }
        return rows;
    }
};

// Both hacks write their settings and rows at every floor start, floor 1
// included; types 17 and 30 alone take 10 and 20 for the last two settings.
// OneRoom keeps the block's layout weights where it keeps any (a weight of
// 0 stays 0); NoRoom writes every one.
TEST_F(RoomRulesTest, SettingsAndRowsByDungeonType) {
    struct Hack {
        std::string name;
        Words settings;
        Words layouts;
        Words section4;
        Words firstLayoutRow;
    };
    const Hack hacks[] = {
        {"OneRoom", {1, 0, 3, 7, kMarker, kMarker, 0, 0},
         {K, K, 0, 0, 0, 0, 0, 0, K, 0, K, K, K, K, 0, 0, 0},
         {0, K, 3, K, K, 0, K, K, K, 0, K, K, K, K, K, K, K},
         {0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 3, 3, 0, 0, 0}},
        {"NoRoom", {1, 0, 3, 5, kMarker, kMarker, 0, 0},
         {200, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
         {0, K, 0, 0, 0, 0, K, K, K, 31, K, 0, 0, K, K, K, K},
         {200, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Hack& h : hacks) {
        for (const std::uint8_t type : {15, 17, 30}) {
            for (const std::uint16_t floor : {1, 4}) {
                SCOPED_TRACE(h.name + " type " + std::to_string(type) + " floor " + std::to_string(floor));
                if (h.name == "OneRoom") {
                    SelectIn<hacks::VeyraHackOneRoom>(RoomBlock(type), floor);
                } else {
                    SelectIn<hacks::VeyraHackNoRoom>(RoomBlock(type), floor);
                }
                Dungeon().Enter(floor);
                SetCountWords(Words(8, kMarker));
                const std::vector<Words> layouts = SectionRows(Mem(), game::kSection3, 3, 17);
                const std::vector<Words> section4 = SectionRows(Mem(), game::kSection4, 2, 17);
                StartFloor(floor);

                Words settings = h.settings;
                if (type == 17 || type == 30) {
                    settings[6] = 10;
                    settings[7] = 20;
                }
                EXPECT_EQ(CountWords(), settings);
                const std::vector<Words> written = SectionRows(Mem(), game::kSection3, 3, 17);
                EXPECT_EQ(written, Filled(layouts, h.layouts));
                ASSERT_FALSE(written.empty());
                EXPECT_EQ(written[0], h.firstLayoutRow);
                EXPECT_EQ(SectionRows(Mem(), game::kSection4, 2, 17), Filled(section4, h.section4));
            }
        }
    }
}

// OneRoom's starting items, モーニングスター then やりすごしの壺, identified,
// as long as there is room; the run goes on with a full inventory.
TEST_F(RoomRulesTest, OneRoomStartingItemsAsRoomAllows) {
    struct Case {
        std::uint8_t capacity;
        std::uint32_t held;
        std::vector<std::uint16_t> kinds;
    };
    const Case cases[] = {{20, 0, {25, 389}}, {1, 0, {25}}, {4, 4, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << int{c.capacity} << " held " << c.held);
        Play(1);
        PrepareInventory(game, [&] { Tick(); }, c.capacity, c.held);
        EXPECT_EQ(RunAddHaveItem(), 1);
        std::vector<std::uint16_t> kinds;
        for (const game::ObjRecordBuffer& record : InventoryRecordsFrom(game, c.held)) {
            const game::ConstObjView item(record);
            EXPECT_EQ(item[ItemRecord::kFlags] & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
            kinds.push_back(item[ItemRecord::kKind]);
        }
        EXPECT_EQ(kinds, c.kinds);
    }
}

// The floor script's three limits become 1000, 300 and 500 (big-endian in
// the script); nothing of the map changes.
TEST_F(RoomRulesTest, OneThirdTurnLimits) {
    constexpr std::uint32_t kLimitSites[] = {0xC6E5F, 0xC6E6D, 0xC6E7B};
    const std::vector<std::vector<std::uint8_t>> limits{{0x03, 0xE8}, {0x01, 0x2C}, {0x01, 0xF4}};
    PlayOneThirdTurn(4);
    Dungeon().Enter(5);
    const std::vector<Words> layouts = SectionRows(Mem(), game::kSection3, 3, 17);
    StartFloor(5);
    for (std::size_t k = 0; k < limits.size(); ++k) {
        EXPECT_EQ(Mem().Bytes(Block() + kLimitSites[k], 2), limits[k]) << k;
    }
    EXPECT_EQ(SectionRows(Mem(), game::kSection3, 3, 17), layouts);
}

// New 高とび草 and キグニ族の種 become blessed and lose a curse; a blessed
// one stays as it is and still answers 1; a stamped one and other kinds
// are left alone.
TEST_F(RoomRulesTest, OneThirdTurnBlessesNewGrasses) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        bool known;
        std::uint8_t flags;
        std::uint8_t expected;
        game::WriteBackMask answer;
    };
    const Case cases[] = {
        {"plain 176", 176, false, 0x01, 0x41, 1},  {"cursed 179", 179, false, 0x05, 0x41, 1},
        {"blessed 176", 176, false, 0x41, 0x41, 1}, {"stamped cursed 176", 176, true, 0x05, 0x05, 0},
        {"plain 177", 177, false, 0x01, 0x01, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOneThirdTurn(5);
        ItemBuilder item = c.known ? PlaceKnownItem(c.kind) : PlaceItem(c.kind);
        item.Set(ItemRecord::kFlags, c.flags);
        EXPECT_EQ(HookAnswer(&hack::VeyraHack::ObjConvertItem, ReadRecord()), c.answer);
        NewTurn(11);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), c.expected);
    }
}

// The first two pelicans weigh at least 5 (2 becomes 5, 9 stays); the third
// and other monsters keep theirs. 高とび草 weighs 40 in the floor lists and
// 20 in the shops; the three bracelets and やりすごしの壺 leave every list.
TEST_F(RoomRulesTest, OneThirdTurnTables) {
    PlayOneThirdTurn(4);
    StartFloor(5);
    EXPECT_EQ(MonstersOn(5), (PopWeights{{{94, 1}, 6}, {{123, 1}, 5}, {{123, 2}, 9}, {{123, 3}, 1}}));
    using Weights = std::map<int, std::uint32_t>;
    const std::map<std::uint16_t, Weights> expected{
        {176, {{6, 40}, {15, 20}, {20, 20}}}, {177, {{6, 4}}}, {103, {}}, {99, {}}, {105, {}},
        {85, {{2, 5}}},                       {389, {}},       {390, {{10, 5}}},
    };
    for (const auto& [kind, weights] : expected) EXPECT_EQ(ItemWeights(kind, kNoList), weights) << kind;
}

}  // namespace
}  // namespace sim
