// SelectingBracelets' per-object rules through the driver and the pass: the
// hero's caps, the first item of a new adventure, new items, scrolls, pots,
// bracelet wear, traps and monsters.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/hack_context.h"
#include "hacks/escape/selecting_bracelets.h"
#include "hacks/escape/selecting_bracelets_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bracelets = hacks::VeyraHackSelectingBracelets;

class SelectingBraceletsObjectsTest : public SelectingBraceletsTest {
protected:
    // The record as it was before, with the changes `edit` makes.
    static game::ObjRecordBuffer Edited(game::ObjRecordBuffer record, const std::function<void(game::ObjView)>& edit) {
        edit(game::ObjView(record));
        return record;
    }
    inline static const std::vector<std::string> kSame{};
    // The bytes where `actual` differs from `expected`, as "+offset: actual (expected)".
    static std::vector<std::string> Differences(const game::ObjRecordBuffer& actual,
                                                const game::ObjRecordBuffer& expected) {
        std::vector<std::string> bytes;
        for (std::size_t k = 0; k < actual.size(); ++k) {
            if (actual[k] == expected[k]) continue;
            bytes.push_back("+" + std::to_string(k) + ": " + std::to_string(actual[k]) + " (" +
                            std::to_string(expected[k]) + ")");
        }
        return bytes;
    }
    // A known item on the floor after one tick of the pass (the registered kinds' names and prices written).
    void SeenItem(std::uint16_t kind, std::int32_t number = 0) {
        PlaceKnownItem(kind, number);
        DriverTick();
    }
    std::uint32_t HeroU32(std::uint16_t offset) { return Mem().U32(HeroAt(offset)); }
    void SetHeroU32(std::uint16_t offset, std::uint32_t value) { Mem().SetU32(HeroAt(offset), value); }
    std::uint32_t InventoryEntry(std::uint32_t row) {
        return Mem().U32(game.Record(game::ObjTable::kHeroInventoryRecord) +
                         game::HeroInventoryRecord::kItems[row].Offset());
    }
    void SetInventoryEntry(std::uint32_t row, std::uint32_t value) {
        Mem().Set(game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[row], value);
    }
};

// Strength, HP and fullness at their caps; level 45 comes down to 40 in one tick, each step taking 2-8 of the
// maximum HP; a level byte of 200 stays.
TEST_F(SelectingBraceletsObjectsTest, HeroCapsAndLevel) {
    Play(5);
    SetHeroU16(CharaRecord::kMaxStrength.Offset(), 12);
    SetHeroU16(CharaRecord::kStrength.Offset(), 10);
    SetHeroU16(CharaRecord::kMaxHp.Offset(), 500);
    SetHeroU16(CharaRecord::kHp.Offset(), 450);
    SetHeroU16(CharaRecord::kMaxFullness.Offset(), 200);
    SetHeroU16(CharaRecord::kFullness.Offset(), 120);
    SetHeroU16(CharaRecord::kLevel.Offset(), 45);
    SetHeroU32(CharaRecord::kGitan.Offset(), 30001);
    DriverTick({0, 1, 2, 3, 6});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(HeroU16(CharaRecord::kMaxStrength.Offset()), 8);
    EXPECT_EQ(HeroU16(CharaRecord::kStrength.Offset()), 8);
    // 400 less 2 + 3 + 4 + 5 + 8.
    EXPECT_EQ(HeroU16(CharaRecord::kMaxHp.Offset()), 378);
    EXPECT_EQ(HeroU16(CharaRecord::kHp.Offset()), 378);
    EXPECT_EQ(HeroU16(CharaRecord::kMaxFullness.Offset()), 150);
    EXPECT_EQ(HeroU16(CharaRecord::kFullness.Offset()), 120);
    EXPECT_EQ(HeroU16(CharaRecord::kLevel.Offset()), 40);
    EXPECT_EQ(HeroU32(CharaRecord::kGitan.Offset()), 30000u);

    SetHeroU16(CharaRecord::kLevel.Offset(), 200);
    DriverTick();
    EXPECT_EQ(HeroU16(CharaRecord::kLevel.Offset()), 200);
}

// Experience of exactly 270000 still answers the character block; money of exactly 30000 does not.
TEST_F(SelectingBraceletsObjectsTest, ExperienceAndMoneyAtTheirCaps) {
    auto& hack = Play(5);
    struct Case {
        std::uint32_t experience;
        std::uint32_t gitan;
        game::WriteBackMask mask;
        std::uint32_t experienceAfter;
    };
    const Case cases[] = {
        {270000, 100, game::WriteBack::kCharaBlock, 270000},
        {300000, 100, game::WriteBack::kCharaBlock, 270000},
        {269999, 30000, 0, 269999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experience);
        game::ObjRecordBuffer hero = ReadRecord(game::ObjTable::kHeroRecord);
        const game::ObjView view(hero);
        view.Set(CharaRecord::kLevel, 30);
        view.Set(CharaRecord::kExperience, c.experience);
        view.Set(CharaRecord::kGitan, c.gitan);
        game::ObjExtBuffer ext{};
        game::WriteBackMask mask = 0;
        Run([&] {
            mask = hack.ObjConvertVeyra(view, game::ObjExtView(ext), game.Record(game::ObjTable::kHeroRecord));
        });
        EXPECT_EQ(mask & game::WriteBack::kCharaBlock, c.mask);
        EXPECT_EQ(view[CharaRecord::kExperience], c.experienceAfter);
        EXPECT_EQ(view[CharaRecord::kGitan], c.gitan);
    }
}

// +442 loses 50 a tick while above 50; the +343 flag follows the effect word; +436 starts at 2 with bracelet 103
// on floors 25-99 only.
TEST_F(SelectingBraceletsObjectsTest, HeroCountersAndFlag) {
    Play(30);
    SetHeroU16(CharaRecord::kAngerCounter.Offset(), 120);
    DriverTick();
    EXPECT_EQ(HeroU16(CharaRecord::kAngerCounter.Offset()), 70);
    DriverTick();
    EXPECT_EQ(HeroU16(CharaRecord::kAngerCounter.Offset()), 20);
    DriverTick();
    EXPECT_EQ(HeroU16(CharaRecord::kAngerCounter.Offset()), 20);

    const game::GameAddress effect = game.Record(0) + game::GameWorkArea::kEffectWords.Offset() + 6;
    Mem().SetU16(effect, 3);
    DriverTick();
    EXPECT_EQ(Mem().U8(HeroAt(CharaRecord::kMove2.Offset())) & 0x80, 0x80);
    Mem().SetU16(effect, 0);
    DriverTick();
    EXPECT_EQ(Mem().U8(HeroAt(CharaRecord::kMove2.Offset())) & 0x80, 0);
    EXPECT_EQ(HeroU16(CharaRecord::kMissCounter.Offset()), 0);

    SetHeroU8(CharaRecord::kMove2.Offset(), 0x81);
    WearKinds(game, {103});
    DriverTick();
    EXPECT_EQ(Mem().U8(HeroAt(CharaRecord::kMove2.Offset())), 0x81);
    EXPECT_EQ(HeroU16(CharaRecord::kMissCounter.Offset()), 2);

    // Floor 100 by its index: the pass skips a current floor past 99.
    struct Floor {
        std::uint16_t current;
        std::uint16_t index;
        std::uint16_t miss;
    };
    const Floor floors[] = {{24, 24, 0}, {25, 25, 2}, {99, 99, 2}, {99, 100, 0}};
    for (const Floor& f : floors) {
        SCOPED_TRACE(f.index);
        StartFloor(f.current);
        Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()), f.index);
        SetHeroU16(CharaRecord::kMissCounter.Offset(), 0);
        WearKinds(game, {103});
        NewTurn(1);
        EXPECT_EQ(HeroU16(CharaRecord::kMissCounter.Offset()), f.miss);
    }
}

// Entering a floor sets the dungeon state's +348 to 0xFFFF.
TEST_F(SelectingBraceletsObjectsTest, FloorEntrySetsTheDungeonWord) {
    Play(5);
    DriverTick();
    const game::GameAddress word = DungeonStateAt(game::DungeonStateRecord::kWord348.Offset());
    Mem().SetU16(word, 7);
    NewTurn(11);
    EXPECT_EQ(Mem().U16(word), 7);
    StartFloor(6);
    NewTurn(1);
    EXPECT_EQ(Mem().U16(word), 0xFFFF);
}

// On floor 1 at the start of an adventure [148, 405, 201] becomes [405, 201] with the 148 freed. Kept: the 148 on
// another floor, an entry 0 that is not a record, and an entry 0 other than the item the snapshot names first.
TEST_F(SelectingBraceletsObjectsTest, NewAdventureDropsAFirstItemOf148) {
    Mem().Set(game.Record(game::ObjTable::kHeroInventoryRecord) + game::ObjRecord::kType,
              game::ObjType::kInventoryPoint);
    Play(1, 5);
    // The starting items were given.
    hack::TheHackContext().startingItemCounter = 1;
    Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 1);
    DriverTick();
    // Records 400 on listed in this order.
    const auto list = [this](const std::vector<std::uint16_t>& kinds) {
        for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) SetInventoryEntry(row, 0);
        for (std::uint32_t row = 0; row < kinds.size(); ++row) {
            PlaceKnownItem(kinds[row], 0, 400 + row).InInventory(row);
            SetInventoryEntry(row, game.Record(400 + row).Value());
        }
    };
    const auto entries = [this] {
        return std::vector<std::uint32_t>{InventoryEntry(0), InventoryEntry(1), InventoryEntry(2)};
    };
    const std::uint32_t pot = game.Record(401).Value();
    const std::uint32_t scroll = game.Record(402).Value();

    list({148, 405, 201});
    const game::ObjRecordBuffer removed = ReadRecord(400);
    NewTurn(6);
    EXPECT_EQ(InventoryEntry(0), game.Record(400).Value());
    StartFloor(1);
    EXPECT_EQ(entries(), (std::vector<std::uint32_t>{pot, scroll, 0}));
    const game::ObjRecordBuffer freed =
        Edited(removed, [](game::ObjView r) { r.Set(game::ObjField<std::uint16_t>{0}, 0xFFFF); });
    EXPECT_EQ(ReadRecord(400), freed);

    list({148, 405, 201});
    const std::vector<std::uint32_t> listed{game.Record(400).Value(), pot, scroll};
    StartFloor(2);
    EXPECT_EQ(entries(), listed);
    EXPECT_EQ(ReadRecord(400), removed);

    NewTurn(7);
    const std::uint32_t notRecord = game.Record(400).Value() + 100;
    SetInventoryEntry(0, notRecord);
    StartFloor(1);
    EXPECT_EQ(entries(), (std::vector<std::uint32_t>{notRecord, pot, scroll}));

    // The snapshot names the 148 first, the game's list starts with the pot.
    NewTurn(8);
    list({148, 405, 201});
    SetInventoryEntry(0, pot);
    SetInventoryEntry(1, scroll);
    SetInventoryEntry(2, 0);
    Dungeon().Enter(1);
    SetTurns(0);
    Tick();
    RunDrawing({}, [&] {
        game::TheGameSnapshot().inventoryMirror[0].item = game.Record(400);
        Current().Update();
    });
    EXPECT_EQ(entries(), (std::vector<std::uint32_t>{pot, scroll, 0}));
    const auto isFreed = [this](std::uint32_t index) { return Mem().U16(game.Record(index)) == 0xFFFF; };
    EXPECT_FALSE(isFreed(400));
    EXPECT_FALSE(isFreed(401));
}

// A new pickaxe has 1-3 uses and +404 in 30-40, identified; at 20 uses it becomes kind 9 on the next turn.
TEST_F(SelectingBraceletsObjectsTest, NewPickaxe) {
    Play(5);
    PlaceItem(8, 0);
    Pass({5, 21});
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 3);
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 40);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 1);
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 8);

    game.Item(kRecord).Number(20);
    NewTurn(12);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 9);
}

// A new item takes its number by kind from the draws (a bracelet its wear, a staff its charges) and is identified;
// kinds without a rule keep theirs.
TEST_F(SelectingBraceletsObjectsTest, NewItemsByKind) {
    Play(5);
    struct Case {
        std::uint16_t kind;
        std::vector<int> draws;
        std::int32_t number;
        std::uint16_t wear = 0;
    };
    const Case cases[] = {
        {40, {0}, 4},   {40, {3}, 7},   {388, {}, 4},  {389, {2}, 6}, {392, {0}, 4}, {394, {1}, 5},
        {399, {2}, 8},  {390, {}, 9},   {352, {2}, 8}, {386, {}, 2},  {359, {}, 9},  {201, {}, 9},
        {81, {24}, 9, 36},  // c = 60: 12-36
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Seen once, so that the registered kinds' names are in, then new again.
        SeenItem(c.kind, 9);
        game.Item(kRecord).Set(ItemRecord::kKindStamp, 0).Set(ItemRecord::kKindStampCopy, 0);
        const game::ObjRecordBuffer before = ReadRecord();
        Pass(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        const game::ObjRecordBuffer expected = Edited(before, [&c](game::ObjView r) {
            r.Set(ItemRecord::kNumber, c.number);
            r.Set(ItemRecord::kDurability, c.wear);
            r.Set(ItemRecord::kFlags, r[ItemRecord::kFlags] | ItemRecord::kFlagIdentified);
            r.Set(ItemRecord::kKindStamp, c.kind);
            r.Set(ItemRecord::kKindStampCopy, c.kind);
        });
        EXPECT_EQ(Differences(ReadRecord(), expected), kSame);
    }
}

// On a turn change: staves 355 and 385 keep at most 15 charges, 386 at most 5, every staff 25; scroll 201 sells
// for nothing and loses its blessing; a bracelet loses its curse and is marked; a pot holds at most 8 with its
// contents.
TEST_F(SelectingBraceletsObjectsTest, TurnRulesByKind) {
    Play(5);
    using Edit = std::function<void(game::ObjView)>;
    const auto numbered = [](std::int32_t n) -> Edit {
        return [n](game::ObjView r) { r.Set(ItemRecord::kNumber, n); };
    };
    const Edit kept = [](game::ObjView) {};
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        Edit setUp;
        Edit expected;
    };
    const Case cases[] = {
        {355, 20, kept, numbered(15)},
        {385, 16, kept, numbered(15)},
        {355, 15, kept, kept},
        {386, 9, kept, numbered(5)},
        {352, 30, kept, numbered(25)},
        {352, 25, kept, kept},
        {201, 0,
         [](game::ObjView r) {
             r.Set(ItemRecord::kBuyPrice, 50);
             r.Set(ItemRecord::kSellPrice, 20);
             r.Set(ItemRecord::kFlags, ItemRecord::kFlagBlessed | ItemRecord::kFlagIdentified);
         },
         [](game::ObjView r) {
             r.Set(ItemRecord::kBuyPrice, 1000);
             r.Set(ItemRecord::kSellPrice, 0);
             r.Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified);
         }},
        {85, 0,
         [](game::ObjView r) { r.Set(ItemRecord::kFlags, ItemRecord::kFlagCursed | ItemRecord::kFlagIdentified); },
         [](game::ObjView r) {
             r.Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified);
             r.Set(ItemRecord::kFlags2, r[ItemRecord::kFlags2] | 0x40);
         }},
        {389, 6, [](game::ObjView r) { r.Set(ItemRecord::kPotCount, 3); }, numbered(5)},
        {389, 5, [](game::ObjView r) { r.Set(ItemRecord::kPotCount, 3); }, kept},
    };
    std::uint16_t turns = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.number);
        SeenItem(c.kind, c.number);
        const game::ObjRecordBuffer before = Edited(ReadRecord(), c.setUp);
        Mem().SetBytes(Item(), std::vector<std::uint8_t>(before.begin(), before.end()));
        NewTurn(++turns);
        EXPECT_EQ(Differences(ReadRecord(), Edited(before, c.expected)), kSame);
    }
}

// A known bracelet 81 worn above 72 takes a fresh 12-36 on any tick.
TEST_F(SelectingBraceletsObjectsTest, WornBraceletRerolledOnAnyTick) {
    Play(5);
    SeenItem(81);
    game.Item(kRecord).Set(ItemRecord::kDurability, 73);
    const game::ObjRecordBuffer before = ReadRecord();
    DriverTick({5});
    EXPECT_EQ(drawsLeft, 0u);
    const game::ObjRecordBuffer expected = Edited(before, [](game::ObjView r) { r.Set(ItemRecord::kDurability, 17); });
    EXPECT_EQ(Differences(ReadRecord(), expected), kSame);
}

// A blank scroll keeps 201, 213 and 222 and loses any other kind on the next tick; a transcription scroll loses
// any kind but 201 only on a turn change.
TEST_F(SelectingBraceletsObjectsTest, ScrollsKeepOnlyTheirKinds) {
    Play(5);
    struct Case {
        std::uint16_t scroll;
        std::uint16_t written;
        bool turnChange;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {215, 201, false, 201}, {215, 213, false, 213}, {215, 222, false, 222}, {215, 199, false, 0},
        {225, 201, true, 201},  {225, 199, false, 199}, {225, 199, true, 0},
    };
    std::uint16_t turns = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scroll << " " << c.written);
        PlaceKnownItem(c.scroll).Set(ItemRecord::kWrittenKind, c.written);
        if (c.turnChange) {
            NewTurn(++turns);
        } else {
            DriverTick();
        }
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.scroll);
        EXPECT_EQ(ItemValue(ItemRecord::kWrittenKind), c.expected);
    }
}

// A custom pot whose state byte gains 0x10 turns into money 566 with number 0 on the next turn change only.
TEST_F(SelectingBraceletsObjectsTest, OpenedPotBecomesMoney) {
    Play(5);
    PlaceKnownItem(405, 3).PlaceState(0);
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 405);
    game.Item(kRecord).PlaceState(0x10);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 405);
    NewTurn(12);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 566);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 0);
}

// Weapons lose curse, base strength, seal capacity and numbers above 20 on a turn change; they are marked.
TEST_F(SelectingBraceletsObjectsTest, WeaponsAreStrippedOnTurnChange) {
    Play(5);
    PlaceKnownItem(3, 25).Set(ItemRecord::kFlags, ItemRecord::kFlagCursed | ItemRecord::kFlagIdentified)
        .Set(ItemRecord::kBaseStrength, 6)
        .Set(ItemRecord::kSealCapacity, 5);
    const game::ObjRecordBuffer before = ReadRecord();
    NewTurn(11);
    EXPECT_EQ(ReadRecord(), Edited(before, [](game::ObjView r) {
                  r.Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified);
                  r.Set(ItemRecord::kBaseStrength, 1);
                  r.Set(ItemRecord::kSealCapacity, 0);
                  r.Set(ItemRecord::kNumber, 20);
                  r.Set(ItemRecord::kFlags2, r[ItemRecord::kFlags2] | 0x40);
              }));
}

// Bracelet wear by kind, called as the item rules call it, against scripted draws.
TEST_F(SelectingBraceletsObjectsTest, RingDataByKind) {
    struct Case {
        std::uint16_t kind;
        Bracelets::RingVisit visit;
        std::uint16_t wear;
        std::uint16_t aux;
        std::vector<int> draws;
        bool changed;
        std::uint16_t wearAfter;
        std::uint16_t auxAfter;
    };
    using V = Bracelets::RingVisit;
    const Case cases[] = {
        {81, V::kFresh, 50, 0, {0}, true, 12, 0},        // c = 60: 12-36
        {81, V::kFresh, 50, 0, {24}, true, 36, 0},
        {81, V::kAgain, 72, 0, {}, false, 72, 0},         // not above 72
        {81, V::kAgain, 73, 0, {1}, true, 13, 0},
        {122, V::kFresh, 0, 0, {16}, true, 24, 0},       // c = 40: 8-24
        {95, V::kFresh, 0, 0, {12}, true, 18, 0},        // c = 30: 6-18
        {103, V::kFresh, 0, 0, {8}, true, 12, 0},        // c = 20: 4-12
        {109, V::kFresh, 0, 9, {4}, true, 6, 1},         // c = 10: 2-6, +406 capped at 1
        {91, V::kFresh, 0, 0, {2}, true, 3, 0},          // c = 5: 1-3
        {91, V::kAgain, 7, 0, {0}, true, 1, 0},          // 7 is above 6
        {91, V::kAgain, 6, 0, {}, false, 6, 0},
        {123, V::kFresh, 9, 1, {5}, true, 0, 1},         // c = 1: a draw % 1
        {82, V::kAgain, 20, 0, {}, true, 60, 0},         // refreshed
        {82, V::kAgain, 21, 0, {}, false, 21, 0},
        {85, V::kFresh, 90, 9, {2}, true, 90, 5},        // +406 only
        {85, V::kAgain, 90, 5, {}, false, 90, 5},
        {100, V::kAgain, 30, 6, {0}, true, 30, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.wear);
        game::ObjRecordBuffer record{};
        const game::ObjView item(record);
        item.Set(ItemRecord::kKind, c.kind);
        item.Set(ItemRecord::kDurability, c.wear);
        item.Set(ItemRecord::kAuxValue, c.aux);
        game::ScriptRandom(c.draws);
        EXPECT_EQ(Bracelets::SetRingData(item, c.visit), c.changed);
        EXPECT_EQ(game::ScriptedDrawsLeft(), 0u);
        EXPECT_EQ(item[ItemRecord::kDurability], c.wearAfter);
        EXPECT_EQ(item[ItemRecord::kAuxValue], c.auxAfter);
    }
}

// A new staff takes its charges by kind; kinds without a row keep theirs.
TEST_F(SelectingBraceletsObjectsTest, StaffDataByKind) {
    struct Case {
        std::uint16_t kind;
        std::vector<int> draws;
        std::int32_t charges;
    };
    const Case cases[] = {
        {352, {2}, 8}, {378, {0}, 6}, {354, {2}, 6}, {379, {1}, 5}, {355, {1}, 4}, {381, {0}, 3},
        {371, {}, 0},  {380, {}, 0},  {383, {}, 12}, {385, {}, 6},  {386, {}, 2},  {359, {}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        game::ObjRecordBuffer record{};
        const game::ObjView item(record);
        item.Set(ItemRecord::kKind, c.kind);
        item.Set(ItemRecord::kNumber, 9);
        game::ScriptRandom(c.draws);
        Bracelets::SetStaffData(item);
        EXPECT_EQ(game::ScriptedDrawsLeft(), 0u);
        EXPECT_EQ(item[ItemRecord::kNumber], c.charges);
    }
}

// Every trap is marked once.
TEST_F(SelectingBraceletsObjectsTest, TrapsAreMarked) {
    Play(5);
    ClearRecord();
    game.Trap(kRecord, 3).At(3, 3);
    const game::ObjRecordBuffer before = ReadRecord();
    DriverTick();
    const game::ObjRecordBuffer marked = Edited(before, [](game::ObjView r) {
        r.Set(game::ObjRecord::kPlaceState, r[game::ObjRecord::kPlaceState] | game::TrapRecord::kNotFloorState);
        r.Set(game::TrapRecord::kKindWord492, 3);  // the pass's own
    });
    EXPECT_EQ(ReadRecord(), marked);
    DriverTick();
    EXPECT_EQ(ReadRecord(), marked);
}

// Types 166-168 without a held item may be given one; every unmarked monster is marked once; a marked one is
// left alone.
TEST_F(SelectingBraceletsObjectsTest, MonstersGetItemsAndTheMark) {
    Play(5);
    PrepareInventory(game, [this] { Tick(); }, 20, 0);
    struct Case {
        std::uint16_t level;
        const char* name;
        int draw;
        std::uint16_t heldKind;
        const char* nameAfter;
    };
    const Case cases[] = {
        {1, "ケルナ", 31, 594, "ケルナ+"}, {1, "ケルナ", 32, 0, "ケルナ+"}, {2, "ケルナ", 0, 594, "ケルナ+"},
        {3, "ケルナ", 127, 111, "ケルナ+"}, {3, "ケルナ", 128, 0, "ケルナ+"}, {1, "ケルナ+", 0, 0, "ケルナ+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.draw << " " << c.name);
        for (std::uint32_t index = 450; index < 460; ++index) game.Free(index);
        PlaceMonster(73, c.level, 20, 20, c.name);
        DriverTick({c.draw});
        const game::ObjRecordBuffer after = ReadRecord();
        const game::ConstObjView monster(after);
        EXPECT_EQ(game::CharaName(monster), c.nameAfter);
        const game::GameAddress held{monster[CharaRecord::kHeldItems[0]]};
        EXPECT_EQ(held.IsZero() ? 0 : Mem().U16(held + ItemRecord::kKind.Offset()), c.heldKind);
    }
}

// Type 189 has its +442 brought to 1 on a turn change only; 0 and 1 stay.
TEST_F(SelectingBraceletsObjectsTest, Type189CalmsOnTurnChange) {
    Play(5);
    const game::MonsterIndexEntry entry = *game::MonsterIndexEntryOf(189);
    struct Case {
        std::uint16_t anger;
        bool turnChange;
        std::uint16_t expected;
    };
    const Case cases[] = {{5, false, 5}, {5, true, 1}, {0, true, 0}, {1, true, 1}};
    std::uint16_t turns = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anger << " " << c.turnChange);
        PlaceMonster(entry.family, entry.level, 20, 20, "ケルナ+").Set(CharaRecord::kAngerCounter, c.anger);
        if (c.turnChange) {
            NewTurn(++turns);
        } else {
            DriverTick();
        }
        EXPECT_EQ(ItemValue(CharaRecord::kAngerCounter), c.expected);
    }
}

}  // namespace
}  // namespace sim
