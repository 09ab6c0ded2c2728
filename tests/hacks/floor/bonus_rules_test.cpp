// The bonus rules in force on a floor, through the driver's tick and the
// per-object pass: gifts, the carried number, the hero's values and flags,
// the blue monsters, the items at the floor start and the double speed.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/snapshot_reader.h"
#include "mission_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Ranges = std::vector<std::pair<std::uint32_t, std::size_t>>;

// Puts one mission bonus in force on a settled floor, lets the game advance to a chosen turn, and
// checks what the tick left in game memory. PlayWith brings the floor past its first tick before
// the bonus starts, the record builders then place items, monsters or traps, and NewTurn supplies
// the turn number and the random draws. The checks read the records back, compare them with
// snapshots taken before the tick, and look at the logged writes, so a rule that touches too much
// fails as well. The hack's floorResult tells whether the bonus is still in force or has ended.
constexpr std::uint16_t kScroll = 190;
constexpr std::uint16_t kGitan = 566;
constexpr std::uint16_t kShield = 50;
constexpr std::uint16_t kPlainPot = 406;
// The four indexes are consecutive because the builders derive a position from the distance to
// kFirst, and because tests with a limit expect the lower index to be served first.
constexpr std::uint32_t kFirst = 300;
constexpr std::uint32_t kSecond = 301;
constexpr std::uint32_t kThird = 302;
constexpr std::uint32_t kFourth = 303;
// This record and the next one are marked free in the pot test, so that the items created inside
// the pot have somewhere to go.
constexpr std::uint32_t kFree = 310;
// The pot identification bytes.
constexpr std::uint32_t kPotKinds = 25;

class BonusRulesTest : public MissionTest {
protected:
    // Floor 10 at turn 10, its first tick after the selection run (the
    // hack's data written), then the bonus in force.
    Mission& Settle() {
        Mission& hack = Play(10);
        DriverTick();
        return hack;
    }
    // The bonus starts after Settle's tick, so the first NewTurn of a test is the first tick that
    // sees it. A result of 0 counts as kSucceeded, as the end check in HeroValuesChangeOnce shows.
    Mission& PlayWith(std::int32_t bonus, std::int32_t result = 0) {
        Mission& hack = Settle();
        InForce(Bonus(bonus), result);
        return hack;
    }
    // A new item at the record, lying on the floor (or carried: state 0).
    ItemBuilder NewItem(std::uint32_t index, std::uint16_t kind, std::int32_t number = 0,
                        std::uint8_t place = ItemRecord::kPlaceState16) {
        // Clearing first wipes what an earlier case of the same loop left in the record.
        ClearRecord(index);
        // Zeroed kind stamps are what make the item new to the pass; a test that wants a known
        // item sets both stamps to the kind afterwards. The second coordinate follows the index, 4
        // for kFirst up to 7 for kFourth, so the items never share a tile.
        return game.Item(index)
            .Kind(kind)
            .Number(number)
            .At(4, static_cast<std::uint8_t>(index - kFirst + 4))
            .PlaceState(place)
            .Set(ItemRecord::kKindStamp, 0)
            .Set(ItemRecord::kKindStampCopy, 0);
    }
    // An enemy the hack has not recorded yet (no creation values).
    CharaBuilder NewMonster(std::uint32_t index, std::uint16_t species) {
        // The cleared record holds no species at creation, which is how the hack tells an enemy it
        // has yet to record. Monsters use 5 as first coordinate, apart from the items' 4.
        ClearRecord(index);
        return game.Monster(index, species).Level(1).Hp(20).At(5, static_cast<std::uint8_t>(index - kFirst + 5));
    }
    std::uint16_t Kind(std::uint32_t index) { return ItemValue(ItemRecord::kKind, index); }
    std::int32_t Number(std::uint32_t index) { return ItemValue(ItemRecord::kNumber, index); }
    std::uint8_t Flags(std::uint32_t index) { return ItemValue(ItemRecord::kFlags, index); }
    // Tests compare this with kSucceeded for a bonus that stays in force and with kBonusFinished
    // for one that is used up.
    std::int32_t Result() { return Hack().floorResult; }
    // The pass stamps new records itself: +148..+151 and +492..+499.
    static bool IsPassStamp(std::uint32_t offset, std::size_t size) {
        // The whole write has to fit into the range, not just its start: 4 bytes at +148 end at
        // 152 and pass, while 2 bytes at +151 end at 153 and do not.
        const auto within = [&](std::uint32_t from, std::uint32_t count) {
            return offset >= from && offset + size <= from + count;
        };
        return within(ItemRecord::kKindStamp.Offset(), 4) || within(ItemRecord::kKindStampCopy.Offset(), 8);
    }
    // The pass marks the kind of an identified pot as known.
    static bool IsPotIdentification(std::uint32_t address, std::size_t size) {
        const std::uint32_t from = game::kPotIdentification.address.Value();
        // The end is tested too, so a write that runs past the last pot kind is not excused.
        return address >= from && address + size <= from + kPotKinds;
    }
    // This tick wrote only into these records, besides the pass's stamps.
    void ExpectOnlyWritten(const std::vector<std::uint32_t>& records) {
        const std::uint32_t table = game.Record(0).Value();
        for (const auto& [address, bytes] : Writes()) {
            // The identification bytes are no part of an object record, so they are skipped before
            // an index is worked out from the address.
            if (IsPotIdentification(address, bytes.size())) continue;
            const std::uint32_t index = (address - table) / game::ObjLayout::kSize;
            const std::uint32_t offset = (address - table) % game::ObjLayout::kSize;
            // The subtraction above is unsigned and wraps for an address below the table, hence
            // the separate test against the table's start before a write may count as a stamp.
            bool inside = address >= table && index < game::ObjTable::kRecordCount && IsPassStamp(offset, bytes.size());
            for (const std::uint32_t listed : records) inside = inside || index == listed;
            EXPECT_TRUE(inside) << std::hex << "write at 0x" << address << std::dec << " (record " << index << " +"
                                << offset << ") of " << bytes.size();
        }
    }
    // The bytes of the record that differ from `before`, as {offset, size},
    // the pass's stamps left out.
    Ranges Changed(const game::ObjRecordBuffer& before, std::uint32_t index) {
        // Compares contents, not writes: a byte rewritten with its old value does not show here.
        // RecordWrites is the check to use where the write itself matters.
        const game::ObjRecordBuffer after = ReadRecord(index);
        Ranges ranges;
        for (std::uint32_t k = 0; k < after.size(); ++k) {
            if (after[k] == before[k] || IsPassStamp(k, 1)) continue;
            // A byte that directly follows the last range extends it, otherwise a new range
            // starts. Changed bytes 10, 11 and 14 give {10, 2} and {14, 1}.
            if (!ranges.empty() && ranges.back().first + ranges.back().second == k) {
                ++ranges.back().second;
            } else {
                ranges.emplace_back(k, 1);
            }
        }
        return ranges;
    }
};

// The two lower records must be passed over, one for its kind and one for its place state, so the
// gift lands on kThird. kFourth would qualify just as well and stays as it is only because the
// bonus ends with the first gift.
TEST_F(BonusRulesTest, TheGiftIsTheFirstLyingNewItemNeverGitanNorCarried) {
    PlayWith(8);
    NewItem(kFirst, kGitan, 50);
    NewItem(kSecond, kScroll, 1, ItemRecord::kPlaceState0);
    NewItem(kThird, kScroll, 1);
    NewItem(kFourth, kScroll, 1);
    // The snapshots have to be taken before NewTurn, since they are the reference for proving
    // these three records unchanged.
    const game::ObjRecordBuffer gitan = ReadRecord(kFirst);
    const game::ObjRecordBuffer carried = ReadRecord(kSecond);
    const game::ObjRecordBuffer later = ReadRecord(kFourth);
    NewTurn(11);
    EXPECT_EQ(Kind(kThird), 193);
    EXPECT_EQ(ItemValue(ItemRecord::kKindStamp, kThird), 193) << "stamped: not new again";
    EXPECT_EQ(Result(), hacks::mission::kBonusFinished);
    EXPECT_TRUE(Changed(gitan, kFirst).empty());
    EXPECT_TRUE(Changed(carried, kSecond).empty());
    EXPECT_TRUE(Changed(later, kFourth).empty()) << "one gift only";
    ExpectOnlyWritten({kThird});
}

TEST_F(BonusRulesTest, GiftsTakeTheirRowsKindNumberAndIdentity) {
    struct Case {
        std::int32_t bonus;
        std::vector<int> draws;
        std::uint16_t kind;
        std::int32_t number;  // -1: not checked
        bool identified;
        // Defaulted so that rows whose gift does not depend on the number of successes can leave
        // it out.
        std::int32_t successCount = 0;
    };
    // The second draw of the pot rows is reduced to its range: 99 modulo 85 is 14, below 15, and
    // 99 modulo 70 is 29, below 30, so both give kind 390. A second draw of 15 or 30 just misses
    // the limit and falls through to kind 403.
    const Case cases[] = {
        {22, {}, 130, 99, false},
        {45, {2}, 405, 5, true},
        {28, {0}, 103, -1, false},
        {28, {3}, 111, -1, false},
        {33, {}, 111, -1, false},
        // The pot by luck: below 15 of 100, then below 15 of 85, else the custom pot.
        {37, {14}, 401, 2, false, 19},
        {37, {15, 99}, 390, 3, false, 19},
        {37, {15, 15}, 403, 5, true, 19},
        // From 20 successes: below 30 of 100, then of 70.
        {37, {29}, 401, 2, false, 20},
        {37, {30, 99}, 390, 3, false, 20},
        {37, {30, 30}, 403, 5, true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bonus " << c.bonus << " draws " << c.draws.size() << " success "
                                        << c.successCount << " kind " << c.kind);
        Mission& hack = PlayWith(c.bonus);
        // The count must be in place before the tick, because 19 and 20 successes choose different
        // odds. The streak is the same for each row, which leaves the count as the only difference
        // between the two groups of pot rows.
        hack.successCount = c.successCount;
        hack.successStreak = 1;
        NewItem(kFirst, kScroll, 1);
        NewTurn(11, c.draws);
        EXPECT_EQ(Kind(kFirst), c.kind);
        // The kinds of bonus 28 and 33 are checked without a number, marked by -1 in their rows.
        if (c.number >= 0) {
            EXPECT_EQ(Number(kFirst), c.number);
        }
        // Only a row with true makes a demand here; false leaves the flag unchecked.
        if (c.identified) {
            EXPECT_NE(Flags(kFirst) & ItemRecord::kFlagIdentified, 0);
        }
        EXPECT_EQ(Result(), hacks::mission::kBonusFinished);
        ExpectOnlyWritten({kFirst});
    }
}

// Follows the addresses stored in the changed item to the items created inside it. Each case needs
// a template in the inventory and two free records before the tick.
TEST_F(BonusRulesTest, PotGiftsHoldTheirNewItems) {
    struct Case {
        std::int32_t bonus;
        std::vector<int> draws;
        // The kinds each content may have, lowest to highest.
        std::vector<std::pair<std::uint16_t, std::uint16_t>> contents;
        std::vector<std::int32_t> numbers;  // empty: not checked
    };
    // For bonus 42 the draws 2 and 3 give the numbers 6 and 4, which fits 4 plus the draw modulo
    // 3. For bonus 47 the draw is added to kind 352, so 21 reaches 373, the top of the range. The
    // second staff is checked against the whole range 352 to 373, as its draw is not listed.
    const Case cases[] = {
        // The kind change draws first.
        {42, {0, 2}, {{379, 379}}, {6}},
        {42, {0, 3}, {{379, 379}}, {4}},
        // The second staff's kind comes after the first one's rolled number.
        {47, {0, 21}, {{373, 373}, {352, 373}}, {}},
        {47, {0, 0}, {{352, 352}, {352, 373}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bonus " << c.bonus);
        PlayWith(c.bonus);
        // New records are made from an inventory item, into free records.
        WearKinds(game, {37});
        // Done anew for each case, because the case before has filled these records with its pot
        // contents.
        for (const std::uint32_t free : {kFree, kFree + 1}) {
            Mem().Set(game.Record(free) + game::ObjRecord::kTypeWord, game::kFreeObjMarker);
        }
        NewItem(kFirst, kScroll, 1);
        NewTurn(11, c.draws);
        // Stops the test at once on a wrong kind, since the fields read below only make sense for
        // a pot.
        ASSERT_EQ(Kind(kFirst), kPlainPot);
        EXPECT_EQ(Number(kFirst), 0) << "full";
        EXPECT_EQ(ItemValue(ItemRecord::kPotCount, kFirst), c.contents.size());
        EXPECT_NE(Flags(kFirst) & ItemRecord::kFlagIdentified, 0);
        for (std::size_t k = 0; k < c.contents.size(); ++k) {
            // A content is stored as the address of its record, not as an index. Zero means an
            // empty slot and must be ruled out before the address is followed.
            const std::uint32_t content = ItemValue(ItemRecord::kPotContents[k], kFirst);
            ASSERT_NE(content, 0u) << k;
            const game::GameAddress held{content};
            EXPECT_GE(Mem().Get(held + ItemRecord::kKind), c.contents[k].first);
            EXPECT_LE(Mem().Get(held + ItemRecord::kKind), c.contents[k].second);
            if (!c.numbers.empty()) {
                EXPECT_EQ(Mem().Get(held + ItemRecord::kNumber), c.numbers[k]);
            }
        }
        // The slot after the last content must be zero, which shows that nothing beyond the
        // expected items was put in.
        EXPECT_EQ(ItemValue(ItemRecord::kPotContents[c.contents.size()], kFirst), 0u);
    }
}

// Draws below 128 raise the number, so 127 works and 128 leaves both the item and the bonus as
// they were. At 99 the bonus is used up although nothing is left to raise and nothing is written.
TEST_F(BonusRulesTest, TheCarriedNumberRisesByOneUpTo99) {
    struct Case {
        std::int32_t number;
        int draw;
        std::int32_t after;
        std::int32_t result;
        Ranges written;
    };
    const Case cases[] = {
        {5, 127, 6, hacks::mission::kBonusFinished, {{ItemRecord::kNumber.Offset(), 1}}},
        {98, 0, 99, hacks::mission::kBonusFinished, {{ItemRecord::kNumber.Offset(), 1}}},
        {99, 0, 99, hacks::mission::kBonusFinished, {}},
        {5, 128, 5, hacks::mission::kSucceeded, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "+" << c.number << " draw " << c.draw);
        PlayWith(2);
        // The stamps equal the kind, so the pass sees a known item and the rise cannot come from a
        // rule for new items. Place state 0 makes it a carried one.
        NewItem(kFirst, kShield, c.number, ItemRecord::kPlaceState0)
            .Set(ItemRecord::kKindStamp, kShield)
            .Set(ItemRecord::kKindStampCopy, kShield);
        NewTurn(11, {c.draw});
        EXPECT_EQ(Number(kFirst), c.after);
        EXPECT_EQ(Result(), c.result);
        // Only the low byte of the number differs between 5 and 6 or 98 and 99, hence a single
        // written byte.
        EXPECT_EQ(RecordWrites(kFirst), c.written);
    }
}

TEST_F(BonusRulesTest, HeroValuesChangeOnce) {
    constexpr std::uint32_t kHero = game::ObjTable::kHeroRecord;
    constexpr std::uint16_t kStrength = CharaRecord::kStrength.Offset();
    constexpr std::uint16_t kFullness = CharaRecord::kMaxFullness.Offset();
    struct Case {
        std::int32_t bonus;
        std::int32_t result;
        std::uint16_t offset;
        // Words from the offset on.
        std::vector<std::uint16_t> before;
        std::vector<std::uint16_t> after;
        Ranges written;
    };
    // Both strength words become the old maximum plus one, capped at 99: {30, 50} gives 51 twice,
    // and {99, 120} comes down to 99. A write spans the first to the last changed byte, so two
    // changed low bytes with an unchanged high byte between them make 3. The second grade of bonus
    // 21 brings 120 up to 150 but does not lower 180.
    const Case cases[] = {
        // Strength and its maximum from the maximum.
        {4, 0, kStrength, {30, 50}, {51, 51}, {{kStrength, 3}}},
        {4, 0, kStrength, {98, 98}, {99, 99}, {{kStrength, 3}}},
        {4, 0, kStrength, {20, 99}, {99, 99}, {{kStrength, 1}}},
        {4, 0, kStrength, {99, 120}, {99, 99}, {{kStrength + 2, 1}}},
        {21, hacks::mission::kSucceeded, kFullness, {100}, {200}, {{kFullness, 1}}},
        {21, hacks::mission::kSucceededSecondGrade, kFullness, {120}, {150}, {{kFullness, 1}}},
        {21, hacks::mission::kSucceededSecondGrade, kFullness, {180}, {180}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bonus " << c.bonus << " from " << c.before.back());
        // Settle and InForce are called separately here so that the hero's words are set after the
        // floor's first tick and before the bonus starts.
        Settle();
        // The words are 16 bits wide, so word k lies 2 * k bytes past the offset.
        for (std::size_t k = 0; k < c.before.size(); ++k) SetHeroU16(c.offset + 2 * k, c.before[k]);
        InForce(Bonus(c.bonus), c.result);
        NewTurn(11);
        std::vector<std::uint16_t> after;
        for (std::size_t k = 0; k < c.after.size(); ++k) after.push_back(HeroU16(c.offset + 2 * k));
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(RecordWrites(kHero), c.written);
        // Ending a bonus raises the result by one, which keeps the two success grades apart; the
        // default 0 is first read as kSucceeded.
        EXPECT_EQ(Result(), (c.result == 0 ? hacks::mission::kSucceeded : c.result) + 1) << "ended";
    }
}

// The result separates the two sorts of rule: bonuses 26 and 46 stay in force after the tick,
// while 29 is finished once its bit is set.
TEST_F(BonusRulesTest, HeroFlagsAreKeptOrSetOnce) {
    struct Case {
        std::int32_t bonus;
        std::uint16_t offset;
        std::uint8_t bit;
        std::int32_t result;
    };
    const Case cases[] = {
        {26, CharaRecord::kFlagByte102.Offset(), 0x20, hacks::mission::kSucceeded},
        {29, CharaRecord::kFlagByte102.Offset(), 0x04, hacks::mission::kBonusFinished},
        {46, CharaRecord::kMove2.Offset(), 0x01, hacks::mission::kSucceeded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bonus " << c.bonus);
        PlayWith(c.bonus);
        // Bit 0x80 is set beforehand to prove that the rule adds its bit instead of storing the
        // whole byte: with 0x20 the byte must read 0xA0.
        SetHeroU8(c.offset, 0x80);
        NewTurn(11);
        EXPECT_EQ(Mem().U8(HeroAt(c.offset)), 0x80 | c.bit);
        EXPECT_EQ(RecordWrites(game::ObjTable::kHeroRecord), (Ranges{{c.offset, 1}}));
        EXPECT_EQ(Result(), c.result);
    }
}

TEST_F(BonusRulesTest, AtMostTwoBlueMonstersWhoseStatusesLast) {
    const std::uint16_t slow = 418;
    PlayWith(31);
    // Three monsters of a suitable species are one more than the limit, and the fourth is of the
    // excluded species, so both rules show in a single tick.
    for (const std::uint32_t index : {kFirst, kSecond, kThird}) NewMonster(index, 80);
    NewMonster(kFourth, 92);
    // Two neighbouring counters cover both sides of the status rule: 5 turns left become 0xFFFF,
    // while a counter at its last turn, 1, is not prolonged.
    Mem().SetU16(game.Record(kFirst) + slow, 5);
    Mem().SetU16(game.Record(kFirst) + slow + 2, 1);
    NewTurn(11, {0, 0, 0, 0});
    for (const std::uint32_t index : {kFirst, kSecond}) {
        EXPECT_EQ(Mem().U8(game.Record(index) + CharaRecord::kByte497.Offset()), 136) << index;
        EXPECT_EQ(Mem().U16(game.Record(index) + CharaRecord::kSpeciesAtCreation.Offset()), 80) << "recorded";
    }
    EXPECT_EQ(Mem().U8(game.Record(kThird) + CharaRecord::kByte497.Offset()), 0) << "only two";
    EXPECT_EQ(Mem().U8(game.Record(kFourth) + CharaRecord::kByte497.Offset()), 0) << "never species 92";
    EXPECT_EQ(Mem().U16(game.Record(kFirst) + slow), 0xFFFF);
    EXPECT_EQ(Mem().U16(game.Record(kFirst) + slow + 2), 1) << "a last turn runs out";
    EXPECT_EQ(Result(), hacks::mission::kSucceeded) << "stays in force";

    // No turn change: a new counter is left alone.
    Mem().SetU16(game.Record(kSecond) + slow, 7);
    // Passing 11 again keeps the turn number, so this tick must not touch the counter just set to
    // 7. The next call moves on to 12 and does.
    NewTurn(11, {0});
    EXPECT_EQ(Mem().U16(game.Record(kSecond) + slow), 7);
    EXPECT_TRUE(RecordWrites(kSecond).empty());
    NewTurn(12);
    EXPECT_EQ(Mem().U16(game.Record(kSecond) + slow), 0xFFFF);
    // Going from 0x0007 to 0xFFFF changes both bytes of the counter, hence a length of 2.
    EXPECT_EQ(RecordWrites(kSecond), (Ranges{{slow, 2}}));
    EXPECT_EQ(Mem().U8(game.Record(kThird) + CharaRecord::kByte497.Offset()), 0) << "still two";
}

TEST_F(BonusRulesTest, ItemsAreIdentifiedOnlyAtTheFloorStartWithChance51) {
    struct Case {
        std::uint16_t turns;
        int draw;
        bool identified;
    };
    // Turn 1 is the floor start. Draw 50 is the last that succeeds and 51 the first that fails,
    // while the third row has the luckiest draw and still gets nothing because it is turn 11.
    const Case cases[] = {{1, 50, true}, {1, 51, false}, {11, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turns << " draw " << c.draw);
        PlayWith(24);
        NewItem(kFirst, kScroll, 1);
        const game::ObjRecordBuffer before = ReadRecord(kFirst);
        NewTurn(c.turns, {c.draw});
        // The whole flag byte is compared, so identification may not bring another flag with it.
        EXPECT_EQ(Flags(kFirst), c.identified ? ItemRecord::kFlagIdentified : 0);
        EXPECT_EQ(Changed(before, kFirst), (c.identified ? Ranges{{ItemRecord::kFlags.Offset(), 1}} : Ranges{}));
    }
}

TEST_F(BonusRulesTest, BlessingsCurseOffBlessingOn) {
    struct Case {
        std::int32_t bonus;
        std::uint16_t kind;
        std::uint16_t turns;
        bool blessed;
        std::int32_t result;
    };
    // Bonus 16 works on turn 11 but passes over the pot and then waits for another item. Bonus 25
    // needs both kind 130 and the floor start, and stays in force even after it has blessed
    // something.
    const Case cases[] = {
        {16, kScroll, 11, true, hacks::mission::kBonusFinished},
        {16, kPlainPot, 11, false, hacks::mission::kSucceeded},
        {25, 130, 1, true, hacks::mission::kSucceeded},
        {25, 130, 11, false, hacks::mission::kSucceeded},
        {25, kScroll, 1, false, hacks::mission::kSucceeded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bonus " << c.bonus << " kind " << c.kind << " turn " << c.turns);
        PlayWith(c.bonus);
        NewItem(kFirst, c.kind, 3, ItemRecord::kPlaceState16).Set(ItemRecord::kFlags, ItemRecord::kFlagCursed);
        NewTurn(c.turns);
        // The item starts out cursed and the byte must match exactly, so a blessing that left the
        // curse bit standing would fail.
        EXPECT_EQ(Flags(kFirst), c.blessed ? ItemRecord::kFlagBlessed : ItemRecord::kFlagCursed);
        EXPECT_EQ(Result(), c.result);
    }
}

TEST_F(BonusRulesTest, LyingNewItemsGoOnSale) {
    PlayWith(17);
    NewItem(kFirst, kScroll, 1);
    // The carried item is as new as the lying one, so only its place state keeps it from going on
    // sale.
    NewItem(kSecond, kScroll, 1, ItemRecord::kPlaceState0);
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kPlaceState, kFirst), ItemRecord::kPlaceState80);
    EXPECT_EQ(ItemValue(ItemRecord::kPlaceState, kSecond), 0);
    ExpectOnlyWritten({kFirst});
    EXPECT_EQ(Result(), hacks::mission::kSucceeded);
}

TEST_F(BonusRulesTest, CrackedBraceletsAreRepairedAtTheFloorStart) {
    PlayWith(32);
    // The bracelet is carried, with durability 0 and an auxiliary value of 1; the repair brings
    // them to 30 and 10.
    NewItem(kFirst, 85, 0, ItemRecord::kPlaceState0).Set(ItemRecord::kDurability, 0).Set(ItemRecord::kAuxValue, 1);
    const game::ObjRecordBuffer before = ReadRecord(kFirst);
    NewTurn(11);
    EXPECT_TRUE(Changed(before, kFirst).empty()) << "not at the floor start";
    // The same record is used again without being rebuilt, so the repair must also work on an item
    // that the pass of turn 11 has already seen.
    NewTurn(1);
    EXPECT_EQ(ItemValue(ItemRecord::kDurability, kFirst), 30);
    EXPECT_EQ(ItemValue(ItemRecord::kAuxValue, kFirst), 10);
    EXPECT_EQ(Changed(before, kFirst),
              (Ranges{{ItemRecord::kDurability.Offset(), 1}, {ItemRecord::kAuxValue.Offset(), 1}}));
}

TEST_F(BonusRulesTest, ChangingTheWeaponOrShieldGivesDoubleSpeed) {
    const std::uint16_t speed = CharaRecord::kSpeeds[1].Offset();
    const std::uint16_t slow = 418;
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    // The equipment slots hold record addresses. Record 0 is used as the sign for an empty slot,
    // which is stored as address 0.
    const auto wear = [&](std::uint32_t slot, std::uint32_t record) {
        Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot],
                  record == 0 ? 0 : game.Record(record).Value());
    };
    struct Case {
        const char* what;
        std::uint32_t slot;
        std::uint32_t first;
        std::uint32_t then;
        bool doubled;
    };
    // Only an exchange of one item for another counts: taking off, putting on and keeping the same
    // item leave one side empty or both sides equal.
    const Case cases[] = {
        {"weapon swapped", 0, kFirst, kSecond, true},
        {"weapon taken off", 0, kFirst, 0, false},
        {"weapon put on", 0, 0, kFirst, false},
        {"shield swapped", 1, kFirst, kSecond, true},
        {"weapon kept", 0, kFirst, kFirst, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayWith(34);
        // Both slots are emptied first, so that only the slot of the case can cause a change.
        wear(0, 0);
        wear(1, 0);
        wear(c.slot, c.first);
        SetHeroU16(speed, 2);
        SetHeroU16(slow, 0);
        // This tick lets the hack see the first equipment. Without it there would be nothing to
        // compare the change with on turn 12.
        NewTurn(11);
        wear(c.slot, c.then);
        const game::ObjRecordBuffer before = ReadRecord(game::ObjTable::kHeroRecord);
        NewTurn(12);
        // The speed word goes from 2 to 4, and the counter at 418 is set to 2 turns along with it.
        EXPECT_EQ(HeroU16(speed), c.doubled ? 4 : 2);
        EXPECT_EQ(HeroU16(slow), c.doubled ? 2 : 0);
        EXPECT_EQ(Changed(before, game::ObjTable::kHeroRecord),
                  (c.doubled ? Ranges{{speed, 1}, {slow, 1}} : Ranges{}));
        // Empties the slot again, so the next case does not begin its floor with this equipment.
        wear(c.slot, 0);
    }
}

TEST_F(BonusRulesTest, TheMindStaysCalmOnceWrittenIntoTheGame) {
    const game::GameAddress word = game.ObjTable() + game::GameWorkArea::kEffectWords.Offset() + 16;
    PlayWith(30);
    // Any start value other than 0xFFFF would do; it makes the rule's write visible.
    Mem().SetU16(word, 3);
    NewTurn(11);
    // Compares the full write log of the tick, so the two bytes of this word must be the only
    // thing written.
    EXPECT_EQ(Writes(), (std::vector<Write>{{word.Value(), {0xFF, 0xFF}}}));
    EXPECT_EQ(Result(), hacks::mission::kBonusFinished);
}

TEST_F(BonusRulesTest, NewPlainTrapsAreShown) {
    using game::TrapRecord;
    PlayWith(27);
    // An extension record is attached because the shown mark is kept there as well as in the
    // trap's own record.
    const auto trap = [&](std::uint32_t index, std::uint16_t kind) {
        ClearRecord(index);
        return game.Trap(index, kind).At(6, static_cast<std::uint8_t>(index - kFirst + 6)).WithExtRecord();
    };
    trap(kFirst, 5);
    // A kind word equal to the trap's kind marks it as already known, so it is not shown although
    // its kind is plain.
    trap(kSecond, 5).Set(TrapRecord::kKindWord492, 5);
    trap(kThird, 5).Inactive();
    trap(kFourth, 45);
    const game::ObjRecordBuffer known = ReadRecord(kSecond);
    const game::ObjRecordBuffer inactive = ReadRecord(kThird);
    const game::ObjRecordBuffer unplain = ReadRecord(kFourth);
    const game::ObjRecordBuffer before = ReadRecord(kFirst);
    NewTurn(11);
    EXPECT_EQ(Changed(before, kFirst), (Ranges{{game::ObjRecord::kState.Offset(), 1},
                                               {game::ObjRecord::kPlaceState.Offset(), 1}}));
    EXPECT_EQ(Mem().U8(game.Record(kFirst) + game::ObjRecord::kPlaceState.Offset()) & TrapRecord::kShown,
              TrapRecord::kShown);
    // The extension record lies outside the object record, where Changed cannot see it, so its
    // byte is read through the stored address.
    const game::GameAddress ext{ItemValue(game::ObjRecord::kExtAddress, kFirst)};
    EXPECT_EQ(Mem().U8(ext + TrapRecord::kExtShown.Offset()), 1);
    EXPECT_TRUE(Changed(known, kSecond).empty());
    EXPECT_TRUE(Changed(inactive, kThird).empty());
    EXPECT_TRUE(Changed(unplain, kFourth).empty());
    EXPECT_EQ(Result(), hacks::mission::kSucceeded);
}

TEST_F(BonusRulesTest, AnEnemyBecomesAnAwakePelicanWithoutItsItem) {
    PlayWith(5);
    // Both low bits are set so the check can tell them apart: the change must clear 0x02, which
    // wakes the enemy, and keep 0x01.
    NewMonster(kFirst, 80).WithExtRecord().Set(CharaRecord::kFlagByte99, 0x02 | 0x01);
    NewMonster(kSecond, 80).WithExtRecord();
    // The second monster qualifies too and must stay byte for byte the same, apart from the pass's
    // stamps, because the bonus is spent on the first.
    const game::ObjRecordBuffer second = ReadRecord(kSecond);
    NewTurn(11);
    const game::GameAddress record = game.Record(kFirst);
    EXPECT_EQ(Mem().U16(record + CharaRecord::kSpecies.Offset()), 123);
    EXPECT_EQ(Mem().U16(record + CharaRecord::kSpeciesAtCreation.Offset()), 123) << "recorded";
    EXPECT_EQ(Mem().U8(record + CharaRecord::kFlagByte99.Offset()), 0x01) << "awake";
    EXPECT_EQ(Mem().U32(record + CharaRecord::kHeldItems[0].Offset()), 0u);
    const game::GameAddress ext{Mem().U32(record + game::ObjRecord::kExtAddress.Offset())};
    EXPECT_EQ(Mem().U16(ext + game::ObjExtRecord::kWord16.Offset()), 257);
    EXPECT_EQ(Mem().U8(ext + game::ObjExtRecord::kByte18.Offset()), 1);
    EXPECT_TRUE(Changed(second, kSecond).empty()) << "one only";
    EXPECT_EQ(Result(), hacks::mission::kBonusFinished);
}

}  // namespace
}  // namespace sim
