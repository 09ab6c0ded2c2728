// The item rules of MonsterPlusEasy, MonsterPlusHard, MonsterPlusHard2 and
// MonsterPlusVeryHard, and the held staff of species 109, through the
// per-object pass.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "hacks/monster/monsterplus/monster_plus_easy.h"
#include "hacks/monster/monsterplus/monster_plus_hard.h"
#include "hacks/monster/monsterplus/monster_plus_hard2.h"
#include "hacks/monster/monsterplus/monster_plus_very_hard.h"
#include "monster_plus_pass.h"

using namespace hacks;
using game::ItemRecord;
using hack::HackFactory;
using hack::MakeFactory;

namespace {

// Drives item records through whole passes: a test selects a hack, places an item with a chosen
// kind, number and flags, calls Pass with scripted random draws, then reads the record back. The
// kind stamped at offset 148 links the tests, since an item whose stamp matches its kind is not
// treated again. Select and the placement must come before Pass, and each row starts from a new
// placement. The held staff tests work the same way on a monster whose rule also writes to a
// second record.
class MonsterPlusItems : public sim::MonsterPlusPass {};

TEST_F(MonsterPlusItems, EasyUncursesAndRaisesNumbersOfNewItems) {
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        // The numbers sit in a backing array whose lifetime is tied to the local cases array.
        // Copying a Case copies only a reference to them, so a row must not outlive that array.
        std::initializer_list<int> draws;
        std::int32_t expectedNumber;
        std::uint8_t expectedFlags;
    };
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    // Draws count by their low byte: 32 + 256 acts as 32 and 31 + 512 as 31. A negative number
    // first comes up to 0, then each winning draw adds one, so -3 with {31, 31} ends at 0 + 1 + 1
    // = 2. Neighbouring draws pin each limit: 31 wins and 32 loses for the cursed weapon, 127 wins
    // and 128 loses for the staff.
    const Case cases[] = {
        {"cursed -3, no raise", 2, -3, kCursed, {32, 32 + 256}, 0, 0},
        {"cursed -3, first raise", 2, -3, kCursed, {31 + 512, 32}, 1, 0},
        {"cursed -3, second raise", 2, -3, kCursed, {32, 31}, 1, 0},
        {"cursed -3, both raises", 2, -3, kCursed, {31, 31}, 2, 0},
        {"blessed and cursed loses the blessing", 50, -3, kCursed | kBlessed, {99, 99}, 0, kCursed},
        {"plain shield +2", 50, 2, 0, {0, 99}, 3, 0},
        {"staff", 360, 3, 0, {127, 128}, 4, 0},
        {"staff, both", 360, 3, 0, {127 + 256, 0}, 5, 0},
        {"pot", 387, 3, 0, {127, 63}, 5, 0},
        {"pot, second only below 64", 387, 3, 0, {128, 64}, 3, 0},
        {"pot at its capacity", 387, 10, 0, {0, 0}, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select<VeyraHackMonsterPlusEasy>();
        PlaceItem(c.kind, c.number, c.flags);
        Pass(c.draws);
        EXPECT_EQ(Number(), c.expectedNumber);
        EXPECT_EQ(Flags() & (kCursed | kBlessed), c.expectedFlags);
        EXPECT_EQ(U16At(148), c.kind) << "stamped";
        // Seen again with the same kind: untouched.
        Pass({0, 0, 0, 0});
        // Zero draws would win the raises again, so an untouched record shows that the stamp
        // stopped the rule. The first pass wrote at least the stamp, hence RecordWritten has to
        // speak of the latest Pass alone.
        EXPECT_FALSE(RecordWritten());
        EXPECT_EQ(Number(), c.expectedNumber);
    }
    // Special weapons and shields, staff 371, and other classes stay.
    for (const std::uint16_t kind : {9, 16, 21, 30, 60, 62, 371, 100, 160, 200}) {
        SCOPED_TRACE(kind);
        Select<VeyraHackMonsterPlusEasy>();
        // A cursed item with winning draws: had the rule taken this kind, the curse would be gone
        // or the number would be above 3.
        PlaceItem(kind, 3, kCursed);
        Pass({0, 0, 0, 0});
        EXPECT_EQ(Number(), 3);
        EXPECT_EQ(Flags() & kCursed, kCursed);
        EXPECT_EQ(Kind(), kind);
    }
}

TEST_F(MonsterPlusItems, KindReplacementsWhenFirstSeen) {
    struct Case {
        HackFactory make;
        std::uint16_t kind;
        std::initializer_list<int> draws;
        std::uint16_t expected;
    };
    // Rows with empty draws are fixed replacements; the others sit on both sides of a chance. Kind
    // 1 becomes 10 up to draw 127 in Hard2 but only up to 31 in VeryHard, and not even on 0 in
    // Hard. For scrolls, 200 with {8, 255} still ends at 225 through the table, while 190 needs a
    // second draw below 8 to get there.
    const Case cases[] = {
        {MakeFactory<VeyraHackMonsterPlusHard>(), 18, {}, 10},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 35, {}, 10},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 103, {}, 108},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 215, {}, 225},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 401, {}, 402},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 54, {}, 54},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 1, {0}, 1},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 32, {}, 10},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 54, {}, 52},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 73, {}, 52},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 1, {127 + 256}, 10},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 1, {128}, 1},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 46, {127}, 48},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 105, {0}, 108},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 393, {255}, 393},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 1, {31}, 10},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 1, {32}, 1},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 45, {31}, 59},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 6, {}, 34},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 17, {}, 40},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 105, {}, 92},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 106, {}, 98},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 396, {127}, 402},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 398, {128}, 398},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 390, {}, 402},
        // Scrolls: the kind table, then 212 or 225 by two draws.
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 200, {7}, 212},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 200, {8, 255}, 225},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 190, {8, 7}, 225},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 190, {8, 8}, 190},
    };
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName() + " kind " + std::to_string(c.kind));
        PlaceItem(c.kind);
        Pass(c.draws);
        EXPECT_EQ(Kind(), c.expected);
        // The stamp takes the kind after replacement: 18 becomes 10 and is stamped 10. Stamping
        // the old kind would leave a mismatch, and the next pass would treat the item as new.
        EXPECT_EQ(U16At(148), c.expected) << "stamped";
    }
}

TEST_F(MonsterPlusItems, VeryHardShieldOfKind73BelowFloor50Only) {
    // Neighbouring floors pin the limit: 49 still turns 73 into 69, 50 leaves it alone.
    for (const auto& [floor, expected] : {std::pair{49, 69}, std::pair{50, 73}}) {
        OnFloor(static_cast<std::uint16_t>(floor));
        Select<VeyraHackMonsterPlusVeryHard>();
        PlaceItem(73);
        Pass();
        EXPECT_EQ(Kind(), expected) << "floor " << floor;
    }
}

TEST_F(MonsterPlusItems, WetScrollsKeepTheirKindAndChangeTheKindTheyHad) {
    struct Case {
        HackFactory make;
        std::uint16_t former;
        std::initializer_list<int> draws;
        std::uint16_t kind, expectedFormer;
    };
    // The former kind goes through the same replacements as a dry scroll: 215 and 200 become 225,
    // while 201 is in no table and moves only by VeryHard's draws.
    const Case cases[] = {
        {MakeFactory<VeyraHackMonsterPlusHard>(), 215, {}, 226, 225},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 200, {}, 226, 225},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 201, {}, 226, 201},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 215, {}, 226, 225},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 215, {8, 8}, 226, 225},
        // The scroll rule takes the wet scroll too: it stays wet as the new kind.
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 201, {7}, 226, 212},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 201, {8, 7}, 226, 225},
    };
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName() + " former " + std::to_string(c.former));
        // The item's own kind is 226; the kind it had before lies in the auxiliary value, read
        // back below at offset 406.
        PlaceItem(226).Set(ItemRecord::kAuxValue, c.former);
        Pass(c.draws);
        EXPECT_EQ(Kind(), c.kind);
        EXPECT_EQ(U16At(406), c.expectedFormer);
    }
}

TEST_F(MonsterPlusItems, Hard2GoodsAtAFloorsStart) {
    // Turn 1: the floor has just started.
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 1);
    Select<VeyraHackMonsterPlusHard2>();
    const auto seals = [&] { return Mem().Bytes(game.Record(kRecord) + 412, 4); };
    const auto price = [&] { return Mem().U32(game.Record(kRecord) + 128); };

    // Kind 20 with capacity 2: only the first two of seals 4, 32, 16.
    const auto placeGoods = [&](std::uint16_t kind, std::int32_t number = 0) {
        // Placing again clears what an earlier pass left in the record: the seals written by the
        // first case are zero in the second. The price of 500 is a marker that shows whether the
        // rule set its own.
        return PlaceItem(kind, number).PlaceState(ItemRecord::kPlaceState80).Set(ItemRecord::kBuyPrice, 500);
    };
    // Draw 112 selects the row with three seals, and the capacity of 2 cuts it to 4 and 32,
    // leaving the last two bytes zero.
    placeGoods(20).Set(ItemRecord::kSealCapacity, 2);
    Pass({16 * 7});
    EXPECT_EQ(seals(), (std::vector<std::uint8_t>{4, 32, 0, 0}));
    EXPECT_EQ(Mem().U8(game.Record(kRecord) + 446), 2);
    EXPECT_EQ(price(), 1000000u);

    // A draw without a row: nothing, not even the price.
    placeGoods(20).Set(ItemRecord::kSealCapacity, 2);
    Pass({5});
    EXPECT_EQ(seals(), (std::vector<std::uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(price(), 500u);

    // A stack of one stays one; a larger one becomes 25, its price kept.
    for (const auto& [number, expected] : {std::pair{1, 1}, std::pair{5, 25}}) {
        // Both sizes get the same draw, so only the starting number decides between 1 staying 1
        // and 5 becoming 25.
        placeGoods(130, number);
        Pass({2});
        EXPECT_EQ(Number(), expected);
        EXPECT_EQ(price(), 500u);
    }

    // A goods weapon of kind 1 is not replaced by the chance rule.
    placeGoods(1);
    // Draw 0 would turn an ordinary kind 1 into 10 under this hack, so the unchanged kind comes
    // from the item being goods.
    Pass({0, 0});
    EXPECT_EQ(Kind(), 1);
}

class MonsterPlusHeldStaff : public sim::MonsterPlusPass {
protected:
    // Index of the held item's record, separate from kRecord, where the monster itself is placed.
    static constexpr std::uint32_t kHeld = 310;
};

TEST_F(MonsterPlusHeldStaff, Species109HoldsAStaffOfItsLevel) {
    struct Case {
        std::uint16_t level;
        std::initializer_list<int> draws;
        std::uint16_t kind;
        std::int32_t charges;
    };
    // The first draw picks the staff from the level's choices. The second gives the charges as 3
    // plus its remainder by 3: draw 4 gives 3 + 1 = 4, draw 5 gives 3 + 2 = 5.
    const Case cases[] = {{1, {0, 0}, 374, 3}, {1, {5, 4}, 360, 4}, {2, {4, 2}, 354, 5},
                          {2, {3, 3}, 361, 3}, {3, {2, 1}, 357, 4}, {3, {7, 5}, 369, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " draw " + std::to_string(*c.draws.begin()));
        Select<VeyraHackMonsterPlusVeryHard>();
        // Both stamps already match kind 2, so the item rule passes this record by and a change to
        // it must come from the monster rule.
        game.Item(kHeld).Kind(2).Number(1).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
        PlaceMonster(109, c.level).Set(game::CharaRecord::kHeldItems[0], game.Record(kHeld).Value());
        Pass(c.draws);
        const game::GameAddress held = game.Record(kHeld);
        EXPECT_EQ(Mem().U16(held + 336), c.kind);
        EXPECT_EQ(static_cast<std::int32_t>(Mem().U32(held + 140)), c.charges);
        // The monster rule has to stamp the new staff as well, or the item hook would take it for
        // a new item on the next pass.
        EXPECT_EQ(Mem().U16(held + 148), c.kind);
        EXPECT_EQ(Name(), "ケルナ+");
        // Not treated again, by the monster rule or the item hook.
        Pass({0, 0, 0});
        EXPECT_FALSE(RecordWritten());
        // RecordWritten covers the monster's record; the held item's record is looked for by
        // address in the list of writes.
        for (const auto& [address, bytes] : Writes()) EXPECT_NE(address, held.Value());
    }
}

TEST_F(MonsterPlusHeldStaff, AHeldAddressOutsideTheObjectTableChangesNothing) {
    // Inside a record, and past the table's last record.
    const std::uint32_t outside[] = {game.Record(kHeld).Value() + 4, game.Record(511).Value() + 512};
    for (const std::uint32_t address : outside) {
        Select<VeyraHackMonsterPlusVeryHard>();
        game.Item(kHeld).Kind(2).Number(1).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
        PlaceMonster(109, 2).Set(game::CharaRecord::kHeldItems[0], address);
        Pass({0, 0});
        for (const auto& [at, bytes] : Writes()) {
            // Two half-open ranges are apart when one ends at or before the other's start. The
            // first check guards the whole real item record, the second the 512 bytes that the bad
            // address would cover.
            EXPECT_TRUE(at + bytes.size() <= game.Record(kHeld).Value() || at >= game.Record(kHeld + 1).Value()) << at;
            EXPECT_TRUE(at + bytes.size() <= address || at >= address + 512) << at;
        }
        // The bad address stops only the staff: the monster still gets its level 2 row and its
        // mark.
        EXPECT_EQ(Written(), (sim::Row{108, 35, 5, 2, 155}));
        EXPECT_EQ(Name(), "ケルナ+");
    }
}

}  // namespace
