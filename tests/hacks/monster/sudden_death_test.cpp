// SuddenDeath100, 80 and 50 against the simulated game, selected as the menu
// selects them, through the driver's tick and its per-object pass with
// scripted draws: the hero's counter and its reloads, the lengthened status,
// the position mark, family 120, the item conversions and the monster table.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hacks/monster/sudden_death100.h"
#include "hacks/monster/sudden_death50.h"
#include "hacks/monster/sudden_death80.h"
#include "inventory_room.h"
#include "written_pop_rows.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::ConstObjView;
using game::ItemRecord;
using Buffer = game::ObjRecordBuffer;

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kFloor = 5;

enum class Class : std::uint8_t { k100, k80, k50 };
struct ClassCase {
    Class cls;
    std::uint16_t counter;
};
constexpr ClassCase kClasses[] = {{Class::k100, 100}, {Class::k80, 80}, {Class::k50, 50}};

class SuddenDeathTest : public sim::MonsterHackTest {
protected:
    // The class selected on `floor` of the block at turn 10, its floor start
    // ticked: the next tick at turn 10 is an ordinary one.
    hacks::VeyraHackSuddenDeath& Play(Class cls = Class::k100, std::uint16_t floor = kFloor,
                                      const sim::DungeonBlockSpec& spec = sim::DeepDungeonSpec(kType)) {
        hacks::VeyraHackSuddenDeath& hack = SelectClass(cls, spec, floor);
        DriverTick();
        return hack;
    }

    // The hero's word as the game holds it.
    template <game::GameScalar T>
    T Hero(game::ObjField<T> field) {
        const Buffer hero = ReadRecord(game::ObjTable::kHeroRecord);
        return ConstObjView(hero)[field];
    }
    void SetHero(game::ObjField<std::uint16_t> field, std::uint16_t value) { game.Hero().Set(field, value); }
    // One more monster killed, as the game counts them.
    void Kill() {
        const auto killed = Mem().Get(game.ObjTable() + game::GameWorkArea::kKilledCount);
        game.SetWorkArea(game::GameWorkArea::kKilledCount, killed + 1);
    }
    // A monster at the record, unchanged since it was made.
    sim::CharaBuilder MonsterAt(std::uint32_t index, std::uint16_t family, std::uint16_t level) {
        ClearRecord(index);
        return game.Monster(index, family)
            .Level(level)
            .Hp(20)
            .At(5, 6)
            .Set(CharaRecord::kSpeciesAtCreation, family)
            .Set(CharaRecord::kLevelAtCreation, level);
    }

private:
    hacks::VeyraHackSuddenDeath& SelectClass(Class cls, const sim::DungeonBlockSpec& spec, std::uint16_t floor) {
        switch (cls) {
            case Class::k80: return SelectIn<hacks::VeyraHackSuddenDeath80>(spec, floor);
            case Class::k50: return SelectIn<hacks::VeyraHackSuddenDeath50>(spec, floor);
            case Class::k100: break;
        }
        return SelectIn<hacks::VeyraHackSuddenDeath100>(spec, floor);
    }
};

// ---- The counter.

// Each class loads its own value (the hero's own record beside it) on a
// floor's first tick and after a kill while the counter runs; once it is 0
// a kill leaves it, the next floor or a turn counter of 1 loads it again.
TEST_F(SuddenDeathTest, CounterReloadsOnFloorStartAndKillsWhileRunning) {
    const std::uint32_t heroRecord = game.Record(game::ObjTable::kHeroRecord).Value();
    for (const ClassCase& c : kClasses) {
        SCOPED_TRACE(c.counter);
        auto& hack = Play(c.cls);
        EXPECT_EQ(hack.deathCounterValue, c.counter);
        EXPECT_EQ(Hero(CharaRecord::kDeadMark), c.counter);
        EXPECT_EQ(Hero(CharaRecord::kDeathTable), heroRecord);

        // An ordinary tick leaves a running counter.
        SetHero(CharaRecord::kDeadMark, 7);
        game.Hero().Set(CharaRecord::kDeathTable, 0);
        DriverTick();
        EXPECT_EQ(Hero(CharaRecord::kDeadMark), 7);
        EXPECT_EQ(Hero(CharaRecord::kDeathTable), 0u);

        Kill();
        DriverTick();
        EXPECT_EQ(Hero(CharaRecord::kDeadMark), c.counter);
        EXPECT_EQ(Hero(CharaRecord::kDeathTable), heroRecord);

        SetHero(CharaRecord::kDeadMark, 0);
        Kill();
        DriverTick();
        EXPECT_EQ(Hero(CharaRecord::kDeadMark), 0);

        Dungeon().Enter(kFloor + 1);
        DriverTick();
        EXPECT_EQ(Hero(CharaRecord::kDeadMark), c.counter);

        SetHero(CharaRecord::kDeadMark, 0);
        NewTurn(1);
        EXPECT_EQ(Hero(CharaRecord::kDeadMark), c.counter);
    }
}

// ---- The lengthened status and its hold.

// +402 set and unlike +438: the three counters take the floor's length.
// +402 clear: +438 is copied into it only while +430 holds the same value.
TEST_F(SuddenDeathTest, StatusLengthenedByFloorAndHeld) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t c402, c430, c438;
        std::uint16_t want402, want430, want438;
    };
    const Case cases[] = {
        {19, 5, 0, 0, 20, 20, 20},
        {20, 5, 0, 0, 30, 30, 30},
        {39, 5, 1, 9, 30, 30, 30},
        {40, 5, 0, 0, 40, 40, 40},
        {99, 5, 0, 0, 40, 40, 40},
        // Already equal: kept.
        {40, 7, 3, 7, 7, 3, 7},
        // The hold.
        {40, 0, 9, 9, 9, 9, 9},
        {40, 0, 8, 9, 0, 8, 9},
        {40, 0, 0, 0, 0, 0, 0},
    };
    Play(Class::k100, 19);
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + ", +402 " + std::to_string(c.c402));
        Dungeon().Enter(c.floor);
        DriverTick();
        SetHero(CharaRecord::kParalysisCounter, c.c402);
        SetHero(CharaRecord::kPinnedCounter, c.c430);
        SetHero(CharaRecord::kInvisibleCounter, c.c438);
        DriverTick();
        EXPECT_EQ(Hero(CharaRecord::kParalysisCounter), c.want402);
        EXPECT_EQ(Hero(CharaRecord::kPinnedCounter), c.want430);
        EXPECT_EQ(Hero(CharaRecord::kInvisibleCounter), c.want438);
    }
}

// ---- The position mark.

// While +438 runs, a monster of families 76 to 132 heading for the hero's
// cell (y at +454, x at +455) heads for its own instead, written as the
// target word alone; any other target, family or a stopped +438 is kept.
TEST_F(SuddenDeathTest, MonstersLoseTheMarkedHeroPosition) {
    struct Case {
        const char* what;
        std::uint16_t family;
        std::uint8_t targetY, targetX;
        std::uint16_t marking;
        bool reset;
    };
    constexpr std::uint8_t kHeroX = 10;
    constexpr std::uint8_t kHeroY = 12;
    const Case cases[] = {
        {"the hero's cell", 100, kHeroY, kHeroX, 3, true},
        {"lowest family", 76, kHeroY, kHeroX, 3, true},
        {"highest family", 132, kHeroY, kHeroX, 3, true},
        {"x and y swapped", 100, kHeroX, kHeroY, 3, false},
        {"another cell", 100, kHeroY, kHeroX + 1, 3, false},
        {"family 75", 75, kHeroY, kHeroX, 3, false},
        {"family 133", 133, kHeroY, kHeroX, 3, false},
        {"no mark", 100, kHeroY, kHeroX, 0, false},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.Hero().At(kHeroX, kHeroY);
        SetHero(CharaRecord::kInvisibleCounter, c.marking);
        SetHero(CharaRecord::kParalysisCounter, c.marking);
        MonsterAt(kRecord, c.family, 2).Set(CharaRecord::kWord454, c.targetY | c.targetX << 8);
        const Buffer before = ReadRecord();
        DriverTick();
        Buffer want = before;
        if (c.reset) {
            game::ObjView(want).Set(CharaRecord::kWord454, 6 | 5 << 8);
            EXPECT_EQ(RecordWrites(), (std::vector<std::pair<std::uint32_t, std::size_t>>{{454, 2}}));
        } else {
            EXPECT_FALSE(RecordWritten());
        }
        EXPECT_EQ(ReadRecord(), want);
    }
}

// The mark is the hero's cell at the last tick +438 ran.
TEST_F(SuddenDeathTest, MarkFollowsTheHeroWhileTheStatusRuns) {
    auto& hack = Play();
    game.Hero().At(3, 4);
    SetHero(CharaRecord::kInvisibleCounter, 2);
    SetHero(CharaRecord::kParalysisCounter, 2);
    DriverTick();
    EXPECT_EQ(std::vector<int>({hack.heroMarkActive, hack.heroMarkX, hack.heroMarkY}), std::vector<int>({1, 3, 4}));
    game.Hero().At(8, 9);
    SetHero(CharaRecord::kInvisibleCounter, 0);
    SetHero(CharaRecord::kParalysisCounter, 0);
    DriverTick();
    EXPECT_EQ(std::vector<int>({hack.heroMarkActive, hack.heroMarkX, hack.heroMarkY}), std::vector<int>({0, 3, 4}));
}

// ---- Family 120.

// Any level becomes 1; a new or changed one takes type 259's routine and
// +482 = 44, once: the stamped record is left alone afterwards.
TEST_F(SuddenDeathTest, Family120HeldAtLevelOneWithTheBorrowedRoutine) {
    const std::uint16_t routine = game::MonsterStatusAll(game::Monster(259), game::DataSource::kPristine)
                                      .Status()[game::MonsterStatusRecord::kRoutine16];
    ASSERT_NE(routine, 0);
    Play();
    for (const std::uint16_t level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        // Changed since it was made: a fresh stamp of another level.
        MonsterAt(kRecord, 120, level).Set(CharaRecord::kLevelAtCreation, 0);
        DriverTick();
        Buffer record = ReadRecord();
        const ConstObjView view(record);
        EXPECT_EQ(view[CharaRecord::kLevel], 1);
        EXPECT_EQ(view[CharaRecord::kRoutineWords[6]], routine);
        EXPECT_EQ(view[CharaRecord::kByte482], 44);
        EXPECT_EQ(view[CharaRecord::kLevelAtCreation], 1);
        // The game moves it on: nothing is written again.
        game::ObjView(record).Set(CharaRecord::kRoutineWords[6], 0x1234);
        Mem().SetBytes(game.Record(kRecord), std::vector<std::uint8_t>(record.begin(), record.end()));
        DriverTick();
        EXPECT_FALSE(RecordWritten());
    }
    // Stamped at level 2 (unchanged as the pass sees it): level 1, and so
    // changed, it takes the routine.
    MonsterAt(kRecord, 120, 2);
    DriverTick();
    EXPECT_EQ(ConstObjView(ReadRecord())[CharaRecord::kRoutineWords[6]], routine);
    // Other families keep their level.
    MonsterAt(kRecord, 119, 3);
    DriverTick();
    EXPECT_FALSE(RecordWritten());
}

// ---- Items.

// New items only, each test on the kind the one before left: a scroll
// becomes the purification scroll, which is never blessed nor cursed; a
// stack of the stone other than one becomes kind 567 at a floor start; a
// pot the blessing pot (its size drawn by the change of kind).
TEST_F(SuddenDeathTest, NewItemsTurnHelpful) {
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        std::uint16_t turns;  // 1: a floor start
        int draw;
        std::uint16_t wantKind;
        std::uint8_t wantFlags;
        std::size_t draws;
    };
    const Case cases[] = {
        {"scroll drawn", 210, 0, 0, 10, 3, 202, 0, 1},
        {"blessed and cursed scroll", 210, 0, kBlessed | kCursed, 10, 3, 202, 0, 1},
        {"cursed scroll", 254, 0, kCursed, 10, 0, 202, 0, 1},
        {"scroll not drawn", 190, 0, kBlessed, 10, 4, 190, kBlessed, 1},
        {"stone at floor start", 142, 3, 0, 1, 7, 567, 0, 1},
        {"stone not drawn", 142, 3, 0, 1, 8, 142, 0, 1},
        {"single stone", 142, 1, 0, 1, 0, 142, 0, 1},
        {"stone later", 142, 3, 0, 10, 0, 142, 0, 1},
        {"pot drawn", 387, 0, 0, 10, 3, 401, 0, 2},
        {"last pot kind drawn", 412, 0, 0, 10, 0, 401, 0, 2},
        {"pot not drawn", 390, 0, 0, 10, 4, 390, 0, 1},
        {"other kind", 100, 0, 0, 10, 0, 100, 0, 0},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetTurns(c.turns);
        Tick();
        PlaceItem(c.kind, c.number, c.flags);
        DriverTick({c.draw, 0, 0});
        EXPECT_EQ(drawsLeft, 3 - c.draws);
        const Buffer item = ReadRecord();
        EXPECT_EQ(ConstObjView(item)[ItemRecord::kKind], c.wantKind);
        EXPECT_EQ(ConstObjView(item)[ItemRecord::kFlags] & (kBlessed | kCursed), c.wantFlags);
        // Stamped: looked at once.
        DriverTick({0, 0, 0});
        EXPECT_EQ(drawsLeft, 3u);
        EXPECT_EQ(ConstObjView(ReadRecord())[ItemRecord::kKind], c.wantKind);
    }
}

// ---- The starting scroll.

// One identified purification scroll while there is room; none without.
TEST_F(SuddenDeathTest, StartsWithThePurificationScroll) {
    for (const std::uint8_t room : {20, 0}) {
        SCOPED_TRACE(testing::Message() << "room " << int{room});
        Play(Class::k100, 1);
        hack::TheHackContext().startingItemCounter = 0;
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 0);
        sim::PrepareInventory(game, [this] { Tick(); }, room, 0);
        NewTurn(11);
        const std::vector<Buffer> given = sim::InventoryRecordsFrom(game, 0);
        ASSERT_EQ(given.size(), room == 0 ? 0u : 1u);
        for (const Buffer& record : given) {
            const ConstObjView item(record);
            EXPECT_EQ(item[ItemRecord::kKind], 202);
            EXPECT_EQ(item[ItemRecord::kNumber], 0);
            EXPECT_EQ(item[ItemRecord::kFlags] & (ItemRecord::kFlagIdentified | ItemRecord::kFlagBlessed |
                                                  ItemRecord::kFlagCursed),
                      ItemRecord::kFlagIdentified);
        }
    }
}

// ---- The monster table.

constexpr std::size_t kMonsterRows = 50;
constexpr std::size_t kTrapRows = 10;

// The block's rows: 109/1 and the whole family 120 beside two kept keys.
sim::DungeonBlockSpec OwnBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(kType);
    spec.monsters = {{1, 99, 3, 109, 1}, {1, 99, 4, 120, 1}, {1, 99, 5, 120, 2},
                     {1, 99, 6, 120, 3}, {1, 99, 7, 109, 2}, {1, 99, 8, 85, 1}};
    spec.monsters.resize(kMonsterRows, {150, 1, 1, 1, 1});
    spec.traps.resize(kTrapRows, {150, 1, 1, 1});
    return spec;
}

class SuddenDeathTables : public sim::WrittenPopRows<SuddenDeathTest, kMonsterRows, kTrapRows> {};

// 109/1 and family 120 leave; family 120 comes back from floor 9 as one
// type per depth band at 15, the same in each class.
TEST_F(SuddenDeathTables, Family120ByDepthFromFloor9) {
    const sim::PopWeights kept{{{109, 2}, 7}, {{85, 1}, 8}};
    const auto with = [&](int typeId) {
        sim::PopWeights weights = kept;
        weights[sim::TypeKey(typeId)] += 15;
        return weights;
    };
    const std::pair<std::uint16_t, sim::PopWeights> cases[] = {
        {1, kept},       {8, kept},       {9, with(292)},  {19, with(292)},
        {20, with(293)}, {39, with(293)}, {40, with(294)}, {99, with(294)},
    };
    for (const ClassCase& c : kClasses) {
        SCOPED_TRACE(c.counter);
        Play(c.cls, 1, OwnBlock());
        for (const auto& [floor, weights] : cases) {
            SCOPED_TRACE(floor);
            StartFloor(floor);
            EXPECT_EQ(MonstersOn(floor), weights);
        }
    }
}

}  // namespace
