// Shokuzai through the driver and the per-object pass against the simulated game: levels for kills and for the
// first turn of a floor, and new items redrawn from the weighted list.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/escape/shokuzai.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/hero_inventory.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;

// Leaves the hero on floor 10 with turn 10 already handled, so a test's own turns start at 11,
// away from the levels given on a floor's first turn.
class ShokuzaiTest : public HakujaHackTest<hacks::VeyraHackShokuzai> {
protected:
    ShokuzaiTest() {
        Play(10);
        StartOn(10);
        NewTurn(10);
    }
    // Writes the game's running total, not an increment: a turn charges the hero for the
    // difference between this count and the hack's killMark.
    void SetKills(std::uint16_t kills) { game.SetWorkArea(game::GameWorkArea::kKilledCount, kills); }
    std::uint16_t Level() { return Hero(CharaRecord::kLevel); }
};

TEST_F(ShokuzaiTest, EveryKillCostsALevelAndLevel1CannotGoLower) {
    SetHero(CharaRecord::kLevel, 5);
    SetHero(CharaRecord::kExperience, 100);
    SetHero(CharaRecord::kHp, 40);
    SetHero(CharaRecord::kMaxHp, 40);
    SetKills(0);
    NewTurn(11);
    // Three kills on one tick: levels 5 -> 2, max HP down by 2, 3 and 8, the experience where level 2 begins.
    game::ObjRecordBuffer want = ReadRecord(game::ObjTable::kHeroRecord);
    game::ObjView(want).Set(CharaRecord::kLevel, 2);
    game::ObjView(want).Set(CharaRecord::kExperience, 10);
    game::ObjView(want).Set(CharaRecord::kHp, 27);
    game::ObjView(want).Set(CharaRecord::kMaxHp, 27);
    SetKills(3);
    // Each kill uses one draw, and the max HP lost is the draw plus 2: 0, 1 and 6 give 2, 3 and 8,
    // together 13, so 40 becomes 27.
    NewTurn(12, {0, 1, 6});
    EXPECT_EQ(ReadRecord(game::ObjTable::kHeroRecord), want);
    EXPECT_EQ(Hack().killMark, 3);
    // Between turns the count stays: nothing more.
    Pass();
    EXPECT_EQ(Level(), 2);

    SetHero(CharaRecord::kLevel, 1);
    // At level 1 the fourth kill must leave the whole record as it was, yet killMark still moves
    // to 4; otherwise the kill would be charged later, once the hero had gained a level.
    const game::ObjRecordBuffer before = ReadRecord(game::ObjTable::kHeroRecord);
    SetKills(4);
    NewTurn(13);
    EXPECT_EQ(ReadRecord(game::ObjTable::kHeroRecord), before);
    EXPECT_EQ(Hack().killMark, 4);
}

// Four losses bring level 5 to 1, and the other 596 kills have nothing to take. A mark of 600 also
// shows that the count is not cut to a byte, which would leave 88.
TEST_F(ShokuzaiTest, HundredsOfKillsAboveAMarkOf0EndAtLevel1) {
    SetHero(CharaRecord::kLevel, 5);
    SetKills(600);
    NewTurn(11);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Hack().killMark, 600);
}

TEST_F(ShokuzaiTest, TheFirstTurnOfEachFloorGivesTwoLevelsAndEarlierKillsCostNone) {
    SetHero(CharaRecord::kLevel, 10);
    for (const std::uint16_t floor : {11, 12}) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        const std::uint16_t level = Level();
        StartOn(floor);
        // A kill made while the floor is prepared.
        SetKills(static_cast<std::uint16_t>(Hack().killMark + 1));
        NewTurn(1);
        EXPECT_EQ(Level(), level + 2);
        EXPECT_EQ(Hack().killMark, game::TheGameSnapshot().killedCount);
        NewTurn(2);
        EXPECT_EQ(Level(), level + 2);
    }
}

TEST_F(ShokuzaiTest, NewItemsThatCanBeReplacedAreDrawnFromTheList) {
    struct Case {
        std::string name;
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t turns;
        int draw;
        std::uint16_t want;
    };
    // Draws 0 to 6 fall to the first entry, 105, and 7 opens the second, 161; 255 still gives the
    // last entry, and 256 lands on 105 again as 0 does. Rows that want their own kind are items
    // left alone: one arrow stays where two are replaced, and grass 173 is replaced on turn 1 but
    // not on turn 10.
    const Case cases[] = {
        {"weapon, first entry", 2, 0, 10, 0, 105},
        {"weapon, last of the first entry", 2, 0, 10, 6, 105},
        {"shield, second entry", 45, 0, 10, 7, 161},
        {"bracelet, last entry", 80, 0, 10, 255, 401},
        {"bracelet, draw past the total", 80, 0, 10, 256, 105},
        {"staff", 352, 3, 10, 143, 356}, {"scroll, last of 214", 191, 0, 10, 123, 214},
        {"scroll", 191, 0, 10, 0, 105},
        {"pot", 387, 3, 10, 0, 105},
        {"grass 176 later", 176, 0, 10, 0, 105},
        {"grass 173 at the floor start", 173, 0, 1, 0, 105},
        {"grass 173 later", 173, 0, 10, 0, 173},
        {"two arrows", 129, 2, 10, 0, 105},
        {"one arrow", 129, 1, 10, 0, 129},
        {"shield 60", 60, 0, 10, 0, 60},
        {"shield 62", 62, 0, 10, 0, 62},
        {"special weapon", 9, 0, 10, 0, 9},
        {"rice ball", 150, 0, 10, 0, 150},
        {"technique book", 306, 0, 10, 0, 306},
        {"gitan", 565, 100, 10, 0, 565},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetTurns(c.turns);
        PlaceItem(c.kind, c.number);
        Pass({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.want);
        // Every new item goes back, replaced or not: the pass stamps it.
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), c.want);
        // The second pass is offered a draw of 0, which would turn a replaceable item into 105;
        // the stamp from the first pass must keep the item from being handled again.
        Pass({0});
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(ShokuzaiTest, ReplacedItemsTakeTheNewKindsFreshNumber) {
    struct Case {
        std::string name;
        std::uint16_t kind;
        std::int32_t number;
        std::vector<int> draws;
        std::uint16_t want;
        std::int32_t wantNumber;
    };
    const Case cases[] = {
        // The kind, then the staff's charges 3 + 4.
        {"staff to staff", 352, 3, {143, 160}, 356, 7},
        // The kind, the charges of the change of category, then the charges 3 + 1.
        {"weapon to staff", 2, 5, {128, 100, 50}, 352, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The category is written to match the old kind, so weapon to staff crosses categories and
        // uses an extra draw, while staff to staff does not.
        PlaceItem(c.kind, c.number, ItemRecord::kFlagBlessed)
            .Set(ItemRecord::kCategory, game::ItemCategoryOfKind(c.kind));
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.want);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.wantNumber);
        // Staffs keep the blessing.
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), ItemRecord::kFlagBlessed);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

TEST_F(ShokuzaiTest, TheHeroStartsWithAnIdentifiedBracelet105) {
    EXPECT_EQ(RunAddHaveItem(), 1);
    const game::GameAddress item = InventoryItemAt(game, 0);
    ASSERT_FALSE(item.IsZero());
    EXPECT_EQ(Mem().Get(item + ItemRecord::kKind), 105);
    EXPECT_EQ(Mem().Get(item + ItemRecord::kFlags), ItemRecord::kFlagIdentified);
    EXPECT_TRUE(InventoryItemAt(game, 1).IsZero());
}

}  // namespace
}  // namespace sim
