// SpecialAttack through the driver and the per-object pass on type-15 floors: the thrown numbers, the blessed
// books, the turned bracelets, the shop treasures and the staffs' charges, the monster statistics, and the item
// weights of the floor start.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/special_attack/special_attack.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Words = std::vector<std::uint16_t>;

// Runs tables of cases through the SpecialAttack hack and compares what the simulated game holds
// afterwards. The item and monster tests place one record, run a pass with a fixed list of draws
// and check the fields, along with whether the record was written at all. The weight test works on
// floor data: it reads the section rows before a floor start, edits that copy into the expected
// result and compares after the start. In each test the state before the pass or start has to be
// captured first, since the hack changes it in place.
constexpr std::uint8_t kPlain = 0;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;

class SpecialAttackTest : public sim::HakujaHackTest<hacks::VeyraHackSpecialAttack> {};

// An item as the pass finds it, what it is given to draw and what the game holds after the pass.
enum class Origin : std::uint8_t { kNew, kKnown };
// In the cases, a new item becomes a treasure only when it lies in a shop and the pass falls on a
// floor start.
enum class Place : std::uint8_t { kFloor, kShop };
enum class Moment : std::uint8_t { kFloorStart, kLater };
// An empty optional means that the field is not compared. The draws left over are compared too, so
// a case also fixes how many draws a rule takes; by default it must use up all it is given.
struct ItemCase {
    const char* what;
    std::uint16_t kind;
    std::int32_t number;
    std::uint8_t flags;
    Origin origin;
    Place place;
    Moment moment;
    std::uint16_t floor;
    std::vector<int> draws;
    std::uint16_t kindAfter;
    std::optional<std::int32_t> numberAfter;
    std::uint8_t flagsAfter;
    std::optional<std::uint32_t> priceAfter;
    bool written;
    std::size_t drawsLeft = 0;
};

TEST_F(SpecialAttackTest, ItemRules) {
    using enum Origin;
    using enum Place;
    using enum Moment;
    // Traced through the rows: a new bracelet with draw 4 becomes 95 at once, while an odd draw
    // asks for a second, where 3, 4 and 5 give 279, 282 and 296. In a shop, first draw 3 keeps the
    // item and leaves the second untouched, whereas 0, 1, 2 and 258 go on to pick the treasure. A
    // new staff gets 3 charges from draw 0 and 8 from draw 11. A cursed book is not blessed, and
    // book 279 does not need the floor start.
    const ItemCase cases[] = {
        {"arrows of 7", 128, 7, kPlain, kKnown, kFloor, kLater, 5, {}, 128, 3, kPlain, {}, true},
        {"arrows of 3", 128, 3, kPlain, kKnown, kFloor, kLater, 5, {}, 128, 3, kPlain, {}, false},
        {"arrows of 139", 139, 9, kPlain, kKnown, kFloor, kLater, 5, {}, 139, 3, kPlain, {}, true},
        {"stones of 142", 142, 1, kPlain, kKnown, kFloor, kLater, 5, {}, 142, 3, kPlain, {}, true},
        {"thrown 138 keeps its number", 138, 7, kPlain, kKnown, kFloor, kLater, 5, {}, 138, 7, kPlain, {}, false},
        {"thrown 140 keeps its number", 140, 7, kPlain, kKnown, kFloor, kLater, 5, {}, 140, 7, kPlain, {}, false},
        {"145 on floor 29", 145, 7, kPlain, kKnown, kFloor, kLater, 29, {}, 145, 7, kPlain, {}, false},
        {"145 on floor 30", 145, 7, kPlain, kKnown, kFloor, kLater, 30, {}, 145, 3, kPlain, {}, true},
        {"book 279 plain", 279, 0, kPlain, kKnown, kFloor, kLater, 5, {}, 279, {}, kBlessed, {}, true},
        {"book 279 cursed", 279, 0, kCursed, kKnown, kFloor, kLater, 5, {}, 279, {}, kCursed, {}, false},
        {"book 279 blessed", 279, 0, kBlessed, kKnown, kFloor, kLater, 5, {}, 279, {}, kBlessed, {}, false},
        {"book 282 later", 282, 0, kPlain, kKnown, kFloor, kLater, 5, {}, 282, {}, kPlain, {}, false},
        {"book 282 at the floor start", 282, 0, kPlain, kKnown, kFloor, kFloorStart, 5, {}, 282, {}, kBlessed, {},
         true},
        {"book 296 at the floor start", 296, 0, kPlain, kKnown, kFloor, kFloorStart, 5, {}, 296, {}, kBlessed, {},
         true},
        {"book 296 cursed at the floor start", 296, 0, kCursed, kKnown, kFloor, kFloorStart, 5, {}, 296, {}, kCursed,
         {}, false},
        {"bracelet 85, even draw", 85, 0, kPlain, kNew, kFloor, kLater, 5, {4}, 95, {}, kPlain, {}, true},
        {"bracelet 85, book 279", 85, 0, kPlain, kNew, kFloor, kLater, 5, {1, 3}, 279, {}, kPlain, {}, true},
        {"bracelet 87, book 282", 87, 0, kPlain, kNew, kFloor, kLater, 5, {1, 4}, 282, {}, kPlain, {}, true},
        {"bracelet 85, book 296", 85, 0, kPlain, kNew, kFloor, kLater, 5, {3, 5}, 296, {}, kPlain, {}, true},
        {"a known bracelet 85 stays", 85, 0, kPlain, kKnown, kFloor, kLater, 5, {0}, 85, {}, kPlain, {}, false, 1},
        {"shop treasure 567", 3, 0, kPlain, kNew, kShop, kFloorStart, 5, {2, 0}, 567, {}, kPlain, 45000, true},
        {"shop treasure 85 cursed", 3, 0, kBlessed, kNew, kShop, kFloorStart, 5, {258, 1}, 85, {}, kCursed, 50000,
         true},
        {"shop treasure 87 cursed", 3, 0, kPlain, kNew, kShop, kFloorStart, 5, {0, 6}, 87, {}, kCursed, 50000, true},
        {"shop treasure 102", 3, 0, kPlain, kNew, kShop, kFloorStart, 5, {1, 3}, 102, {}, kPlain, 50000, true},
        {"shop draw 3 keeps the item", 3, 0, kPlain, kNew, kShop, kFloorStart, 5, {3, 0}, 3, {}, kPlain, {}, true, 1},
        {"no treasure after the floor start", 3, 0, kPlain, kNew, kShop, kLater, 5, {0, 0}, 3, {}, kPlain, {}, true,
         2},
        {"no treasure off the shop", 3, 0, kPlain, kNew, kFloor, kFloorStart, 5, {0, 0}, 3, {}, kPlain, {}, true, 2},
        {"a new staff, fewest charges", 360, 1, kPlain, kNew, kFloor, kLater, 5, {0}, 360, 3, kPlain, {}, true},
        {"a new staff, most charges", 351, 1, kPlain, kNew, kFloor, kLater, 5, {11}, 351, 8, kPlain, {}, true},
        {"staff 371 keeps its charges", 371, 4, kPlain, kNew, kFloor, kLater, 5, {0}, 371, 4, kPlain, {}, true, 1},
        {"a known staff keeps its charges", 360, 1, kPlain, kKnown, kFloor, kLater, 5, {0}, 360, 1, kPlain, {}, false,
         1},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Turn 1 stands for the floor start and turn 10 for any later moment.
        Play(c.floor, c.moment == Moment::kFloorStart ? 1 : 10);
        // The driver's first tick notes the floor: later ticks are no floor start.
        DriverTick();
        sim::ItemBuilder item = c.origin == Origin::kNew ? PlaceItem(c.kind, c.number, c.flags)
                                                         : PlaceKnownItem(c.kind, c.number);
        // The flags are set here for both origins, as only the new item's builder takes them. The
        // price 1234 differs from both treasure prices, so a price that was never written shows.
        item.Set(ItemRecord::kFlags, c.flags).Set(ItemRecord::kBuyPrice, 1234);
        if (c.place == Place::kShop) item.PlaceState(ItemRecord::kPlaceState80);
        // Taken after the last edit to the placed item, so a difference can only come from the
        // pass.
        const game::ObjRecordBuffer before = ReadRecord();
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        if (c.numberAfter) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), *c.numberAfter);
        }
        // Only curse and blessing are compared, so a rule may set other flags without failing the
        // case.
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (kCursed | kBlessed), c.flagsAfter);
        if (c.priceAfter) {
            EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), *c.priceAfter);
        }
        EXPECT_EQ(drawsLeft, c.drawsLeft);
        // An unwritten case must also leave the whole record identical, not just the fields
        // listed.
        if (!c.written) {
            EXPECT_FALSE(RecordWritten());
            EXPECT_EQ(ReadRecord(), before);
        }
    }
}

// A monster the pass meets for the first time, and what the game holds after the pass.
struct MonsterCase {
    std::uint16_t family, level;
    // Maximum HP, attack, defence, speed, experience.
    std::vector<std::uint16_t> status;
};

TEST_F(SpecialAttackTest, MonsterStatistics) {
    // The statistics a placed monster starts with, expected again where the hack leaves that
    // family and level alone.
    const std::vector<std::uint16_t> kept{20, 7, 5, 2, 9};
    const MonsterCase cases[] = {
        {97, 1, {5, 37, 0, 4, 10}},       {97, 4, {5, 37, 0, 4, 10}},     {77, 3, {64, 10, 13, 2, 200}},
        {78, 2, {144, 16, 16, 2, 200}},   {78, 4, kept},                  {90, 4, {240, 25, 15, 2, 1600}},
        {112, 4, {60, 58, 15, 2, 1200}},  {129, 1, {54, 10, 12, 2, 30}},  {130, 3, {200, 18, 18, 2, 2400}},
        {122, 2, {82, 12, 13, 2, 48}},    {76, 1, kept},                  {111, 3, {320, 25, 15, 2, 4200}},
        // Type 328, without a row: the statistics of the game data.
        {132, 3, {1323, 399, 135, 2, 681}},
    };
    for (const MonsterCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + " level " + std::to_string(c.level));
        Play();
        PlaceMonster(c.family, c.level);
        const game::GameAddress monster = Item();
        std::vector<std::uint8_t> name = Mem().Bytes(monster + CharaRecord::kName.Offset(), 12);
        // The mark goes directly behind the placed name, over its terminating zero; the index is
        // the literal's length in bytes, whatever its encoding. The remaining bytes of the twelve
        // must stay as they were.
        name[std::string_view("ケルナ").size()] = '+';
        Pass();
        const std::vector<std::uint16_t> status{Mem().Get(monster + CharaRecord::kMaxHp),
                                                Mem().Get(monster + CharaRecord::kStrength),
                                                Mem().Get(monster + CharaRecord::kDefence),
                                                Mem().Get(monster + CharaRecord::kSpeeds[0]),
                                                Mem().Get(monster + CharaRecord::kExperienceGiven)};
        EXPECT_EQ(status, c.status);
        // A full HP follows the new maximum.
        EXPECT_EQ(Mem().Get(monster + CharaRecord::kHp), c.status[0]);
        EXPECT_EQ(Mem().Bytes(monster + CharaRecord::kName.Offset(), 12), name);

        // Marked, the next pass leaves it alone.
        const game::ObjRecordBuffer marked = ReadRecord();
        Pass();
        EXPECT_FALSE(RecordWritten());
        EXPECT_EQ(ReadRecord(), marked);
    }
}

TEST_F(SpecialAttackTest, FloorStartWeightsInSixDungeonTypes) {
    const Words weights{8, 15, 5, 5, 6, 20, 50, 50, 0, 35, 20, 0, 20, 0, 0};
    for (const std::uint8_t type : {15, 16, 17, 20, 22, 23, 27, 28, 29, 30, 33}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The types outside this group run through the same steps and must keep the rows they had.
        const bool own = type == 15 || type == 16 || type == 23 || type == 27 || type == 28 || type == 29;
        SelectIn<hacks::VeyraHackSpecialAttack>(sim::DeepDungeonSpec(type), 5);
        std::vector<Words> categories;
        std::vector<Words> shops;
        Run([&] {
            categories = sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15);
            shops = sim::SectionRows(Mem(), game::kSection5, 4, 13);
        });
        // With no rows the loop over the shops would change nothing and the final comparison would
        // pass on two empty lists.
        ASSERT_FALSE(shops.empty());
        if (own) {
            // Every category row gets the same fifteen weights, whatever it held before.
            for (Words& row : categories) row = weights;
            // Just two columns of the shop rows become 0; the others keep the values read before
            // the floor start.
            for (Words& row : shops) row[1] = row[2] = 0;
        }
        StartFloor(6);
        Run([] {});
        EXPECT_EQ(sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15), categories);
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection5, 4, 13), shops);
    }
}

}  // namespace
