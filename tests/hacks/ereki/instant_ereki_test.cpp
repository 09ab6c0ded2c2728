// InstantEreki against the simulated game of dungeon type 20, through the
// driver and the per-object pass: the drops and Ereki levels in the status
// table, the item mix and section 5, the floor-start patches, the tanks and
// companions, and the pop tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/ereki_box.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "hack/item_pop_control.h"
#include "hack/monster_pop_control.h"
#include "hacks/ereki/ereki_fixture.h"
#include "hacks/ereki/instant_ereki.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::CharaRecord;
using Rec = game::MonsterStatusRecord;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using Instant = hacks::VeyraHackInstantEreki;

class InstantErekiTest : public ErekiHackTest<Instant> {
private:
    // The block's monsters also hold ノロージョ (family 99) at two levels.
    DungeonBlockSpec PlayBlock() const override {
        DungeonBlockSpec spec = DeepDungeonSpec(kErekiDungeonType);
        // Two rows of the same family, over indexes 1 to 30 and 10 to 49, differ in level and
        // weight, so removing the family must not stop at the first match.
        spec.monsters.push_back({.firstIndex = 1, .count = 30, .weight = 7, .kind = 99, .level = 1});
        spec.monsters.push_back({.firstIndex = 10, .count = 40, .weight = 4, .kind = 99, .level = 2});
        return spec;
    }

protected:
    Bytes BlockBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    // This takes 16-bit fields only; kByte357 and kExperience have other widths and are read
    // through Mem() directly.
    std::uint16_t Own(game::ObjField<std::uint16_t> field) { return Mem().Get(game.Record(kRecord) + field); }
};

// A result of 0 stands for a monster without a box, which the tests below rely on when they count
// boxes and look up tanks.
std::uint16_t BoxOf(int id) {
    return static_cast<std::uint16_t>(
        game::ErekiBoxKindOfMonster(static_cast<std::uint16_t>(id), game::ErekiLookup::kBoxKindOfMonster));
}

// ---- Monster statuses

TEST_F(InstantErekiTest, EveryEnemyDropsItsOwnBoxAndTheCompanionsReachLevelTwo) {
    Play(5);
    StartFloor(6);
    int boxes = 0;
    for (const int id : game::GetEnemyMonsterIds()) {
        // Families 91, 94 and 95 are kept per level.
        if (id == 209 || id == 217 || id == 218) continue;
        SCOPED_TRACE(id);
        // Two groups of three monsters are expected with 255 in place of 32. The second group, 190
        // to 192, is also what the hack adds to the monster table.
        const bool sure = (id >= 171 && id <= 173) || (id >= 190 && id <= 192);
        if (BoxOf(id) != 0) ++boxes;
        // The drop is expected even where BoxOf gives 0; then the record holds kind 0 with the
        // same 32 or 255.
        EXPECT_EQ(StatusRecordInGame(game, game::Monster(id)),
                  ExpectedStatus(id).Drop(BoxOf(id), sure ? 255 : 32).record);
    }
    // If no enemy had a box, the loop would pass on zero kinds alone.
    EXPECT_GT(boxes, 0);
    // Both ends are included. 14 and 166, checked further down, are the neighbours just outside
    // and keep their status.
    for (int id = 15; id <= 165; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(StatusRecordInGame(game, game::Monster(id)), ExpectedStatus(id).B(Rec::kErekiLevelLimit, 2).record);
    }
    // Neither the pelican twins 312, 313 nor monster 14 change.
    for (const int id : {14, 166, 312, 313}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(StatusRecordInGame(game, game::Monster(id)), ExpectedStatus(id).record);
    }
}

// ---- Item mix

TEST_F(InstantErekiTest, FloorStartSetsTheItemCategoryWeightsAndSectionFive) {
    Play(5);
    StartFloor(6);
    std::vector<Words> weights;
    std::vector<Words> section5;
    // The rows are copied out inside Run and checked after it, because a failing ASSERT within the
    // lambda would leave only the lambda and not the test.
    Run([&] {
        weights = SectionRows(Mem(), game::kItemWeightSection, 0, 15);
        section5 = SectionRows(Mem(), game::kSection5, 4, 13);
    });
    // Looping over no rows would pass silently, so each set of rows must first be shown to hold
    // something.
    ASSERT_FALSE(weights.empty());
    for (const Words& row : weights) EXPECT_EQ(row, (Words{0, 0, 5, 0, 0, 10, 0, 0, 0, 0, 0, 50, 0, 0, 20}));
    ASSERT_FALSE(section5.empty());
    for (const Words& row : section5) EXPECT_EQ(row, (Words{15, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}));
    // 85 equals the sum of one weight row above, 5 + 10 + 50 + 20, so a change to the weights has
    // to be carried over to this number.
    EXPECT_EQ(Mem().U16(DungeonStateAt(0x1B2)), 85);
}

// ---- Patches

TEST_F(InstantErekiTest, FloorStartWritesThePatchSitesByteForByte) {
    Play(5);
    // A changed operand that the floor start puts back.
    Mem().SetU8(Block() + 0xBFF3E, static_cast<std::uint8_t>(Pristine(0xBFF3E, 1)[0] + 1));
    StartFloor(6);
    EXPECT_EQ(BlockBytes(0xBFF43, 6), (Bytes{0x1A, 0xB0, 0x05, 0x52, 0x00, 0x0C}));
    // The byte was set one off its pristine value before the floor start, and even 255 wraps to 0
    // and differs. Equality therefore shows that it was written back, not merely left alone.
    EXPECT_EQ(BlockBytes(0xBFF3E, 1), Pristine(0xBFF3E, 1));
    EXPECT_EQ(BlockBytes(0x2E7D5, 14), Bytes(14, 0x06));
    // The byte right behind the fourteen filled ones must be untouched, which fixes the length of
    // the fill.
    EXPECT_EQ(BlockBytes(0x2E7D5 + 14, 1), Pristine(0x2E7D5 + 14, 1));
    EXPECT_EQ(BlockBytes(0xA28CB, 2), (Bytes{0x1E, 0x01}));
    EXPECT_EQ(BlockBytes(0x11A5E, 1), Bytes{0x11});
    // Parentheses give a count and a value, here eight bytes of 6. Braces, as in the checks above,
    // list the bytes themselves, so Bytes{8, 0x06} would be two bytes.
    EXPECT_EQ(BlockBytes(0x85EF0, 8), Bytes(8, 0x06));
    const std::string refusal = "装着できない！";
    // size() leaves out the terminating NUL, so the byte after the text is not part of this check.
    EXPECT_EQ(BlockBytes(0x85F32, static_cast<std::uint32_t>(refusal.size())), Bytes(refusal.begin(), refusal.end()));
}

// ---- Tanks and companions

TEST_F(InstantErekiTest, ATankRevertsOnlyWhenChangedAndBornOnTheHerosSide) {
    struct Case {
        std::uint16_t species;
        std::uint16_t born;
        std::uint16_t becomes;
    };
    // Each tank reverts to the species 57 below it: 85 to 28, 86 to 29, 87 to 30. Both sides have
    // to fit, so a tank born as 31 stays, and so does 88 with that same birth species.
    const Case cases[] = {
        {86, 29, 29},  // a released コドモ戦車
        {85, 28, 28},
        {87, 30, 30},
        {86, 86, 86},  // born an enemy
        {86, 31, 86},
        {88, 31, 88},  // not a tank
    };
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << " born " << c.born);
        // All cases share one record, so kByte357 is put back to 0 each time; otherwise the 2 left
        // by a reverted tank would carry over to the next case.
        PlaceMonster(c.species, 1).Set(CharaRecord::kSpeciesAtCreation, c.born).Set(CharaRecord::kByte357, 0);
        DriverTick();
        EXPECT_EQ(Own(CharaRecord::kSpecies), c.becomes);
        const bool reverted = c.becomes != c.species;
        EXPECT_EQ(Mem().U8(game.Record(kRecord) + CharaRecord::kByte357.Offset()), reverted ? 2 : 0);
        if (reverted) {
            // The expected maximum HP takes a detour: from the species at level 1 to its box, and
            // from that box to a monster, whose pristine status supplies the value.
            const auto own = static_cast<int>(game::MonsterIdOfFamilyLevel(c.becomes, 1));
            const int target = game::MonsterOfErekiBoxKind(BoxOf(own));
            // 0 would mean that the box has no monster, so the test stops before a status is
            // looked up for it.
            ASSERT_NE(target, 0);
            EXPECT_EQ(Own(CharaRecord::kMaxHp), PristineStatus(game::Monster(target)).Status()[Rec::kMaxHp]);
        } else {
            // 20 is the maximum the monster was placed with, so an unchanged species must keep its
            // HP field too.
            EXPECT_EQ(Own(CharaRecord::kMaxHp), 20);
        }
    }
}

TEST_F(InstantErekiTest, CompanionsKeepPlus128AtFourAndHealAfterALevelUp) {
    struct Case {
        std::uint16_t species;
        std::uint32_t value128;
        std::uint16_t level;
        std::uint32_t becomes128;
        std::uint16_t hp;
    };
    // For species 17 to 71 the value is raised to at least 4, and larger ones stay: 0 and 3 become
    // 4, while 5 and 9 are kept. 16 and 72 lie just outside; they are above their creation level
    // and still get neither the value nor the healing.
    const Case cases[] = {
        {46, 0, 1, 4, 5},     // at its creation level: not healed
        {46, 4, 1, 4, 5},
        {46, 5, 1, 5, 5},
        {17, 9, 2, 9, 20},    // a level above its creation level: full HP
        {71, 3, 3, 4, 20},
        {72, 0, 2, 0, 5},     // not a companion species
        {16, 0, 2, 0, 5},
    };
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << " " << c.value128 << " level " << c.level);
        // Monsters start with 5 of 20 HP and a creation level of 1, so level 2 or 3 counts as a
        // level gained and 5 in the result means not healed.
        PlaceMonster(c.species, c.level, 5, 20)
            .Set(CharaRecord::kExperience, c.value128)
            .Set(CharaRecord::kLevelAtCreation, std::uint8_t{1});
        DriverTick();
        EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kExperience), c.becomes128);
        EXPECT_EQ(Own(CharaRecord::kHp), c.hp);
        const bool companion = c.species >= 17 && c.species <= 71;
        // This holds for species 46 with 4 and with 5: nothing needs changing, so the record must
        // not be written at all, not even with equal values.
        if (companion && c.becomes128 == c.value128 && c.hp == 5) {
            EXPECT_FALSE(RecordWritten());
        }
    }
}

// ---- Pop tables

TEST_F(InstantErekiTest, MonsterTableIsTheDefaultWithoutNoroojoAndWithTheToads) {
    Play(5);
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    hack::MonsterPopControl defaults;
    defaults.LoadDefault(kErekiDungeonType);
    hack::PopTable want;
    int noroojo = 0;
    for (const hack::PopData& entry : defaults.table) {
        // The other default rows keep their order, and the toads are appended after them, so the
        // final comparison also fixes the position of the rows.
        if (entry.id == 99) {
            ++noroojo;
            continue;
        }
        want.push_back(entry);
    }
    // The default must have held the family, or its absence from the result would show nothing.
    EXPECT_GT(noroojo, 0);
    // The ranges include both ends, while the table stores a start and a count: 5 to 7 becomes 5
    // and 3, 41 to 45 becomes 41 and 5. 192 gets two rows, with 46 to 50 left out between them.
    for (const auto& [id, first, last] : {std::tuple{190, 5, 7}, {191, 22, 24}, {192, 41, 45}, {192, 51, 55}}) {
        // The table has no monster ids, so the id is split into kind and level first.
        const game::Monster toad(id);
        want.push_back({static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(last - first + 1), 5, toad.kind,
                        static_cast<std::uint8_t>(toad.level), 0});
    }
    EXPECT_EQ(Hack().monsterPop.table, want);
}

TEST_F(InstantErekiTest, ItemTablesHoldOnlyTheFixedLists) {
    Play(5);
    Run(&hack::VeyraHack::SetItemPopControlData);
    using Entry = hack::PopData;
    // The lambdas take the kind first, but an Entry stores the pop value before it. Both are
    // 16-bit numbers, so a swap would compile without complaint.
    const auto all = [](std::uint16_t kind, std::uint16_t pop) { return Entry{1, 9999, pop, kind, 0, 0}; };
    const auto early = [](std::uint16_t kind, std::uint16_t pop) { return Entry{1, 2, pop, kind, 0, 0}; };
    // A start and a count again: `early` covers 1 to 2 and `later` 3 to 99, so the two meet
    // without overlapping.
    const auto later = [](std::uint16_t kind, std::uint16_t pop) { return Entry{3, 97, pop, kind, 0, 0}; };
    const hack::PopTable bracelets{all(86, 10), all(97, 10), all(106, 10), all(108, 10)};
    const hack::PopTable riceBalls{all(147, 5), all(148, 20), all(149, 20)};
    // Six kinds appear in both the early and the later rows with the same pop value. The split
    // matters for 354, which has no early row.
    const hack::PopTable table14{
        early(356, 10), early(363, 10), early(364, 10), early(367, 20), early(372, 10), early(373, 10),
        later(354, 10), later(356, 10), later(363, 10), later(364, 10), later(367, 20), later(372, 10),
        later(373, 10), all(388, 2),    all(355, 5),    all(369, 5),    all(371, 10),   all(374, 10),
        all(197, 5)};
    // The values are the shop's own and can't be shared with the lists above: 149 has 100 here
    // against 20, 388 has 10 against 2, and 372 has 20 against 10.
    const hack::PopTable shop{all(86, 10),  all(97, 10),  all(106, 10), all(108, 10), all(388, 10),
                              all(148, 20), all(149, 100), all(151, 10), all(352, 10), all(353, 20),
                              all(354, 10), all(374, 10), all(371, 10), all(356, 10), all(363, 10),
                              all(364, 10), all(367, 20), all(372, 20), all(373, 10)};
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        const hack::PopTable* table = Hack().itemPop.GetTable(popType);
        // A pop type without a table gives null and has nothing to compare.
        if (table == nullptr) continue;
        SCOPED_TRACE(popType);
        switch (popType) {
        case 2: EXPECT_EQ(*table, bracelets); break;
        case 5: EXPECT_EQ(*table, riceBalls); break;
        case 14: EXPECT_EQ(*table, table14); break;
        case 15: EXPECT_EQ(*table, shop); break;
        // Every other table that exists must have been emptied, so none of its default rows may
        // survive.
        default: EXPECT_TRUE(table->empty());
        }
    }
    EXPECT_EQ(Hack().itemPop.dungeonType, kErekiDungeonType);
}

}  // namespace
}  // namespace sim
