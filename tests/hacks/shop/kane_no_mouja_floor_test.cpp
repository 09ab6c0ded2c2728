// KaneNoMouja's floor starts through the driver: the item-category weights
// and shop rows, the map rows and count pairs of ninth and other floors, the
// frogs' sleep bytes, and the monster, trap and item tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <cstdint>
#include <tuple>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hack/pop_control.h"
#include "hacks/monster/written_pop_rows.h"
#include "kane_no_mouja_fixture.h"
#include "support/section_rows.h"

namespace {

using Words = std::vector<std::uint16_t>;
constexpr std::uint16_t kOld = 7;

class KaneFloor : public sim::KaneNoMoujaTest {
private:
    // Rows of 7 in every word; the floor's own section-3 row is its pristine one.
    sim::DungeonBlockSpec PlayBlock() const override {
        sim::DungeonBlockSpec spec = sim::NightmareMPTablesUndrawnBlock();
        spec.itemWeightRows = {Words(15, kOld)};
        spec.section3Rows = {Words(17, kOld)};
        spec.section4Rows = {Words(17, kOld)};
        spec.section5Rows = {Words(13, kOld)};
        const auto list = [](std::initializer_list<std::uint16_t> kinds) {
            std::vector<sim::PopEntrySpec> entries;
            for (const std::uint16_t kind : kinds) entries.push_back({5, kind});
            return entries;
        };
        spec.items.lists[0] = list({27, 1});
        spec.items.lists[1] = list({64, 59, 50});
        spec.items.lists[4] = list({142, 145});
        spec.items.lists[10] = list({400, 388});
        spec.shops.lists[0] = list({27, 131, 191, 352, 109, 142, 145, 64, 1});
        spec.traps = {{1, 99, 5, 28}, {1, 99, 5, 20}, {1, 99, 5, 12}};
        return spec;
    }
};

TEST_F(KaneFloor, ItemWeightsAndTheNormalShopsWeight) {
    for (const std::uint16_t floor : {17, 18}) {
        SCOPED_TRACE(floor);
        Play(floor);
        StartFloor(floor);
        for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
            EXPECT_EQ(row, (Words{3, 3, 1, 1, 61, 4, 10, 10, 0, 6, 4, 0, 0, 0, 0}));
        }
        const std::vector<Words> shops = sim::SectionRows(Mem(), game::kSection5, 4, 13);
        for (const Words& row : shops) EXPECT_EQ(row[0], floor == 18 ? 50 : 180);
        Words row0(13, kOld);
        row0[0] = floor == 18 ? 50 : 180;
        EXPECT_EQ(shops[0], row0) << "the other words kept";
        EXPECT_EQ(Mem().U16(DungeonStateAt(434)), 103) << "the category total";
    }
}

// Every ninth floor: section 4 word 0 = 32 and word 11 = 0, section 3 the
// default row; other floors word 0 = 21 and word 8 = 16 and the floor's own
// section-3 row. The floor's pristine pairs with pair 1 = (2, 1).
TEST_F(KaneFloor, MapRowsOfNinthAndOtherFloors) {
    for (const std::uint16_t floor : {9, 10, 27}) {
        SCOPED_TRACE(floor);
        const bool ninth = floor % 9 == 0;
        Play(floor);
        SetCountWords({101, 102, 103, 104, 105, 106, 107, 108});
        StartFloor(floor);
        const std::vector<Words> section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        for (const Words& row : section4) {
            EXPECT_EQ(row[0], ninth ? 32 : 21);
            EXPECT_EQ(row[ninth ? 11 : 8], ninth ? 0 : 16);
        }
        Words row0(17, kOld);
        row0[0] = ninth ? 32 : 21;
        row0[ninth ? 11 : 8] = ninth ? 0 : 16;
        EXPECT_EQ(section4[0], row0) << "the other words kept";
        Words section3(17, ninth ? 0 : kOld);
        section3[0] = ninth ? 200 : kOld;
        for (const Words& row : sim::SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(row, section3);
        // The synthetic record's pairs: {3, 2}, {4, 3}, {1, 2}, {floor % 5, 1}.
        EXPECT_EQ(CountWords(), (Words{3, 2, 2, 1, 1, 2, static_cast<std::uint16_t>(floor % 5), 1}));
    }
}

// A floor number without a pristine record of its own writes no pairs at all.
TEST_F(KaneFloor, AFloorWithoutItsOwnRecordKeepsTheCountPairs) {
    Play(120);
    const Words before{101, 102, 103, 104, 105, 106, 107, 108};
    SetCountWords(before);
    StartFloor(120);
    EXPECT_EQ(CountWords(), before);
    Words section4(17, kOld);
    section4[0] = 21;
    section4[8] = 16;
    EXPECT_EQ(sim::SectionRows(Mem(), game::kSection4, 2, 17)[0], section4) << "the rows are written";
}

// Monster types 171-173 sleep and wake by the floor number.
TEST_F(KaneFloor, FrogTypesSleepByTheFloorNumber) {
    using Rec = game::MonsterStatusRecord;
    struct Case {
        std::uint16_t floor;
        std::uint8_t sleep;
        std::uint8_t wake46;
    };
    const Case cases[] = {{80, 64, 192}, {81, 0, 255}, {90, 0, 255}, {91, 255, 255}, {5, 64, 192}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Kane& hack = Play(c.floor);
        StartFloor(c.floor);
        for (const int type : {171, 172, 173}) {
            const game::MonsterStatusAll& status = hack.monsterStatus.Statuses().at(game::Monster(type));
            EXPECT_EQ(status.Status()[Rec::kSleep], c.sleep) << type;
            EXPECT_EQ(status.Status()[Rec::kWake46], c.wake46) << type;
            EXPECT_EQ(status.Status()[Rec::kWake47], 255) << type;
        }
    }
}

// ---- Tables.

// The dungeon's monsters without 91/1 and the three frogs, then the frog
// types by band (extra 0).
TEST_F(KaneFloor, MonsterTableTradesTheFrogsForTheirBands) {
    Kane& hack = Play(5);
    StartFloor(5);
    const hack::MonsterPopControl& monsters = hack.monsterPop;
    EXPECT_EQ(monsters.mode, 0u);
    EXPECT_TRUE(monsters.enabled);
    EXPECT_EQ(monsters.dungeonType, 16u);
    using Row = std::tuple<int, int, int, int, int>;  // type's family, level, first, last, pop
    std::vector<Row> frogs;
    for (const hack::PopData& entry : monsters.table) {
        EXPECT_FALSE(entry.id == 91 && entry.level == 1);
        if (entry.id == 76) {
            frogs.emplace_back(entry.id, entry.level, entry.firstFloor, entry.LastFloor(), entry.popNumber);
        }
        EXPECT_EQ(entry.extra, 0u);
    }
    const auto key = [](int type, int first, int last, int pop) {
        const sim::PopKey k = sim::TypeKey(type);
        return Row{k.first, k.second, first, last, pop};
    };
    EXPECT_EQ(frogs, (std::vector<Row>{key(171, 1, 10, 16), key(171, 11, 20, 21), key(171, 61, 70, 32),
                                       key(171, 91, 99, 64), key(172, 21, 30, 21), key(172, 51, 60, 32),
                                       key(172, 71, 80, 32), key(173, 31, 40, 21), key(173, 41, 50, 32),
                                       key(173, 81, 90, 32)}));
}

TEST_F(KaneFloor, TrapTableWeighsTraps28And20) {
    Kane& hack = Play(5);
    StartFloor(5);
    EXPECT_EQ(sim::TrapTableOf(hack.trapPop), (sim::TrapTable{{12, 1, 100, 5}, {20, 1, 100, 1}, {28, 1, 100, 3}}));
}

// The item edits in order: 142 at 3 everywhere, 145 and 27 off the floor
// tables, the weed on table 4, 64, 59 and 400 gone, the shop weights.
TEST_F(KaneFloor, ItemTablesEditTheDungeonsOwn) {
    Kane& hack = Play(5);
    StartFloor(5);
    using Entries = std::vector<std::tuple<int, int, int, int>>;  // kind, first, last, pop
    const auto table = [&](int index) {
        Entries found;
        for (const hack::PopData& entry : *hack.itemPop.GetTable(index)) {
            found.emplace_back(entry.id, entry.firstFloor, entry.LastFloor(), entry.popNumber);
        }
        return found;
    };
    // Loaded and added rows end on the block's last floor.
    EXPECT_EQ(table(0), (Entries{{1, 1, 100, 5}}));
    EXPECT_EQ(table(1), (Entries{{50, 1, 100, 5}}));
    EXPECT_EQ(table(4), (Entries{{142, 1, 100, 3}, {178, 1, 100, 180}}));
    EXPECT_EQ(table(10), (Entries{{388, 1, 100, 5}}));
    EXPECT_EQ(table(15), (Entries{{1, 1, 100, 5},
                                  {27, 1, 100, 22},
                                  {109, 1, 100, 50},
                                  {131, 1, 100, 230},
                                  {142, 1, 100, 3},
                                  {145, 1, 100, 5},
                                  {191, 1, 100, 260},
                                  {352, 1, 100, 55}}));
}

}  // namespace
