/*
 * Checks the scans that list or count monsters and items: the fixed order of enemy ids, counts
 * over the characters on the floor, and weapons and shields in the inventory mirror. The floor
 * tests write records into a simulated game and also count its reads, so a scan that reads record
 * by record fails even with the right result.
 */
#include "game/records/monster_scans.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "game/memory/obj_table_view.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "support/attached_game.h"

using namespace game;

namespace {

TEST(EnemyMonsters, IdsAndFamiliesInOrder) {
    const Data::Array<int> ids = GetEnemyMonsterIds();
    ASSERT_EQ(ids.size(), 158u);
    EXPECT_EQ(ids[0], 169);
    EXPECT_EQ(ids[142], 311);
    // Index 142 holds 169 + 142 = 311. The next id jumps over 312 and 313, both of family 127, and
    // index 157 holds 314 + 14 = 328.
    EXPECT_EQ(ids[143], 314);
    EXPECT_EQ(ids[157], 328);

    std::vector<Monster> seen;
    ForEachEnemyMonster({}, [&](Monster m) { seen.push_back(m); });
    ASSERT_EQ(seen.size(), 158u);
    EXPECT_EQ(seen.front(), (Monster{74, 1}));
    EXPECT_EQ(seen.back(), (Monster{132, 3}));

    seen.clear();
    // Each option adds 99 levels behind the 158 ids: family 91 at positions 158 to 256, family 95
    // at 257 to 355.
    ForEachEnemyMonster({.withNdoba = true, .withKiguni = true}, [&](Monster m) { seen.push_back(m); });
    ASSERT_EQ(seen.size(), 158u + 2 * 99);
    EXPECT_EQ(seen[158], (Monster{91, 1}));
    EXPECT_EQ(seen[158 + 98], (Monster{91, 99}));
    EXPECT_EQ(seen[158 + 99], (Monster{95, 1}));
    EXPECT_EQ(seen.back(), (Monster{95, 99}));

    // An empty callback is called, not skipped, so std::function throws.
    EXPECT_THROW(ForEachEnemyMonster({}, std::function<void(Monster)>{}), std::bad_function_call);
}

class FloorScans : public sim::AttachedGameTest {
protected:
    // Monsters of the floor, each placed unless said otherwise.
    void Place(std::uint32_t index, std::uint16_t family, std::uint16_t level, bool placed = true) {
        sim::CharaBuilder monster = game.Monster(index, family).Level(level);
        // x runs from 1 to 40 and so is never 0.
        if (placed) monster.At(static_cast<std::uint8_t>(1 + index % 40), 7);
    }
    // The scan's reads of the game.
    template <typename Fn>
    int ReadsOf(Fn&& fn) {
        const int before = game.Proc().readCalls;
        fn();
        return game.Proc().readCalls - before;
    }
};

TEST_F(FloorScans, MonstersOfOneTypeInOneRead) {
    // The scan takes an id from the index table, so a record counts when its family and level lead
    // to the same id.
    const auto id = static_cast<std::uint16_t>(MonsterIdOfFamilyLevel(57, 2));
    Place(300, 57, 2);
    Place(301, 57, 2);
    Place(302, 57, 1);              // another level
    Place(303, 57, 2, false);       // not on the floor
    Place(304, 58, 2);              // another family
    Place(511, 57, 2);              // the last record
    // The hero stands on the floor as well, so the query for id 1 below would find him if heroes
    // were counted.
    game.Hero().At(3, 3);
    int count = 0;
    EXPECT_EQ(ReadsOf([&] { count = CountMonstersOfTypeOnFloor(id); }), 1);
    EXPECT_EQ(count, 3);
    // A level the family lacks counts as its highest.
    Place(305, 57, 9);
    // Levels 9 and 4 both lead to the id of the family's top level, which record 305 alone
    // matches.
    EXPECT_EQ(CountMonstersOfTypeOnFloor(static_cast<std::uint16_t>(MonsterIdOfFamilyLevel(57, 4))), 1);
    // A family whose species byte alone reads 1 is no hero.
    Place(306, 257, 1);
    EXPECT_EQ(CountMonstersOfTypeOnFloor(static_cast<std::uint16_t>(MonsterIdOfFamilyLevel(257, 1))), 1);
    EXPECT_EQ(CountMonstersOfTypeOnFloor(0), 0);
    EXPECT_EQ(CountMonstersOfTypeOnFloor(1), 0);  // the hero's type
    CloseHandle();
    EXPECT_EQ(CountMonstersOfTypeOnFloor(id), 0);
}

TEST_F(FloorScans, CompanionsAndAllies) {
    Place(300, 5, 1);
    Place(301, 10, 1);
    Place(302, 7, 1);
    // Same record as above, now with the byte set, so kByte61Not1 leaves it out and the count
    // drops from 3 to 2.
    game.Monster(302, 7).Set(CharaRecord::kByte61, 1);
    Place(303, 11, 1);       // no companion
    Place(304, 17, 1);       // an ally
    Place(305, 71, 3);       // an ally
    Place(306, 72, 1);
    Place(307, 6, 1, false);  // not on the floor
    int count = 0;
    EXPECT_EQ(ReadsOf([&] { count = CountCompanionsOnFloor(CompanionCount::kAll); }), 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(CountCompanionsOnFloor(CompanionCount::kByte61Not1), 2);
    EXPECT_EQ(CountCompanionsOnFloor(static_cast<CompanionCount>(2)), 0);
    EXPECT_EQ(ReadsOf([&] { count = CountAlliesOnFloor(); }), 1);
    // The three companions count as allies too: 3 + 2 = 5.
    EXPECT_EQ(count, 5);
}

TEST_F(FloorScans, InventoryWeaponsAndShieldsFollowTableRecordsOnly) {
    const GameAddress sword = game.Item(300).Kind(1).InInventory(0).Address();
    const GameAddress shield = game.Item(301).Kind(79).InInventory(1).Address();
    const GameAddress grass = game.Item(302).Kind(160).InInventory(2).Address();
    const GameAddress inPot = game.Item(303).Kind(43).Address();
    const GameAddress pot = game.Item(304).Kind(390).Contents({inPot}).InInventory(3).Address();
    // An address inside a record, and one outside the table, that look like weapons.
    const GameAddress inside = sword + 4;
    Mem().Set(inside + ItemRecord::kKind, 2);
    const GameAddress outside = game.ExtRecord(5);
    Mem().SetU8(outside + ItemRecord::kKind.Offset(), 3);

    // The mirror names the addresses, while the kinds are read from the game. Both odd addresses
    // hold a weapon's kind, so only a check of the address itself can keep them out.
    InventoryMirror& mirror = TheGameSnapshot().inventoryMirror;
    mirror[0].item = sword;
    mirror[1].item = shield;
    mirror[2].item = grass;
    mirror[3].contents[0] = inPot;
    mirror[3].item = pot;
    mirror[4].item = inside;
    mirror[5].item = outside;

    std::vector<GameAddress> weapons;
    // The kinds of the five table records only; none more inside a tick's view.
    EXPECT_EQ(ReadsOf([&] { weapons = ListInventoryWeapons(); }), 5);
    EXPECT_EQ(weapons, (std::vector<GameAddress>{sword, inPot}));
    EXPECT_EQ(ListInventoryShields(), std::vector<GameAddress>{shield});
    {
        // While the view is in scope, what the first list read serves the second, which then costs
        // no read.
        const ObjTableView view;
        EXPECT_EQ(ReadsOf([&] { weapons = ListInventoryWeapons(); }), 1);
        EXPECT_EQ(ReadsOf([&] { weapons = ListInventoryShields(); }), 0);
        EXPECT_EQ(weapons, std::vector<GameAddress>{shield});
    }
    CloseHandle();
    EXPECT_TRUE(ListInventoryWeapons().empty());
}

}  // namespace
