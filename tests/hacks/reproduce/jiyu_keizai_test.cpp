// JiyuKeizai and JiyuKeizaiHard against the simulated game, selected as the
// menu selects them: gitan in a 変化の壺, the starting items, the floor
// starts' rows and tables, and the Hard keepers, gitan piles and shops.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "hacks/monster/written_pop_rows.h"
#include "jinja_jiyu_fixture.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;

constexpr std::uint16_t kGitan = 566;
constexpr std::uint16_t kChangingPot = 396;

class JiyuKeizai : public sim::JiyuKeizaiTest {};
class JiyuKeizaiHard : public sim::JiyuKeizaiHardTest {};

// A new gitan pile in a 変化の壺 becomes the tool of the second draw when
// the first is below 100 of 256; elsewhere, or with a higher draw, it stays.
TEST_F(JiyuKeizai, GitanInAChangingPotMayBecomeATool) {
    struct Case {
        const char* what;
        // Decides whether a pot is built at all; any other value is the kind of the pot the pile
        // goes into.
        std::uint16_t pot;  // 0: lying on the floor
        int draw;
        int toolDraw;
        std::uint16_t wanted;
    };
    // The first draw counts modulo 256: 355 is 256 + 99 and passes the test below 100 just as 99
    // does, while 100 and 255 fail it. The other pot and the lying pile get a first draw of 0,
    // which would succeed in the right pot.
    const Case cases[] = {
        {"draw 0", kChangingPot, 0, 0, 8},       {"draw 99", kChangingPot, 99, 5, 368},
        {"draw 355", kChangingPot, 355, 4, 197}, {"draw 100", kChangingPot, 100, 1, kGitan},
        {"draw 255", kChangingPot, 255, 1, kGitan}, {"another pot", 388, 0, 1, kGitan},
        {"lying", 0, 0, 1, kGitan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play();
        // Keeps the lying case from inheriting the pot of the case before it.
        ClearRecord(kPot);
        PlaceItem(kGitan, 120);
        if (c.pot != 0) PutIntoPot(c.pot);
        // The first two draws decide and pick the tool. The zeros are spare, so one list serves
        // cases that use more or fewer draws.
        DriverTick({c.draw, c.toolDraw, 0, 0, 0, 0});
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.wanted);
    }
}

// Tested once: the pass stamps the pile that stayed, so a later low draw
// leaves it.
TEST_F(JiyuKeizai, GitanThatStayedIsNotDrawnAgain) {
    Play();
    PlaceItem(kGitan, 120);
    PutIntoPot(kChangingPot);
    // 200 is not below 100, so the pile stays and the pass records its kind in the stamp.
    DriverTick({200, 0});
    ASSERT_EQ(ItemValue(ItemRecord::kKind), kGitan);
    EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), kGitan);
    // A first draw of 0 would turn an untested pile into kind 8, as in the first case above, so an
    // unchanged kind shows that the stamp was respected.
    DriverTick({0, 0, 0, 0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), kGitan);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 120);
}

TEST_F(JiyuKeizai, StartsWithGamaraWhipAndShield) {
    auto& hack = Play();
    // The carried item takes the first inventory entry, so the two starting items are looked for
    // in entries 1 and 2.
    CarryAnItem();
    Run([&] { EXPECT_EQ(hack.AddHaveItem(), 1); });
    const std::uint16_t kinds[] = {27, 64};
    for (std::uint32_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        // An inventory entry holds the address of an item record; the test must stop on zero
        // before reading through it.
        const GameAddress item{Mem().Get(InventoryEntry(k + 1))};
        ASSERT_FALSE(item.IsZero());
        EXPECT_EQ(Mem().Get(item + ItemRecord::kKind), kinds[k]);
        EXPECT_EQ(Mem().Get(item + ItemRecord::kFlags), ItemRecord::kFlagIdentified);
        EXPECT_EQ(Mem().Get(item + ItemRecord::kNumber), 0);
    }
}

// ---- Floor start: category weights and the map rows, in a block whose rows
// hold 7 in every word.

using Words = std::vector<std::uint16_t>;
// Differs from the values the floor start writes (0, 32 and 100), so a word left alone can be told
// from one that was set.
constexpr std::uint16_t kOld = 7;

sim::DungeonBlockSpec JiyuRowsBlock(std::uint8_t type) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(type);
    spec.itemWeightRows = {Words(15, kOld)};
    spec.section3Rows = {Words(17, kOld)};
    spec.section4Rows = {Words(17, kOld)};
    return spec;
}

TEST_F(JiyuKeizai, FloorStartRowsGitanOnlyAndMapRows) {
    // Word 0 of section 4 becomes 32 and words 10 and 11 are cleared; in section 3 below, words 1
    // to 3 and 9 to 13 are cleared.
    const Words section4{32, kOld, kOld, kOld, kOld, kOld, kOld, kOld, kOld, kOld, 0, 0, kOld, kOld, kOld, kOld, kOld};
    const Words section3{kOld, 0, 0, 0, kOld, kOld, kOld, kOld, kOld, 0, 0, 0, 0, 0, kOld, kOld, kOld};
    // Both block types get the weight and section 4 changes, but section 3 changes for type 16 and
    // stays as built for type 15.
    for (const std::uint8_t type : {16, 15}) {
        SCOPED_TRACE(static_cast<int>(type));
        Play(5, 10, JiyuRowsBlock(type));
        StartFloor(5);
        Words weights(15, 0);
        // Category 12 takes the whole weight of 100 and the other fourteen drop to 0.
        weights[12] = 100;
        EXPECT_EQ(sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)[0], weights);
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection4, 2, 17)[0], section4);
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection3, 3, 17)[0], type == 16 ? section3 : Words(17, kOld));
    }
}

// ---- Tables, written by a floor start into a block with room for every row.

constexpr std::size_t kMonsterRows = 10;
// Spare rows run from floor 150 to floor 1, an empty range, so they add nothing on floor 5 and
// still take up table space.
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr int kListRows = 40;
constexpr std::uint16_t kFillerKind = 1000;
constexpr int kPopTypeWithoutList = 13;

// Keyed by list number, with entries of weight and item kind. Kinds 81, 364 and 172 are in lists 3
// and 15, which shows whether an edit of one list leaves the other alone.
const std::map<int, std::vector<sim::PopEntrySpec>> kJiyuOwnItems = {
    {0, {{10, 1}}},
    {2, {{10, 160}}},
    {3, {{10, 81}, {10, 364}, {10, 172}}},
    {15, {{10, 81}, {10, 103}, {10, 358}, {10, 364}, {10, 352}, {10, 172}, {10, 388}, {10, 109}, {10, 160}}},
};

// Rows read first floor, last floor, weight, kind and, for monsters, level. Species 83 and 107 are
// expected to go in both modes and trap 28 in Hard; 73, 84 and trap 17 must survive with their
// weights.
sim::DungeonBlockSpec JiyuPopBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    spec.monsters = {{1, 99, 7, 83, 1}, {1, 99, 7, 83, 3}, {1, 99, 7, 107, 2}, {1, 99, 7, 73, 1}, {1, 99, 5, 84, 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 28}, {1, 99, 5, 17}};
    // Traps are padded to the monster count because JiyuPop passes that one constant for both
    // tables.
    spec.traps.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1});
    sim::AddPaddedItemLists(spec, kJiyuOwnItems, kListRows, kListRows, kFillerKind);
    return spec;
}

using PerList = std::map<int, std::uint32_t>;
using sim::TypeKey;

template <typename Fixture>
class JiyuPop : public sim::WrittenPopRows<Fixture, kMonsterRows, kMonsterRows> {};
using JiyuKeizaiPop = JiyuPop<sim::JiyuKeizaiTest>;
using JiyuKeizaiHardPop = JiyuPop<sim::JiyuKeizaiHardTest>;

// No thieves; tables 0-2 written empty, the others as the dungeon has them.
TEST_F(JiyuKeizaiPop, NoThievesAndNoItemsInTables0To2) {
    Play(5, 10, JiyuPopBlock());
    StartFloor(5);
    EXPECT_EQ(MonstersOn(5), (sim::PopWeights{{{73, 1}, 7}, {{84, 1}, 5}}));
    // Kind 1 was in list 0 alone and vanishes; kind 160 was in lists 2 and 15 and keeps its 10 in
    // list 15. Kind 11 starts in no list and must stay out, unlike in Hard.
    const std::map<std::uint16_t, PerList> wanted = {
        {1, {}}, {160, {{15, 10}}}, {81, {{3, 10}, {15, 10}}}, {364, {{3, 10}, {15, 10}}}, {11, {}},
    };
    for (const auto& [kind, weights] : wanted) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(ItemWeights(kind, kPopTypeWithoutList), weights);
    }
}

// Hard: the shop edits leave the floor tables alone; no pitfalls.
TEST_F(JiyuKeizaiHardPop, ShopsHarderAndNoPitfalls) {
    Play(5, 10, JiyuPopBlock());
    StartFloor(5);
    EXPECT_EQ(MonstersOn(5), (sim::PopWeights{{{73, 1}, 7}, {{84, 1}, 5}}));
    EXPECT_EQ(TrapsOn(5), (sim::PopWeights{{{17, 0}, 5}}));
    // In list 15, kinds 81, 103, 358, 364 and 352 leave, 172 and 388 rise from 10 to 100, 109
    // rises to 50, 160 stays at 10 and 11 enters at 20. List 3 keeps its three kinds at 10.
    const std::map<std::uint16_t, PerList> wanted = {
        {81, {{3, 10}}},  {103, {}},          {358, {}},          {364, {{3, 10}}}, {352, {}},
        {11, {{15, 20}}}, {172, {{3, 10}, {15, 100}}}, {388, {{15, 100}}}, {109, {{15, 50}}}, {160, {{15, 10}}},
        {1, {}},
    };
    for (const auto& [kind, weights] : wanted) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(ItemWeights(kind, kPopTypeWithoutList), weights);
    }
}

// ---- Hard: keepers.

class JiyuKeizaiHardMonsters : public sim::JiyuKeizaiHardTest {
protected:
    std::string Name() {
        const game::ObjRecordBuffer record = ReadRecord();
        return game::CharaName(game::ConstObjView(record));
    }
};

// The plus sign added to the name doubles as the mark of a keeper already handled: a name that
// ends in it keeps its values, which is what makes a second pass write nothing.
TEST_F(JiyuKeizaiHardMonsters, KeepersMadeStrongOnce) {
    struct Case {
        const char* what;
        std::uint16_t species, level;
        std::string name;
        std::uint16_t maxHp, attack, defence, speed, exp;
        std::uint8_t byte482;
        std::string wantedName;
    };
    // Rows expecting 20, 7, 5, 2, 9, 0 are monsters left as placed. Species 73 changes at level 3
    // but not at level 1 or 2, and byte 482 becomes 44 for that one keeper alone.
    const Case cases[] = {
        {"大店長", 73, 3, "ケルナ", 900, 900, 90, 8, 0, 44, "ケルナ+"},
        {"店主", 73, 1, "ケルナ", 20, 7, 5, 2, 9, 0, "ケルナ"},
        {"shopkeeper of level 2", 73, 2, "ケルナ", 20, 7, 5, 2, 9, 0, "ケルナ"},
        {"番犬", 74, 1, "ケルナ", 100, 100, 40, 6, 0, 0, "ケルナ+"},
        {"盗賊番", 75, 2, "ケルナ", 200, 150, 40, 4, 0, 0, "ケルナ+"},
        {"marked 番犬", 74, 1, "ケルナ+", 20, 7, 5, 2, 9, 0, "ケルナ+"},
        {"marked 大店長", 73, 3, "ケルナ+", 20, 7, 5, 2, 9, 0, "ケルナ+"},
        {"other species", 76, 1, "ケルナ", 20, 7, 5, 2, 9, 0, "ケルナ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play();
        PlaceMonster(c.species, c.level, 20, 20, c.name);
        Pass();
        EXPECT_EQ(MonsterValue(CharaRecord::kMaxHp), c.maxHp);
        EXPECT_EQ(MonsterValue(CharaRecord::kStrength), c.attack);
        EXPECT_EQ(MonsterValue(CharaRecord::kDefence), c.defence);
        EXPECT_EQ(MonsterValue(CharaRecord::kSpeeds[0]), c.speed);
        EXPECT_EQ(MonsterValue(CharaRecord::kExperienceGiven), c.exp);
        EXPECT_EQ(MonsterValue(CharaRecord::kByte482), c.byte482);
        EXPECT_EQ(Name(), c.wantedName);
        // Once: a second pass writes nothing.
        EXPECT_TRUE(Pass().empty());
    }
}

// ---- Hard: floor start.

TEST_F(JiyuKeizaiHard, FloorStartFamily80DropsNothing) {
    using StatusRec = game::MonsterStatusRecord;
    Play();
    StartFloor(21);
    for (const int type : {181, 182, 183}) {
        SCOPED_TRACE(type);
        // Read back from the game's own status table after the floor start, so the zeros are what
        // later drops will see.
        const game::MonsterStatusBuffer record = sim::StatusRecordInGame(game, game::Monster(type));
        EXPECT_EQ(game::ConstMonsterStatusView(record)[StatusRec::kDropItem], 0);
        EXPECT_EQ(game::ConstMonsterStatusView(record)[StatusRec::kDropRate], 0);
    }
}

// ---- Hard: new gitan piles of the tagged kind.

TEST_F(JiyuKeizaiHard, BigTaggedGitanPilesMadeSmaller) {
    struct Case {
        std::int32_t amount;
        bool known;
        std::int32_t wanted;
    };
    // 5000 becomes 1500 and 10000 becomes 3000, three tenths in both cases. 7000 is larger than
    // 5000 and still stays, so size alone does not decide. A known pile keeps its 5000 because the
    // edit is for new piles.
    const Case cases[] = {{5000, false, 1500}, {10000, false, 3000}, {7000, false, 7000}, {5000, true, 5000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.amount << (c.known ? " known" : ""));
        Play();
        (c.known ? PlaceKnownItem(kGitan, c.amount) : PlaceItem(kGitan, c.amount))
            .PlaceState(ItemRecord::kPlaceState0)
            .SubState(game::ObjRecord::kSubStateTagged);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.wanted);
    }
}

}  // namespace
