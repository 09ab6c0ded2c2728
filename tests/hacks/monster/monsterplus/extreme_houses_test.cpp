// The house tables of MonsterPlusExtreme, Extreme2 and ExtremeInsane: their
// numbers, entries and messages, and what a house write makes of them.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "hack/house_pop_support.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "monster_plus_pass.h"
#include "support/attached_game.h"
#include "support/custom_dungeon.h"
#include "support/synthetic_resource.h"

using namespace hacks;
using hack::HousePopSupport;
using hack::PopData;
using hack::PopTable;
using hack::HackFactory;
using hack::MakeFactory;

namespace {

// Turns a monster id into the family and level that table rows are compared by. The lookup result
// is dereferenced unchecked, so an id given here must have an entry in the index table.
game::Monster OfId(std::uint16_t id) {
    const game::MonsterIndexEntry entry = *game::MonsterIndexEntryOf(id);
    return {entry.family, entry.level};
}

// Keeps the table's order but drops the weight and the other fields, so comparing two results
// checks which monsters stand in which place and nothing more.
std::vector<game::Monster> Monsters(const PopTable& table) {
    std::vector<game::Monster> monsters;
    for (const PopData& e : table) monsters.push_back({e.id, e.level});
    return monsters;
}
std::vector<game::Monster> Monsters(std::initializer_list<std::uint16_t> ids) {
    std::vector<game::Monster> monsters;
    for (const std::uint16_t id : ids) monsters.push_back(OfId(id));
    return monsters;
}

class ExtremeHouses : public sim::AttachedGameTest {
protected:
    ExtremeHouses() { game::TheGameSnapshot().dungeonType = 15; }
};

TEST_F(ExtremeHouses, TablesMessagesAndEntriesPerClass) {
    struct Case {
        HackFactory make;
        // Tables are numbered from 9 without gaps, so a class has lastTable - 8 of them: 35, 21
        // and 7.
        int lastTable;
        std::size_t entries;
        // Byte length of each table's message, from table 9 on.
        std::vector<std::size_t> messageBytes;
    };
    // A set of seven goes to house kinds 1, 2, 3, 4, 6, 7, 8: 18 and 16 bytes.
    std::vector<std::size_t> sets;
    // Five rounds of seven give 35 lengths, one for each table from 9 to 43; Extreme2 takes the
    // first 21. A full-width character counts two bytes, so the eight of マムルハウスだ！ make 16, and the
    // string literals must be compiled in an encoding where that holds.
    for (int set = 0; set < 5; ++set) sets.insert(sets.end(), {18, 16, 18, 16, 18, 16, 18});
    const Case cases[] = {
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 43, 638, sets},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 29, 299, {sets.begin(), sets.begin() + 21}},
        // Tables 9, 10, 11, 13, 12, 15, 14 go to house kinds 1, 2, 3, 4, 6, 7, 8.
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 15, 94, {18, 16, 18, 18, 16, 14, 14}},
    };
    for (const Case& c : cases) {
        const auto hack = c.make();
        SCOPED_TRACE(hack->GetHackName());
        hack->SetMonsterHousePopData();
        const HousePopSupport& houses = hack->housePop;
        EXPECT_EQ(houses.dungeonType, 15u);
        EXPECT_EQ(houses.mode, 0u);
        EXPECT_TRUE(houses.enabled);
        std::size_t entries = 0;
        for (const auto& [number, table] : houses.tables) {
            EXPECT_TRUE(number >= 9 && number <= c.lastTable) << number;
            entries += table.size();
            // Tables with this message are the exception to the common weight of 20: the monsters
            // of ids 203 and 204 weigh 10 there. Under another message the same two must weigh 20.
            const bool mamuru = houses.messages.at(number) == "マムルハウスだ！";
            for (const PopData& e : table) {
                const game::Monster m{e.id, e.level};
                const bool reduced = mamuru && (m == OfId(203) || m == OfId(204));
                // Id and level are copied from the row itself, so this checks the weight and the
                // fixed fields; the next test looks at which monsters a table holds.
                EXPECT_EQ(e, (PopData{1, 9999, static_cast<std::uint16_t>(reduced ? 10 : 20), e.id, e.level, 0}))
                    << number;
                EXPECT_NE(e.id, 0) << number;
            }
        }
        // The keys lie between 9 and lastTable, so the right count also proves that no number is
        // left out.
        EXPECT_EQ(houses.tables.size(), static_cast<std::size_t>(c.lastTable - 8));
        EXPECT_EQ(entries, c.entries);
        ASSERT_EQ(houses.messages.size(), c.messageBytes.size());
        for (const auto& [number, message] : houses.messages) {
            EXPECT_EQ(message.size(), c.messageBytes[static_cast<std::size_t>(number - 9)]) << number;
        }
    }
}

TEST_F(ExtremeHouses, TablesSharedAndChangedBetweenClasses) {
    VeyraHackMonsterPlusExtremeInsane insane;
    VeyraHackMonsterPlusExtreme2 extreme2;
    VeyraHackMonsterPlusExtreme extreme;
    insane.SetMonsterHousePopData();
    extreme2.SetMonsterHousePopData();
    extreme.SetMonsterHousePopData();
    const auto& ei = insane.housePop.tables;
    const auto& e2 = extreme2.housePop.tables;
    const auto& e = extreme.housePop.tables;

    // Extreme2 has just these numbers. Table 25 is compared by ids further down, because Insane's
    // holds one monster more, id 304.
    for (int number = 9; number <= 29; ++number) {
        if (number != 25) {
            EXPECT_EQ(e2.at(number), ei.at(number)) << number;
        }
        EXPECT_EQ(extreme2.housePop.messages.at(number), insane.housePop.messages.at(number)) << number;
    }
    EXPECT_EQ(Monsters(e2.at(25)), Monsters({301, 302, 303, 171, 172, 173, 190, 191, 192, 338}));
    EXPECT_EQ(Monsters(ei.at(25)), Monsters({301, 302, 303, 304, 171, 172, 173, 190, 191, 192, 338}));

    // Extreme numbers its tables differently. Each pair is Extreme's number and that of the equal
    // Insane table, so Extreme's 13 must match Insane's 26 in rows, order and weights.
    const std::pair<int, int> extremeFrom[] = {{9, 9}, {10, 10}, {11, 11}, {12, 13}, {13, 26}, {14, 19}, {15, 28}};
    for (const auto& [number, from] : extremeFrom) EXPECT_EQ(e.at(number), ei.at(from)) << number;
    EXPECT_EQ(extreme.housePop.messages.at(12), "ドラゴンハウスだ！");
    EXPECT_EQ(extreme.housePop.messages.at(13), "マムルハウスだ！");
    EXPECT_EQ(extreme.housePop.messages.at(14), "秘密の花園だ！");
    EXPECT_EQ(extreme.housePop.messages.at(15), "浮遊ハウスだ！");

    // The random house: 169-307 without 209, 217, 218, then twenty more.
    const std::vector<game::Monster> random = Monsters(ei.at(36));
    // 169 to 307 are 139 ids; less three leaves 136, and twenty more make 156. The size must hold
    // before the fixed positions below are read.
    ASSERT_EQ(random.size(), 156u);
    EXPECT_EQ(random[0], OfId(169));
    // Without gaps position 40 would hold 169 + 40 = 209; as that id is skipped, 210 moves up.
    // With all three gaps behind it, 307 stands at 138 - 3 = 135.
    EXPECT_EQ(random[40], OfId(210));
    EXPECT_EQ(random[135], OfId(307));
    EXPECT_EQ(random[136], OfId(311));
    EXPECT_EQ(random[155], OfId(360));
    EXPECT_EQ(Monsters(ei.at(14)),
              Monsters({307, 185, 186, 196, 197, 198, 199, 216, 253, 254, 306, 256, 257, 258, 342, 266, 267}));
    EXPECT_EQ(insane.housePop.messages.at(31), "HPを犠牲に得た物");
    EXPECT_EQ(insane.housePop.messages.at(34), "モンスターハウスだ");
    EXPECT_EQ(insane.housePop.messages.at(43), "巣窟10階だ！　　　");
}

TEST_F(ExtremeHouses, RefillsForAnotherTypeWithoutDoubling) {
    VeyraHackMonsterPlusExtremeInsane once;
    once.SetMonsterHousePopData();

    VeyraHackMonsterPlusExtremeInsane hack;
    // Table 9 belongs to the fill and table 8 does not: the stray row here must be gone
    // afterwards, and the one in table 8 must still be there.
    hack.housePop.Add(9, game::Monster(1, 1));
    hack.housePop.Add(8, game::Monster(2, 1));
    // A fill that added to the old rows would leave doubled or tripled tables. Ending on 15 lets
    // the result be compared with a hack filled once in that type.
    for (const std::uint8_t type : {15, 16, 15}) {
        game::TheGameSnapshot().dungeonType = type;
        hack.SetMonsterHousePopData();
    }
    EXPECT_EQ(hack.housePop.dungeonType, 15u);
    for (int number = 9; number <= 43; ++number) EXPECT_EQ(hack.housePop.tables.at(number), once.housePop.tables.at(number));
    // The game's own house kinds are not the family's.
    EXPECT_EQ(hack.housePop.tables.at(8).size(), 1u);
}

// House kinds 2 (3 rows), 4 (9 rows) and 8 (8 rows) of a dungeon of type 15.
sim::DungeonBlockSpec HouseSpec() {
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(15);
    // The spec's lists count from 0, so index 1 is house kind 2, while the game data read in the
    // test below is indexed by the house kind itself.
    const std::pair<std::size_t, std::uint8_t> sizes[] = {{1, 3}, {3, 9}, {7, 8}};
    for (const auto& [list, rows] : sizes) {
        spec.houseLists[list].clear();
        for (std::uint8_t k = 0; k < rows; ++k) spec.houseLists[list].push_back({9, static_cast<std::uint8_t>(100 + k), 1});
    }
    return spec;
}

TEST_F(ExtremeHouses, HouseWritesOfShortTablesAndShortMessages) {
    sim::CustomDungeon dungeon(game, HouseSpec());
    dungeon.Enter(5);
    using Row = std::array<std::uint8_t, 4>;
    struct Case {
        HackFactory make;
        int houseKind;
        int table;
        std::vector<std::uint16_t> ids;  // at pop 20, then zero rows
        std::string message;             // padded to the room
    };
    const Case cases[] = {
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 8, 14, {342, 350, 311, 226, 227, 228},
         "秘密の花園だ！    "},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 2, 40, {329}, "風が語りかけます"},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 4, 38, {378, 379, 380, 381, 382, 383, 384, 385, 386},
         "ゲストハウスだ！"},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 8, 39, {169, 170}, "番犬隊だ！　　　　"},
    };
    for (const Case& c : cases) {
        const auto hack = c.make();
        SCOPED_TRACE(hack->GetHackName() + " table " + std::to_string(c.table));
        hack->SetMonsterHousePopData();
        game.ClearWriteLog();
        ASSERT_TRUE(hack->housePop.WriteHouse(c.houseKind, c.table, hack::HouseLastFloor::kDeepRunsToTheEnd));

        const game::DungeonData& data = game::DungeonDataOf(15);
        const auto& list = data.houseLists[static_cast<std::size_t>(c.houseKind)];
        // Address of the list's first row: the section's start plus the row's offset. The other
        // rows follow at four bytes each.
        const std::uint32_t rows =
            game::TheGameSnapshot().dungeonSections[game::kHouseListSection].Value() + list.front().entryOffset;
        std::vector<Write> expected;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Rows past the table's end are expected as zeros, not left alone. Table 40 has one
            // monster for the three rows of house kind 2, so two zero rows follow; table 38 fills
            // all nine of kind 4.
            Row row{0, 0, 0, 0};
            if (i < c.ids.size()) {
                const game::Monster m = OfId(c.ids[i]);
                row = {20, 0, static_cast<std::uint8_t>(m.kind), static_cast<std::uint8_t>(m.level)};
            }
            expected.push_back({rows + static_cast<std::uint32_t>(4 * i), {row.begin(), row.end()}});
        }
        std::string message = c.message;
        // The width is in bytes and the expected text must already fill it: table 14's message has
        // 14 bytes, and four spaces bring it to 18. The closing zero comes on top, so that write
        // is 19 bytes long.
        ASSERT_EQ(message.size(), hack::FindHouseMessageSlot(c.houseKind)->width);
        message.push_back('\0');
        expected.push_back({Block().Value() + hack::FindHouseMessageSlot(c.houseKind)->offset.Value(),
                            {message.begin(), message.end()}});
        EXPECT_EQ(Writes(), expected);
    }
}

}  // namespace
