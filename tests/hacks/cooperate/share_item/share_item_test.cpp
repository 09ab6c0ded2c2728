// The ShareItem and ShareItem-Short pairs against the simulated game through
// the driver: the item lists, weights and drops their floor starts write by
// dungeon type, the Short pair's count pairs, monster rows and jump to 99.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hack/hack_factory.h"
#include "hacks/cooperate/share_item/share_item_shield.h"
#include "hacks/cooperate/share_item/share_item_short_shield.h"
#include "hacks/cooperate/share_item/share_item_short_weapon.h"
#include "hacks/cooperate/share_item/share_item_weapon.h"
#include "hacks/monster/written_pop_rows.h"
#include "support/counted_prompts.h"
#include "support/monster_hacks.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using hacks::VeyraHackShareItemShield;
using hacks::VeyraHackShareItemShortShield;
using hacks::VeyraHackShareItemShortWeapon;
using hacks::VeyraHackShareItemWeapon;
using Lists = std::map<int, std::vector<ItemListRow>>;
using Words = std::vector<std::uint16_t>;
using Rec = game::MonsterStatusRecord;

// Played here only as the type in which the Weapon and Shield classes write no weights or lists,
// and as the block the Short pair takes its monster rows from.
constexpr std::uint8_t kHakuja = 15;
constexpr std::uint8_t kUraHakuja = 16;
constexpr std::uint8_t kItti = 31;

// Pop types of the lists below.
constexpr int kWeapons = 0;
constexpr int kShields = 1;
constexpr int kStaffs = 9;
constexpr int kPots = 10;
constexpr int kNormalShop = 15;
constexpr int kWeaponShop = 16;
constexpr int kShieldShop = 17;
constexpr int kStaffShop = 25;
// ListsHeld reads these pop types and no others, so a list added to kOwnLists goes unchecked until
// its type is named here as well.
constexpr int kListedPopTypes[] = {kWeapons, kShields, kStaffs, kPots, kNormalShop, kWeaponShop, kShieldShop,
                                   kStaffShop};

// The block's own lists ({weight, kind}); every other list holds fillers alone.
const std::map<int, std::vector<PopEntrySpec>> kOwnLists{
    {kWeapons, {{10, 3}, {10, 17}}},
    {kShields, {{10, 44}, {10, 50}}},
    {kStaffs, {{5, 353}, {4, 362}, {4, 363}, {4, 367}, {4, 376}, {4, 377}}},
    {kPots, {{5, 399}, {5, 390}}},
    {kNormalShop,
     {{5, 3}, {5, 17}, {4, 43}, {4, 44}, {6, 50}, {4, 79}, {3, 80}, {2, 128}, {2, 129}, {2, 145}, {7, 353}, {3, 399}}},
    {kWeaponShop, {{8, 3}, {8, 17}}},
    {kShieldShop, {{8, 50}}},
    {kStaffShop, {{6, 353}, {2, 362}, {2, 376}}},
};

// Each test lays a block into the simulated game, selects a hack through its factory, lets a floor
// start run and then compares the game's own tables with literal rows.
class ShareItemTest : public WrittenPopRows<MonsterHackTest, RoomyPopBlock::kMonsterRows, RoomyPopBlock::kTrapRows> {
protected:
    // The item lists are the same for every type, so a difference between two cases comes from the
    // hack and the dungeon type, not from the block.
    static DungeonBlockSpec Block(std::uint8_t type, std::vector<MonsterRowSpec> monsters = {}) {
        return RoomyPopBlock::Spec(type, std::move(monsters), {}, kOwnLists);
    }
    // The hack selected on floor 5 of a block of `type`.
    hack::VeyraHack& PlayIn(const hack::HackFactory& make, std::uint8_t type) {
        // The dungeon, floor and turn are in place and ticked once before the hack is selected.
        // Turn 10 keeps this apart from a floor start, which the tests bring about afterwards.
        UseDungeon(Block(type));
        Dungeon().Enter(5);
        SetTurns(10);
        Tick();
        return Select(make);
    }
    // The listed pop types' lists as the game holds them.
    Lists ListsHeld() {
        Lists lists;
        for (const int popType : kListedPopTypes) lists[popType] = ItemListRows(Mem(), popType);
        return lists;
    }
    std::uint16_t FloorNumber() { return Mem().Get(DungeonStateAt() + game::DungeonStateRecord::kFloorIndex); }
    game::GameAddress DungeonStateAt() { return game.Record(game::ObjTable::kDungeonStateRecord); }
    // Reads the words one by one at the address the dungeon state record has now. Comparing with
    // eight-word vectors also checks that the count is 8.
    Words CountWords() {
        Words words;
        for (std::uint32_t k = 0; k < game::DungeonStateRecord::kWords350.kCount; ++k) {
            words.push_back(Mem().Get(DungeonStateAt() + game::DungeonStateRecord::kWords350[k]));
        }
        return words;
    }

    // The question of network play answered yes.
    CountedPrompts prompts;
};

// The lists each side's floor start writes: the forced floor list empty, a
// table left empty not written (the game's list stays), the shops filtered.
TEST_F(ShareItemTest, ItemListsOfEachSideByDungeonType) {
    // Taken before any hack is selected, so it holds the block's untouched lists. It comes from a
    // type 16 block but serves the type 31 cases too, since Block gives both the same lists.
    const Lists before = [&] {
        UseDungeon(Block(kUraHakuja));
        Dungeon().Enter(5);
        return ListsHeld();
    }();
    // Only pop types in kListedPopTypes can be asked for; at() throws for another one.
    const auto kept = [&](int popType) { return before.at(popType); };
    // Rows read back are {kind, weight}, the reverse of kOwnLists: {5, 3} there is {3, 5} here.
    // The normal shop loses 17, 44, 50 and 79, while 17 stays in the floor's weapon list.
    const Lists weaponSideUra{
        {kWeapons, kept(kWeapons)},
        {kShields, {}},
        {kStaffs, kept(kStaffs)},
        {kPots, kept(kPots)},
        {kNormalShop, {{3, 5}, {43, 4}, {80, 3}, {128, 2}, {129, 2}, {145, 2}, {353, 7}, {399, 3}}},
        {kWeaponShop, kept(kWeaponShop)},
        {kShieldShop, kept(kShieldShop)},
        {kStaffShop, kept(kStaffShop)},
    };
    struct Case {
        const char* name;
        hack::HackFactory make;
        std::uint8_t type;
        Lists expected;
    };
    // In 31 kind 353 is set to 10 on the floor (from 5) and to 5 in the shops (from 7 and 6). A
    // kept shop can mean that filtering left nothing to write: the weapon side's shield shop held
    // only kind 50, so the game's list stays.
    const Case cases[] = {
        {"weapon side in 16: no floor shields, kind 17 and shields out of the normal shop of 16",
         hack::MakeFactory<VeyraHackShareItemWeapon>(), kUraHakuja,
         weaponSideUra},
        {"shield side in 16: no floor weapons, weapons and arrows out of the shop, 44 and 79 kept",
         hack::MakeFactory<VeyraHackShareItemShield>(), kUraHakuja,
         {{kWeapons, {}},
          {kShields, kept(kShields)},
          {kStaffs, kept(kStaffs)},
          {kPots, kept(kPots)},
          {kNormalShop, {{44, 4}, {50, 6}, {79, 4}, {80, 3}, {353, 7}, {399, 3}}},
          {kWeaponShop, kept(kWeaponShop)},
          {kShieldShop, kept(kShieldShop)},
          {kStaffShop, kept(kStaffShop)}}},
        {"short weapon side as the weapon side of 16", hack::MakeFactory<VeyraHackShareItemShortWeapon>(),
         kUraHakuja,
         weaponSideUra},
        {"weapon side in 31: floor shields and kind 17 kept, shops without shields, 353 at 10 and 5",
         hack::MakeFactory<VeyraHackShareItemWeapon>(), kItti,
         {{kWeapons, {{3, 10}, {17, 10}}},
          {kShields, {{44, 10}, {50, 10}}},
          {kStaffs, {{353, 10}, {363, 4}, {376, 4}, {377, 4}}},
          {kPots, {{390, 5}}},
          {kNormalShop, {{3, 5}, {17, 5}, {43, 4}, {80, 3}, {128, 2}, {129, 2}, {145, 2}, {353, 5}}},
          {kWeaponShop, {{3, 8}, {17, 8}}},
          {kShieldShop, kept(kShieldShop)},
          {kStaffShop, {{353, 5}, {376, 2}}}}},
        {"shield side in 31: arrows kept in the shops, its own staffs removed",
         hack::MakeFactory<VeyraHackShareItemShield>(), kItti,
         {{kWeapons, {{3, 10}, {17, 10}}},
          {kShields, {{44, 10}, {50, 10}}},
          {kStaffs, {{353, 10}, {362, 4}, {367, 4}}},
          {kPots, {{390, 5}}},
          {kNormalShop, {{44, 4}, {50, 6}, {79, 4}, {80, 3}, {128, 2}, {129, 2}, {145, 2}, {353, 5}}},
          {kWeaponShop, kept(kWeaponShop)},
          {kShieldShop, {{50, 8}}},
          {kStaffShop, {{353, 5}, {362, 2}}}}},
    };
    // The cases share one game. The shield case in 16 expects the floor shields that the weapon
    // case before it emptied, so PlayIn has to lay the block down afresh each time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayIn(c.make, c.type);
        StartFloor(7);
        EXPECT_EQ(ListsHeld(), c.expected);
    }
}

// Each case's weights in every section-1 and section-5 row; in another
// dungeon type the Weapon and Shield classes write no weights and no lists.
TEST_F(ShareItemTest, WeightsByDungeonTypeAndNothingElsewhere) {
    // The two sides mirror each other but keep the same totals, which helps when changing a
    // number: category rows add up to 236 in type 16 and 221 in 31, and each shop row to 270, as
    // in 210 + 10 + 5 * 10.
    const Words weaponUra{30, 0, 5, 13, 13, 30, 50, 25, 0, 20, 20, 0, 30, 0, 0};
    const Words weaponUraShops{210, 10, 0, 0, 10, 10, 10, 10, 10, 0, 0, 0, 0};
    const Words shieldUra{0, 25, 5, 0, 0, 26, 50, 50, 0, 30, 20, 0, 30, 0, 0};
    const Words shieldUraShops{200, 0, 10, 10, 10, 10, 10, 10, 0, 0, 10, 0, 0};
    struct Case {
        const char* name;
        hack::HackFactory make;
        std::uint8_t type;
        Words categories;
        Words shops;
    };
    const Case cases[] = {
        {"weapon 16", hack::MakeFactory<VeyraHackShareItemWeapon>(), kUraHakuja, weaponUra, weaponUraShops},
        {"weapon 31", hack::MakeFactory<VeyraHackShareItemWeapon>(), kItti,
         {25, 0, 5, 5, 6, 20, 30, 30, 0, 60, 20, 0, 20, 0, 0}, {180, 20, 0, 10, 10, 10, 10, 10, 10, 0, 10, 0, 0}},
        {"shield 16", hack::MakeFactory<VeyraHackShareItemShield>(), kUraHakuja, shieldUra, shieldUraShops},
        {"shield 31", hack::MakeFactory<VeyraHackShareItemShield>(), kItti,
         {0, 25, 5, 5, 6, 20, 30, 30, 0, 60, 20, 0, 20, 0, 0}, {180, 0, 20, 10, 10, 10, 10, 10, 10, 0, 10, 0, 0}},
        {"short weapon", hack::MakeFactory<VeyraHackShareItemShortWeapon>(), kUraHakuja, weaponUra, weaponUraShops},
        {"short shield", hack::MakeFactory<VeyraHackShareItemShortShield>(), kUraHakuja, shieldUra, shieldUraShops},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayIn(c.make, c.type);
        StartFloor(7);
        const auto categories = SectionRows(Mem(), game::kItemWeightSection, 0, 15);
        // Without this an empty result would skip the loop below and the case would pass with
        // nothing compared.
        ASSERT_FALSE(categories.empty());
        for (const Words& row : categories) EXPECT_EQ(row, c.categories);
        const auto shops = SectionRows(Mem(), game::kSection5, 4, 13);
        ASSERT_FALSE(shops.empty());
        for (const Words& row : shops) EXPECT_EQ(row, c.shops);
    }

    // The hack first plays a real floor start in 16 and the game then moves to 15, so this checks
    // that an already active hack stops writing. The Short pair is not part of this check.
    for (const hack::HackFactory& make :
         {hack::MakeFactory<VeyraHackShareItemWeapon>(), hack::MakeFactory<VeyraHackShareItemShield>()}) {
        PlayIn(make, kUraHakuja);
        StartFloor(7);
        UseDungeon(Block(kHakuja));
        Dungeon().Enter(8);
        // Read after entering type 15 but before its floor start, so that the last comparison sees
        // only what that start changes.
        const Lists lists = ListsHeld();
        // The floor start is stepped by hand because its writes are needed. Looking at the writes
        // also catches a row rewritten with the values it already had, which comparing contents
        // would miss.
        SetTurns(0);
        Tick();
        const std::vector<Write> writes = DriverTick();
        EXPECT_FALSE(WritesTouchRows(writes, game::kItemWeightSection, 0, 15));
        EXPECT_FALSE(WritesTouchRows(writes, game::kSection5, 4, 13));
        EXPECT_EQ(ListsHeld(), lists);
    }
}

// The shield side's floor start: タウロス and アイアンヘッド drop nothing at
// rate 3; in 31 the kangaroos drop the staffs its tables lack. The weapon
// side keeps every drop (that case first, the 31 shield case last: the game
// keeps the drops it was given).
TEST_F(ShareItemTest, ShieldSideDropsIn16And31) {
    struct Drop {
        int type;
        std::uint16_t item;
        std::uint8_t rate;
    };
    // The drop from the unmodified status, used as the expected value where a hack must leave a
    // monster alone. This way the table needs no copy of the game's own numbers.
    const auto pristine = [](int type) {
        const game::MonsterStatusAll status = PristineStatus(game::Monster(type));
        return Drop{type, status.Status()[Rec::kDropItem], status.Status()[Rec::kDropRate]};
    };
    struct Case {
        hack::HackFactory make;
        std::uint8_t type;
        std::vector<Drop> drops;
    };
    // The two cases in 16 complete each other: the first checks 181, 183, 286 and 288, the Short
    // one the middle types 182 and 287. In 31 the new drops have rate 0, and 376 and 363 are
    // staffs that the shield side's lists lose there.
    const Case cases[] = {
        {hack::MakeFactory<VeyraHackShareItemWeapon>(), kItti, {pristine(181), pristine(288), pristine(262)}},
        {hack::MakeFactory<VeyraHackShareItemShield>(), kUraHakuja,
         {{181, 0, 3}, {183, 0, 3}, {286, 0, 3}, {288, 0, 3}, pristine(262), pristine(263), pristine(264)}},
        {hack::MakeFactory<VeyraHackShareItemShortShield>(), kUraHakuja,
         {{182, 0, 3}, {287, 0, 3}, pristine(262), pristine(264)}},
        {hack::MakeFactory<VeyraHackShareItemShield>(), kItti,
         {{181, 0, 3}, {288, 0, 3}, {262, 376, 0}, {263, 363, 0}, {264, 362, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.make()->GetHackName() << " in " << int{c.type});
        PlayIn(c.make, c.type);
        StartFloor(7);
        for (const Drop& drop : c.drops) {
            game::MonsterStatusBuffer record = StatusRecordInGame(game, game::Monster(drop.type));
            const game::MonsterStatusView inGame(record);
            EXPECT_EQ(inGame[Rec::kDropItem], drop.item) << drop.type;
            EXPECT_EQ(inGame[Rec::kDropRate], drop.rate) << drop.type;
        }
    }
}

// The Short pair's monsters are type 15's: rows ending on floor 30 run on to
// 99, rows ending before stay, every row leaves floors 31-99 first.
TEST_F(ShareItemTest, ShortMonstersOfType15StretchedFrom30) {
    // The second number is a count of floors, not the last floor: row(25, 75, ...) covers floors
    // 25 to 99.
    const auto row = [](std::uint8_t first, std::uint8_t count, std::uint16_t weight, int typeId) {
        const game::Monster m(typeId);
        return MonsterRowSpec{first, count, weight, static_cast<std::uint8_t>(m.kind),
                              static_cast<std::uint8_t>(m.level)};
    };
    DungeonBlockSpec hakuja = DeepDungeonSpec(kHakuja);
    // One row for each outcome. Type 200 ends on 30 and runs on to 99; 210 ends on 29 and is gone
    // from 30 on; 220 is cut back to 25-30 and then stretched again; 230, on floors 35 to 44,
    // disappears altogether.
    hakuja.monsters = {row(1, 30, 4, 200), row(1, 29, 3, 210), row(25, 75, 2, 220), row(35, 10, 5, 230)};
    const DungeonBlockSpec others[] = {hakuja};
    for (const hack::HackFactory& make :
         {hack::MakeFactory<VeyraHackShareItemShortWeapon>(), hack::MakeFactory<VeyraHackShareItemShortShield>()}) {
        SCOPED_TRACE(make()->GetHackName());
        // The played block has a row of its own, type 240 on floors 1 to 99. No expectation below
        // contains it, which shows that the rows of type 15 replace it rather than join it.
        UseDungeon(Block(kUraHakuja, {row(1, 99, 7, 240)}), others);
        Dungeon().Enter(5);
        Tick();
        Select(make);
        StartFloor(29);
        EXPECT_EQ(MonstersOn(29), (PopWeights{{TypeKey(200), 4}, {TypeKey(210), 3}, {TypeKey(220), 2}}));
        StartFloor(30);
        EXPECT_EQ(MonstersOn(30), (PopWeights{{TypeKey(200), 4}, {TypeKey(220), 2}}));
        StartFloor(40);
        EXPECT_EQ(MonstersOn(40), (PopWeights{{TypeKey(200), 4}, {TypeKey(220), 2}}));
        // Floor 99 gets no start of its own: the start on 40 must already have left the right rows
        // for it.
        EXPECT_EQ(MonstersOn(99), (PopWeights{{TypeKey(200), 4}, {TypeKey(220), 2}}));
    }
}

// Adds count words that can be told apart by origin: 1 to 8 come from the pristine floor records,
// 101 to 108 were put into the game by the test, and other values come from the hack.
class ShareItemShortTest : public ShareItemTest {
protected:
    // Floors whose pristine records hold count pairs 1-8.
    static DungeonBlockSpec PairsBlock() {
        // The eight numbers are four pairs in a row, so the fourth pair, the one the Short classes
        // change, is 7, 8.
        DungeonBlockSpec spec = Block(kUraHakuja);
        for (DungeonFloorSpec& floor : spec.floors) floor.countPairs = {1, 2, 3, 4, 5, 6, 7, 8};
        return spec;
    }
    void SetCountWords(const Words& words) {
        for (std::uint32_t k = 0; k < words.size(); ++k) {
            Mem().Set(DungeonStateAt() + game::DungeonStateRecord::kWords350[k], words[k]);
        }
    }
    // A floor start on current floor `current` building floor number `number`.
    std::vector<Write> StartBuilding(std::uint16_t current, std::uint16_t number) {
        // Enter comes first and the floor number is overwritten after it, because the tests need
        // the two to differ. The markers go in last, so a word still above 100 afterwards was not
        // written.
        Dungeon().Enter(current);
        Mem().Set(DungeonStateAt() + game::DungeonStateRecord::kFloorIndex, number);
        SetCountWords(kMarkers);
        // Zero turns make the next driver tick a floor start; Tick brings the game up to date
        // before DriverTick returns the hack's writes.
        SetTurns(0);
        Tick();
        return DriverTick();
    }
    const Words kMarkers{101, 102, 103, 104, 105, 106, 107, 108};
};

// The fourth pair becomes 5, 9 over the floor's own pristine pairs; a type
// without a pristine block, or a floor past the block's records, keeps the
// game's words.
TEST_F(ShareItemShortTest, CountPairsFromTheFloorsOwnRecord) {
    UseDungeon(PairsBlock());
    Dungeon().Enter(5);
    Tick();
    Select<VeyraHackShareItemShortWeapon>();

    // The first floor, one in between and the last. The markers are replaced by 1 to 6 from the
    // record, followed by 5, 9 in place of 7, 8.
    for (const std::uint16_t floor : {1, 12, 99}) {
        StartBuilding(floor, floor);
        EXPECT_EQ(CountWords(), (Words{1, 2, 3, 4, 5, 6, 5, 9})) << floor;
    }
    // The current floor 99 has a record, yet the markers stay: the floor number being built picks
    // the record, not the floor the hero is on.
    StartBuilding(99, 120);
    EXPECT_EQ(CountWords(), kMarkers) << "floor number past the records";

    // The steps of StartBuilding are spelled out here because this case enters type 1 through the
    // game itself. The hack selected in type 16 is still the one running.
    game.EnterDungeon(1, 5);
    SetCountWords(kMarkers);
    SetTurns(0);
    Tick();
    DriverTick();
    EXPECT_EQ(CountWords(), kMarkers) << "type 1";
}

// The Short pair's floor starts make every monster-house row {10, 0, ...},
// on shallow and deep floors alike; ShareItem-Weapon keeps the game's rows.
TEST_F(ShareItemShortTest, HouseRowsOfTheShortPairOnEveryFloor) {
    const Words fixed{10, 0, 0, 0, 0, 0, 0, 0, 0};
    struct Case {
        hack::HackFactory make;
        bool fixedRows;
    };
    // ShareItem-Weapon is the counterexample: it goes through the same floor starts and must leave
    // the rows as they were.
    const Case cases[] = {{hack::MakeFactory<VeyraHackShareItemShortWeapon>(), true},
                          {hack::MakeFactory<VeyraHackShareItemShortShield>(), true},
                          {hack::MakeFactory<VeyraHackShareItemWeapon>(), false}};
    for (const Case& c : cases) {
        UseDungeon(PairsBlock());
        Dungeon().Enter(5);
        Tick();
        Select(c.make);
        const std::vector<Words> before = SectionRows(Mem(), game::kSection7, 6, 9);
        // If the game's rows already had the fixed form, the Short cases would prove nothing. This
        // also fails when no rows are read at all, since two empty vectors are equal.
        ASSERT_NE(before, std::vector<Words>(before.size(), fixed));
        for (const std::uint16_t floor : {3, 25, 60}) {
            SCOPED_TRACE(testing::Message() << c.make()->GetHackName() << " on " << floor);
            StartBuilding(floor, floor);
            const std::vector<Words> rows = SectionRows(Mem(), game::kSection7, 6, 9);
            EXPECT_EQ(rows, c.fixedRows ? std::vector<Words>(before.size(), fixed) : before);
        }
    }
}

// From current floor 30 on, a floor number below 99 becomes 99; on 29, or
// with 99 already there, the word is not written.
TEST_F(ShareItemShortTest, JumpToNinetyNineFromFloorThirty) {
    struct Case {
        std::uint16_t current;
        std::uint16_t number;
        std::uint16_t expected;
    };
    // The current floor decides, not the number: 30 stays 30 when set from floor 29 but becomes 99
    // on floor 30. The pairs with 99 already in place expect no change.
    const Case cases[] = {{29, 30, 30}, {29, 29, 29}, {30, 31, 99}, {45, 46, 99}, {30, 30, 99}, {30, 99, 99},
                          {31, 99, 99}};
    for (const hack::HackFactory& make :
         {hack::MakeFactory<VeyraHackShareItemShortWeapon>(), hack::MakeFactory<VeyraHackShareItemShortShield>()}) {
        UseDungeon(PairsBlock());
        Dungeon().Enter(5);
        Tick();
        Select(make);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << make()->GetHackName() << " on " << c.current << " building "
                                            << c.number);
            // The game moves the floor number while the floor's turns still count.
            Dungeon().Enter(c.current);
            Mem().Set(DungeonStateAt() + game::DungeonStateRecord::kFloorIndex, c.number);
            // A turn other than 0 shows that the jump does not wait for a floor start.
            SetTurns(7);
            Tick();
            const std::vector<Write> writes = DriverTick();
            EXPECT_EQ(FloorNumber(), c.expected);
            // For a number that is already 99 the value alone cannot tell a rewrite from no write,
            // so the two bytes of the word are looked up among the writes.
            EXPECT_EQ(WritesTouch(writes, DungeonStateAt() + game::DungeonStateRecord::kFloorIndex.Offset(), 2),
                      c.expected != c.number);
        }
    }
}

}  // namespace
}  // namespace sim
