// The Fire classes against the simulated game, through the selection, the
// driver and the per-object pass: the hero, the items and monsters of every
// tick, the starting items and the floor-start tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/special_attack/fire.h"
#include "hacks/special_attack/fire2.h"
#include "../monster/inventory_room.h"
#include "../reproduce/ura_hakuja_hack_fixture.h"
#include "support/section_rows.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Words = std::vector<std::uint16_t>;

// The test bed for both Fire classes. A test first selects the class on a floor with Play, sets up
// the record it wants to see handled, runs one Pass with scripted random draws and then reads the
// record back from game memory. Floor-start effects go through StartOn instead, and starting items
// through RunAddHaveItem. The order matters: what a test plants has to come after Play and before
// the pass or floor start it is meant for.
template <typename Hack>
class FireHackTest : public HakujaHackTest<Hack> {
protected:
    using Base = HakujaHackTest<Hack>;

    // Selected on the floor: at its start for turns 0 and 1, later on it for more.
    void PlayOn(std::uint16_t floor, std::uint16_t turns) {
        // Above 1 turn an extra driver tick uses up the floor start before the test places its
        // record, so the Pass that follows counts as later on the floor.
        this->Play(floor, turns);
        if (turns > 1) this->DriverTick();
    }
    // Kind and flags of the record after one pass with the draws.
    std::pair<std::uint16_t, std::uint8_t> KindAndFlagsAfter(const std::vector<int>& draws = {}) {
        // The pass has to run before the two reads, so callers asking RecordWritten must do so
        // after this call.
        this->Pass(draws);
        return {this->ItemValue(ItemRecord::kKind), this->ItemValue(ItemRecord::kFlags)};
    }
    // The starting items with room for `capacity`, as {kind, flags, seal capacity, first seal}.
    std::vector<std::array<std::uint16_t, 4>> StartingItems(std::uint8_t capacity) {
        // Capacity is set up before the hand-out, so a small value shows which items come first
        // and which are dropped.
        this->Play(1);
        PrepareInventory(this->game, [&] { this->Tick(); }, capacity, 0);
        // The result is 1 for each capacity tried, including 0, where the list comes back empty.
        EXPECT_EQ(this->RunAddHaveItem(), 1);
        std::vector<std::array<std::uint16_t, 4>> given;
        for (const game::ObjRecordBuffer& record : InventoryRecordsFrom(this->game, 0)) {
            const game::ConstObjView item(record);
            given.push_back({item[ItemRecord::kKind], item[ItemRecord::kFlags], item[ItemRecord::kSealCapacity],
                             item[ItemRecord::kSealIds][0]});
        }
        return given;
    }
    // The last argument is the row width: one weight per item category, 15 words in the rows the
    // tests expect.
    std::vector<Words> WeightRows() {
        return SectionRows(this->Mem(), game::kItemWeightSection, 0, game::kItemCategoryCount);
    }
    // Here the row count is looked up by its index, and a row is 13 words wide.
    std::vector<Words> Section5Rows() {
        return SectionRows(this->Mem(), game::kSection5, static_cast<int>(game::RowCountIndex::kSection5), 13);
    }
};

using FireTest = FireHackTest<hacks::VeyraHackFire>;
using Fire2Test = FireHackTest<hacks::VeyraHackFire2>;

// --- Fire: the hero.

TEST_F(FireTest, StrengthIsGoneFromTheSecondFloorOn) {
    // Floors 1 and 2 are the two sides of the limit; 40 shows that it holds far down.
    for (const std::uint16_t floor : {1, 2, 40}) {
        SCOPED_TRACE(floor);
        Play(floor);
        // Two different values, neither of them 0, so a mix-up of current and maximum strength
        // would show.
        SetHero(CharaRecord::kStrength, 8);
        SetHero(CharaRecord::kMaxStrength, 9);
        Pass();
        EXPECT_EQ(Hero(CharaRecord::kStrength), floor == 1 ? 8 : 0);
        EXPECT_EQ(Hero(CharaRecord::kMaxStrength), floor == 1 ? 9 : 0);
        // Gone it stays gone, and nothing more is written.
        Pass();
        // This looks at the second pass: strength already at 0 must not be written again, and
        // floor 1 must see no hero writes either.
        EXPECT_TRUE(RecordWrites(game::ObjTable::kHeroRecord).empty());
        EXPECT_EQ(Hero(CharaRecord::kStrength), floor == 1 ? 8 : 0);
    }
    // The current floor counts, not the floor number of the floor being prepared.
    Play(1);
    // Only the floor number goes to 2 while the hero still stands on floor 1. Were the number
    // used, the 8 and 9 below would become 0.
    Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()), 2);
    SetHero(CharaRecord::kStrength, 8);
    SetHero(CharaRecord::kMaxStrength, 9);
    Pass();
    EXPECT_EQ(Hero(CharaRecord::kMaxStrength), 9);
    EXPECT_EQ(Hero(CharaRecord::kStrength), 8);
}

// --- Fire: items on every tick.

TEST_F(FireTest, StaffChargesStayAtTwoAndTheDeepStaffsOnlyFromFloor30) {
    struct Case {
        std::uint16_t kind, floor;
        std::int32_t number, after;
    };
    // Kind 352 is both raised from 1 and cut from 7. Kinds 364 and 356 are untouched on floor 29
    // and go to 2 from floor 30 on, even from 0. Kind 365 has no such rule and keeps its 1 on
    // floor 30.
    for (const Case c : {Case{352, 5, 1, 2}, Case{352, 5, 7, 2}, Case{364, 29, 1, 1}, Case{364, 30, 1, 2},
                         Case{356, 29, 0, 0}, Case{356, 31, 0, 2}, Case{365, 30, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " on " << c.floor << " with " << c.number);
        Play(c.floor);
        // The item must be a known one: kind 365, for example, would as a new item get 6 charges
        // or more and hide the result.
        PlaceKnownItem(c.kind, c.number);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.after);
        // A number that stays the same must also cause no write, not merely a rewrite of the same
        // value.
        EXPECT_EQ(RecordWritten(), c.number != c.after);
    }
}

TEST_F(FireTest, BlessingClearsTheCurseAndKeepsABlessedItemAsItIs) {
    struct Case {
        std::uint16_t kind, floor, turns;
        std::uint8_t flags, after;
    };
    // Bit 0x04 is the curse and 0x40 the blessing; 0x01 is kept. So 0x05 loses 0x04, gains 0x40
    // and ends as 0x41, while 0x45 is already blessed and stays whole, curse bit included. Kind
    // 212 follows the rule from floor 30 only.
    const Case cases[] = {
        {208, 5, 10, 0x05, 0x41}, {208, 5, 10, 0x45, 0x45}, {304, 5, 10, 0x00, 0x40}, {224, 5, 10, 0x01, 0x41},
        {212, 29, 10, 0x04, 0x04}, {212, 30, 10, 0x04, 0x40},
        // Technique books only at a floor start, and only while plain.
        {277, 5, 1, 0x01, 0x41}, {278, 5, 0, 0x00, 0x40}, {277, 5, 1, 0x04, 0x04}, {278, 5, 10, 0x00, 0x00},
        // Kinds blessed when new only.
        {105, 5, 10, 0x04, 0x04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " on " << c.floor << " turn " << c.turns << " flags "
                                        << int{c.flags});
        PlayOn(c.floor, c.turns);
        // Set after placing, so that the case's value is the whole flag byte the pass meets.
        PlaceKnownItem(c.kind).Set(ItemRecord::kFlags, c.flags);
        EXPECT_EQ(KindAndFlagsAfter().second, c.after);
        // Relies on the pass run by the line above.
        EXPECT_EQ(RecordWritten(), c.flags != c.after);
    }
}

// --- Fire: new or changed items.

TEST_F(FireTest, NewItemsTakeTheirRule) {
    Play(5);
    // The new kind's record, with its seal.
    PlaceItem(30);
    // Seal 5 must not survive the change of kind: afterwards the item holds seal 20 alone.
    SetSeals({5});
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 29);
    EXPECT_EQ(HeldSeals(), (std::vector<std::uint8_t>{20}));
    // The check asks for at least one non-zero byte among the 16, not for a certain pattern.
    const std::vector<std::uint8_t> bits = Mem().Bytes(Item() + ItemRecord::kSealBits.Offset(), 16);
    EXPECT_NE(std::count(bits.begin(), bits.end(), 0), 16) << "the seal bits rebuilt";

    // Charges are 6 plus the draw: a draw of 0 gives 6, a draw of 4 gives 10.
    for (const auto& [kind, draw] : {std::pair<std::uint16_t, int>{365, 0}, {368, 4}}) {
        SCOPED_TRACE(kind);
        PlaceItem(kind, 1, ItemRecord::kFlagCursed);
        // Comparing the whole byte shows that the curse is gone and that the item has not been
        // identified along the way.
        EXPECT_EQ(KindAndFlagsAfter({draw}).second, ItemRecord::kFlagBlessed);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), 6 + draw);
        EXPECT_EQ(drawsLeft, 0u);
    }
    // These kinds are blessed without a draw. Kind 105 is the one that keeps its curse as a known
    // item in the blessing test.
    for (const std::uint16_t kind : {105, 161, 177, 211, 213, 224}) {
        PlaceItem(kind, 0, ItemRecord::kFlagCursed);
        EXPECT_EQ(KindAndFlagsAfter().second, ItemRecord::kFlagBlessed) << kind;
    }
}

// A new item lying in place state 80 at a floor start: 30 in 256 of them take a kind of the second draw.
TEST_F(FireTest, State80ItemsAtAFloorStartMayTurnIntoBooksAndScrolls) {
    struct Case {
        std::uint16_t turns;
        std::vector<int> draws;
        std::uint16_t kind;
        std::uint32_t price;
        std::size_t left = 0;
    };
    // The first draw hits up to 29 and misses from 30, and a miss takes no second draw. On a hit,
    // second draws of 0 and 2 give kind 567, 3 and 5 give 278, and 6 gives 277. The price goes
    // with the new kind: 45000 for 567, 50000 for the other two.
    const Case cases[] = {
        {1, {29, 0}, 567, 45000}, {1, {29, 2}, 567, 45000}, {1, {0, 3}, 278, 50000}, {0, {29, 5}, 278, 50000},
        {1, {29, 6}, 277, 50000}, {1, {30}, 100, 7},
        // Later on the floor the first draw is taken and nothing changes.
        {10, {0, 0}, 100, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turns << " draws " << c.draws[0]);
        PlayOn(5, c.turns);
        // Price 7 marks an item that was left alone.
        PlaceItem(100).PlaceState(ItemRecord::kPlaceState80).Set(ItemRecord::kBuyPrice, 7);
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind);
        EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), c.price);
        // Draws left over tell how far the rule got: later on the floor one of the two is taken,
        // so 1 remains.
        EXPECT_EQ(drawsLeft, c.left);
    }
    // A known item in state 80 takes no draw.
    Play(5, 1);
    PlaceKnownItem(100).PlaceState(ItemRecord::kPlaceState80);
    Pass({0, 0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 100);
    EXPECT_EQ(drawsLeft, 2u);
}

// --- Fire: monsters.

TEST_F(FireTest, MonstersTakeTheirValuesBySpeciesAndLevelAndTheMark) {
    struct Case {
        std::uint16_t species, level;
        // Maximum HP, attack, defence, speed, experience after the pass.
        std::array<std::uint16_t, 5> values;
    };
    // PlaceMonster's monster: HP 20, attack 7, defence 5, speed 2, experience 9.
    const Case cases[] = {
        {83, 1, {25, 0, 6, 4, 10}},      {83, 3, {80, 0, 8, 4, 10}},        {83, 4, {20, 7, 5, 2, 9}},
        {92, 4, {150, 15, 20, 6, 3600}}, {97, 1, {60, 0, 0, 2, 10}},        {97, 7, {60, 0, 0, 2, 10}},
        {102, 2, {100, 0, 20, 4, 10}},   {112, 4, {120, 58, 15, 4, 10}},    {112, 5, {20, 7, 5, 2, 9}},
        {103, 1, {20, 3, 5, 4, 9}},      {122, 3, {20, 3, 5, 4, 9}},        {120, 4, {20, 7, 5, 2, 9}},
        {80, 1, {20, 7, 5, 2, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "species " << c.species << " level " << c.level);
        Play(5);
        PlaceMonster(c.species, c.level);
        Pass();
        const game::ObjRecordBuffer record = ReadRecord();
        const game::ConstObjView monster(record);
        EXPECT_EQ(monster[CharaRecord::kMaxHp], c.values[0]);
        // Current HP must follow the maximum, so a changed monster starts at full health.
        EXPECT_EQ(monster[CharaRecord::kHp], c.values[0]);
        EXPECT_EQ(monster[CharaRecord::kStrength], c.values[1]);
        EXPECT_EQ(monster[CharaRecord::kDefence], c.values[2]);
        EXPECT_EQ(monster[CharaRecord::kSpeeds[0]], c.values[3]);
        EXPECT_EQ(monster[CharaRecord::kExperienceGiven], c.values[4]);
        // The mark is also put on monsters whose values stay the same, such as species 80.
        EXPECT_EQ(game::CharaName(monster), "ケルナ+");
    }
    // A marked monster is left as it is.
    Play(5);
    // Unmarked, this species and level would go to 150 HP and attack 15. The mark keeps a second
    // pass from applying the values again.
    PlaceMonster(92, 4, 20, 20, "ケルナ+");
    const game::ObjRecordBuffer before = ReadRecord();
    Pass();
    EXPECT_EQ(ReadRecord(), before);
    EXPECT_FALSE(RecordWritten());
}

// --- Fire: starting items and the floor start.

TEST_F(FireTest, StartingScrollAndStaffIdentifiedWhileThereIsRoom) {
    using Given = std::array<std::uint16_t, 4>;
    EXPECT_EQ(StartingItems(20), (std::vector<Given>{{208, 1, 0, 0}, {352, 1, 0, 0}}));
    // With room for one item the scroll is given and the staff left out, so the scroll comes
    // first.
    EXPECT_EQ(StartingItems(1), (std::vector<Given>{{208, 1, 0, 0}}));
    EXPECT_TRUE(StartingItems(0).empty());
}

TEST_F(FireTest, FloorStartTablesAndPatches) {
    for (const std::uint16_t floor : {1, 2}) {
        SCOPED_TRACE(floor);
        Play(floor);
        StartOn(floor);
        for (const Words& row : WeightRows()) {
            EXPECT_EQ(row, (Words{1, 1, 5, 5, 6, 20, 50, 50, 0, 35, 20, 0, 20, 0, 0}));
        }
        // Only these two words are checked; the rest of the row is not compared here.
        for (const Words& row : Section5Rows()) {
            EXPECT_EQ(row[1], 0);
            EXPECT_EQ(row[2], 0);
        }
        // The expected bytes come from running the patch functions themselves, with a strength
        // limit of 99 on floor 1 and 0 on floor 2.
        ExpectWritten([floor] {
            game::PatchChr2BBC1(floor == 1 ? 99 : 0);
            game::PatchMainC9A8(40);
        });
    }
    // The strength limit goes by the floor number, not the current floor.
    for (const auto& [number, current] : {std::pair<std::uint16_t, std::uint16_t>{2, 1}, {1, 2}}) {
        SCOPED_TRACE(testing::Message() << "floor number " << number << " current " << current);
        Play(current);
        StartOn(number, current);
        ExpectWritten([number] { game::PatchChr2BBC1(number == 1 ? 99 : 0); });
    }
    // Read from the tables as the last floor start above left them.
    for (const int type : {181, 182, 183, 286, 287, 288}) {
        const game::MonsterStatusBuffer status = InGame(game::Monster(type));
        EXPECT_EQ(game::ConstMonsterStatusView(status)[game::MonsterStatusRecord::kDropItem], 0) << type;
    }
}

// --- Fire2.

TEST_F(Fire2Test, TheHeroCarriesAnAbilityByLevel) {
    constexpr game::ObjField<std::uint16_t> kAbility = CharaRecord::kRoutineWords[6];
    const auto routine16 = [](int type) {
        // Taken from the pristine status, so changes the class makes to the tables cannot shift
        // the expected value.
        return PristineStatus(game::Monster(type)).Status()[game::MonsterStatusRecord::kRoutine16];
    };
    // If both monsters had the same routine, the cases below could not tell level 1 from the
    // higher levels.
    ASSERT_NE(routine16(187), routine16(1));
    struct Case {
        std::uint16_t level;
        std::uint16_t word464;
        int ability;  // 0: untouched
    };
    // Level 1 takes monster 187's routine whatever the word holds. Above it, a low byte of 0x2E or
    // a high byte of 0x08 leaves the ability alone, while 0x2E08, the same bytes swapped, matches
    // neither and gets monster 1's.
    for (const Case c : {Case{1, 0, 187}, Case{1, 0x082E, 187}, Case{2, 0, 1}, Case{9, 0x002E, 0},
                         Case{9, 0x0800, 0}, Case{9, 0x2E08, 1}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " +464 " << std::hex << c.word464);
        Play(5);
        SetHero(CharaRecord::kLevel, c.level);
        SetHero(CharaRecord::kRoutineWords[0], c.word464);
        // A marker value that shows whether the pass wrote the ability at all.
        SetHero(kAbility, 4321);
        Pass();
        EXPECT_EQ(Hero(kAbility), c.ability == 0 ? 4321 : routine16(c.ability));
    }
}

TEST_F(Fire2Test, StartingWeaponSealedWhileThereIsRoom) {
    const auto given = StartingItems(20);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0][0], 2);
    // Masked, so other flag bits on the weapon do not matter.
    EXPECT_EQ(given[0][1] & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
    EXPECT_EQ(given[0][3], 37);
    EXPECT_TRUE(StartingItems(0).empty());
}

TEST_F(Fire2Test, FloorStartTablesDropsAndPatches) {
    Play(3);
    // Must come before the floor start, which changes the third word alone, 13 to 4. Eight
    // different values would also reveal a shifted write.
    SetCountWords({11, 12, 13, 14, 15, 16, 17, 18});
    StartOn(3);
    for (const Words& row : WeightRows()) {
        EXPECT_EQ(row, (Words{10, 10, 5, 0, 0, 18, 50, 50, 0, 35, 15, 0, 15, 0, 0}));
    }
    // Unlike in Fire's test, the whole row is compared.
    for (const Words& row : Section5Rows()) EXPECT_EQ(row, (Words{200, 0, 0, 10, 0, 10, 1, 10, 0, 0, 10, 0, 0}));
    EXPECT_EQ(CountWords(), (Words{11, 12, 4, 14, 15, 16, 17, 18}));
    ExpectWritten([] { game::PatchMainC9A8(40); });
    struct Drop {
        int type;
        std::uint16_t item;
        std::uint8_t rate;
    };
    // Monster 296 is the one here that keeps a drop, item 166 at rate 16; the others must have
    // both item and rate at 0.
    for (const Drop d : {Drop{181, 0, 0}, Drop{288, 0, 0}, Drop{262, 0, 0}, Drop{264, 0, 0}, Drop{295, 0, 0},
                         Drop{296, 166, 16}, Drop{297, 0, 0}}) {
        const game::MonsterStatusBuffer status = InGame(game::Monster(d.type));
        const game::ConstMonsterStatusView view(status);
        EXPECT_EQ(view[game::MonsterStatusRecord::kDropItem], d.item) << d.type;
        EXPECT_EQ(view[game::MonsterStatusRecord::kDropRate], d.rate) << d.type;
    }
}

}  // namespace
}  // namespace sim
