#include "game/records/inventory_mirror.h"

#include <gtest/gtest.h>

#include <array>

#include "game/snapshot/game_snapshot.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using InventoryMirrorTest = sim::AttachedGameTest;
using Contents = std::array<GameAddress, 10>;

// The first `count` of ten content addresses 0xA000, 0xA010, ...
Contents FirstContents(std::size_t count) {
    Contents contents{};
    for (std::size_t k = 0; k < count; ++k) contents[k] = GameAddress{0xA000 + 16 * static_cast<std::uint32_t>(k)};
    return contents;
}

// A pot holding `count` records as the game counts them, its ten entries all set.
sim::ItemBuilder Pot(sim::Game& game, std::uint32_t index, std::uint16_t count) {
    sim::ItemBuilder pot = game.Item(index).Kind(390);
    const Contents all = FirstContents(10);
    for (std::size_t k = 0; k < all.size(); ++k) pot.Set(ItemRecord::kPotContents[k], all[k].Value());
    return pot.Set(ItemRecord::kPotCount, count);
}

TEST_F(InventoryMirrorTest, RowsHoldTheItemAndItsFirstCountContents) {
    const GameAddress pot = Pot(game, 300, 3).InInventory(0).Address();  // entries beyond the count are not taken
    const GameAddress overfull = Pot(game, 301, 12).InInventory(1).Address();
    // 259 has the low byte 3: the count is the whole u16, and the ten slots bound it.
    const GameAddress wide = Pot(game, 303, 259).InInventory(4).Address();
    const GameAddress sword = game.Item(302).Kind(5).InInventory(3).Address();
    InventoryMirror& mirror = TheGameSnapshot().inventoryMirror;
    mirror[2].item = GameAddress{0x5555};
    mirror[2].contents.fill(GameAddress{0x6666});

    ReadInventoryMirror();
    EXPECT_EQ(mirror[0].item, pot);
    EXPECT_EQ(mirror[0].contents, FirstContents(3));
    EXPECT_EQ(mirror[1].item, overfull);
    EXPECT_EQ(mirror[1].contents, FirstContents(10));
    EXPECT_EQ(mirror[2].item, GameAddress{});
    EXPECT_EQ(mirror[2].contents, Contents{});
    EXPECT_EQ(mirror[3].item, sword);
    EXPECT_EQ(mirror[3].contents, Contents{});
    EXPECT_EQ(mirror[4].item, wide);
    EXPECT_EQ(mirror[4].contents, FirstContents(10));
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(InventoryMirrorTest, AnEntryOutsideTheObjectTableIsNotRead) {
    // A pot-like record in the work area, listed as if it were an item.
    const GameAddress stray = game.WorkArea() + 0x800;
    Mem().Set(stray + ItemRecord::kPotCount, 2);
    Mem().Set(stray + ItemRecord::kPotContents[0], 0xA000);
    Mem().Set(game.Record(9) + HeroInventoryRecord::kItems[0], stray.Value());
    InventoryMirror& mirror = TheGameSnapshot().inventoryMirror;
    mirror[0].contents.fill(GameAddress{0x6666});
    const int readsBefore = game.Proc().readCalls;

    ReadInventoryMirror();
    EXPECT_EQ(mirror[0].item, stray);
    EXPECT_EQ(mirror[0].contents, Contents{});
    EXPECT_EQ(game.Proc().readCalls, readsBefore + 1);  // the inventory list alone
}

}  // namespace
