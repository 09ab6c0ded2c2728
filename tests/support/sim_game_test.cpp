/*
 * Pins down the behaviour of the simulated host and of the games built in it, which tests using
 * them rely on. The first tests go through process and thread handles and compare the results with
 * the simulation's own state and counters. The builder tests read fields back at offsets written
 * out as numbers, not through the descriptors the builders use, so a wrong descriptor cannot
 * confirm itself. Each test has a host of its own and shares no state with the others.
 */
#include "support/sim_game.h"

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "support/sim_game_builder.h"
#include "support/synthetic_resource.h"


namespace {

TEST(SimMemory, ReadsAndWritesAreAllOrNothing) {
    sim::Host host;
    sim::Process& process = host.AddProcess(7, "QMDLX.exe");
    process.memory.Map(0x1000, 0x100, 0x11);
    process.memory.Map(0x1100, 0x100, 0x22);  // adjacent: one range may span both
    process.memory.Map(0x3000, 0x10, 0x33, /*readOnly=*/true);
    auto handle = host.OpenProcess(7);
    ASSERT_NE(handle, nullptr);

    std::array<std::uint8_t, 4> out{0xAA, 0xAA, 0xAA, 0xAA};
    // Bytes 0x10FE and 0x10FF come from the first mapping, 0x1100 and 0x1101 from the second.
    EXPECT_TRUE(handle->Read(0x10FE, out.data(), out.size()));
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{0x11, 0x11, 0x22, 0x22}));

    // One unmapped byte at either end, or a range past 4 GiB, fails and leaves `out` alone.
    for (std::uint32_t address : {0x0FFFu, 0x11FDu, 0xFFFFFFFEu}) {
        // Filled again because the good read left its own bytes here. The ranges start one byte
        // early, end one byte late at 0x1200, and run over the end of the address space.
        out.fill(0xAA);
        EXPECT_FALSE(handle->Read(address, out.data(), out.size())) << address;
        EXPECT_EQ(out, (std::array<std::uint8_t, 4>{0xAA, 0xAA, 0xAA, 0xAA}));
    }

    const std::array<std::uint8_t, 4> data{1, 2, 3, 4};
    // The first two of the four bytes are mapped, yet they must stay unchanged too.
    EXPECT_FALSE(handle->Write(0x11FE, data.data(), data.size()));
    EXPECT_EQ(process.memory.U16(0x11FE), 0x2222);
    EXPECT_FALSE(handle->Write(0x3000, data.data(), data.size()));
    EXPECT_EQ(process.memory.U32(0x3000), 0x33333333u);
    EXPECT_TRUE(process.writeLog.empty());
    // One good read and three failed ones; the direct accesses through `memory` are not counted.
    EXPECT_EQ(process.readCalls, 4);
    EXPECT_EQ(process.failedReads, 3);
    EXPECT_EQ(process.failedWrites, 2);

    // Direct access bypasses read-only, but not the mapping.
    process.memory.SetU32(0x3000, 0x01020304);
    // Little-endian: the lowest address holds the lowest byte of 0x01020304.
    EXPECT_EQ(process.memory.U8(0x3000), 0x04);
    // Half of this range is mapped, from 0x1000 on, which is not enough for direct access either.
    EXPECT_THROW(process.memory.U32(0x0FFE), std::out_of_range);
}

TEST(SimMemory, WriteLogKeepsSuccessfulWritesInOrder) {
    sim::Host host;
    sim::Process& process = host.AddProcess(7, "QMDLX.exe");
    process.memory.Map(0x1000, 0x100);
    auto handle = host.OpenProcess(7);
    const std::uint8_t a[] = {1, 2, 3};
    const std::uint8_t b[] = {9};
    ASSERT_TRUE(handle->Write(0x1010, a, sizeof a));
    // Fails between two good writes: it counts as a call but must leave no gap or entry in the
    // log.
    ASSERT_FALSE(handle->Write(0x2000, b, sizeof b));
    ASSERT_TRUE(handle->Write(0x1000, b, sizeof b));

    ASSERT_EQ(process.writeLog.size(), 2u);
    EXPECT_EQ(process.writeLog[0].address, 0x1010u);
    EXPECT_EQ(process.writeLog[0].bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    // The lower address comes second, so the log follows the order of the calls and not of the
    // addresses.
    EXPECT_EQ(process.writeLog[1].address, 0x1000u);
    EXPECT_EQ(process.memory.Bytes(0x1010, 3), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(process.writeCalls, 3);
    process.ClearWriteLog();
    EXPECT_TRUE(process.writeLog.empty());

    // Direct writes are not logged; an ended process fails through its open handle.
    process.memory.SetU8(0x1000, 5);
    EXPECT_TRUE(process.writeLog.empty());
    // The handle was opened before the end, so this checks that an open handle notices it. A new
    // open fails too, as `opensAfterEnd` is not set.
    host.EndProcess(7);
    std::uint8_t out = 0;
    EXPECT_FALSE(handle->Read(0x1000, &out, 1));
    EXPECT_TRUE(host.ListProcesses().empty());
    EXPECT_EQ(host.OpenProcess(7), nullptr);
}

TEST(SimThreads, SuspendCountsFollowWindows) {
    sim::Host host;
    host.AddProcess(7, "QMDLX.exe");
    host.AddProcess(8, "other.exe");
    host.AddThread(7, 71);
    host.AddThread(7, 72);
    host.AddThread(8, 81);
    EXPECT_EQ(host.ListThreads(7), (std::vector<std::uint32_t>{71, 72}));

    auto thread = host.OpenThread(7, 71);
    ASSERT_NE(thread, nullptr);
    // Suspend and Resume return the count from before the call, so two suspends give 0 and 1 and
    // leave the count at 2.
    EXPECT_EQ(thread->Suspend(), 0u);
    EXPECT_EQ(thread->Suspend(), 1u);
    EXPECT_EQ(host.SuspendCount(71), 2u);
    EXPECT_EQ(thread->Resume(), 2u);
    EXPECT_EQ(thread->Resume(), 1u);
    EXPECT_EQ(thread->Resume(), 0u);  // already running: stays 0
    EXPECT_EQ(host.SuspendCount(71), 0u);
    EXPECT_EQ(host.SuspendCount(72), 0u);

    EXPECT_EQ(host.OpenThread(7, 81), nullptr);  // belongs to another process
    EXPECT_EQ(host.OpenThread(7, 99), nullptr);
    // The flag blocks opening only: thread 72 is still listed further down.
    host.GetThread(72).openFails = true;
    EXPECT_EQ(host.OpenThread(7, 72), nullptr);

    host.EndThread(71);
    // An empty result marks the failure, since 0 would mean that a running thread was suspended.
    EXPECT_EQ(thread->Suspend(), std::nullopt);
    EXPECT_EQ(host.OpenThread(7, 71), nullptr);
    EXPECT_EQ(host.ListThreads(7), (std::vector<std::uint32_t>{72}));
    // The handle of an ended thread counts as open until it is destroyed, and the failed opens
    // above added none.
    EXPECT_EQ(host.OpenThreadHandles(), 1);
    thread.reset();
    EXPECT_EQ(host.OpenThreadHandles(), 0);
}

TEST(SimGameBuilder, BuildsAReachableGame) {
    sim::Host host;
    // Added first, so the game has to be found at index 1 and not merely as the sole process.
    host.AddProcess(1, "explorer.exe");
    sim::Game game = sim::GameBuilder().ThreadCount(3).Build(host);

    ASSERT_EQ(host.ListProcesses().size(), 2u);
    EXPECT_EQ(host.ListProcesses()[1].exeName, "QMDLX.exe");
    EXPECT_EQ(game.ThreadIds().size(), 3u);
    ASSERT_EQ(host.Windows().size(), 1u);
    EXPECT_EQ(host.Windows()[0].ownerPid, game.Pid());
    EXPECT_EQ(host.Windows()[0].title, "迷宮探訪記");

    auto handle = host.OpenProcess(game.Pid());
    std::uint32_t root = 0;
    // Follows the pointers through a handle, the way the tool reaches the game, and not by direct
    // access.
    ASSERT_TRUE(handle->Read(0xB3D4C4, &root, 4));
    EXPECT_EQ(root, game.Root().Value());
    std::array<std::uint8_t, 512> hero{};
    ASSERT_TRUE(handle->Read(root + 0x28054, hero.data(), hero.size()));
    EXPECT_EQ(hero[0], 2);
    EXPECT_EQ(hero[340], 1);
    EXPECT_EQ(game.Mem().U16(game.Record(300)), 0xFFFF);
    // The range ends at root + 0x28054 + 0x90000 = root + 0xB8054, inside the 0xC0000 bytes of the
    // root region.
    EXPECT_TRUE(game.Mem().IsMapped(game.ObjTable() + 0x40000, 0x50000));

    const std::uint32_t block = game.DataBlock().Value();
    EXPECT_EQ(game.Mem().U32(root + 0x38), block);
    const auto& resource = sim::SyntheticResource();
    EXPECT_EQ(game.Mem().Bytes(block, 949696),
              std::vector<std::uint8_t>(resource.begin(), resource.begin() + 949696));
    // The mapping ends exactly with the block, so a read running past it fails instead of
    // returning zeros.
    EXPECT_FALSE(game.Mem().IsMapped(block + 949696, 1));

    game.PlaceDungeonBlock(34);
    const std::uint32_t dungeon = game.Mem().U32(game.Record(10) + 128);
    // In the synthetic resource the block of type 34 is the last one, hence the comparison with
    // its final 4176 bytes.
    EXPECT_EQ(game.Mem().Bytes(dungeon, 4176),
              std::vector<std::uint8_t>(resource.end() - 4176, resource.end()));
    EXPECT_TRUE(game.WriteLog().empty());
}

// The builders write the game's fields at the offsets the game has them.
TEST(SimGameBuilder, ScenarioBuildersPutObjectsIntoTheTable) {
    sim::Host host;
    sim::Game game = sim::GameBuilder().Build(host);
    sim::Memory& m = game.Mem();
    const std::uint32_t table = game.ObjTable().Value();
    // Records are 512 bytes long and lie in index order from the start of the table.
    const std::uint32_t pot = table + 512 * 300;
    const std::uint32_t content = table + 512 * 301;

    game.Item(301).Kind(20);
    game.Item(300).Kind(390).At(3, 4).Number(-2).Seals({7, 9}).Contents({game.Record(301)}).InInventory(2);
    EXPECT_EQ(m.U16(pot), 6);
    EXPECT_EQ(m.U16(pot + 336), 390);
    EXPECT_EQ(m.U8(pot + 34), 3);
    EXPECT_EQ(m.U8(pot + 35), 4);
    // The number is signed: -2 is stored as 0xFFFFFFFE.
    EXPECT_EQ(m.U32(pot + 140), 0xFFFFFFFEu);
    EXPECT_EQ(m.Bytes(pot + 412, 3), (std::vector<std::uint8_t>{7, 9, 0}));
    EXPECT_EQ(m.U8(pot + 446), 2);
    EXPECT_EQ(m.U32(pot + 192), content);
    EXPECT_EQ(m.U16(pot + 470), 1);
    // Record 9 is the inventory; its entries are 4-byte addresses from +192, so row 2 lies 8 bytes
    // further.
    EXPECT_EQ(m.U32(table + 512 * 9 + 192 + 8), pot);

    // Species 257 does not fit in one byte, so a field written too narrow would show.
    game.Monster(302, 257).Level(12).Hp(40);
    const std::uint32_t monster = table + 512 * 302;
    EXPECT_EQ(m.U16(monster), 2);
    EXPECT_EQ(m.U16(monster + 340), 257);
    EXPECT_EQ(m.U16(monster + 354), 12);
    EXPECT_EQ(m.U16(monster + 358), 40);

    game.Trap(303, 5).At(1, 2).Inactive();
    game.FloorState(304, 2);
    EXPECT_EQ(m.U16(table + 512 * 303), 8);
    EXPECT_EQ(m.U16(table + 512 * 303 + 336), 5);
    EXPECT_EQ(m.U8(table + 512 * 303 + 96), 0x01);
    EXPECT_EQ(m.U16(table + 512 * 304 + 336), 2);
    EXPECT_EQ(m.U8(table + 512 * 304 + 96), 0);

    // Floor and floor index differ on purpose here, so that swapped fields would be noticed.
    game.EnterDungeon(5, 12, 13);
    const std::uint32_t dungeonState = table + 512 * 10;
    EXPECT_EQ(m.U8(dungeonState + 346), 5);
    EXPECT_EQ(m.U16(dungeonState + 340), 12);
    EXPECT_EQ(m.U16(dungeonState + 336), 13);
    EXPECT_EQ(m.U32(dungeonState + 128), sim::kDefaultDungeonBlock.Value());

    game.Free(303);
    EXPECT_EQ(m.U16(table + 512 * 303), 0xFFFF);
    EXPECT_TRUE(game.WriteLog().empty());
}

}  // namespace
