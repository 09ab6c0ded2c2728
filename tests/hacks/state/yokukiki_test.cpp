// Yokukiki selected on a deep type-15 block, run through the driver and the per-object pass.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/yokukiki.h"
#include "support/dungeon_block_builder.h"
#include "support/hero_inventory.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using hacks::VeyraHackYokukiki;
using PerList = std::map<int, std::uint32_t>;

// More than the longest list in kOwnItems, which has seven rows.
constexpr int kListRows = 12;
// Not a kind that a test here asks for, so padding rows cannot disturb an expected weight.
constexpr std::uint16_t kFillerKind = 1000;
// Passed with every weight lookup; no case expects a weight under this type.
constexpr int kPopTypeWithoutList = 13;

// The block's own rows of the kinds the tables change, and of two they keep.
const std::map<int, std::vector<sim::PopEntrySpec>> kOwnItems = {
    {6, {{10, 157}, {10, 159}, {10, 167}, {10, 183}, {10, 180}, {10, 164}}},
    {10, {{10, 388}, {10, 389}, {10, 395}, {10, 400}, {10, 401}, {10, 402}, {10, 403}}},
    {20, {{10, 157}, {10, 178}}},
};

sim::DungeonBlockSpec YokukikiBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
    sim::AddPaddedItemLists(spec, kOwnItems, kListRows, kListRows, kFillerKind);
    return spec;
}

class YokukikiTest : public sim::WrittenPopRows<sim::HakujaHackTest<VeyraHackYokukiki>, 1, 1> {
protected:
    // Every test begins with the hack selected on floor 10. Those that check what a floor start
    // writes call StartOn(12) themselves.
    YokukikiTest() { SelectIn<VeyraHackYokukiki>(YokukikiBlock(), 10); }
    static constexpr std::uint32_t kHero = game::ObjTable::kHeroRecord;
};

TEST_F(YokukikiTest, ProfileAnswers) {
    const VeyraHackYokukiki& hack = Hack();
    EXPECT_EQ(hack.GetHackName(), "Yokukiki");
    EXPECT_EQ(hack.GetVersion(), "1.0.3");
    // The unary plus in the failure message prints the type as a number; a std::uint8_t would come
    // out as a character.
    for (const std::uint8_t type : {15, 16, 23, 27, 28, 29, 30, 31, 33}) {
        EXPECT_TRUE(hack.CanPlayDungeon(type)) << +type;
    }
    for (const std::uint8_t type : {17, 18, 22, 32}) EXPECT_FALSE(hack.CanPlayDungeon(type)) << +type;
}

TEST_F(YokukikiTest, KeenStatusWrittenOnlyWhenNotHeld) {
    SetHero(CharaRecord::kEffectiveCounter, 3);
    DriverTick();
    EXPECT_EQ(Hero(CharaRecord::kEffectiveCounter), 0xFFFF);
    // Exactly one write of two bytes is allowed in the hero's record, so a pass that rewrote
    // neighbouring fields would fail even if the values came out the same.
    EXPECT_EQ(RecordWrites(kHero), (std::vector<std::pair<std::uint32_t, std::size_t>>{{420, 2}}));
    DriverTick();
    // The counter already holds 0xFFFF, so the second tick must leave the record unwritten.
    EXPECT_TRUE(RecordWrites(kHero).empty());
}

TEST_F(YokukikiTest, BraceletsTopUpBut109) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t durability;
        std::uint16_t want;
    };
    // 20 is the highest durability that is raised and 21 the lowest that is left. 80 and 127 are
    // topped up while 3 and 128 are not, and 109 keeps its value even at 1.
    const Case cases[] = {
        {100, 20, 60}, {100, 0, 60}, {100, 21, 21}, {80, 5, 60}, {127, 20, 60}, {109, 20, 20}, {109, 1, 1},
        {128, 5, 5},   {3, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " durability " + std::to_string(c.durability));
        PlaceKnownItem(c.kind).Set(ItemRecord::kDurability, c.durability);
        // Taken after the durability is set and before the tick, so the final comparison allows a
        // change in that one field only.
        const game::ObjRecordBuffer before = ReadRecord();
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.want);
        game::ObjRecordBuffer expected = before;
        game::ObjView(expected).Set(ItemRecord::kDurability, c.want);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

TEST_F(YokukikiTest, FloorStartTables) {
    // Eight different values make the kept words recognisable: the first two come back as 1 and 2,
    // while 3, 4, 7 and 8 turn into 6, 5, 5 and 5.
    SetCountWords({1, 2, 3, 4, 5, 6, 7, 8});
    // Must be read before StartOn, since the last two words of each row are later compared with
    // these.
    const auto before = sim::SectionRows(Mem(), game::kSection5, 4, 13);
    StartOn(12);
    EXPECT_EQ(CountWords(), (std::vector<std::uint16_t>{1, 2, 6, 5, 5, 6, 5, 5}));
    for (const auto& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
        // The same row throughout: 19 at index 6 and 1 at index 10, 20 in all, with zero
        // elsewhere.
        EXPECT_EQ(row, (std::vector<std::uint16_t>{0, 0, 0, 0, 0, 0, 19, 0, 0, 0, 1, 0, 0, 0, 0}));
    }
    // The last two words of each section-5 row keep the game's.
    const auto after = sim::SectionRows(Mem(), game::kSection5, 4, 13);
    // Without rows the loop below would pass without checking anything, and `before[r]` needs both
    // reads to be of equal length.
    ASSERT_FALSE(after.empty());
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t r = 0; r < after.size(); ++r) {
        std::vector<std::uint16_t> want{0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, before[r][11], before[r][12]};
        EXPECT_EQ(after[r], want) << "row " << r;
    }
}

TEST_F(YokukikiTest, GrassAndPotWeightsInTheWrittenLists) {
    StartOn(12);
    // An empty map means that the kind is expected in none of the lists. 178 loses its row in list
    // 20 that way, whereas 162, which has no row in kOwnItems, is expected in lists 6, 15 and 20.
    const std::vector<std::pair<std::uint16_t, PerList>> cases = {
        {157, {{6, 50}, {20, 50}}}, {159, {{6, 10}}}, {167, {{6, 1}}}, {183, {{6, 10}}},
        {180, {}}, {164, {}}, {178, {}},
        {162, {{6, 1}, {15, 1}, {20, 1}}},
        {388, {{10, 7}}}, {389, {}}, {395, {}}, {400, {}}, {401, {{10, 1}}}, {402, {}}, {403, {{10, 10}}},
    };
    for (const auto& [kind, weights] : cases) {
        EXPECT_EQ(ItemWeights(kind, kPopTypeWithoutList), weights) << "kind " << kind;
    }
}

TEST_F(YokukikiTest, DropsClearedForTheDropTypes) {
    StartOn(12);
    for (const int type : {181, 182, 183, 286, 287, 288, 259, 260, 261, 262, 263, 264}) {
        // Only the drop fields may differ from the type's expected record; the comparison covers
        // all the rest as well.
        EXPECT_EQ(InGame(game::Monster(type)), sim::ExpectedStatus(type).Drop(0, 0).record) << type;
    }
}

TEST_F(YokukikiTest, ThreeIdentifiedBraceletsToStart) {
    using game::HeroInventoryRecord;
    // Equipment is emptied too, so the rows read below can only hold what RunAddHaveItem put
    // there.
    sim::EmptyInventory(game, sim::EquipmentToo::kYes);
    EXPECT_EQ(RunAddHaveItem(), 1);
    const game::GameAddress inventory = sim::HeroInventory(game);
    const std::uint16_t kinds[] = {94, 95, 87};
    for (std::size_t row = 0; row < std::size(kinds); ++row) {
        const game::GameAddress item{Mem().Get(inventory + HeroInventoryRecord::kItems[row])};
        // Stops the test before a zero address is used to read the item's fields.
        ASSERT_FALSE(item.IsZero()) << row;
        EXPECT_EQ(Mem().Get(item + ItemRecord::kKind), kinds[row]);
        // Compared as a whole rather than masked, so no other flag may be set along with the
        // identified one.
        EXPECT_EQ(Mem().Get(item + ItemRecord::kFlags), ItemRecord::kFlagIdentified);
    }
    // The fourth row is empty, so three items were added and no more.
    EXPECT_EQ(Mem().Get(inventory + HeroInventoryRecord::kItems[3]), 0u);
}

}  // namespace
