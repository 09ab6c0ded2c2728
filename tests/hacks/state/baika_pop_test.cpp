// Baika's pop tables against the dungeon's own rows, as the floor start fills them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "baika_fixture.h"
#include "hack/item_pop_control.h"
#include "hack/monster_pop_control.h"
#include "hack/pop_control.h"
#include "hack/trap_pop_control.h"
#include "hacks/common/pop_data_bodies.h"

namespace {

using hack::PopData;
using hack::PopTable;

class BaikaPopTest : public sim::BaikaTest {};

// The rows of one id (and level; 0 any) as {first floor, pop number, level}.
struct Row {
    std::uint16_t first;
    std::uint16_t pop;
    std::uint8_t level;
    bool operator==(const Row&) const = default;
};
std::vector<Row> RowsOf(const PopTable& table, std::uint16_t id) {
    std::vector<Row> rows;
    for (const PopData& row : table) {
        if (row.id == id) rows.push_back({row.firstFloor, row.popNumber, row.level});
    }
    return rows;
}

TEST_F(BaikaPopTest, PotMonstersByDungeonType) {
    PlayIn(15);
    StartOn(10);
    EXPECT_EQ(RowsOf(*Hack().monsterPop.GetTable(0), 123).front(), (Row{5, 5, 1}));
    for (const Row& row : RowsOf(*Hack().monsterPop.GetTable(0), 123)) {
        if (row.level == 1) EXPECT_EQ(row, (Row{5, 5, 1}));
    }
    PlayIn(16);
    StartOn(10);
    EXPECT_EQ(RowsOf(*Hack().monsterPop.GetTable(0), 123), (std::vector<Row>{{5, 4, 1}, {12, 4, 2}, {20, 4, 3}}));
}

TEST_F(BaikaPopTest, Traps30And31LeaveFloor50OnAnd31ComesBackAtPopNumber20) {
    StartOn(10);
    const PopTable& rows = *Hack().trapPop.GetTable(0);
    int late31 = 0;
    for (const PopData& row : rows) {
        if (row.id != 30 && row.id != 31) continue;
        if (row.id == 31 && row.firstFloor == 50 && row.popNumber == 20) {
            EXPECT_GE(row.LastFloor(), 99);
            ++late31;
        } else {
            EXPECT_LT(row.LastFloor(), 50) << "kind " << row.id << " from " << row.firstFloor;
        }
    }
    EXPECT_EQ(late31, 1);
}

TEST_F(BaikaPopTest, Kind218InThreeTablesAnd219At22OnTheFloorTables) {
    StartOn(10);
    int tables218 = 0;
    for (int table = 0; table <= 27; ++table) {
        SCOPED_TRACE("table " + std::to_string(table));
        const PopTable* rows = std::as_const(Hack().itemPop).GetTable(table);
        if (rows == nullptr) continue;
        const std::vector<Row> added = RowsOf(*rows, 218);
        if (table == 7 || table == 15 || table == 18) {
            EXPECT_NE(std::find(added.begin(), added.end(), Row{1, 5, 0}), added.end());
            ++tables218;
        }
        if (table <= 14) {
            for (const Row& row : RowsOf(*rows, 219)) EXPECT_EQ(row.pop, 22);
        }
    }
    EXPECT_EQ(tables218, 3);
}

}  // namespace
