// OoikariNightmareMPX's and its Easy variant's rules against the simulated
// game through the real selection, driver and per-object pass: the hero's
// deaths and word +348, weapons and shields cursed, monster counters cut
// short and anger, the turn-counter jump and the stairs, the floor-start
// words, MAIN values and statuses, the pop tables and the starting items.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "inventory_room.h"
#include "ooikari_nightmare_fixture.h"
#include "planted_status.h"
#include "written_pop_rows.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::MonsterStatusRecord;
using game::ObjTable;
using Bytes = std::vector<std::uint8_t>;

// Base of the later fixtures in the file. It adds reads only; the playing, placing and ticking
// come from the inherited fixture.
class NightmareRules : public sim::NightmareTest {
protected:
    GameAddress State() { return game.Record(ObjTable::kDungeonStateRecord); }
    // Reads a typed field from simulated memory at the record's address plus the field's offset.
    // The default record is kRecord, so a test that places one item or monster there can read it
    // back without naming a slot.
    template <typename T>
    T At(game::ObjField<T> field, std::uint32_t record = kRecord) {
        return Mem().Get(game.Record(record) + field);
    }
};

// ---- The hero.

TEST_F(NightmareRules, HeroDiesWithoutGitanFromFloor10OrPastThePlayTime) {
    struct Case {
        std::uint16_t floor;
        std::uint32_t gitan, playTime;
        bool dies;
    };
    // The first three rows vary floor and gitan at play time 0: floor 9 without gitan lives, floor
    // 10 dies, and a single gitan on floor 10 is enough. The last two carry gitan on floor 5, so
    // only the time can kill; 432000 is still allowed and 432001 is not.
    const Case cases[] = {
        {9, 0, 0, false}, {10, 0, 0, true}, {10, 1, 0, false}, {5, 1, 432000, false}, {5, 1, 432001, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "floor " << c.floor << " gitan " << c.gitan << " time " << c.playTime);
        Play(kNightmare, c.floor);
        // The mark is cleared before the tick, so a 1 read afterwards was set by that tick and not
        // left by an earlier case.
        game.Hero().Set(CharaRecord::kGitan, c.gitan).Set(CharaRecord::kDeadMark, 0);
        game.SetWorkArea(game::GameWorkArea::kPlayTime, c.playTime);
        DriverTick();
        EXPECT_EQ(HeroAt(CharaRecord::kDeadMark), c.dies ? 1 : 0);
    }
}

TEST_F(NightmareRules, DungeonStateWord348IsHeldAtFFFF) {
    Play(kNightmare);
    const GameAddress word = State() + game::DungeonStateRecord::kWord348.Offset();
    // Any start value other than 0xFFFF serves; it makes the first tick change the word, while the
    // second finds it already right.
    Mem().SetU16(word, 7);
    DriverTick();
    EXPECT_EQ(Mem().U16(word), 0xFFFF);
    // Held: not written again.
    DriverTick();
    // Looks for the word's address among the writes. The first tick had to write it to turn 7 into
    // 0xFFFF, so this can pass only if the list covers the last tick alone.
    EXPECT_TRUE(std::ranges::none_of(Writes(), [&](const Write& write) { return write.first == word.Value(); }));
}

// ---- Items and monsters on a new turn.

// Blessed or plain weapons and shields turn cursed, lying or carried; a
// cursed one, another kind, or the same turn leave the record alone.
TEST_F(NightmareRules, WeaponsAndShieldsTurnCursedOnANewTurn) {
    struct Case {
        std::uint16_t kind;
        std::uint8_t flags;
        std::uint8_t placeState;
        std::uint16_t turn;
        std::uint8_t flagsAfter;
    };
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    // Row one shows the blessed flag traded for the cursed one while bit 0x01 survives. Kinds 79
    // and 80 sit on either side of a limit: 79 turns cursed, 80 does not. The last row would
    // change on turn 11, but turn 10 is not a new turn.
    const Case cases[] = {
        {2, kBlessed | 0x01, ItemRecord::kPlaceState16, 11, kCursed | 0x01},
        {79, 0, ItemRecord::kPlaceState0, 11, kCursed},
        {43, kCursed, ItemRecord::kPlaceState16, 11, kCursed},
        {80, 0, ItemRecord::kPlaceState16, 11, 0},
        {2, kBlessed, ItemRecord::kPlaceState16, 10, kBlessed},
    };
    for (const Variant variant : kVariants) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " flags " << int{c.flags} << " turn " << c.turn);
            Play(variant);
            // Both stamp words already hold the kind, like those of an item met before, so that
            // the write check below turns on the flags and not on stamping.
            PlaceItem(c.kind, 0, c.flags)
                .PlaceState(c.placeState)
                .Set(ItemRecord::kKindStamp, c.kind)
                .Set(ItemRecord::kKindStampCopy, c.kind);
            SetTurns(c.turn);
            Pass();
            EXPECT_EQ(At(ItemRecord::kFlags), c.flagsAfter);
            // A write is expected exactly where the flags change. The row that starts cursed
            // therefore fails if the rule stores the same value again.
            EXPECT_EQ(RecordWritten(), c.flagsAfter != c.flags);
        }
    }
}

// Each counter above 1 becomes 1 by a draw below 40 of 256 (one draw per
// such counter, in record order), 1 is never touched; anger is set once.
TEST_F(NightmareRules, MonsterCountersCutShortAndAngerHeld) {
    // Seven of the eight values are above 1, yet the pass below takes five draws: the counters at
    // 436 and 444 are left out of the rule and keep 3 and 6.
    const std::pair<std::uint32_t, std::uint16_t> counters[] = {
        {400, 7}, {404, 1}, {406, 5}, {414, 2}, {418, 9}, {436, 3}, {440, 4}, {444, 6},
    };
    Play(kNightmare);
    auto monster = PlaceMonster(88, 1);
    for (const auto& [offset, value] : counters) monster.Set(CharaRecord::StatusCounterAt(offset), value);
    SetTurns(11);
    // The draws go to 400, 406, 414, 418 and 440 in that order. 39 cuts 400 to 1, 40 just misses
    // and leaves 406 at 5, 0 cuts 414, 255 leaves 418 at 9, and 39 cuts 440.
    Pass({39, 40, 0, 255, 39});
    EXPECT_EQ(drawsLeft, 0u);
    const std::map<std::uint32_t, std::uint16_t> after = {{400, 1}, {404, 1}, {406, 5}, {414, 1},
                                                          {418, 9}, {436, 3}, {440, 1}, {444, 6}};
    for (const auto& [offset, value] : after) EXPECT_EQ(At(CharaRecord::StatusCounterAt(offset)), value) << offset;
    EXPECT_EQ(At(CharaRecord::kAngerCounter), 0xFFFF);

    // Outside a new turn nothing is drawn; on the next one again.
    Pass({0});
    EXPECT_EQ(drawsLeft, 1u);
    SetTurns(12);
    // Only 406 and 418 are still above 1 among the counters drawn for. 406 takes 0 and drops to 1,
    // 418 takes 255 and stays, and the third draw is left over.
    Pass({0, 255, 0});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(At(CharaRecord::StatusCounterAt(406)), 1);
    EXPECT_EQ(At(CharaRecord::StatusCounterAt(436)), 3);

    // Counters at 1 or 0 and anger held: no draw, nothing written.
    PlaceMonster(88, 1).Set(CharaRecord::kSleepCounter, 1).Set(CharaRecord::kAngerCounter, 0xFFFF);
    SetTurns(13);
    Pass({0});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_FALSE(RecordWritten());
}

// ---- The floor record of type 79.

class NightmareStairs : public NightmareRules {
protected:
    static constexpr std::uint32_t kStairs = 350;
    // A value that none of the cases expects as a floor, so a target that was never written can be
    // told from one that was.
    static constexpr std::uint16_t kUnset = 0xEEEE;
    // Builds the record directly in memory. The target floor lives in the kind field, which is why
    // Target() reads kKind.
    void PlaceStairs(std::uint16_t target = kUnset) {
        ClearRecord(kStairs);
        Mem().Set(game.Record(kStairs) + game::ObjRecord::kType, game::ObjType::kFloorNumber);
        Mem().Set(game.Record(kStairs) + game::ObjRecord::kKind, target);
    }
    std::uint16_t Target() { return At(game::ObjRecord::kKind, kStairs); }
};

TEST_F(NightmareStairs, TurnCounterJumpsFrom970To1499) {
    // Both ends of the range are tried: 969 stays, while 970 and 1498 go to 1499. Counters already
    // at 1499 or past it stay, so 2000 is not pulled back.
    const std::pair<std::uint16_t, std::uint16_t> cases[] = {{969, 969}, {970, 1499}, {1498, 1499}, {1499, 1499}, {2000, 2000}};
    Play(kNightmare);
    PlaceStairs();
    for (const auto& [turns, after] : cases) {
        SetTurns(turns);
        DriverTick();
        EXPECT_EQ(Mem().Get(game.ObjTable() + game::GameWorkArea::kFloorTurns), after) << turns;
    }
}

// On floors 10 ... 90 and 99 the stairs keep the floor by a draw of 1 in
// the floor's tens, else lead ten floors back (floor 99 to 90); on other
// floors nothing is drawn. Outside the dungeon's floors (current floor 0) the
// pass meets no record.
TEST_F(NightmareStairs, StairsLeadTenFloorsBackByChance) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t held;
        int draw;
        std::uint16_t target;
    };
    // The results fit a draw reduced modulo the floor's tens, with 0 keeping the floor. On floor
    // 20, 2 gives 0 and keeps 20, while 3 gives 1 and leads to 10. On floor 10 the modulus is 1,
    // so even 7 keeps it. The last row draws a 1 but already holds 10, so nothing needs writing.
    const Case cases[] = {
        {0, kUnset, 5, kUnset},  {10, kUnset, 7, 10}, {20, kUnset, 2, 20}, {20, kUnset, 3, 10},
        {50, kUnset, 5, 50}, {50, kUnset, 4, 40}, {99, kUnset, 9, 99}, {99, kUnset, 8, 90},
        {19, kUnset, 3, kUnset}, {20, 10, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "floor " << c.floor << " draw " << c.draw);
        Play(kNightmare, c.floor == 0 ? 5 : c.floor);
        // Floor 0 is not played directly: the case starts on floor 5 and then overwrites the
        // current floor in the state record, before the pass runs.
        if (c.floor == 0) Mem().SetU16(State() + game::DungeonStateRecord::kCurrentFloor.Offset(), 0);
        PlaceStairs(c.held);
        Pass({c.draw});
        EXPECT_EQ(Target(), c.target);
        // One draw is offered each time. It must remain unused on floors 19 and 0 and be spent on
        // the others, even when the target ends up unchanged.
        EXPECT_EQ(drawsLeft, c.floor == 19 || c.floor == 0 ? 1u : 0u);
        EXPECT_EQ(RecordWritten(kStairs), c.target != c.held);
    }
}

// ---- Floor start.

TEST_F(NightmareRules, FloorStartWritesCountWordsAndMainValues) {
    // The two variants share the first two words and differ in the other six, so each needs its
    // own list.
    const std::pair<Variant, std::vector<std::uint16_t>> cases[] = {
        {kNightmare, {10, 5, 100, 0, 125, 0, 100, 0}},
        {kEasy, {10, 5, 50, 50, 25, 25, 25, 25}},
    };
    for (const auto& [variant, words] : cases) {
        Play(variant);
        StartFloor(30);
        std::vector<std::uint16_t> held;
        for (std::size_t k = 0; k < 8; ++k) held.push_back(Mem().Get(State() + game::DungeonStateRecord::kWords350[k]));
        EXPECT_EQ(held, words);
        // The test of variable 0x7011 and its command, and the three tests of 0xF05F.
        for (const auto& [offset, value] : std::vector<std::pair<std::uint32_t, std::uint8_t>>{
                 {0x1000E, 1}, {0x10018, 1}, {0xFF79, 127}, {0x11F79, 127}, {0x1246E, 127}}) {
            EXPECT_EQ(Mem().U8(Block() + offset), value) << std::hex << offset;
        }
    }
}

// The shopkeepers and every enemy: マムル's routines +2, +8 ... +16, speed
// class 3, never asleep; from floor number 50 max HP and both attacks
// doubled, at most 32,767 (type 250 planted with 20,000 and 16,384). The
// rest is the pristine status.
TEST_F(NightmareRules, EveryEnemyTakesMamulsRoutinesAndDoublesFromFloor50) {
    constexpr int kPlanted = 250;
    std::vector<int> types = {166, 167, 168};
    Run([&] {
        const Data::Array<int> enemies = game::GetEnemyMonsterIds();
        for (std::uint32_t k = 0; k < enemies.size(); ++k) types.push_back(enemies[k]);
    });
    // The three shopkeepers plus 158 enemies. Without this check, a short or empty list would let
    // the loops below pass while testing little.
    ASSERT_EQ(types.size(), 161u);
    const game::MonsterStatusAll mamul(game::Monster(200), game::DataSource::kPristine);
    const game::StatusWord routines[] = {MonsterStatusRecord::kRoutine2,  MonsterStatusRecord::kRoutine8,
                                         MonsterStatusRecord::kRoutine10, MonsterStatusRecord::kRoutine12,
                                         MonsterStatusRecord::kRoutine14, MonsterStatusRecord::kRoutine16};
    const game::StatusWord doubled[] = {MonsterStatusRecord::kMaxHp, MonsterStatusRecord::kAttack,
                                        MonsterStatusRecord::kAttack2};
    for (const std::uint16_t floor : {49, 50}) {
        Play(kNightmare);
        // Over the dungeon's resource.
        const sim::PlantedStatus planted(kPlanted, 20000, 16384);
        StartFloor(floor);
        for (const int type : types) {
            SCOPED_TRACE(::testing::Message() << "floor " << floor << " type " << type);
            // The expectation starts from the pristine status rather than from the block, so
            // values the floor start has already doubled are not doubled again here.
            game::MonsterStatusAll expected(game::Monster(type), game::DataSource::kPristine);
            const game::MonsterStatusView status = expected.Status();
            for (const game::StatusWord word : routines) status.Set(word, mamul.Status()[word]);
            for (const game::StatusWord word : doubled) {
                // The product is computed as an int, so it can pass 32,767 without wrapping before
                // the cap: 2 * 16,384 = 32,768 becomes 32,767, and 20,000 doubled to 40,000 does
                // too.
                if (floor >= 50) status.Set(word, std::min(2 * status[word], 0x7FFF));
            }
            status.Set(MonsterStatusRecord::kSpeedClass, 3);
            for (const auto byte : {MonsterStatusRecord::kSleep, MonsterStatusRecord::kWake46,
                                    MonsterStatusRecord::kWake47}) {
                status.Set(byte, 0xFF);
            }
            // The whole record is compared, so a stray change to a word the rule should leave
            // alone fails as well.
            const Bytes held = Mem().Bytes(Block() + sim::StatusRecordOffset(type), game::MonsterStatusLayout::kSize);
            EXPECT_EQ(held, Bytes(expected.statusRecord.begin(), expected.statusRecord.end()));
        }
        const Bytes plantedBytes =
            Mem().Bytes(Block() + sim::StatusRecordOffset(kPlanted), game::MonsterStatusLayout::kSize);
        const game::ConstMonsterStatusView plantedHeld(plantedBytes.data());
        // Checks the cap against fixed numbers, independently of the expectation computed above.
        EXPECT_EQ(plantedHeld[MonsterStatusRecord::kMaxHp], floor == 50 ? 32767 : 20000);
        EXPECT_EQ(plantedHeld[MonsterStatusRecord::kAttack], floor == 50 ? 32767 : 16384);
    }
}

// ---- Pop tables.

constexpr std::size_t kMonsterRows = 30;
// The row counts serve both as the fixture's template arguments and as the sizes OwnBlock fills,
// so the two must stay equal.
constexpr std::size_t kTrapRows = 10;

class NightmareTables : public sim::WrittenPopRows<NightmareRules, kMonsterRows, kTrapRows> {
protected:
    // Only the rows starting on floor 1 matter on the floors tested; the filler starts at 150 and
    // just gives the tables their full length. Monster 78/1, trap 28 and kind 192 are there to
    // disappear, while trap 25 and kind 197 must survive with their weights 5 and 12.
    static sim::DungeonBlockSpec OwnBlock() {
        sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(kType);
        spec.monsters = {{1, 99, 7, 78, 1}};
        spec.monsters.resize(kMonsterRows, {150, 1, 1, 1, 1});
        spec.traps = {{1, 99, 5, 28}, {1, 99, 5, 25}};
        spec.traps.resize(kTrapRows, {150, 1, 1, 1});
        sim::AddOwnItemLists(spec, {{7, {{30, 192}, {12, 197}}}, {15, {{12, 192}, {4, 106}}}});
        return spec;
    }
};

// Sixteen strong monsters at weight 5 on every floor, the dungeon's traps
// without the pit, its items without あかりの巻物.
TEST_F(NightmareTables, SixteenMonstersNoPitsNoLightScrolls) {
    const int types[] = {171, 183, 189, 204, 208, 213, 228, 239, 258, 264, 267, 271, 274, 291, 304, 192};
    sim::PopWeights monsters;
    // The dungeon's own 78/1 is absent from the expected map, so the test also requires that row
    // to be gone.
    for (const int type : types) monsters[sim::TypeKey(type)] = 5;
    for (const Variant variant : kVariants) {
        PlayIn(variant, OwnBlock(), 1);
        for (const std::uint16_t floor : {1, 99}) {
            SCOPED_TRACE(::testing::Message() << "floor " << floor);
            StartFloor(floor);
            EXPECT_EQ(MonstersOn(floor), monsters);
            EXPECT_EQ(TrapsOn(floor), (sim::PopWeights{{{25, 0}, 5}}));
            EXPECT_TRUE(ItemWeights(192, -1).empty());
            EXPECT_EQ(ItemWeights(197, -1), (std::map<int, std::uint32_t>{{7, 12}}));
        }
    }
}

// ---- Starting items.

class NightmareStartingItems : public NightmareRules {
protected:
    struct Held {
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        std::uint16_t sealCapacity;
        std::vector<std::uint8_t> seals;
        bool operator==(const Held&) const = default;
    };
    // Copies the items from the given inventory row on. Starting at the number already held skips
    // the filler and leaves just what was given. Only the first kSealCount seal bytes are taken,
    // so unused slots do not enter the comparison.
    std::vector<Held> ItemsFrom(std::uint32_t row) {
        std::vector<Held> items;
        for (const game::ObjRecordBuffer& record : sim::InventoryRecordsFrom(game, row)) {
            const game::ConstObjView item(record);
            const auto seals = item.Bytes().subspan(ItemRecord::kSealIds.Offset(), item[ItemRecord::kSealCount]);
            items.push_back({item[ItemRecord::kKind], item[ItemRecord::kNumber], item[ItemRecord::kFlags],
                             item[ItemRecord::kSealCapacity], {seals.begin(), seals.end()}});
        }
        return items;
    }
};

TEST_F(NightmareStartingItems, SwordAndShieldWhileThereIsRoom) {
    struct Case {
        Variant variant;
        std::uint8_t capacity;
        std::uint32_t held;
        std::vector<std::uint16_t> given;
    };
    // Room for twenty gives both items, sword kind 6 first and then shield kind 50. Capacity 4
    // with 3 held leaves one place, which goes to the sword; a full inventory gets nothing.
    const Case cases[] = {
        {kNightmare, 20, 0, {6, 50}}, {kEasy, 20, 0, {6, 50}}, {kNightmare, 4, 3, {6}}, {kEasy, 3, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "easy " << (c.variant == kEasy) << " room " << c.capacity - c.held);
        Play(c.variant, 1);
        // Both the hack's own counter and the game's given mark are cleared, so that an earlier
        // case's gift does not stop this one.
        hack::TheHackContext().startingItemCounter = 0;
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 0);
        sim::PrepareInventory(game, [this] { Tick(); }, c.capacity, c.held);
        NewTurn(11);
        const std::vector<Held> items = ItemsFrom(c.held);
        std::vector<std::uint16_t> kinds;
        for (const Held& item : items) kinds.push_back(item.kind);
        EXPECT_EQ(kinds, c.given);
        // The checks below index items[0] and items[1], so cases that gave fewer than two stop
        // here.
        if (c.given.size() != 2) continue;
        for (const Held& item : items) {
            EXPECT_EQ(item.number, 0);
            EXPECT_EQ(item.flags & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
        }
        // Easy's bases come with six slots. The sword uses four and keeps two free; the shield's
        // five 83s and one 77 fill all six.
        if (c.variant == kEasy) {
            EXPECT_EQ(items[0].sealCapacity, 6);
            EXPECT_EQ(items[0].seals, (std::vector<std::uint8_t>{24, 2, 4, 21}));
            EXPECT_EQ(items[1].sealCapacity, 6);
            EXPECT_EQ(items[1].seals, (std::vector<std::uint8_t>{83, 83, 83, 83, 83, 77}));
        }
    }
}

}  // namespace
