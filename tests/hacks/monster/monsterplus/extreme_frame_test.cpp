// The Extreme hacks' hero hook, Nedayashi reset, floor-turn jump, starting
// bracelet and starting techniques, through the per-object pass or inside a
// tick, byte for byte on the simulated game.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "monster_plus_pass.h"

using namespace hacks;
using game::CharaRecord;
using game::GameAddress;
using hack::HackFactory;
using hack::MakeFactory;

namespace {

// Sets up a floor so that the per-object pass sees an ordinary later turn on it, and offers
// filters that pick the writes to one address out of the pass's log.
class ExtremeFrame : public sim::MonsterPlusPass {
protected:
    // The floor as the driver's last tick saw it.
    void Enter(std::uint8_t type, std::uint16_t floor, std::uint16_t turns = 10) {
        // The tick comes first and the context is set afterwards to the same floor and turn, so
        // the pass finds no floor change. A test that wants one overwrites the context after this
        // call.
        game.EnterDungeon(type, floor);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        Tick();
        hack::TheHackContext().floor = floor;
        hack::TheHackContext().turn = turns;
    }
    GameAddress HeroAt(std::uint16_t offset) { return game.Record(game::ObjTable::kHeroRecord) + offset; }
    // The pass's writes that start at the address.
    std::vector<Write> WritesAt(GameAddress address) {
        // Matches only writes that begin exactly at the address; a wider write that starts earlier
        // and reaches over it is not found.
        std::vector<Write> found;
        for (const Write& w : Writes()) {
            if (w.first == address.Value()) found.push_back(w);
        }
        return found;
    }
    // Lets one comparison serve both outcomes: an empty list where no write may occur, otherwise
    // exactly one write with these bytes.
    std::vector<Write> Expected(bool writes, GameAddress address, std::vector<std::uint8_t> bytes) {
        if (!writes) return {};
        return {{address.Value(), std::move(bytes)}};
    }
};

// The value that marks a status counter or the Nedayashi word as cancelled, as opposed to 0.
constexpr std::uint16_t kCancelled = 0xFFFF;
// The synthetic dungeon type whose floors reach 9999 (the pass skips floors
// past a dungeon's last).
constexpr std::uint8_t kDeepType = 23;

// The floor rules and the death are separate results: the floor decides the first, and the second
// also needs a gitan amount of zero.
TEST_F(ExtremeFrame, HeroHookCancelsCountersAndKillsWithoutGitanOnTheHacksFloors) {
    struct Case {
        const char* name;
        HackFactory make;
        std::uint16_t floor;
        std::uint32_t gitan;
        bool floorRules;  // counters 400 (and 424 in Extreme) cancelled, 412 cleared
        bool dies;
    };
    // The rows bracket the floor limits. Extreme's rules are off at 80 and on at 81 and 500; those
    // of Extreme2 are on at 70 and 99 but off at 69 and 100. One gitan is already enough to
    // survive.
    const Case cases[] = {
        {"Extreme floor 80", MakeFactory<VeyraHackMonsterPlusExtreme>(), 80, 0, false, false},
        {"Extreme floor 81 without gitan", MakeFactory<VeyraHackMonsterPlusExtreme>(), 81, 0, true, true},
        {"Extreme floor 81 with 1 gitan", MakeFactory<VeyraHackMonsterPlusExtreme>(), 81, 1, true, false},
        {"Extreme floor 500", MakeFactory<VeyraHackMonsterPlusExtreme>(), 500, 0, true, true},
        {"Extreme2 floor 69", MakeFactory<VeyraHackMonsterPlusExtreme2>(), 69, 0, false, false},
        {"Extreme2 floor 70", MakeFactory<VeyraHackMonsterPlusExtreme2>(), 70, 0, true, true},
        {"Extreme2 floor 99 with gitan", MakeFactory<VeyraHackMonsterPlusExtreme2>(), 99, 5, true, false},
        {"Extreme2 floor 100", MakeFactory<VeyraHackMonsterPlusExtreme2>(), 100, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed later because only Extreme cancels the counter at +424.
        const bool extreme = Select(c.make).GetHackName() == "MonsterPlusExtreme";
        Enter(kDeepType, c.floor);
        // The counters get distinct non-zero values, so a counter left alone can be told from one
        // that was cancelled or cleared. The one at +438 must not be 0, or +412 would stay.
        game.Hero()
            .Set(CharaRecord::kGitan, c.gitan)
            .Set(CharaRecord::kDeadMark, 0)
            .Set(CharaRecord::kStatusCounters[0], 5)    // +400
            .Set(CharaRecord::kStatusCounters[6], 7)    // +412
            .Set(CharaRecord::kStatusCounters[12], 3)   // +424
            .Set(CharaRecord::kStatusCounters[17], 1)   // +434
            .Set(CharaRecord::kStatusCounters[19], 2);  // +438
        Pass();
        // Expected in each case, also on floors where the floor rules are off.
        EXPECT_EQ(Mem().U16(HeroAt(434)), kCancelled);
        EXPECT_EQ(Mem().U16(HeroAt(400)), c.floorRules ? kCancelled : 5);
        // This counter is set to 0 and not to the cancel marker the others get.
        EXPECT_EQ(Mem().U16(HeroAt(412)), c.floorRules ? 0 : 7);
        EXPECT_EQ(Mem().U16(HeroAt(424)), c.floorRules && extreme ? kCancelled : 3);
        EXPECT_EQ(Mem().U16(HeroAt(438)), 2);
        // The dead mark, set to 0 above, becomes 1 only when the hero dies.
        EXPECT_EQ(Mem().U16(HeroAt(444)), c.dies ? 1 : 0);
    }
}

TEST_F(ExtremeFrame, SettledCountersAreNotWritten) {
    Select<VeyraHackMonsterPlusExtreme>();
    // Floor 81 has Extreme's floor rules in force, so the lack of writes below comes from the
    // counter values and not from the floor.
    Enter(kDeepType, 81);
    // 0 and 0xFFFF stay; +412 stays while +438 is 0.
    game.Hero()
        .Set(CharaRecord::kGitan, 10)
        .Set(CharaRecord::kStatusCounters[0], 0)
        .Set(CharaRecord::kStatusCounters[6], 7)
        .Set(CharaRecord::kStatusCounters[12], kCancelled)
        .Set(CharaRecord::kStatusCounters[17], kCancelled)
        .Set(CharaRecord::kStatusCounters[19], 0);
    Pass();
    // Stronger than comparing values: rewriting a counter with the value it already holds would
    // fail here. The 10 gitan keep the dead mark from being written.
    EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
    EXPECT_EQ(Mem().U16(HeroAt(412)), 7);
}

// ExtremeInsane leaves the hero alone and resets the Nedayashi value on a
// new floor or a new adventure.
TEST_F(ExtremeFrame, NedayashiResetOnAFloorChangeAndANewAdventure) {
    // The last floor and turn stand for what the driver saw before, the other two for what the
    // game shows now.
    struct Case {
        const char* name;
        std::uint16_t lastFloor, lastTurn, floor, turns, value;
        bool resets;
    };
    // A new adventure on the same floor 1 is told by the turn falling back to 0 or 1 from a later
    // one. Turn 1 after turn 1 is no restart, and the fallback to turn 0 does not count on floor
    // 2. A word already at the marker is not written again.
    const Case cases[] = {
        {"same floor", 5, 9, 5, 10, 3, false},
        {"floor change", 4, 30, 5, 10, 3, true},
        {"new adventure at turn 0", 1, 7, 1, 0, 3, true},
        {"new adventure at turn 1", 1, 7, 1, 1, 3, true},
        {"floor 1, turn 1 after turn 1", 1, 1, 1, 1, 3, false},
        {"turn 0 on floor 2", 2, 7, 2, 0, 3, false},
        {"already reset", 4, 30, 5, 10, kCancelled, false},
    };
    const GameAddress word =
        (game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kWord348).address;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select<VeyraHackMonsterPlusExtremeInsane>();
        Enter(28, c.floor, c.turns);
        // These two lines must follow Enter, which sets the context to the present floor and turn
        // and would hide the change.
        hack::TheHackContext().floor = c.lastFloor;
        hack::TheHackContext().turn = c.lastTurn;
        Mem().SetU16(word, c.value);
        // No gitan and a running counter at +434 would make the other two hacks write to the hero
        // on their floors; here the record must stay untouched.
        game.Hero().Set(CharaRecord::kGitan, 0).Set(CharaRecord::kStatusCounters[17], 1);
        Pass();
        EXPECT_EQ(Mem().U16(word), c.resets ? kCancelled : c.value);
        EXPECT_EQ(WritesAt(word), Expected(c.resets, word, {0xFF, 0xFF}));
        EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
    }
}

// The jump needs three things at once: the right hack, a dungeon type that allows it and a turn
// count inside the window.
TEST_F(ExtremeFrame, Extreme2MovesTheFloorTurnCounterTo1299) {
    struct Case {
        HackFactory make;
        std::uint8_t type;
        std::uint16_t turns;
        bool moves;
    };
    // The turn window is tested at its edges: 798 stays, 799 and 1298 jump, and 1299 is already
    // the target and is not written. Types 27 and 29 are left out at turn 900, and so is Extreme.
    const Case cases[] = {
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 15, 798, false},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 15, 799, true},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 33, 1298, true},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 15, 1299, false},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 27, 900, false},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 29, 900, false},
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 15, 900, false},
    };
    const GameAddress counter = (game.ObjTable() + game::GameWorkArea::kFloorTurns).address;
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName() + " type " + std::to_string(c.type) + " turn " + std::to_string(c.turns));
        Enter(c.type, 12, c.turns);
        // Marks record 301 as a floor-number object, so that the per-object pass meets an object
        // of that type.
        Mem().Set(game.Record(301) + game::ObjRecord::kType, game::ObjType::kFloorNumber);
        Pass();
        EXPECT_EQ(Mem().U16(counter), c.moves ? 1299 : c.turns);
        // 1299 is 0x0513 and is stored low byte first, hence 13 05.
        EXPECT_EQ(WritesAt(counter), Expected(c.moves, counter, {0x13, 0x05}));
    }
}

class ExtremeStart : public sim::HackPassTest {
protected:
    // The fixture starts in dungeon type 28 on floor 1, where both the bracelet and the techniques
    // are given.
    ExtremeStart() : HackPassTest(28, 1) {}
};

TEST_F(ExtremeStart, StartingBraceletInDungeonType28Only) {
    // Address of the game byte that the cases set to 20 or 0; with 0 no bracelet is given even in
    // type 28.
    const auto capacity = game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xCE6F3}));
    const GameAddress entry = game.Record(game::ObjTable::kHeroInventoryRecord) + 192;
    struct Case {
        std::uint8_t type;
        std::uint8_t capacity;
        bool gives;
    };
    // The first case meets both conditions, and each of the others breaks one of them.
    for (const Case c : {Case{28, 20, true}, Case{28, 0, false}, Case{15, 20, false}}) {
        SCOPED_TRACE(c.type);
        // Clears the inventory entry, so an item address left by the previous case cannot pass for
        // a new one.
        Mem().SetU32(entry, 0);
        Mem().Set(capacity, c.capacity);
        game.EnterDungeon(c.type, 1);
        VeyraHackMonsterPlusExtremeInsane& hack = Select<VeyraHackMonsterPlusExtremeInsane>();
        int answer = 0;
        Run([&] {
            auto& itemTemplate = game::TheGameSnapshot().itemRecordTemplate;
            // The template is zeroed except for the item type inside the run, directly before the
            // call, so the new item's fields do not depend on earlier contents.
            itemTemplate.fill(0);
            itemTemplate[0] = game::ObjType::kItem;
            answer = hack.AddHaveItem();
        });
        // The answer is 1 whether or not an item was given, so it cannot be used to tell the two
        // apart.
        EXPECT_EQ(answer, 1);
        if (!c.gives) {
            EXPECT_TRUE(game.WriteLog().empty());
            continue;
        }
        // The entry holds the address of the item record, which is followed to check what was
        // created.
        const GameAddress item{Mem().U32(entry)};
        ASSERT_FALSE(item.IsZero());
        EXPECT_EQ(Mem().Get(item + game::ObjRecord::kKind), 89);
        // Compared for equality, so no flag other than the identified one may be set.
        EXPECT_EQ(Mem().Get(item + game::ObjRecord::kFlags), game::ItemRecord::kFlagIdentified);
        EXPECT_EQ(Mem().Get(item + game::ItemRecord::kNumber), 0);
    }
}

// Floor 1 at total turns 0 and 1: no technique, or exactly the 21 in dungeon
// types 27 to 29 and 33.
TEST_F(ExtremeStart, TechniquesAtTheStartOfAnAdventure) {
    constexpr std::array<std::uint16_t, 21> kGiven{261, 264, 265, 266, 267, 268, 269, 270, 274, 277, 292,
                                                   296, 306, 315, 323, 324, 325, 326, 327, 329, 330};
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        std::uint32_t totalTurns;
        bool writes;
        bool gives;
    };
    // Writing and giving differ: types 15 and 16 still get the flags cleared. At total turn 2, or
    // on floor 2, nothing is written at all.
    const Case cases[] = {
        {15, 1, 0, true, false}, {16, 1, 1, true, false}, {28, 1, 0, true, true}, {33, 1, 1, true, true},
        {27, 1, 1, true, true},  {29, 1, 0, true, true},  {28, 1, 2, false, false}, {28, 2, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " floor " + std::to_string(c.floor) + " turn " +
                     std::to_string(c.totalTurns));
        VeyraHackMonsterPlusExtremeInsane& hack = Select<VeyraHackMonsterPlusExtremeInsane>();
        Run([&] {
            game::GameSnapshot& s = game::TheGameSnapshot();
            s.dungeonType = c.type;
            s.currentFloor = c.floor;
            s.totalTurns = c.totalTurns;
            // The pattern 0xA5 mixes set and clear bits, so both a wrongly cleared and a wrongly
            // set bit outside the technique range would show.
            s.higiFlags.fill(0xA5);
            hack.ChangeHigi();
        });
        if (!c.writes) {
            EXPECT_TRUE(game.WriteLog().empty());
            continue;
        }
        // Ids 256-333 are bits 1 to 78 (id - 255); the others keep 0xA5's.
        std::vector<std::uint8_t> flags(12, 0xA5);
        // Bit 0 of the first byte and bit 79 lie just outside the range and survive, so byte 0
        // becomes 0x01 and byte 9 becomes 0x80. Bytes 1 to 8 become zero, and bytes 10 and 11 keep
        // 0xA5.
        for (int bit = 1; bit <= 78; ++bit) flags[bit / 8] &= static_cast<std::uint8_t>(~(1u << (bit % 8)));
        if (c.gives) {
            // Id 261 is bit 6, which makes byte 0 0x41. Ids 327, 329 and 330 are bits 72, 74 and
            // 75, which make byte 9 0x8D.
            for (const std::uint16_t id : kGiven) flags[(id - 255) / 8] |= static_cast<std::uint8_t>(1u << ((id - 255) % 8));
        }
        // All twelve bytes must go out in a single write, so the game never holds a half-updated
        // set.
        EXPECT_EQ(Writes(), (std::vector<Write>{{game::kHigiFlags.address.Value(), flags}}));
    }
}

}  // namespace
