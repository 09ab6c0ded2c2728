#include "game/records/inventory_mirror.h"

#include <gtest/gtest.h>

#include <array>

#include "app/attach/game_process_state.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

using namespace game;

namespace {

class InventoryMirrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim::ResetProgramRecords();
        TheGameProcessState().process = host.OpenProcess(game.Pid());
        TheGameProcessState().objTableAddress = game.ObjTable();
    }
    void TearDown() override { sim::ResetProgramRecords(); }

    void SetEntry(std::uint32_t index, std::uint32_t item) { game.Mem().SetU32(game.Record(9) + 192 + 4 * index, item); }
    void SetContents(std::uint32_t item, std::uint8_t count, std::uint32_t entries) {
        game.Mem().SetU8(item + 470, count);
        for (std::uint32_t k = 0; k < entries; ++k) game.Mem().SetU32(item + 192 + 4 * k, 0xA000 + 16 * k);
    }

    sim::Host host;
    sim::Game game = sim::GameBuilder().Build(host);
};

TEST_F(InventoryMirrorTest, RowsHoldTheItemAndItsFirstCountContents) {
    const std::uint32_t pot = game.Record(300);
    const std::uint32_t overfull = game.Record(301);
    const std::uint32_t sword = game.Record(302);
    SetContents(pot, 3, 5);  // entries beyond the count are not taken
    SetContents(overfull, 12, 10);
    SetEntry(0, pot);
    SetEntry(1, overfull);
    SetEntry(3, sword);
    InventoryMirror& mirror = TheGameSnapshot().inventoryMirror;
    mirror[2].item = 0x5555;
    mirror[2].contents.fill(0x6666);

    ReadInventoryMirror();
    EXPECT_EQ(mirror[0].item, pot);
    EXPECT_EQ(mirror[0].contents, (std::array<std::uint32_t, 10>{0xA000, 0xA010, 0xA020}));
    EXPECT_EQ(mirror[1].item, overfull);
    EXPECT_EQ(mirror[1].contents[9], 0xA090u);
    EXPECT_EQ(mirror[2].item, 0u);
    EXPECT_EQ(mirror[2].contents, (std::array<std::uint32_t, 10>{}));
    EXPECT_EQ(mirror[3].item, sword);
    EXPECT_EQ(mirror[3].contents, (std::array<std::uint32_t, 10>{}));
    EXPECT_TRUE(game.WriteLog().empty());
}

}  // namespace
