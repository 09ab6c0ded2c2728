// ErekiCooperation's monster statuses as the game's table holds them after a
// floor start and new turns, and its monster and item pop tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "ereki_monsters_fixture.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "hack/pop_control.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::Monster;
using Rec = game::MonsterStatusRecord;
using Expect = ExpectedStatus;

constexpr game::StatusWord kWake46{46};
constexpr std::initializer_list<game::StatusWord> kRoutines2To12 = {Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10,
                                                                    Rec::kRoutine12};
constexpr std::initializer_list<game::StatusWord> kRoutines8To12 = {Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12};

// InGame reads the record back from the running game's table, while HeaderWithLook and
// PristineWord build the expected side from PristineStatus, so an expectation never rests on what
// the hack wrote. InGame is meaningful after Play and StartFloor. MonstersOnFloor differs in that
// it asks the hack's own pop table and not game memory.
class ErekiCooperationMonstersTest : public ErekiCooperationTest {
protected:
    game::MonsterStatusBuffer InGame(int type) { return StatusRecordInGame(game, Monster(type)); }
    // The pristine header of `source` with the look of `lookOf`.
    static std::vector<std::uint8_t> HeaderWithLook(int source, int lookOf) {
        // The look is copied into a local status, and the entry header alone is handed back.
        // Whatever else CopyLookFrom may touch in the status therefore plays no part in a
        // comparison.
        game::MonsterStatusAll status = PristineStatus(Monster(source));
        status.CopyLookFrom(Monster(lookOf));
        return {status.entryHeader.begin(), status.entryHeader.end()};
    }
    static std::uint16_t PristineWord(int type, game::StatusWord word) {
        return PristineStatus(Monster(type)).Status()[word];
    }
    // The monster type ids the table offers on the floor with their weights.
    std::map<std::uint32_t, int> MonstersOnFloor(std::uint16_t floor) {
        // Rows that resolve to the same monster id are added up, starting from the 0 that
        // operator[] inserts, so splitting a weight over several rows or reordering them changes
        // nothing. A type without a row on the floor is absent from the map, which lets an
        // equality check also catch monsters that should not be there.
        std::map<std::uint32_t, int> weights;
        for (const hack::PopData& row : Hack().monsterPop.table) {
            if (row.IsOnFloor(floor)) weights[game::MonsterIdOfFamilyLevel(row.id, row.level)] += row.popNumber;
        }
        return weights;
    }
};

// Whole records are compared, so a word that an expectation does not name must still equal what
// Expect(type) starts with. Changing one more word of a status in the hack needs a matching step
// in the chain here.
TEST_F(ErekiCooperationMonstersTest, FloorStartStoresTheChangedStatusesAsTheGameHoldsThem) {
    Play(4);
    StartFloor(5);
    // The record at 305 is expected to be built on 301, not on 305's own pristine record. The S
    // values belong to floor 5, whereas the routines and the word 2348 must hold on floor 6 too,
    // as the end of this test checks.
    const Expect ninja5 = Expect(301).S(10, 5, 2, 2, 10).From(kRoutines8To12, 200).W(Rec::kRoutine18, 2348);
    EXPECT_EQ(InGame(305), ninja5.record);
    EXPECT_EQ(InGame(192), Expect(192)
                               .S(40, 0, 8, 2, 30000)
                               .From(kRoutines2To12, 173)
                               .W(Rec::kRoutine16, PristineWord(192, Rec::kRoutine14))
                               .B(Rec::kByte29, 93)
                               .From({Rec::kRoutine4}, 222)
                               .From({Rec::kRoutine0}, 200)
                               .W(Rec::kRoutine24, 2365)
                               .B(Rec::kSleep, 255)
                               .W(kWake46, 0xFFFF)
                               .record);
    // The companions carry their box's evolution level as their Ereki level limit.
    EXPECT_EQ(InGame(36), Expect(36)
                              .S(80, 30, 15, 2, 0)
                              .From(kRoutines2To12, 101)
                              .From({Rec::kRoutine14}, 334)
                              .From({Rec::kRoutine16}, 350)
                              .W(Rec::kWord28, 193)
                              .B(Rec::kErekiLevelLimit, 5)
                              .record);
    // The look lies in the entry header and not in the status record, so the record comparison
    // above cannot see it and the header needs a check of its own.
    EXPECT_EQ(StatusHeaderInGame(game, Monster(36)), HeaderWithLook(36, 350));

    struct NinjaCase {
        int storedAs;
        std::uint16_t hp, attack, defence, attack2;
        std::uint8_t levelLimit;
    };
    // All three expectations start from 46, although the records are stored as 17, 18 and 19. The
    // last column must agree with the evolution levels: 17 stops at 20, 18 at 45, and 19 gets the
    // full 99.
    const NinjaCase ninjas[] = {{17, 21, 10, 6, 30, 20}, {18, 55, 25, 7, 50, 45}, {19, 70, 24, 12, 100, 99}};
    for (const NinjaCase& c : ninjas) {
        SCOPED_TRACE(c.storedAs);
        EXPECT_EQ(InGame(c.storedAs), Expect(46)
                                          .S(c.hp, c.attack, c.defence, 2, 0)
                                          .W(Rec::kAttack2, c.attack2)
                                          .W(Rec::kRoutine6, 2563)
                                          .B(Rec::kErekiLevelLimit, c.levelLimit)
                                          .record);
    }
    // The three share the family header, which keeps the look.
    EXPECT_EQ(StatusHeaderInGame(game, Monster(17)), HeaderWithLook(46, 308));

    // Past floor 5 the pelican stored as 305 keeps its own strength.
    StartFloor(6);
    // No new Play comes before this floor start, so the table still held the floor 5 numbers. The
    // missing S step means that hp 10, attack 5 and the rest must be gone again, not merely left
    // unwritten.
    EXPECT_EQ(InGame(305), Expect(301).From(kRoutines8To12, 200).W(Rec::kRoutine18, 2348).record);
}

TEST_F(ErekiCooperationMonstersTest, CompanionsAreCappedAtTheLevelTheirBoxEvolves) {
    auto& hack = Play(4);
    StartFloor(5);
    struct Cap {
        int type;
        std::uint8_t level;
    };
    // 414 never evolves; 416 at 20; 454 at 76; 564 never; 166 is no companion.
    const Cap caps[] = {{15, 99}, {17, 20}, {55, 76}, {165, 99}};
    for (const Cap& c : caps) {
        SCOPED_TRACE(c.type);
        game::MonsterStatusBuffer record = InGame(c.type);
        EXPECT_EQ(game::MonsterStatusView(record)[Rec::kErekiLevelLimit], c.level);
    }
    // By the same subtraction 166 would be kind 565, one past the last box kind, so the hack must
    // hold no changed status for it. Kind 0 is no box either and gets evolution level 0.
    EXPECT_EQ(hack.monsterStatus.Statuses().count(Monster(166)), 0u);
    EXPECT_EQ(hacks::VeyraHackErekiCooperation::GetEvolveLevel(0), 0);
}

TEST_F(ErekiCooperationMonstersTest, EveryNewTurnRedrawsTheEnemiesDrops) {
    Play(4);
    StartFloor(5);
    // With equal draws all six types must end up with the same item. Here that is 13, which stands
    // at index 5, counted from 0, in the feeding list further down; 15 is the drop rate.
    const std::vector<int> fives(300, 5);
    NewTurn(11, fives);
    for (const int type : {169, 170, 174, 258, 300, 328}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(InGame(type), Expect(type).Drop(13, 15).record);
    }
    std::vector<int> ascending(300);
    for (int k = 0; k < 300; ++k) ascending[k] = k;
    // After the turn before, both types dropped 13. Two different items now prove that at least
    // one was drawn anew, and the check does not fix which draw belongs to which type.
    NewTurn(12, ascending);
    game::MonsterStatusBuffer first = InGame(169);
    game::MonsterStatusBuffer second = InGame(170);
    const std::uint16_t drop169 = game::MonsterStatusView(first)[Rec::kDropItem];
    const std::uint16_t drop170 = game::MonsterStatusView(second)[Rec::kDropItem];
    const std::set<std::uint16_t> feeding{3, 6, 32, 24, 14, 13, 31, 7, 4, 11, 176, 170, 377, 396};
    EXPECT_TRUE(feeding.count(drop169) == 1 && feeding.count(drop170) == 1) << drop169 << " " << drop170;
    EXPECT_NE(drop169, drop170);
    // Neither the gitan monsters nor the pelicans drop the feeding items.
    for (const int type : {171, 190, 203, 259, 301}) {
        SCOPED_TRACE(type);
        game::MonsterStatusBuffer record = InGame(type);
        // The rate 15 marks a feeding drop. Comparing the rate and not the item keeps the check
        // valid for a monster whose ordinary drop happens to be one of the feeding kinds.
        EXPECT_NE(game::MonsterStatusView(record)[Rec::kDropRate], 15);
    }
}

TEST_F(ErekiCooperationMonstersTest, MonsterTableByFloor) {
    Play(2);
    StartFloor(3);
    using Weights = std::map<std::uint32_t, int>;
    // Rows carry their own floor range, so one floor start is enough to ask about floors 1 to 90.
    // The weights here add up to 1281, of which 192 has 1; on floor 90 the same weight 1 stands
    // against a total of 21.
    EXPECT_EQ(MonstersOnFloor(1), (Weights{{200, 400}, {201, 400}, {240, 400}, {209, 60}, {192, 1}, {305, 20}}));
    EXPECT_EQ(MonstersOnFloor(3), (Weights{{205, 200}, {268, 200}, {314, 200}, {298, 200}, {192, 1}, {305, 20}}));
    EXPECT_EQ(MonstersOnFloor(30), (Weights{{209, 20}, {192, 1}, {305, 20}}));
    EXPECT_EQ(MonstersOnFloor(48), (Weights{{209, 20}, {304, 400}, {192, 1}, {305, 20}}));
    EXPECT_EQ(MonstersOnFloor(90), (Weights{{192, 1}, {305, 20}}));
    EXPECT_EQ(Hack().trapPop.table.size(), 26u);
}

TEST_F(ErekiCooperationMonstersTest, CircuitShopSellsNeither606Nor626Nor629Nor630) {
    auto& hack = Play(2);
    StartFloor(3);
    const hack::PopTable* shop = hack.itemPop.GetTable(26);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->size(), 48u);
    for (const hack::PopData& row : *shop) {
        EXPECT_TRUE(row.id != 606 && row.id != 626 && row.id != 629 && row.id != 630) << row.id;
        EXPECT_EQ(row.firstFloor, 1);
    }
    const auto weightOf = [&](std::uint16_t kind) {
        const auto it = std::find_if(shop->begin(), shop->end(), [&](const hack::PopData& r) { return r.id == kind; });
        // A kind that the shop lacks counts as 0, so a missing row fails as a wrong weight and
        // end() is not dereferenced. Unlike MonstersOnFloor, this takes the first row of a kind
        // and does not add up further ones.
        return it == shop->end() ? 0 : it->popNumber;
    };
    EXPECT_EQ(weightOf(614), 5);
    EXPECT_EQ(weightOf(613), 10);
    EXPECT_EQ(weightOf(628), 10);
    EXPECT_EQ(weightOf(367), 25);
    EXPECT_EQ(weightOf(111), 57);
    const hack::PopTable* normalShop = hack.itemPop.GetTable(15);
    ASSERT_NE(normalShop, nullptr);
    EXPECT_EQ(normalShop->size(), 63u);
    // This depends on row order: 628 has to be the last of the 63 rows.
    EXPECT_EQ(normalShop->back().id, 628);
}

}  // namespace
}  // namespace sim
