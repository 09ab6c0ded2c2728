// JinjaNoKakushiana against the simulated game, selected as the menu selects
// it: the monster pot, Ereki boxes and their spent ones, monsters caught into
// their boxes, the starting items and the item tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/monster/written_pop_rows.h"
#include "jinja_jiyu_fixture.h"
#include "support/section_rows.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;

constexpr std::uint16_t kMonsterPot = 389;
constexpr std::uint16_t kGitan = 566;
constexpr std::uint16_t kBoxKind = 536;
constexpr game::ObjField<std::uint16_t> kWord404{404};

class JinjaNoKakushiana : public sim::JinjaNoKakushianaTest {
protected:
    // The item's own text area at `offset` holds the text and its NUL.
    void ExpectText(std::uint32_t offset, std::string_view text) {
        std::vector<std::uint8_t> bytes(text.begin(), text.end());
        bytes.push_back(0);
        EXPECT_EQ(Mem().Bytes((Item() + offset).Value(), bytes.size()), bytes) << text;
    }
    GameAddress HeldItem() { return GameAddress{MonsterValue(CharaRecord::kHeldItems[0])}; }
};

TEST_F(JinjaNoKakushiana, Pot389BecomesTheMonsterPotOnce) {
    Play();
    PlaceItem(kMonsterPot, 3);
    Pass();
    ExpectText(ItemRecord::kOwnNameText.Offset(), "モンスターの壺");
    ExpectText(ItemRecord::kOwnSecondText.Offset(), "もんすたーのつぼ");
    ExpectText(ItemRecord::kOwnThirdText.Offset(), "敵に投げるとそのモンスターを\n捕まえることができる。");
    EXPECT_EQ(ItemValue(ItemRecord::kNameTextAddress), (Item() + ItemRecord::kOwnNameText.Offset()).Value());
    EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 2000u);
    EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), 1000u);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 1);
    EXPECT_EQ(ItemValue(ItemRecord::kLook), 19);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);

    // Named once: a pot of its own name keeps its number, and nothing is written.
    Mem().Set(Item() + ItemRecord::kNumber, 2);
    EXPECT_TRUE(Pass().empty());
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 2);
}

// Boxes sell for 1 and take mark 0x40 of +450; one whose gauge is 0 becomes
// gitan of amount 0. Other kinds are left alone.
TEST_F(JinjaNoKakushiana, ErekiBoxesCheapAndSpentOnesGitan) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t gauge;
        std::uint16_t wantedKind;
        std::uint32_t buy, sell;
    };
    const Case cases[] = {
        {413, 5, 413, 2, 1}, {kBoxKind, 1, kBoxKind, 2, 1}, {564, 0, kGitan, 0, 0}, {565, 0, 565, 50, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Play();
        PlaceKnownItem(c.kind, 7)
            .Set(ItemRecord::kGauge, c.gauge)
            .Set(ItemRecord::kBuyPrice, 50)
            .Set(ItemRecord::kSellPrice, 25);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.wantedKind);
        if (c.wantedKind == kGitan) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), 0);
        } else {
            EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), c.buy);
            EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), c.sell);
        }
        const bool box = c.kind != 565;
        EXPECT_EQ(ItemValue(ItemRecord::kFlags2) & 0x40, box ? 0x40 : 0);
        // Held to its values: the next pass writes nothing.
        if (c.wantedKind != kGitan) {
            EXPECT_TRUE(Pass().empty());
        }
    }
}

// +412 of 2 or more that differs from +440 is a catch of a monster with a box
// kind: it dies holding the box. Otherwise the record is left as it was.
TEST_F(JinjaNoKakushiana, CaughtMonstersDieHoldingTheirBox) {
    struct Case {
        const char* what;
        std::uint16_t species, level;
        std::uint16_t word412, word440;
        bool caught;
    };
    const Case cases[] = {
        {"caught", 119, 3, 2, 0, true},
        {"caught, large +412", 119, 3, 0x7FFF, 0x10, true},
        {"+412 equal to +440", 119, 3, 5, 5, false},
        {"+412 of 1", 119, 3, 1, 0, false},
        {"+412 of 0", 119, 3, 0, 5, false},
        {"no box kind", 73, 1, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play();
        CarryAnItem();
        PlaceMonster(c.species, c.level)
            .Set(CharaRecord::kLetPassCounter, c.word412)
            .Set(CharaRecord::kStaggerCounter, c.word440);
        const game::ObjRecordBuffer before = ReadRecord();
        const auto writes = Pass();
        if (!c.caught) {
            EXPECT_TRUE(writes.empty());
            EXPECT_EQ(ReadRecord(), before);
            continue;
        }
        EXPECT_EQ(MonsterValue(CharaRecord::kLetPassCounter), 1);
        EXPECT_EQ(MonsterValue(CharaRecord::kDeadMark), 1);
        EXPECT_EQ(MonsterValue(CharaRecord::kDeathTable), game.ObjTable().Value());
        EXPECT_EQ(MonsterValue(CharaRecord::kHp), 0);
        EXPECT_EQ(MonsterValue(kWord404), 0x1005);
        EXPECT_EQ(MonsterValue(CharaRecord::kExperienceGiven), 0);
        const GameAddress box = HeldItem();
        ASSERT_FALSE(box.IsZero());
        EXPECT_EQ(Mem().Get(box + ItemRecord::kKind), kBoxKind);
        EXPECT_EQ(Mem().Get(box + ItemRecord::kFlags), ItemRecord::kFlagIdentified);
        // Caught once: +412 is 1 now.
        EXPECT_EQ(HeldItem(), box);
    }
}

// A changed monster of species 17-71 gets +442 = 1; unchanged or other
// species keep theirs.
TEST_F(JinjaNoKakushiana, ChangedMonstersOfSpecies17To71MarkWord442) {
    struct Case {
        std::uint16_t species;
        bool changed;
        std::uint16_t word442;
    };
    const Case cases[] = {{17, true, 1}, {71, true, 1}, {40, false, 0xFFFF}, {72, true, 0xFFFF}, {16, true, 0xFFFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.species << " changed " << c.changed);
        Play();
        PlaceMonster(c.species, 2)
            .Set(CharaRecord::kAngerCounter, 0xFFFF)
            .Set(CharaRecord::kSpeciesAtCreation, c.changed ? c.species + 10 : c.species);
        Pass();
        EXPECT_EQ(MonsterValue(CharaRecord::kAngerCounter), c.word442);
    }
}

TEST_F(JinjaNoKakushiana, StartsWithTheBraceletAndAMonsterPotOf4) {
    auto& hack = Play();
    CarryAnItem();
    Run([&] { EXPECT_EQ(hack.AddHaveItem(), 1); });
    struct Wanted {
        std::uint16_t kind;
        std::uint8_t flags;
        std::int32_t number;
    };
    const Wanted wanted[] = {{95, 0x09, 0}, {kMonsterPot, 0x01, 4}};
    for (std::uint32_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const GameAddress item{Mem().Get(InventoryEntry(k + 1))};
        ASSERT_FALSE(item.IsZero());
        EXPECT_EQ(Mem().Get(item + ItemRecord::kKind), wanted[k].kind);
        EXPECT_EQ(Mem().Get(item + ItemRecord::kFlags), wanted[k].flags);
        EXPECT_EQ(Mem().Get(item + ItemRecord::kNumber), wanted[k].number);
    }
}

// Floor start: no arms among the item categories, and section-5 rows of 100
// then twelve 0.
TEST_F(JinjaNoKakushiana, FloorStartCategoryWeightsAndSection5Rows) {
    using Words = std::vector<std::uint16_t>;
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    spec.itemWeightRows = {Words(15, 7)};
    spec.section5Rows = {Words(13, 7)};
    Play(5, 10, spec);
    StartFloor(5);
    EXPECT_EQ(sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)[0],
              (Words{0, 0, 0, 0, 0, 10, 30, 30, 0, 40, 30, 0, 10, 0, 0}));
    Words section5(13, 0);
    section5[0] = 100;
    EXPECT_EQ(sim::SectionRows(Mem(), game::kSection5, 4, 13)[0], section5);
}

// ---- The item tables, written by a floor start into a block whose lists
// hold room for every row.

constexpr int kListRows = 40;
constexpr std::uint16_t kFillerKind = 1000;
constexpr int kPopTypeWithoutList = 13;

const std::map<int, std::vector<sim::PopEntrySpec>> kJinjaOwnItems = {
    {0, {{10, 1}, {10, 2}, {10, 14}, {10, 15}}},
    {1, {{10, 45}, {10, 46}}},
    {2, {{10, 95}, {10, kMonsterPot}, {10, 390}, {10, 401}, {10, 402}}},
    {15, {{10, 1}, {10, 45}, {10, 95}, {10, 15}, {10, 2}}},
    {16, {{10, 45}, {10, kMonsterPot}}},
};

sim::DungeonBlockSpec JinjaPopBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    sim::AddPaddedItemLists(spec, kJinjaOwnItems, kListRows, kListRows, kFillerKind);
    return spec;
}

class JinjaNoKakushianaPop : public sim::WrittenPopRows<sim::JinjaNoKakushianaTest, 0, 0> {};

// Kinds 1, 45 and 95 leave the shops only; the 136 kinds leave every list.
TEST_F(JinjaNoKakushianaPop, FloorStartWritesTheListsWithoutTheRemovedKinds) {
    using PerList = std::map<int, std::uint32_t>;
    const std::map<std::uint16_t, PerList> wanted = {
        {1, {{0, 10}}},        {2, {}},         {14, {}},      {15, {{0, 10}, {15, 10}}},
        {45, {{1, 10}}},       {46, {}},        {95, {{2, 10}}}, {kMonsterPot, {{2, 10}, {16, 10}}},
        {390, {}},             {401, {}},       {402, {{2, 10}}},
    };
    Play(5, 10, JinjaPopBlock());
    StartFloor(5);
    for (const auto& [kind, weights] : wanted) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(ItemWeights(kind, kPopTypeWithoutList), weights);
    }
}

}  // namespace
