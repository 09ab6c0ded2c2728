/*
 * Drives a restart manager against a simulated game process and checks the states it passes
 * through, the records it writes and the bytes it restores. A test sets up game memory, runs a
 * tick that calls the manager, then looks at the state, the message boxes and the list of written
 * records. Two callbacks stand in for the record file, so the stored record must be set before the
 * manager is made. A second fixture fills a floor with distinct values for a round trip, recorded
 * in one run and restored into a new one.
 */
#include "ui/restart/restart_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/util/random.h"
#include "game/data/dungeon_data.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/identification.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "platform/headless/headless_window_system.h"
#include "support/attached_game.h"
#include "ui/ui_system.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::GameWorkArea;
using game::ItemRecord;
using ui::RestartRecord;
using ui::RestartState;

constexpr std::uint8_t kDungeon = 7;
// Differs from kDungeon so that a restore on floor 1 with turn counter 0 still fails, on the
// dungeon check alone.
constexpr std::uint8_t kOtherDungeon = 2;

// The defaulted equality lets whole lists of boxes be compared at once, text and caption together.
struct Message {
    std::string text;
    std::string caption;
    bool operator==(const Message&) const = default;
};
using Messages = std::vector<Message>;

// The two success boxes carry the plain caption; the failures below carry the one ending in Error,
// so a mixed-up caption fails a test too.
const Message kGameFound{"ケルナの起動を確認しました。\nRestart可能です。\n\nRestartしない場合は[Restartデータ削除]を行って下さい。",
                         "VeyraRestart"};
const Message kRestored{"復元しました。\nすぐに次の階へ移動して下さい。", "VeyraRestart"};
const Message kNotTurnOne{"ダンジョンの1階、1ターン目に使用して下さい", "VeyraRestartError"};
const Message kOtherDungeonMessage{"記録しているダンジョンと違うダンジョンです", "VeyraRestartError"};
const Message kNoItem{"アイテムを一つも持っていないのでRestartできません", "VeyraRestartError"};
const Message kNoProcess{"プロセスが見つかりません", "VeyraRestartError"};
const Message kCannotOpen{"プロセスが開けません", "VeyraRestartError"};
const Message kNoAddress{"アドレスが取得できません", "VeyraRestartError"};

// The family and level of a companion slot's monster id.
game::MonsterIndexEntry CompanionEntry(std::size_t slot) {
    // One id per companion slot, so the slot must be 0 to 3. The lookup result is dereferenced
    // directly, which needs an index entry for each of the four ids.
    constexpr std::uint32_t kIds[] = {4, 6, 8, 9};
    return *game::MonsterIndexEntryOf(kIds[slot]);
}

// The manager on the simulated game, the window shown; the file is a record
// handed to the read and a list of the records written.
class RestartRun : public sim::AttachedGameTest {
protected:
    RestartRun() : AttachedGameTest(sim::Start::kGame) {
        // The body runs after the members are built, so system_ exists by the time it is
        // registered as the window system.
        ui::SetUiSystem(system_);
        game::SeedRandom(7);
    }

    // May be called again within a test. The new manager is then built, and has read the stored
    // record, before the assignment destroys the old one, whose destructor can still add a record
    // to the written list.
    ui::RestartManager& Make() {
        ui::RestartManager::FileAccess files{
            [this](const std::filesystem::path& path, std::int32_t key) {
                // Runs while the manager is being constructed, so changing the stored record after
                // Make has no effect on that manager.
                reads.emplace_back(path, key);
                return stored;
            },
            [this](const RestartRecord& record, const std::filesystem::path&, std::int32_t) {
                written.push_back(record);
                // Reports success for each write, so the manager sees no failed write in these
                // tests.
                return platform::FileWriteResult{true, {}};
            }};
        manager = std::make_unique<ui::RestartManager>(std::move(files), "folder/$rst", 77);
        return *manager;
    }
    // One tick of the shown window; the run seed is the options tick's,
    // kept in the snapshot across ticks.
    int Run() {
        return Tick([&] {
            // Set in the same callback just before the manager's tick, so this is the seed that
            // ends up in the record.
            if (runSeed) game::TheGameSnapshot().randomNumber = *runSeed;
            manager->Tick();
        });
    }
    // A turn counter of 0 stands for a run that has not begun: the manager does not start
    // recording on it, and a restore is refused when it has another value.
    void Enter(std::uint16_t floor, std::uint32_t totalTurns, std::uint8_t type = kDungeon, int floorIndex = -1) {
        game.EnterDungeon(type, floor, floorIndex);
        game.SetWorkArea(GameWorkArea::kTotalTurns, totalTurns);
    }
    // The game's process ends, the tool notices (two ticks without the
    // window), and a new one of the game starts.
    void NewGame() {
        host.EndProcess(game.Pid());
        Tick();
        Tick();
        // The old process id is read before the assignment replaces the game, and adding one makes
        // the new process distinct from the ended one.
        game = sim::GameBuilder().Pid(game.Pid() + 1).Build(host);
    }
    // An item in the inventory, so that the tick's snapshot has an item template.
    void HoldAnItem() { game.Item(300).Kind(5).Number(1).InInventory(0); }
    // Gives the boxes since the start of the test, oldest first; a caller that wants the newest
    // ones has to skip those it has already seen.
    Messages Shown() {
        Messages shown;
        for (const auto& box : system_.MessageBoxes()) shown.push_back({box.text, box.caption});
        return shown;
    }

    // While empty, Run leaves the random number in the snapshot as it is.
    std::optional<std::uint16_t> runSeed;
    RestartRecord stored;
    std::vector<RestartRecord> written;
    std::vector<std::pair<std::filesystem::path, std::int32_t>> reads;
    // Declared after the written list and so destroyed before it: the record written by the
    // manager's destructor still has a list to go into.
    std::unique_ptr<ui::RestartManager> manager;
    platform::headless::HeadlessWindowSystem system_;
};

// The end of the manager resets the state but not the data: state 3 comes in, state 0 goes out,
// and level 12 survives in the record.
TEST_F(RestartRun, TheFileGivesTheStateAndTheEndOfTheManagerWritesStateZero) {
    stored.state = 3;
    stored.hero.level = 12;
    Make();
    EXPECT_EQ(reads, (std::vector<std::pair<std::filesystem::path, std::int32_t>>{{"folder/$rst", 77}}));
    EXPECT_EQ(manager->state, RestartState::kRestorable);
    EXPECT_EQ(manager->Record().hero.level, 12);
    manager.reset();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].state, 0u);
    EXPECT_EQ(written[0].hero.level, 12);

    EXPECT_EQ(ui::RestartStateName(RestartState::kStopped), "停止");
    EXPECT_EQ(ui::RestartStateName(RestartState::kRestoring), "復元中");
    // A value outside the enumeration has an empty name.
    EXPECT_EQ(ui::RestartStateName(static_cast<RestartState>(7)), "");
}

// Offers state 7 what would move the known states: a floor past the first with a running turn
// counter, an item in hand, then a lost and a returned game. None of it may change the state,
// write a record or show a box.
TEST_F(RestartRun, AStateOutsideTheTableDoesNothing) {
    stored.state = 7;
    Make();
    Enter(3, 10);
    HoldAnItem();
    Run();
    NewGame();
    Run();
    EXPECT_EQ(manager->state, static_cast<RestartState>(7));
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(RestartRun, RecordsFromFloorTwoOncePerFloorAndOnEveryTickOfTheFinalFloor) {
    Make();
    // Turn 5 on floor 1 is enough to start recording and note the dungeon, but floor 1 itself is
    // not written.
    Enter(1, 5);
    Run();
    EXPECT_EQ(manager->state, RestartState::kRecording);
    EXPECT_EQ(manager->Record().dungeonType, kDungeon);
    EXPECT_TRUE(written.empty());

    Enter(2, 9);
    Run();
    // The second tick on floor 2 must add nothing, hence one record after two ticks.
    Run();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].floor, 2);
    EXPECT_EQ(written[0].state, 1u);
    EXPECT_EQ(written[0].totalTurns, 9u);
    Enter(3, 12);
    Run();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1].floor, 3);

    // The final floor shows one more than the current floor.
    const int last = game::LastFloorOf(kDungeon);
    // The index of the last floor record, one below their count. It is handed to Enter separately
    // because the displayed floor alone does not mark the final floor here.
    const int finalIndex = game::DungeonDataOf(kDungeon).floorRecordCount - 1;
    // There the snapshot is taken on every tick, and written when it changed.
    Enter(static_cast<std::uint16_t>(last), 30, kDungeon, finalIndex);
    Run();
    ASSERT_EQ(written.size(), 3u);
    // Nothing in the game changed since the last tick, so the count stays at 3.
    Run();
    EXPECT_EQ(written.size(), 3u);
    // Raising the turn counter from 30 to 31 is the only change, and it alone must cause the
    // fourth record.
    game.SetWorkArea(GameWorkArea::kTotalTurns, 31);
    Run();
    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(written[3].floor, last + 1);
    // The recorded number is one below the floor index given to Enter, while the recorded floor is
    // one above the displayed one.
    EXPECT_EQ(written[3].floorNumber, finalIndex - 1);
    EXPECT_EQ(written[3].totalTurns, 31u);
    EXPECT_TRUE(Shown().empty());
}

// One row per transition, run in sequence on one manager.
TEST_F(RestartRun, TransitionsWithTheirMessages) {
    // The messages are those added by this step alone, whereas writes is the running total since
    // the start of the sequence.
    struct Step {
        const char* what;
        std::function<void()> act;
        RestartState after;
        Messages messages;
        std::size_t writes;
    };
    // Sets the state directly, in place of the menu command that would turn restorable into
    // restoring.
    const auto setState = [this](RestartState state) { manager->state = state; };
    Make();
    // The order matters: a step starts from the state, game memory and record that the earlier
    // ones left behind. Moving or dropping a row changes what the later rows test.
    const std::vector<Step> steps = {
        {"outside a dungeon", [&] {
             // Floor 2 later records this level. Without a level above 0 in the record, losing the
             // process would end in stopped instead of waiting.
             game.Hero().Level(3);
             // A nonzero turn counter outside a dungeon shows that the counter alone does not
             // start a recording.
             game.SetWorkArea(GameWorkArea::kTotalTurns, 50);
         }, RestartState::kStopped, {}, 0},
        {"turn counter 0", [&] { Enter(1, 0); }, RestartState::kStopped, {}, 0},
        {"a run starts", [&] { Enter(1, 3); }, RestartState::kRecording, {}, 0},
        {"floor 2 recorded", [&] { Enter(2, 8); }, RestartState::kRecording, {}, 1},
        {"a new run", [&] { game.SetWorkArea(GameWorkArea::kTotalTurns, 0); }, RestartState::kStopped, {}, 1},
        {"recording again", [&] { Enter(1, 2); }, RestartState::kRecording, {}, 1},
        {"left the dungeon", [&] { game.Mem().Set(game.Record(10) + game::DungeonStateRecord::kDungeonType, 0); },
         RestartState::kStopped, {}, 1},
        {"recording again", [&] { Enter(1, 2); }, RestartState::kRecording, {}, 1},
        {"process gone: open fails", [&] { host.EndProcess(game.Pid()); }, RestartState::kRecording, {}, 1},
        {"no process, a level recorded", [] {}, RestartState::kWaitingForGame, {}, 1},
        {"still no process", [] {}, RestartState::kWaitingForGame, {}, 1},
        {"the game is back", [&] { game = sim::GameBuilder().Pid(game.Pid() + 1).Build(host); },
         RestartState::kRestorable, {kGameFound}, 1},
        {"restorable stays", [&] { Enter(2, 5); }, RestartState::kRestorable, {}, 1},
        {"restore on turn 2", [&] { setState(RestartState::kRestoring); Enter(1, 2); }, RestartState::kRestorable,
         {kNotTurnOne}, 1},
        {"restore in another dungeon", [&] { setState(RestartState::kRestoring); Enter(1, 0, kOtherDungeon); },
         RestartState::kRestorable, {kOtherDungeonMessage}, 1},
        {"restore without an item", [&] { setState(RestartState::kRestoring); Enter(1, 0); },
         RestartState::kRestorable, {kNoItem}, 1},
        {"hero record lost", [&] {
             // Floor, turn and dungeon still fit from the step before. With its type cleared, the
             // hero's record no longer counts as a character, so the restore ends on the address
             // message.
             setState(RestartState::kRestoring);
             game.Mem().Set(game.Record(0) + game::ObjRecord::kType, 0);
         }, RestartState::kRestorable, {kNoAddress}, 1},
        {"open fails", [&] {
             setState(RestartState::kRestoring);
             // Puts the hero's type back, so that the failing open is the one new obstacle in this
             // step.
             game.Mem().Set(game.Record(0) + game::ObjRecord::kType, game::ObjType::kChara);
             game.Proc().openFails = true;
         }, RestartState::kRestorable, {kCannotOpen}, 1},
        {"no process", [&] {
             host.EndProcess(game.Pid());
             Run();  // the ended process cannot be opened; restorable waits
             // Set after the extra tick: the restoring tick then finds no process at all, rather
             // than one that fails to open.
             setState(RestartState::kRestoring);
         }, RestartState::kRestorable, {kNoProcess}, 1},
        {"restorable without a game", [] {}, RestartState::kRestorable, {}, 1},
        {"restore passes", [&] {
             // The new process has a working open and an intact hero record, which clears away the
             // failures forced in the steps above.
             game = sim::GameBuilder().Pid(game.Pid() + 1).Build(host);
             // Floor 1, turn 0, the recorded dungeon and an item in hand: the conditions that the
             // failing rows broke one at a time now hold together.
             Enter(1, 0);
             HoldAnItem();
             // A passed restore replaces the turn counter 0 with the recorded one, so the last row
             // starts recording without touching the game.
             setState(RestartState::kRestoring);
         }, RestartState::kStopped, {kRestored}, 1},
        {"the restored run records", [] {}, RestartState::kRecording, {}, 1},
    };
    // Number of boxes already compared in earlier steps.
    std::size_t shown = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        Run();
        EXPECT_EQ(manager->state, step.after);
        const Messages all = Shown();
        // Compares just the boxes past the old count. After the returned game has shown the first
        // box, shown is 1, and the refused restore two rows later is checked from index 1 on.
        EXPECT_EQ(Messages(all.begin() + static_cast<std::ptrdiff_t>(shown), all.end()), step.messages);
        shown = all.size();
        // Stays at 1 after floor 2, so neither a change of state nor a refused or passed restore
        // writes a record.
        EXPECT_EQ(written.size(), step.writes);
    }
}

// Runs the same loss twice, with level 0 and level 5 in the stored record, to show that the
// recorded level decides between stopped and waiting.
TEST_F(RestartRun, TheGameLostWhileRecordingWaitsOnlyWithARecordedLevel) {
    for (const std::uint8_t level : {0, 5}) {
        SCOPED_TRACE(int(level));
        stored = {};
        stored.hero.level = level;
        Make();
        // Floor 1 starts the recording without replacing the hero's data, so the level checked at
        // the loss is still the one read from the file.
        Enter(1, 3);
        Run();
        ASSERT_EQ(manager->state, RestartState::kRecording);
        host.EndProcess(game.Pid());
        // Two ticks are needed: on the first the ended process merely fails to open and the state
        // stays recording; the second finds no process and decides.
        Run();
        Run();
        EXPECT_EQ(manager->state, level != 0 ? RestartState::kWaitingForGame : RestartState::kStopped);
        // Gives the next level a live process to record from.
        game = sim::GameBuilder().Pid(game.Pid() + 1).Build(host);
    }
}

// A floor of the simulated game with distinct values in everything the
// snapshot takes.
class RestartSnapshot : public RestartRun {
protected:
    static constexpr std::uint16_t kPotKind = 390;

    // Uses a different value per field, so that two swapped fields show up in a comparison. The
    // tests that call it rely on these numbers.
    void FillGame() {
        Enter(4, 1234);
        // Four different bytes, so a wrong width or byte order changes the value.
        game.SetWorkArea(GameWorkArea::kPlayTime, 0x01020304);
        game.SetWorkArea(GameWorkArea::kKilledCount, 321);
        game.SetWorkArea(GameWorkArea::kSkillPower, 0x0A0B);
        game.SetWorkArea(GameWorkArea::kSkillPowerByte, 0x0C);
        game.Mem().Set(game.Record(10) + game::DungeonStateRecord::kWord348, 0x3456);
        // Not written to game memory here; Run puts it into the snapshot on each tick.
        runSeed = 0x4321;
        game.Hero()
            .Set(CharaRecord::kHp, 51)
            .Set(CharaRecord::kMaxHp, 52)
            .Set(CharaRecord::kStrength, 8)
            .Set(CharaRecord::kMaxStrength, 9)
            .Set(CharaRecord::kFullness, 97)
            .Set(CharaRecord::kMaxFullness, 120)
            .Set(CharaRecord::kLevel, 14)
            .Set(CharaRecord::kGitan, 70000)
            .Set(CharaRecord::kExperience, 80000)
            .Set(game::ObjField<std::uint32_t>{496}, 0xA1B2C3D4);
        for (std::size_t t = 0; t < 5; ++t) {
            const auto& tables = game::IdentificationTableOf(static_cast<game::IdCategory>(t));
            // The fill byte names both table and category: category 3 gets 0x13, 0x23 and 0x33. A
            // copy taken from the wrong table or the wrong category is thus visible.
            game.Mem().Fill(tables.shikibetsu, tables.kindCount, static_cast<std::uint8_t>(0x10 + t));
            // The name slots take kNameSlotSize bytes per kind, the tables before and after it one
            // byte.
            game.Mem().Fill(tables.nameSlots, tables.kindCount * game::kNameSlotSize, static_cast<std::uint8_t>(0x20 + t));
            game.Mem().Fill(tables.namedTable, tables.kindCount, static_cast<std::uint8_t>(0x30 + t));
        }
        game.Mem().Fill(game::kHigiFlags.address, 12, 0x41);
        game.Mem().Fill(game::kSecondFlagBlock.address, 12, 0x42);
        game.Mem().Fill(game::kThirdFlagBlock.address, 12, 0x43);

        // Companions: slot 0 twice (the later record wins), slot 2 once; a
        // companion family at a level without its own entry is none.
        Companion(100, 0, 40);
        Companion(101, 0, 41);
        Companion(102, 2, 42);
        const game::MonsterIndexEntry entry = CompanionEntry(3);
        game.Monster(103, entry.family).Level(static_cast<std::uint16_t>(entry.level + 1)).Hp(43);

        // The contents are built before the pot, because the pot stores their addresses.
        const GameAddress a = game.Item(310).Kind(5).Number(2).Address();
        const GameAddress b = game.Item(311).Kind(5).Number(3).Address();
        game.Item(300).Kind(kPotKind).Number(4).Contents({a, b}).InInventory(0);
        game.Item(301)
            .Kind(4)
            .Number(3)
            .Seals({7, 9})
            .Set(ItemRecord::kSealCapacity, 6)
            .Set(ItemRecord::kExperience, 555)
            .Set(ItemRecord::kGauge, 11)
            .Set(ItemRecord::kGaugeMax, 12)
            .Set(game::ObjField<std::uint16_t>{340}, 0)
            .InInventory(1);
        game.Mem().Fill(game.Record(301) + 364, 8, 0x5C);
    }
    // Derives the stats from hp, so one number identifies the monster a record came from: hp 41
    // gives maximum 141, strength 42 and 43, defence 44 and experience 1041.
    void Companion(std::uint32_t index, std::size_t slot, std::uint16_t hp) {
        const game::MonsterIndexEntry entry = CompanionEntry(slot);
        game.Monster(index, entry.family)
            .Level(entry.level)
            .Hp(hp)
            .Set(CharaRecord::kMaxHp, hp + 100)
            .Set(CharaRecord::kStrength, hp + 1)
            .Set(CharaRecord::kMaxStrength, hp + 2)
            .Set(CharaRecord::kDefence, hp + 3)
            .Set(CharaRecord::kExperience, 1000u + hp);
    }
};

TEST_F(RestartSnapshot, TakesEveryFieldFromTheSnapshotAndTheGame) {
    FillGame();
    Make();
    // A single tick both starts the recording and writes floor 4, even though the manager began
    // stopped.
    Run();
    ASSERT_EQ(written.size(), 1u);
    const RestartRecord& r = written[0];
    EXPECT_EQ(r.state, 1u);
    EXPECT_EQ(r.floor, 4);
    EXPECT_EQ(r.dungeonType, kDungeon);
    // One less than the displayed floor 4.
    EXPECT_EQ(r.floorNumber, 3);
    EXPECT_EQ(r.playTime, 0x01020304u);
    EXPECT_EQ(r.totalTurns, 1234u);
    EXPECT_EQ(r.killCount, 321);
    EXPECT_EQ(r.floorValue, 0x3456);
    EXPECT_EQ(r.runSeed, 0x4321);
    EXPECT_EQ((std::vector<int>{r.hero.hp, r.hero.maxHp, r.hero.strength, r.hero.maxStrength, r.hero.fullness,
                                r.hero.maxFullness, r.hero.level}),
              (std::vector<int>{51, 52, 8, 9, 97, 120, 14}));
    EXPECT_EQ(r.hero.gitan, 70000u);
    EXPECT_EQ(r.hero.experience, 80000u);
    EXPECT_EQ(r.heroBytes496, 0xA1B2C3D4u);

    // The values of the second monster made for slot 0, with hp 41; the first one, with hp 40,
    // must have left no trace.
    const ui::RestartCompanion level = {41, 141, 42, 43, 44, static_cast<std::uint8_t>(CompanionEntry(0).level), 1041};
    EXPECT_EQ(r.companions[0], level);
    EXPECT_EQ(r.companions[1], ui::RestartCompanion{});
    EXPECT_EQ(r.companions[2].hp, 42);
    // Slot 3 stays empty although a monster of its family is on the floor, because its level is
    // one too high.
    EXPECT_EQ(r.companions[3], ui::RestartCompanion{});

    for (std::size_t t = 0; t < 5; ++t) {
        const auto category = static_cast<game::IdCategory>(t);
        for (const std::uint8_t byte : r.identify.Of(category)) ASSERT_EQ(byte, 0x10 + t);
        for (const std::uint8_t byte : r.nameSlots.Of(category)) ASSERT_EQ(byte, 0x20 + t);
        for (const std::uint8_t byte : r.namedTables.Of(category)) ASSERT_EQ(byte, 0x30 + t);
    }
    EXPECT_EQ(r.skillPower, 0x0A0B);
    EXPECT_EQ(r.skillPower2, 0x0C);
    EXPECT_EQ(r.higiFlags[0][11], 0x41);
    EXPECT_EQ(r.higiFlags[1][0], 0x42);
    EXPECT_EQ(r.higiFlags[2][5], 0x43);

    // In a row of the recorded inventory, index 10 holds the carried item itself and the indices
    // from 0 hold its contents.
    const auto& pot = r.inventory[0];
    EXPECT_EQ(pot[10].kind, kPotKind);
    EXPECT_EQ(pot[0].kind, 5);
    EXPECT_EQ(pot[0].number, 2);
    EXPECT_EQ(pot[1].number, 3);
    // The entry after the two contents has kind 0, which marks it as empty.
    EXPECT_EQ(pot[2].kind, 0);
    const game::ItemData& sword = r.inventory[1][10];
    EXPECT_EQ(sword.kind, 4);
    EXPECT_EQ(sword.number, 3);
    EXPECT_EQ(sword.sealCapacity, 6);
    EXPECT_EQ(sword.seals[0], 7);
    EXPECT_EQ(sword.seals[1], 9);
    EXPECT_EQ(sword.experience, 555u);
    EXPECT_EQ(sword.gauge, 11);
    EXPECT_EQ(sword.secondGauge, 12);
    EXPECT_EQ(sword.bytes364[7], 0x5C);
    EXPECT_EQ(sword.randomId, 0);
    EXPECT_EQ(r.inventory[2][10].kind, 0);
}

TEST_F(RestartSnapshot, AnInventoryAddressOutsideTheTableIsAnEmptyEntry) {
    FillGame();
    // Points four bytes past the start of record 301, into a real record but not at its beginning.
    // The entry must come out empty instead of being read from shifted fields.
    game.Mem().Set(game.Record(9) + game::HeroInventoryRecord::kItems[1], game.Record(301).Value() + 4);
    Make();
    Run();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].inventory[1][10].kind, 0);
}

// Lowest byte first, as the values lie in game memory: 0x4321 with width 2 gives 0x21, 0x43. The
// width can be at most 8, the size of the value.
std::vector<std::uint8_t> Le(std::uint64_t value, std::size_t width) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t k = 0; k < width; ++k) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
    return bytes;
}

TEST_F(RestartSnapshot, RestoreWritesTheRecordIntoANewRunByteForByte) {
    FillGame();
    Make();
    Run();
    ASSERT_EQ(written.size(), 1u);
    // A copy rather than a reference into the written list, which can grow when the second Make
    // destroys the first manager.
    stored = written[0];
    // An hp of 0 marks the slot as empty. The nines and the matching level are bait: they would
    // appear in the monster below if the slot were restored.
    stored.companions[1] = {0, 9, 9, 9, 9, static_cast<std::uint8_t>(CompanionEntry(1).level), 9};  // empty slot
    const RestartRecord& r = stored;

    // The new run: floor 1, turn 0, the hero at (3, 4), the floor state at (10, 12).
    NewGame();
    Enter(1, 0);
    HoldAnItem();
    // Lies in row 2, which is empty in the record, so the restore has to leave it where it is.
    const GameAddress kept = game.Item(305).Kind(5).Number(1).InInventory(2).Address();
    const GameAddress hero = game.Hero().At(3, 4).WithExtRecord().Address();
    game.ChainPositionNodes(3, 4, {{hero, 0}});
    game.FloorState(250).At(10, 12);
    const auto monster = [&](std::uint32_t index, std::size_t slot) {
        const game::MonsterIndexEntry entry = CompanionEntry(slot);
        return game.Monster(index, entry.family).Level(entry.level).Hp(5).Address();
    };
    // These fit slots 0 and 1 by family and level. No monster is made for slot 2, which the record
    // does fill.
    const GameAddress first = monster(120, 0);
    const GameAddress second = monster(121, 1);
    const std::vector<std::uint8_t> firstBefore = game.Mem().Bytes(first, 512);
    const std::vector<std::uint8_t> secondBefore = game.Mem().Bytes(second, 512);

    Make();
    manager->state = RestartState::kRestoring;
    // Drops the writes made by the setup, so the log begins with the first write of the restoring
    // tick.
    game.ClearWriteLog();
    Run();
    EXPECT_EQ(manager->state, RestartState::kStopped);
    EXPECT_EQ(Shown(), Messages{kRestored});

    const std::uint32_t table = game.ObjTable().Value();
    const std::uint32_t state = game.Record(10).Value();
    const std::uint32_t h = hero.Value();
    // The order is part of the check: floor and run values first, then the hero's fields, 16
    // writes in total with their exact widths.
    const std::vector<Write> firstWrites = {
        {state + 336, Le(r.floorNumber, 2)},   {table + 0x42998, Le(r.playTime, 4)},
        {table + 0x4021C, Le(r.totalTurns, 4)}, {table + 0x40606, Le(r.killCount, 2)},
        {state + 502, Le(r.runSeed, 2)},       {state + 348, Le(r.floorValue, 2)},
        {h + 358, Le(51, 2)},                  {h + 362, Le(52, 2)},
        {h + 364, Le(8, 2)},                   {h + 366, Le(9, 2)},
        {h + 368, Le(97, 2)},                  {h + 372, Le(120, 2)},
        {h + 354, Le(14, 1)},                  {h + 132, Le(70000, 4)},
        {h + 128, Le(80000, 4)},               {h + 496, Le(0xA1B2C3D4, 4)},
    };
    const std::vector<Write> writes = Writes();
    // Must stop the test on a shorter log, since the next line takes an iterator 16 entries in.
    ASSERT_GE(writes.size(), firstWrites.size());
    EXPECT_EQ(std::vector<Write>(writes.begin(), writes.begin() + 16), firstWrites);
    EXPECT_EQ(r.floorNumber, 3);

    // Slot 0 is written whole; slot 1 is empty and slot 2 not on the floor.
    std::vector<std::uint8_t> expected = firstBefore;
    // Patches the bytes at an offset into the copy of the old record, so bytes not named below are
    // expected to be unchanged.
    const auto put = [&](std::uint32_t at, std::uint64_t value, std::size_t width) {
        const std::vector<std::uint8_t> bytes = Le(value, width);
        std::copy(bytes.begin(), bytes.end(), expected.begin() + at);
    };
    put(358, 41, 2);
    put(362, 141, 2);
    put(364, 42, 2);
    put(366, 43, 2);
    put(378, 44, 2);
    put(354, CompanionEntry(0).level, 1);
    put(128, 1041, 4);
    // This and the next two words do not come from the record; the restore sets them to the
    // highest 16-bit value.
    put(406, 0xFFFF, 2);
    put(412, 0xFFFF, 2);
    put(438, 0xFFFF, 2);
    EXPECT_EQ(game.Mem().Bytes(first, 512), expected);
    EXPECT_EQ(game.Mem().Bytes(second, 512), secondBefore);
    // The changed record must also appear in the log as one write of 512 bytes, not as separate
    // field writes.
    EXPECT_NE(std::find(writes.begin(), writes.end(), Write{first.Value(), expected}), writes.end());

    for (std::size_t t = 0; t < 5; ++t) {
        const auto category = static_cast<game::IdCategory>(t);
        const auto& tables = game::IdentificationTableOf(category);
        const auto span = [](auto s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
        EXPECT_EQ(game.Mem().Bytes(tables.shikibetsu, tables.kindCount), span(r.identify.Of(category)));
        EXPECT_EQ(game.Mem().Bytes(tables.nameSlots, tables.kindCount * game::kNameSlotSize),
                  span(r.nameSlots.Of(category)));
        EXPECT_EQ(game.Mem().Bytes(tables.namedTable, tables.kindCount), span(r.namedTables.Of(category)));
        // The tool's own snapshot has to carry the restored tables as well, not just the game's
        // memory.
        EXPECT_EQ(span(tables.copy(game::TheGameSnapshot())), span(r.identify.Of(category)));
        EXPECT_EQ(span(tables.namedTableCopy(game::TheGameSnapshot())), span(r.namedTables.Of(category)));
    }
    EXPECT_EQ(game.Mem().U16(game.ObjTable() + 0x40268), 0x0A0B);
    EXPECT_EQ(game.Mem().U8(game.ObjTable() + 0x4060A), 0x0C);
    EXPECT_EQ(game.Mem().Bytes(game::kHigiFlags.address, 12), std::vector<std::uint8_t>(12, 0x41));
    EXPECT_EQ(game.Mem().Bytes(game::kSecondFlagBlock.address, 12), std::vector<std::uint8_t>(12, 0x42));
    EXPECT_EQ(game.Mem().Bytes(game::kThirdFlagBlock.address, 12), std::vector<std::uint8_t>(12, 0x43));

    // The inventory: the pot with its two contents and the sword; row 2 kept.
    const GameAddress inventory = game.Record(9);
    // Carried items are 4-byte addresses from offset 192 on, so rows 0, 1 and 2 are at 192, 196
    // and 200. The pot keeps its contents in the same layout.
    const GameAddress pot(game.Mem().U32(inventory + 192));
    const GameAddress sword(game.Mem().U32(inventory + 196));
    EXPECT_EQ(game.Mem().U32(inventory + 200), kept.Value());
    // Checks that the address belongs to a record before its fields are read.
    ASSERT_TRUE(game::ObjRecordIndexAt(pot));
    EXPECT_EQ(game.Mem().U16(pot + 336), 390);
    ASSERT_EQ(game.Mem().U16(pot + 470), 2);
    EXPECT_EQ(game.Mem().U16(GameAddress(game.Mem().U32(pot + 192)) + 336), 5);
    EXPECT_EQ(game.Mem().U16(GameAddress(game.Mem().U32(pot + 196)) + 336), 5);
    EXPECT_EQ(game.Mem().U16(sword + 336), 4);
    EXPECT_EQ(game.Mem().Bytes(sword + 412, 2), (std::vector<std::uint8_t>{7, 9}));
    EXPECT_EQ(game.Mem().U16(sword + 350), 6);
    EXPECT_EQ(game.Mem().U32(sword + 144), 555u);
    EXPECT_EQ(game.Mem().Bytes(sword + 364, 8), std::vector<std::uint8_t>(8, 0x5C));

    // The three hero counters, then the hero on the floor state's position.
    EXPECT_EQ(game.Mem().U16(hero + 414), 0xFFFF);
    EXPECT_EQ(game.Mem().U16(hero + 400), 0xFFFF);
    EXPECT_EQ(game.Mem().U16(hero + 436), 0xFFFF);
    // The hero stood at (3, 4) before, so 10 and 12 can only come from the floor state.
    EXPECT_EQ(game.Mem().U8(hero + 34), 10);
    EXPECT_EQ(game.Mem().U8(hero + 35), 12);
}

}  // namespace
