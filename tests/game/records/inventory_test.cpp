/*
 * Builds item records in a simulated attached game and checks how held items are listed and how
 * one kind is replaced by another. ReadInventoryMirror copies the game's inventory into the
 * snapshot that the tested functions work from, so each test places its records before that call.
 * The write log shows what reaches the game.
 */
#include "game/records/inventory.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/records/inventory_mirror.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using InventoryTest = sim::AttachedGameTest;
using Addresses = std::vector<GameAddress>;

TEST_F(InventoryTest, ListsItemsRowByRowWithContentsBeforeTheirPot) {
    const GameAddress grass = game.Item(300).Kind(230).InInventory(0).Address();
    const GameAddress a = game.Item(310).Kind(230).Address();
    const GameAddress b = game.Item(311).Kind(5).Address();
    const GameAddress pot = game.Item(301).Kind(390).Contents({a, b}).InInventory(1).Address();
    const GameAddress sword = game.Item(302).Kind(5).InInventory(2).Address();
    ReadInventoryMirror();
    // A content address the game holds outside its table is not followed.
    TheGameSnapshot().inventoryMirror[1].contents[2] = game.WorkArea() + 0x800;

    struct Case {
        const char* name;
        std::uint16_t kind;
        PotContents contents;
        Addresses expected;
    };
    // Kind 0 means no filter. For kind 5 with contents, b comes before sword because its pot
    // stands in row 1 and sword in row 2.
    const Case cases[] = {
        {"every item", 0, PotContents::kLeaveOut, {grass, pot, sword}},
        {"with contents", 0, PotContents::kInclude, {grass, a, b, pot, sword}},
        {"one kind", 5, PotContents::kLeaveOut, {sword}},
        {"one kind with contents", 5, PotContents::kInclude, {b, sword}},
        {"a kind nobody holds", 7, PotContents::kInclude, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ListInventoryItems(c.kind, c.contents), c.expected) << c.name;
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(InventoryTest, ReplaceKindWritesOnlyTheKind) {
    const GameAddress a = game.Item(310).Kind(230).Address();
    const GameAddress pot = game.Item(301).Kind(390).Contents({a}).InInventory(0).Address();
    const GameAddress grass = game.Item(300).Kind(230).InInventory(1).Address();
    ReadInventoryMirror();
    game.ClearWriteLog();
    // The content a is written first because its pot is in slot 0. Replacing 390 with 390 adds no
    // write, and 231 goes out as the two bytes 231, 0.
    ReplaceInventoryItemKind(230, 231);
    ReplaceInventoryItemKind(390, 390);
    EXPECT_EQ(Writes(), (std::vector<Write>{{(a + 336).Value(), {231, 0}}, {(grass + 336).Value(), {231, 0}}}));
    EXPECT_EQ(Mem().U16(pot + 336), 390);
}

}  // namespace
