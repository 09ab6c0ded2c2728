// The Kobamidani pair's identity, registrations and starting item, each class
// selected as the menu selects it and run through the real driver against the
// simulated game.

#include <gtest/gtest.h>

#include "items/original_item_grass.h"

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "game/script/script_routines.h"
#include "game/util/random.h"
#include "items/original_item.h"
#include "items/original_item_tsubo.h"
#include "items/original_traps.h"
#include "kobamidani_fixture.h"

namespace {

using game::ItemRecord;
using hacks::VeyraHackKobamidani;
using Bytes = std::vector<std::uint8_t>;

// Tests select a class with Play and look at its registrations directly, or let StartFloor and
// NewTurn work on the simulated game and read the result from its memory with the helpers here.
class KobamidaniSetup : public sim::KobamidaniTest {
protected:
    // Gives the first registered item of the kind, without copying it. An unregistered kind
    // throws, so the test ends with the kind in the message and not on a wrong item.
    const items::OriginalItem& ItemOfKind(const hack::VeyraHack& hack, std::uint16_t kind) {
        for (const hack::OriginalItemEntry& entry : hack.OriginalItems()) {
            if (entry.itemKind == kind) return *items::ItemOf(entry);
        }
        throw std::logic_error("no item of kind " + std::to_string(kind));
    }
    // The bear trap kind's script bytes: the first and the parameter byte.
    std::pair<std::uint8_t, std::uint8_t> BearTrapScript() {
        return {Mem().U8(Block() + 579250), Mem().U8(Block() + 579273)};
    }
    // The address of the entry, not of the item: the entry holds the item's 32-bit address, or 0
    // when it is free.
    game::GameAddress InventoryEntry(std::size_t index) {
        return game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[index].Offset();
    }
    std::uint8_t StartItemsGiven() {
        return Mem().U8(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven.Offset());
    }
};

// ---- Identity.

TEST_F(KobamidaniSetup, ClassTable) {
    // Switches 0 to 14 are tried one by one below, so using one besides these three fails as well.
    const std::set<int> switches{7, 8, 11};
    for (const Pair hack : kPair) {
        SCOPED_TRACE(NameOf(hack));
        const hacks::VeyraHackKobamidani& selected = Play(hack);
        EXPECT_EQ(selected.GetHackName(), NameOf(hack));
        EXPECT_EQ(selected.GetVersion(), hack == Pair::k30 ? "1.2.9" : "1.2.13");
        // Type 1 is the driver's own: the classes name only 16.
        for (int type = 0; type <= 48; ++type) {
            EXPECT_EQ(selected.CanPlayDungeon(static_cast<std::uint8_t>(type)), type == 16) << "type " << type;
        }
        for (int n = 0; n <= 14; ++n) {
            EXPECT_EQ(selected.UseSwitch(static_cast<hack::HackSwitch>(n)), switches.contains(n)) << "switch " << n;
        }
        EXPECT_EQ(selected.statBonusState, 0u);
        EXPECT_EQ(selected.braceletTurn, 0u);
    }
    // The pair is one class chain.
    EXPECT_NE(dynamic_cast<hacks::VeyraHackKobamidani*>(&Play(Pair::k30)), nullptr);
}

// ---- Registrations.

TEST_F(KobamidaniSetup, BothClassesRegisterTheSameItemsAndTrapsInOrder) {
    struct ItemExpect {
        std::uint16_t kind;
        std::string name;
    };
    // The order is part of the expectation. Other checks pick entries by position, such as index
    // 17 for the vanishing grass, kind 180.
    const std::vector<ItemExpect> items{
        {32, "オリハルコン棒"},   {34, "キグニキングの斧"}, {39, "ドレインレイド"},   {40, "一ツ目斬"},
        {36, "破邪のカマ"},       {35, "大海王剣"},         {20, "ムーンブレイド"},   {22, "旋風かまいたち"},
        {55, "木甲の盾"},         {61, "みかけだおしの盾"}, {63, "心眼の盾"},         {64, "竜神の盾"},
        {65, "轟雷ナバリの盾"},   {68, "アイアントドの盾"}, {69, "無印良品の盾"},     {113, "回復の腕輪"},
        {112, "レベル固定の腕輪"}, {180, "消え去り草"},     {213, "敵加速の巻物"},    {382, "高とばしの杖"},
        {383, "目回しの杖"},      {385, "睡眠の杖"},        {369, "ブフーの杖"},      {384, "凶の杖"},
        {403, "うっぷんばらしの壺"}, {404, "ガイバラの壺"}, {405, "割れない壺"},      {406, "アホくさい壺"},
    };
    struct TrapExpect {
        std::uint16_t kind;
        int first, last;
        std::string name;
        std::uint16_t value;
    };
    // Kind 10 stands twice, its floor ranges meeting between 30 and 31 without a gap or overlap.
    // Index 1 is the rice-ball trap and index 2 the fake stairs, positions that later checks rely
    // on.
    const TrapExpect traps[] = {
        {10, 1, 30, "トラバサミ", 5},
        {10, 31, 99, "おにぎり罠", 5},
        {24, 1, hack::kToLastFloor, "にせ階段", 100},
        {22, 1, hack::kToLastFloor, "階段", 0},
    };
    for (const Pair hack : kPair) {
        SCOPED_TRACE(NameOf(hack));
        const hack::VeyraHack& selected = Play(hack);
        // Must stop the test on a mismatch, since the loop indexes both lists with the same i.
        ASSERT_EQ(selected.OriginalItems().size(), items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const hack::OriginalItemEntry& entry = selected.OriginalItems()[i];
            SCOPED_TRACE("row " + std::to_string(i));
            EXPECT_EQ(entry.itemKind, items[i].kind);
            EXPECT_EQ(std::pair(entry.firstFloor, entry.lastFloor), std::pair(1, hack::kToLastFloor));
            ASSERT_NE(items::ItemOf(entry), nullptr);
            EXPECT_EQ(items::ItemOf(entry)->GetName(), items[i].name);
        }
        ASSERT_EQ(selected.OriginalTraps().size(), std::size(traps));
        for (std::size_t i = 0; i < std::size(traps); ++i) {
            const hack::OriginalTrapSet& set = selected.OriginalTraps()[i];
            SCOPED_TRACE("trap " + std::to_string(i));
            EXPECT_EQ(set.trapKind, traps[i].kind);
            EXPECT_EQ(std::pair(set.firstFloor, set.lastFloor), std::pair(traps[i].first, traps[i].last));
            EXPECT_EQ(set.trap->Text(hack::TrapTextId::kName), traps[i].name);
            EXPECT_EQ(set.trap->trapDataValue, traps[i].value);
        }
        // The cast to a reference throws if the trap is of another class, so it checks the type
        // too. The parameter 10 is the second script byte expected from floor 31 on.
        const auto& riceBall = dynamic_cast<const items::OriginalTrapOnigiri&>(*selected.OriginalTraps()[1].trap);
        EXPECT_EQ(riceBall.parameter, 10);
        // Compares the exact class; a class derived from it would not pass here, though it would
        // pass a dynamic_cast.
        EXPECT_EQ(typeid(*selected.OriginalTraps()[0].trap), typeid(items::OriginalTrapNormalTorabasami));
        // The vanishing grass as its class is built: its own routine and status row.
        const auto& grass = dynamic_cast<const items::OriginalItemGrassKiesari&>(*selected.OriginalItems()[17].item);
        EXPECT_EQ(grass.routineId, 4064);
        EXPECT_EQ(grass.statusId, 0x0754);
        EXPECT_EQ(grass.firstValue, 10);
        EXPECT_EQ(grass.secondValue, 10);
    }
}

// Trap kind 10 is the bear trap up to floor 30, the rice-ball trap from 31,
// in the game's script bytes at each floor start.
TEST_F(KobamidaniSetup, BearTrapUpToFloor30RiceBallTrapFrom31) {
    struct Case {
        std::uint16_t floor;
        std::pair<std::uint8_t, std::uint8_t> script;
    };
    const Case cases[] = {{29, {0x25, 0x01}}, {30, {0x25, 0x01}}, {31, {0x4D, 10}}, {99, {0x4D, 10}}};
    for (const Pair hack : kPair) {
        // Selected on floor 28 and then taken through the floors in turn, so the kind 10 trap
        // changes within one running game, between the starts of 30 and 31.
        Play(hack, 28);
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(hack) + " floor " + std::to_string(c.floor));
            StartFloor(c.floor);
            EXPECT_EQ(BearTrapScript(), c.script);
        }
    }
}

TEST_F(KobamidaniSetup, GaibaraContentsOverScriptedDraws) {
    // Created without selecting a class, to try the function alone. A scripted draw d picks entry
    // d % 69: 69 gives entry 0 again, kind 1, and 69 + 44 = 113 gives entry 44, kind 202.
    const auto pot = VeyraHackKobamidani::CreateOriginalItemTsuboGaibara();
    ASSERT_TRUE(pot->contentFunction);
    struct Case {
        int draw;
        int kind;
    };
    // The largest draw, 2147483647, is 28 past a multiple of 69.
    const Case cases[] = {{0, 1}, {4, 24}, {53, 371}, {63, 369}, {68, 397}, {69, 1}, {69 + 44, 202}, {2147483647, 87}};
    for (const Case& c : cases) {
        game::ScriptRandom({c.draw});
        EXPECT_EQ(pot->contentFunction(nullptr), c.kind) << "draw " << c.draw;
        EXPECT_EQ(game::ScriptedDrawsLeft(), 0u);
    }
    // Every entry: the staff of the pair's own is among them, the pot itself not.
    std::set<int> seen;
    // One draw for each of the 69 entries. As many different kinds in the set means that no kind
    // is listed twice.
    for (int draw = 0; draw < 69; ++draw) {
        game::ScriptRandom({draw});
        seen.insert(pot->contentFunction(nullptr));
    }
    EXPECT_EQ(seen.size(), 69u);
    EXPECT_TRUE(seen.contains(369));
    EXPECT_FALSE(seen.contains(404));
    // The registered pot carries the same function.
    const auto& registered =
        dynamic_cast<const items::OriginalItemTsuboGaibara&>(ItemOfKind(Play(Pair::k30), 404));
    ASSERT_TRUE(registered.contentFunction);
    game::ScriptRandom({63});
    // Draw 63 gave 369 on the pot created above; the same result here ties the registered one to
    // that list.
    EXPECT_EQ(registered.contentFunction(nullptr), 369);
}

TEST_F(KobamidaniSetup, FakeStairsKindSelector) {
    // The draw picks one of four kinds by its remainder: 4 + 2 = 6 leaves 2, kind 29, and
    // 2147483647 leaves 3, kind 38.
    const std::pair<int, std::uint16_t> cases[] = {{0, 31}, {1, 21}, {2, 29}, {3, 38}, {4 + 2, 29}, {2147483647, 38}};
    for (const Pair hack : kPair) {
        // Index 2 is the entry of trap kind 24 in the registration order, which this cast depends
        // on.
        const auto& stairs =
            static_cast<const items::OriginalTrapNiseKaidan&>(*Play(hack).OriginalTraps()[2].trap);
        ASSERT_TRUE(stairs.kindChooser);
        for (const auto& [draw, kind] : cases) {
            SCOPED_TRACE(NameOf(hack) + " draw " + std::to_string(draw));
            game::ScriptRandom({draw});
            EXPECT_EQ(stairs.kindChooser(), kind);
            EXPECT_EQ(game::ScriptedDrawsLeft(), 0u);
        }
    }
}

// ---- The Bufu staff.

TEST_F(KobamidaniSetup, BufuStaffDefinition) {
    using Bufu = VeyraHackKobamidani::OriginalItemStaffBufu;
    const auto& bufu = dynamic_cast<const Bufu&>(ItemOfKind(Play(Pair::k100), 369));
    EXPECT_EQ(bufu.routineId, 4076);
    EXPECT_EQ(bufu.stateNumber, 78);
    EXPECT_EQ(bufu.stateValue, 10);
    // The staffs' common words, then its own.
    const std::pair<std::int32_t, std::uint16_t> fields[] = {
        {476, 4},    {448, 6},    {450, 0}, {452, 3532}, {454, 0},    {456, 0},
        {462, 4070}, {464, 4123}, {466, 0}, {468, 4072}, {458, 4076}, {346, 5},
    };
    // The size is compared as well because the loop below looks up the expected offsets alone and
    // would miss an additional field.
    EXPECT_EQ(bufu.recordFields.size(), std::size(fields));
    for (const auto& [offset, value] : fields) EXPECT_EQ(bufu.recordFields.at(offset), value) << "+" << offset;
    EXPECT_EQ(bufu.values, (std::map<std::int32_t, std::int32_t>{{128, 2500}, {132, 1200}}));
    EXPECT_EQ(bufu.texts, (std::map<std::int32_t, std::string>{
                              {236, "ブフーの杖"},
                              {260, "ぶふーのつえ"},
                              {284, "おにぎりになる。\nエレキ箱を落とすようになる。"},
                              {8192, "飯化の杖"},
                          }));
}

// At a floor start the staff links routine 4076 with state 78 and value 10.
TEST_F(KobamidaniSetup, BufuRoutineLinkedAtFloorStart) {
    Play(Pair::k30);
    StartFloor(6);
    const game::ScriptRoutine routine = game::FindScriptRoutine(game::kItemBank, 4076);
    // The state call and the end: code 78 with 0x07 above it, value 10, result 1.
    const Bytes tail{0x1A, 0x88, 0x00, 0x34, 0xB8, 0x01, 0x4E, 0x07, 0x01, 0x00, 0x0A, 0x1E, 0x00, 0x01};
    // The routine is 58 bytes long and the tail 14, so the comparison starts at byte 44. In the
    // tail 0x4E is state 78 and 0x0A the value 10, the numbers the definition test reads from the
    // staff.
    constexpr std::uint32_t kLength = 58;
    EXPECT_EQ(Mem().Bytes(Block() + routine.offset.Value() + (kLength - tail.size()), tail.size()), tail);
}

// ---- The starting item.

// The staff goes into the first free entry after the hero's one item; with
// room for that one item only, nothing is placed. Counted as handed out both
// times, so the next turn gives nothing more.
TEST_F(KobamidaniSetup, OneBufuStaffAtTheStartEvenWithAFullInventory) {
    // The game's own capacity byte, looked up once; each case overwrites it, with 1 for an
    // inventory that the hero's item fills and 20 for one with space.
    const auto capacity = game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xCE6F3}));
    for (const std::uint8_t room : {1, 20}) {
        SCOPED_TRACE(room == 1 ? "full" : "free");
        Mem().Set(capacity, room);
        // Item 300 takes entry 0, so the staff can go into entry 1 at the earliest.
        game.Item(300).Kind(1).InInventory(0);
        // The case before leaves this at 1, which would keep the staff from being given in the
        // next.
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 0);
        Play(Pair::k100, 1, 0);
        NewTurn(1);
        // Read after the first turn, as the turn hands out the item. With room for one the entry
        // must still be 0.
        const game::GameAddress item{Mem().U32(InventoryEntry(1).Value())};
        if (room == 1) {
            EXPECT_TRUE(item.IsZero());
        } else {
            ASSERT_FALSE(item.IsZero());
            EXPECT_EQ(Mem().U16(item + game::ObjRecord::kKind.Offset()), 369);
            // The flag byte is compared whole, so the staff is identified and carries no other
            // flag.
            EXPECT_EQ(Mem().U8(item + game::ObjRecord::kFlags.Offset()), ItemRecord::kFlagIdentified);
        }
        EXPECT_EQ(StartItemsGiven(), 1);
        // A second turn must leave entry 2 empty and entry 1 with the same item address, so
        // nothing is given again or replaced.
        NewTurn(2);
        EXPECT_EQ(StartItemsGiven(), 1);
        EXPECT_EQ(Mem().U32(InventoryEntry(2).Value()), 0u);
        EXPECT_EQ(Mem().U32(InventoryEntry(1).Value()), item.Value());
    }
}

}  // namespace
