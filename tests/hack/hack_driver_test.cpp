/*
 * Runs a hack through ticks of a simulated attached game and checks which hooks are called, in
 * what order, and which bytes reach the game. A recording hack appends the names of its hooks to a
 * log, while the fixture's write log holds the memory writes. A test puts a turn number in the
 * game's work area, runs one driver step inside a tick, then compares both logs. Further fixtures
 * cover the population tables, the fixed writes of a floor start and the monster status store.
 * Several tests repeat a step, because a pass over memory that already holds the right bytes must
 * write nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"
#include "support/custom_dungeon.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"

using namespace hack;
using game::GameWorkArea;
using game::ObjTable;

namespace {

constexpr std::int64_t kOrdinaryDay = 1781524800;  // 15 June 2026, noon UTC
constexpr std::int64_t kAprilFirst = 1775044800;   // 1 April 2026, noon UTC
constexpr std::uint8_t kPlayedType = 2;

// Logs every hook the driver calls, in order.
class RecordingHack : public VeyraHack {
public:
    explicit RecordingHack(std::vector<std::string>& log) : log_(log) {}

    // A test turns a switch on by putting it in the set. For other switches the base class's
    // answer stands, so its defaults stay in force.
    bool UseSwitch(HackSwitch n) const override { return switches.count(n) != 0 || VeyraHack::UseSwitch(n); }
    bool CanPlayDungeon(std::uint8_t) const override { return true; }
    void OnFloorStart() override { log_.push_back("OnFloorStart"); }
    void OnTick() override { log_.push_back("OnTick"); }
    void OnNewTurn() override { log_.push_back("OnNewTurn"); }
// Each word of VEYRA_CDS_WORDS yields three overrides, one per series. Series expands the same
// list, so a word added there reaches both the hack and the expected logs.
#define LOGGED_SLOT(word)                                    \
    void Cds1##word() override { log_.push_back("Cds1" #word); } \
    void Cds2##word() override { log_.push_back("Cds2" #word); } \
    void Cds3##word() override { log_.push_back("Cds3" #word); }
    VEYRA_CDS_WORDS(LOGGED_SLOT)
#undef LOGGED_SLOT
    void SetMonsterPopControlData() override {
        log_.push_back("SetMonsterPop");
        // Leaving here keeps the table empty, and an empty table makes the next floor start call
        // this hook again.
        if (!fillMonsterPop) return;
        const std::uint8_t type = game::TheGameSnapshot().dungeonType;
        monsterPop.table.clear();
        // The table is stamped with the dungeon type it was filled for. A filled table with the
        // current type is kept by the next floor start, one of another type is filled anew.
        monsterPop.dungeonType = type;
        monsterPop.enabled = true;
        const game::Monster monster(200);
        monsterPop.AddEntry(0, 1, 9999, 10, monster.kind, static_cast<std::uint8_t>(monster.level), 0);
    }
    void SetTrapPopControlData() override { log_.push_back("SetTrapPop"); }
    void SetItemPopControlData() override { log_.push_back("SetItemPop"); }
    void SetMonsterHousePopData() override { log_.push_back("SetHousePop"); }
    int AddHaveItem() override {
        log_.push_back("AddHaveItem");
        // The answer for giving nothing. The starting item counter has to rise after it all the
        // same.
        return -1;
    }
    void ChangeHigi() override { log_.push_back("ChangeHigi"); }
    void ChangeShikibetsu() override { log_.push_back("ChangeShikibetsu"); }

    std::set<HackSwitch> switches;
    bool fillMonsterPop = false;

private:
    std::vector<std::string>& log_;
};

// Builds the names one series is expected to log, prefix plus word in list order, so the
// comparison also fails when the driver calls the words in another order.
std::vector<std::string> Series(const std::string& prefix) {
    std::vector<std::string> names;
#define SLOT_NAME(word) names.push_back(prefix + #word);
    VEYRA_CDS_WORDS(SLOT_NAME)
#undef SLOT_NAME
    return names;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

class HackDriver : public sim::AttachedGameTest {
protected:
    HackDriver() : AttachedGameTest(sim::Start::kGame), hack(log) {
        game.EnterDungeon(kPlayedType, 1);
        // The date is pinned because a floor start writes a different value on 1 April, which
        // would make the results depend on the day of the run.
        TheHackContext().calendarTime = kOrdinaryDay;
    }

    void SetTurns(std::uint16_t turns) { game.SetWorkArea(GameWorkArea::kFloorTurns, turns); }

    // One tick that runs `step` of the hack; the write log holds its writes only.
    void TickRunning(void (VeyraHack::*step)()) {
        game.ClearWriteLog();
        Tick([&] {
            // This second clear happens once the tick is under way, so whatever Tick itself logged
            // on the way to the callback is dropped.
            game.ClearWriteLog();
            (hack.*step)();
        });
    }

    // The logged writes at `address`.
    std::vector<Write> WritesAt(std::uint32_t address) {
        std::vector<Write> found;
        for (const Write& write : Writes()) {
            // Only a write that starts exactly at the address counts. One that begins earlier and
            // runs across it is not found.
            if (write.first == address) found.push_back(write);
        }
        return found;
    }

    // Declared before the hack, which keeps a reference to it, so the log is built first and
    // destroyed last.
    std::vector<std::string> log;
    RecordingHack hack;
};

TEST_F(HackDriver, FirstTickOfAnAdventureRunsTheHooksInOrder) {
    // Turn 1 on a floor the context has not seen is a floor start and a new turn at once. The
    // expected log therefore holds the start hooks first, then those of the tick, then those of
    // the new turn, with the starting items last.
    SetTurns(1);
    TickRunning(&VeyraHack::Update);

    std::vector<std::string> expected{"ChangeHigi", "ChangeShikibetsu", "SetHousePop", "OnFloorStart"};
    Append(expected, Series("Cds1"));
    Append(expected, {"SetMonsterPop", "SetTrapPop", "SetItemPop", "OnTick"});
    Append(expected, Series("Cds2"));
    expected.push_back("OnNewTurn");
    Append(expected, Series("Cds3"));
    expected.push_back("AddHaveItem");
    EXPECT_EQ(log, expected);
    EXPECT_EQ(TheHackContext().turn, 1);
    EXPECT_EQ(TheHackContext().floor, 1);
    EXPECT_EQ(TheHackContext().floorNumberAtStart, 1);

    // The same turn again: no new turn, no floor start.
    log.clear();
    TickRunning(&VeyraHack::Update);
    // OnTick and the Cds2 series are what remains when neither the turn nor the floor has changed.
    std::vector<std::string> quiet{"OnTick"};
    Append(quiet, Series("Cds2"));
    EXPECT_EQ(log, quiet);
}

// A custom item and trap that log the driver's calls with their floors.
class LoggedItem : public OriginalItemBase {
public:
    LoggedItem(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    int WriteItemData(std::uint16_t kind) override {
        log_.push_back(name_ + " data " + std::to_string(kind));
        return 0;
    }
    void OnTick(std::uint16_t) override { log_.push_back(name_ + " tick"); }
    void OnNewTurn(std::uint16_t) override { log_.push_back(name_ + " turn"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class LoggedTrap : public OriginalTrap {
public:
    explicit LoggedTrap(std::vector<std::string>& log) : log_(log) {}
    void WriteTrapData(std::uint16_t kind) override { log_.push_back("trap data " + std::to_string(kind)); }
    void OnTick(std::uint16_t) override { log_.push_back("trap tick"); }
    void OnNewTurn(std::uint16_t) override { log_.push_back("trap turn"); }

private:
    std::vector<std::string>& log_;
};

TEST_F(HackDriver, CustomItemsAndTrapsActiveOnTheFloorRunFirstInRegistrationOrder) {
    // This item is registered first but covers floors 2 to 9, so on floor 1 it must not show up at
    // all. The second item covers floor 1 alone and the trap runs from floor 1 onwards, so those
    // two are left.
    hack.AddOriginalItem(std::make_unique<LoggedItem>(log, "later"), 300, 2, 9);
    hack.AddOriginalItem(std::make_unique<LoggedItem>(log, "first"), 301, 1, 1);
    hack.AddOriginalTrap(std::make_unique<LoggedTrap>(log), 12, 1, kToLastFloor);
    SetTurns(0);
    TickRunning(&VeyraHack::UpdateHack);
    const std::vector<std::string> expected{"first data 301", "trap data 12", "first tick", "trap tick",
                                            "first turn", "trap turn"};
    std::vector<std::string> registered;
    // The hack's own hooks go to the same log, so only lines that begin with one of the registered
    // names are kept. copy_if preserves their order, which is what the test compares.
    std::copy_if(log.begin(), log.end(), std::back_inserter(registered), [](const std::string& line) {
        return line.starts_with("first") || line.starts_with("later") || line.starts_with("trap");
    });
    EXPECT_EQ(registered, expected);
    EXPECT_EQ(log.front(), "ChangeHigi");
    // The item's data line stands two places before SetHousePop, which leaves room between them
    // just for the trap's data line. Items and traps are thus written before the house tables are
    // asked for.
    EXPECT_EQ(std::find(log.begin(), log.end(), "first data 301") - log.begin(),
              std::find(log.begin(), log.end(), "SetHousePop") - log.begin() - 2);
}

TEST_F(HackDriver, StartingItemCounterIsRaisedOnceEvenWhenTheHackGivesNothing) {
    const game::GameAddress floorState = game.FloorState(40).Address();
    SetTurns(1);
    TickRunning(&VeyraHack::Update);
    EXPECT_EQ(std::count(log.begin(), log.end(), "AddHaveItem"), 1);
    // The record's address plus the field's offset, turned into a plain number that can be
    // compared with the write log.
    const std::uint32_t counter = (floorState + game::FloorStateRecord::kStartItemsGiven).address.Value();
    // A single one-byte write of 1, although AddHaveItem returned -1. If the counter waited for an
    // item to be given, the hack would be asked again on the next turn.
    EXPECT_EQ(WritesAt(counter), (std::vector<Write>{{counter, {1}}}));

    // The game's counter now stands at 1, so turns 2 and 3 neither write it nor call AddHaveItem
    // again.
    for (std::uint16_t turn = 2; turn <= 3; ++turn) {
        SetTurns(turn);
        TickRunning(&VeyraHack::Update);
        EXPECT_TRUE(WritesAt(counter).empty());
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), "AddHaveItem"), 1);
    EXPECT_EQ(TheHackContext().floorStateAddress, floorState);
}

TEST_F(HackDriver, WithoutAFloorStateRecordTheCounterIsNotWrittenAnywhere) {
    SetTurns(1);
    TickRunning(&VeyraHack::Update);
    EXPECT_EQ(std::count(log.begin(), log.end(), "AddHaveItem"), 1);
    // With no record to write to, the rise is still kept in the context's own copy.
    EXPECT_EQ(TheHackContext().startingItemCounter, 1);
    // The bare field offset is the address that results from adding it to a record address of 0,
    // so a write here would mean that the missing record had not been noticed.
    EXPECT_TRUE(WritesAt(game::FloorStateRecord::kStartItemsGiven.Offset()).empty());
}

TEST_F(HackDriver, FloorStateCopiesAndTheFamily73CheckOnTheFirstTurns) {
    game.Trap(20, 3);  // a trap is no floor state
    const game::GameAddress floorState = game.FloorState(30, 2)
                                             .Set(game::FloorStateRecord::kCounter, 7)
                                             .Set(game::FloorStateRecord::kStartItemsGiven, 1)
                                             .Set(game::FloorStateRecord::kFloorEvent, 4)
                                             .Address();
    // A second floor state with another event value. The copies must come from object 30, so the
    // expected event is 4, and a 9 would show that the wrong record was read.
    game.FloorState(31, 1).Set(game::FloorStateRecord::kFloorEvent, 9);
    // This monster is present throughout the loop, so the changes of the flag below come from the
    // turn number alone.
    game.Monster(50, 73).At(4, 5);
    struct Step {
        std::uint16_t turns;
        std::uint8_t present;
    };
    // Turn 0 sees none; after turn 5 the flag is left alone.
    for (const Step step : {Step{0, 0}, Step{5, 1}, Step{6, 9}}) {
        SCOPED_TRACE(step.turns);
        // 9 is neither of the values the check writes, so it shows whether the flag was touched:
        // turn 0 turns it into 0, turn 5 into 1, and on turn 6 the 9 is still there.
        TheHackContext().family73Present = 9;
        SetTurns(step.turns);
        TickRunning(&VeyraHack::Update);
        EXPECT_EQ(TheHackContext().family73Present, step.present);
    }
    const HackContext& context = TheHackContext();
    EXPECT_EQ(context.floorStateAddress, floorState);
    EXPECT_EQ(context.floorStateCounter, 7);
    EXPECT_EQ(context.startingItemCounter, 1);
    EXPECT_EQ(context.floorEvent, 4);

    // Without a floor state the copies are kept.
    game.Free(30);
    game.Free(31);
    SetTurns(7);
    TickRunning(&VeyraHack::Update);
    EXPECT_EQ(TheHackContext().floorStateAddress, floorState);
    EXPECT_EQ(TheHackContext().floorEvent, 4);
}

TEST_F(HackDriver, FloorStartRunsOnEveryTickWhileTheNextFloorIsPrepared) {
    game.EnterDungeon(kPlayedType, 3, 3);
    SetTurns(7);
    TickRunning(&VeyraHack::Update);
    game.EnterDungeon(kPlayedType, 3, 4);  // floor 4 prepared
    for (std::uint16_t turn = 8; turn <= 10; ++turn) {
        SetTurns(turn);
        TickRunning(&VeyraHack::Update);
    }
    // One start on turn 7 for floor 3, then one on each of turns 8, 9 and 10 while floor 4 is
    // being prepared: 1 + 3 = 4.
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnFloorStart"), 4);
    // The floor being left is kept.
    EXPECT_EQ(TheHackContext().floor, 3);
    EXPECT_EQ(TheHackContext().floorNumberAtStart, 3);
}

// A hook of the new turn that puts the turn counter back.
class TurnResettingHack : public RecordingHack {
public:
    using RecordingHack::RecordingHack;
    void Cds3Text() override {
        // The Cds3 hooks run within the new turn part of the tick. Once both counters are equal,
        // the driver no longer sees a new turn when it comes to writing the tables out.
        game::GameSnapshot& s = game::TheGameSnapshot();
        s.floorTurns = s.previousFloorTurns;
    }
};

// A dungeon of 30 monster rows whose tables the hack fills, entered and
// started; its block's last page is whole, as the game's memory is mapped.
class PopWriteOuts : public HackDriver {
protected:
    // Builds the dungeon, enters floor 1 and runs one floor start, after which the game holds the
    // filled tables and rows holds the address of the monster row section. RowWritesOnTurn needs
    // both, so this has to come first.
    void EnterAndStart(RecordingHack& running) {
        running.fillMonsterPop = true;
        sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(kPlayedType);
        spec.monsters.assign(30, {1, 5, 10, 80, 1});
        dungeon.emplace(game, spec);
        dungeon->Enter(1);
        constexpr std::uint32_t kPage = 0x1000;
        const auto blockEnd =
            static_cast<std::uint32_t>(sim::kDefaultDungeonBlock.Value() + dungeon->Block().size());
        // Drops a mapping that may be left at this address, since the looping test below passes
        // through here twice.
        Mem().Unmap(game::GameAddress(blockEnd));
        // Fills the rest of the last page with zeros. A block that ends 0x234 bytes into a page
        // gets 0x1000 - 0x234 = 0xDCC more bytes, and one that ends exactly on a page boundary
        // gets a whole further page.
        Mem().Map(game::GameAddress(blockEnd), std::vector<std::uint8_t>(kPage - blockEnd % kPage));
        // Starting on turn 0 makes turn 1 a new turn for the tests.
        SetTurns(0);
        Tick([&] { running.Start(); });
        rows = game::TheGameSnapshot().dungeonSections[game::kMonsterRowSection].Value();
    }
    // The writes at the monster rows of a tick on this turn.
    std::size_t RowWritesOnTurn(RecordingHack& running, std::uint16_t turn) {
        SetTurns(turn);
        Tick([&] {
            game.ClearWriteLog();
            running.UpdateEveryTick();
        });
        return WritesAt(rows).size();
    }

    std::optional<sim::CustomDungeon> dungeon;
    std::uint32_t rows = 0;
};

TEST_F(PopWriteOuts, ANewTurnHookThatResetsTheCounterSuppressesThem) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        std::vector<std::string> hookLog;
        std::unique_ptr<RecordingHack> running = reset ? std::make_unique<TurnResettingHack>(hookLog)
                                                       : std::make_unique<RecordingHack>(hookLog);
        EnterAndStart(*running);
        // The game lost the rows since.
        Mem().Fill(game::GameAddress(rows), 6, 0);
        // The zeroed bytes differ from the hack's table, so the plain hack puts them back with one
        // write at the rows. The hack that resets the counter writes none, and the rows stay as
        // the game lost them.
        EXPECT_EQ(RowWritesOnTurn(*running, 1), reset ? 0u : 1u);
        dungeon.reset();
    }
}

// The tables are written out again on every new turn; bytes the game holds
// already are not written.
TEST_F(PopWriteOuts, ANewTurnThatKeepsTheTablesWritesNothingToThem) {
    std::vector<std::string> hookLog;
    RecordingHack running(hookLog);
    EnterAndStart(running);
    // The start has already put the rows into the game, so on turns 1 and 2 the tables are
    // compared with equal bytes and nothing goes out.
    for (const std::uint16_t turn : {1, 2}) EXPECT_EQ(RowWritesOnTurn(running, turn), 0u) << "turn " << turn;
}

// Start's fixed writes at the master block, by offset.
class FloorStartPatches : public HackDriver {
protected:
    // What the master block holds at each write's offset, its size long.
    std::vector<Write> HeldAt(const std::vector<Write>& writes) {
        std::vector<Write> held;
        // The result keeps the offset from the block rather than the full address, so it can be
        // compared directly with the list that was passed in.
        for (const Write& write : writes) held.emplace_back(write.first, Mem().Bytes(Block() + write.first, write.second.size()));
        return held;
    }
};

TEST_F(FloorStartPatches, FixedBytesAndZeroWords) {
    const std::vector<Write> expected{
        {0x47F2D, {0x37}},   {0x47FDF, {0x37}},   {0x3DE55, {0, 0}}, {0x3DE5B, {0, 0}}, {0x3DE61, {0, 0}},
        {0x3DFAA, {0, 0}},   {0x3DFB0, {0, 0}},   {0x3DFB6, {0, 0}}, {0x3DFEC, {0, 0}}, {0x3DFF2, {0, 0}},
        {0x3DFF8, {0, 0}},   {0xAD489, {0, 0}},   {0xAD48F, {0, 0}}, {0xAD495, {0, 0}},
    };
    // If the block held these values beforehand, finding them after the start would prove nothing.
    EXPECT_NE(HeldAt(expected), expected);
    TickRunning(&VeyraHack::Start);
    EXPECT_EQ(HeldAt(expected), expected);
    // Each of them changed a byte: the floor start wrote them.
    for (const Write& write : expected) {
        // Neighbouring changes may go out together in one larger write, so the lists are not
        // compared one to one. It is enough that the first byte of each expected place falls
        // inside some write.
        EXPECT_TRUE(std::ranges::any_of(BlockWrites(), [&](const Write& w) {
            return w.first <= write.first && write.first < w.first + w.second.size();
        })) << std::hex << write.first;
    }
}

TEST_F(FloorStartPatches, Switch12BlanksItsFourScriptRanges) {
    hack.switches.insert(HackSwitch::kBlankScriptRanges);
    // Together 8 + 8 + 20 + 22 = 58 bytes of 0x06. The order of the list does not matter, as each
    // range is read back by its own offset.
    const std::vector<Write> expected{
        {0x2ADB6, std::vector<std::uint8_t>(8, 0x06)},
        {0x2ADEF, std::vector<std::uint8_t>(8, 0x06)},
        {0x2ADC6, std::vector<std::uint8_t>(20, 0x06)},
        {0x2ADF7, std::vector<std::uint8_t>(22, 0x06)},
    };
    EXPECT_NE(HeldAt(expected), expected);
    TickRunning(&VeyraHack::Start);
    EXPECT_EQ(HeldAt(expected), expected);
}

TEST_F(FloorStartPatches, ASecondStartWritesOnlyWhatChangedAsOnAprilFirstTrapKind36GetsValue38) {
    TickRunning(&VeyraHack::Start);
    EXPECT_FALSE(Writes().empty());
    // Nothing in the game has changed since the first start, so each value is already in place.
    TickRunning(&VeyraHack::Start);
    EXPECT_TRUE(Writes().empty());
    // Only the date changes between the two starts, so whatever is written next is the effect of
    // that day.
    TheHackContext().calendarTime = kAprilFirst;
    TickRunning(&VeyraHack::Start);
    const std::vector<Write> april = Writes();
    ASSERT_EQ(april.size(), 1u);
    // The place is taken from the write itself. Both bytes are read from memory, which gives 38
    // even when only the low byte had to be written.
    EXPECT_EQ(Mem().U16(april[0].first), 38);
}

TEST_F(HackDriver, FloorStartEmptiesTheStatusStoreAndFillsTablesOnlyWhenEmptyOrOfAnotherDungeon) {
    hack.fillMonsterPop = true;
    // A status is put in the store first, so that finding the store empty afterwards shows that
    // the start cleared it.
    hack.monsterStatus.GetOrCreate(game::Monster(57));
    TickRunning(&VeyraHack::Start);
    EXPECT_TRUE(hack.monsterStatus.Statuses().empty());
    TickRunning(&VeyraHack::Start);
    EXPECT_EQ(std::count(log.begin(), log.end(), "SetMonsterPop"), 1);  // filled for this dungeon
    EXPECT_EQ(std::count(log.begin(), log.end(), "SetTrapPop"), 2);     // still empty
    EXPECT_EQ(std::count(log.begin(), log.end(), "SetHousePop"), 2);
}

TEST_F(HackDriver, SwitchFlagBitsAreSetWhenClear) {
    hack.switches = {HackSwitch::kWorkAreaBit10, HackSwitch::kWorkAreaBit40, HackSwitch::kWorkAreaBit02,
                     HackSwitch::kWorkArea2Bit10};
    // The byte starts with 0x02 set. Adding 0x10 gives 0x12, adding 0x40 gives 0x52, and the bit
    // that was already set causes no write, so the byte is written twice rather than three times.
    game.SetWorkArea(game::Field<game::ObjTableLayout, std::uint8_t>{0x401A3}, 0x02);
    SetTurns(5);
    TheHackContext().floorNumberAtStart = 1;
    TickRunning(&VeyraHack::UpdateHack);
    const std::uint32_t table = game.ObjTable().Value();
    std::vector<Write> flags;
    // The tick may write elsewhere too, so only the three flag addresses are kept, in the order in
    // which they were written.
    for (const Write& write : Writes()) {
        if (write.first == table + 0x401A3 || write.first == table + 0x401A4 || write.first == 0x84CE8C) {
            flags.push_back(write);
        }
    }
    const std::vector<Write> expected{{table + 0x401A3, {0x12}}, {table + 0x401A3, {0x52}}, {0x84CE8C, {0x01}},
                                      {table + 0x401A4, {0x10}}};
    EXPECT_EQ(flags, expected);
}

TEST_F(HackDriver, Switch13TracksTheEquippedKindsAcrossTicks) {
    hack.switches.insert(HackSwitch::kTrackEquippedKinds);
    const game::GameAddress sword = game.Item(40).Kind(2).Address();
    const game::GameAddress shield = game.Item(41).Kind(46).Address();
    const game::GameAddress club = game.Item(42).Kind(1).Address();
    using Kinds = std::array<std::int32_t, 4>;
    struct Step {
        std::uint16_t turns;
        game::GameAddress weapon;
        Kinds equipped, previous;
    };
    // On turn 8 the club replaces the sword: the current kinds become 1 and 46 while the previous
    // ones stay at 2 and 46. On turn 9 nothing is swapped and the previous kinds catch up. Turn 1
    // fills both alike, so the change from club back to sword does not show as a swap there.
    const Step steps[] = {
        {7, sword, {2, 46, 0, 0}, {2, 46, 0, 0}},  // never filled: both the same
        {8, club, {1, 46, 0, 0}, {2, 46, 0, 0}},
        {9, club, {1, 46, 0, 0}, {1, 46, 0, 0}},
        {1, sword, {2, 46, 0, 0}, {2, 46, 0, 0}},  // the floor's first turns: both
    };
    TheHackContext().floor = 1;
    TheHackContext().floorNumberAtStart = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.turns);
        SetTurns(step.turns);
        Tick([&] {
            // Only the first two places hold an item. The default addresses stand for nothing
            // worn, and the kinds without an item come out as 0.
            game::TheGameSnapshot().equippedItems = {step.weapon, shield, {}, {}, {}, {}};
            hack.UpdateHack();
        });
        EXPECT_EQ(hack.equippedKinds, step.equipped);
        EXPECT_EQ(hack.previousEquippedKinds, step.previous);
    }
}

// A hack with information windows and a menu item.
class WindowedHack : public VeyraHack {
public:
    SubWindowSize GetSubWindowSize() const override { return {20, 4}; }
    int SubWindowMenu(HackMenuCommand& command) override {
        // Keeping the value shows that the call came with the right command. A 0 would mean that
        // it was not called.
        executed = command.value;
        return 1;
    }
    std::int32_t executed = 0;
};

TEST_F(HackDriver, InformationWindowSizesAndAChosenMenuItemAreServed) {
    WindowedHack windowed;
    HackContext& context = TheHackContext();
    context.menuCommand = {HackMenuStep::kExecute, MenuHandle::kNone, 77};
    SetTurns(3);
    Tick([&] { windowed.UpdateHack(); });
    EXPECT_EQ(context.subWindowColumns, 20);
    EXPECT_EQ(context.subWindowRows, 4);
    // WindowedHack gives a size for the first window alone, so the second keeps 0 columns.
    EXPECT_EQ(context.subWindow2Columns, 0);
    EXPECT_EQ(windowed.executed, 77);
    // Serving the command puts it back to idle, so one choice in the menu runs once.
    EXPECT_EQ(context.menuCommand.command, HackMenuStep::kIdle);
}

// The status store written into the game's table.
class StatusWrite : public sim::AttachedGameTest {
protected:
    // Reads the status from the pristine data, which gives the unchanged entry and the offset
    // where its header belongs.
    static game::MonsterStatusAll Pristine(game::Monster key) {
        return game::MonsterStatusAll(key, game::DataSource::kPristine);
    }
    // The write expected for a status: its whole level record at its own offset, counted from the
    // same base that HeaderOf uses.
    static Write BlockOf(const game::MonsterStatusAll& status) {
        return {0x4D004u + static_cast<std::uint32_t>(status.levelRecordOffset),
                {status.statusRecord.begin(), status.statusRecord.end()}};
    }
    // The bytes are those of the changed status but the place is that of the pristine entry,
    // because a copied look goes over the monster's own entry and not over the one it was taken
    // from.
    static Write HeaderOf(const game::MonsterStatusAll& status, const game::MonsterStatusAll& pristine) {
        return {0x4D004u + static_cast<std::uint32_t>(pristine.entryOffset),
                {status.entryHeader.begin(), status.entryHeader.end()}};
    }
    // The block holds the bytes of every given write.
    void ExpectHeld(const std::vector<Write>& writes) {
        for (const Write& w : writes) {
            EXPECT_EQ(Mem().Bytes(Block() + w.first, static_cast<std::uint32_t>(w.second.size())), w.second)
                << std::hex << w.first;
        }
    }
    // Every write lies within one of the given ranges.
    void ExpectWritesWithin(const std::vector<Write>& ranges) {
        // ExpectHeld proves that the right bytes arrived, and this proves that nothing else was
        // touched. The writes are not compared one to one, since bytes the game already holds may
        // be left out of them.
        for (const Write& w : BlockWrites()) {
            const bool inside = std::any_of(ranges.begin(), ranges.end(), [&](const Write& r) {
                // A write has to fit into one range whole. One that spans two ranges fails, even
                // where the ranges touch.
                return w.first >= r.first && w.first + w.second.size() <= r.first + r.second.size();
            });
            EXPECT_TRUE(inside) << std::hex << w.first;
        }
    }
    MonsterStatusControl control;
};

TEST_F(StatusWrite, LevelRowsOfFamilies91_94_95ThenTheBlock) {
    struct Case {
        std::uint16_t kind;
        std::uint32_t rows;
    };
    for (const Case c : {Case{91, 345561}, Case{94, 346561}, Case{95, 347561}}) {
        SCOPED_TRACE(c.kind);
        control.Clear();
        const game::Monster key(c.kind, 7);
        game::MonsterStatusAll& status = control.GetOrCreate(key);
        status.SetStatusWithAttack2(300, 40, 41, 20, 2, 0);
        status.Status().Set(game::MonsterStatusRecord::kExp, 0xFFF0);  // -16 keeps its bits
        status.Status().Set(game::MonsterStatusRecord::kMaxHp, 0x1234);
        game.ClearWriteLog();
        control.WriteToGame();
        // A level row is five 16-bit numbers, low byte first, so 10 bytes, and the row of level 7
        // starts at 7 * 10 = 70. 0xFFF0 goes out as F0 FF and 0x1234 as 34 12, followed by 40, 41
        // and 20.
        const std::vector<Write> expected{
            {c.rows + 70, {0xF0, 0xFF, 0x34, 0x12, 40, 0, 41, 0, 20, 0}},
            BlockOf(status),
        };
        ExpectHeld(expected);
        ExpectWritesWithin(expected);
        // ExpectWritesWithin also passes on an empty log, so this makes sure that something was
        // written.
        EXPECT_FALSE(BlockWrites().empty());
        // The game holds it all now: the next tick writes nothing.
        game.ClearWriteLog();
        control.WriteToGame();
        EXPECT_TRUE(Writes().empty());
    }
}

TEST_F(StatusWrite, HeaderOnlyWhenChangedAndKindZeroSkipped) {
    const game::Monster plain(57, 3);
    const game::Monster looks(58, 3);
    game::MonsterStatusAll& unchanged = control.GetOrCreate(plain);
    game::MonsterStatusAll& changed = control.GetOrCreate(looks);
    changed.CopyLookFrom(game::Monster(60, 1));
    control.Put(game::Monster(0, 0), Pristine(plain));
    game.ClearWriteLog();
    control.WriteToGame();
    // The unchanged status is what the game holds already: nothing of it is written.
    const std::vector<Write> written{HeaderOf(changed, Pristine(looks)), BlockOf(changed)};
    ExpectHeld(written);
    ExpectHeld({BlockOf(unchanged)});
    // The block of the unchanged status is not among the allowed ranges, so writing it would fail
    // here even with the right bytes.
    ExpectWritesWithin(written);
    EXPECT_FALSE(BlockWrites().empty());
}

// The block was read in this frozen tick: changes a few records apart go
// out in one write, the bytes between them as the game holds them.
TEST_F(StatusWrite, NearbyChangesGoOutInOneWrite) {
    game::MonsterStatusAll& first = control.GetOrCreate(game::Monster(57, 3));
    game::MonsterStatusAll& second = control.GetOrCreate(game::Monster(58, 3));
    first.Status().Set(game::MonsterStatusRecord::kMaxHp, 0x1234);
    second.Status().Set(game::MonsterStatusRecord::kMaxHp, 0x4321);
    // The test is about records that lie close together, so their distance is checked first.
    // Either one may come first in the table, hence the absolute value.
    ASSERT_LT(std::abs(first.levelRecordOffset - second.levelRecordOffset), 0x1000);
    game.ClearWriteLog();
    control.WriteToGame();
    ExpectHeld({BlockOf(first), BlockOf(second)});
    EXPECT_EQ(BlockWrites().size(), 1u);
}

TEST_F(StatusWrite, NothingWhileTheBlockIsUnknown) {
    control.GetOrCreate(game::Monster(57, 3));
    // A default address means that the block's place is not known, and without it the store has no
    // base for its offsets.
    game::TheGameProcessState().dataBlockAddress = game::GameAddress{};
    game.ClearWriteLog();
    control.WriteToGame();
    EXPECT_TRUE(Writes().empty());
}

}  // namespace
