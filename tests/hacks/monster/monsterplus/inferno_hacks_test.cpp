// MonsterPlusInferno and MonsterPlusInferno2: registrations, the object hooks
// through the per-object pass, and the floor-start and new-turn rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "game/script/chr_range_money_routines.h"
#include "hack/pop_control.h"
#include "hacks/monster/monsterplus/monster_plus_inferno.h"
#include "hacks/monster/monsterplus/monster_plus_inferno2.h"
#include "items/original_traps.h"
#include "monster_plus_pass.h"
#include "support/custom_dungeon.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"

using namespace hacks;
using hack::HackFactory;
using hack::MakeFactory;
using game::CharaRecord;
using game::ItemRecord;
using hack::PopData;

namespace {

// Both classes share the item registrations and the dungeon check. They differ in name, version
// and traps: Inferno registers no trap set and Inferno2 one.
TEST(InfernoClasses, NamesVersionsAndRegistrations) {
    VeyraHackMonsterPlusInferno inferno;
    VeyraHackMonsterPlusInferno2 inferno2;
    EXPECT_EQ(inferno.GetHackName(), "MonsterPlusInferno");
    EXPECT_EQ(inferno.GetVersion(), "1.0.11");
    EXPECT_EQ(inferno2.GetHackName(), "MonsterPlusInferno2");
    EXPECT_EQ(inferno2.GetVersion(), "1.0.10");
    for (hack::VeyraHack* hack : {static_cast<hack::VeyraHack*>(&inferno), static_cast<hack::VeyraHack*>(&inferno2)}) {
        SCOPED_TRACE(hack->GetHackName());
        EXPECT_EQ(hack->Init(), 0);
        std::vector<std::tuple<std::uint16_t, int, int>> items;
        for (const auto& entry : hack->OriginalItems()) items.emplace_back(entry.itemKind, entry.firstFloor, entry.lastFloor);
        EXPECT_EQ(items, (std::vector<std::tuple<std::uint16_t, int, int>>{
                             {378, 1, 9999}, {382, 1, 9999}, {383, 1, 9999}, {385, 1, 9999}, {384, 1, 9999}}));
        EXPECT_TRUE(hack->CanPlayDungeon(23));
        EXPECT_FALSE(hack->CanPlayDungeon(24));
    }
    EXPECT_TRUE(inferno.OriginalTraps().empty());
    ASSERT_EQ(inferno2.OriginalTraps().size(), 1u);
    const hack::OriginalTrapSet& stairs = inferno2.OriginalTraps()[0];
    EXPECT_EQ(stairs.trapKind, 24);
    EXPECT_EQ(stairs.firstFloor, 1);
    EXPECT_EQ(stairs.lastFloor, 9999);
    // The cast gives null when the registered trap is of another class, and the assert then stops
    // the test before its fields are read.
    const auto* trap = dynamic_cast<const items::OriginalTrapNiseKaidan*>(stairs.trap.get());
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->trapDataValue, 100);
    EXPECT_FALSE(trap->kindChooser);
}

// The tests put an item, trap or monster in the record kRecord, run one or more passes and read
// raw offsets of that record; the hero test uses record 0. A further pass without placing anew
// stands for a later tick of the same object.
class InfernoObjects : public sim::MonsterPlusPass {
protected:
    std::uint8_t U8At(std::uint32_t offset) { return Mem().U8(game.Record(kRecord) + offset); }
    std::vector<std::uint8_t> Seals() { return Mem().Bytes(game.Record(kRecord) + 412, 16); }
    // Stores the address of a record in an equipment slot of the hero's inventory. Record 0 means
    // an empty slot here, so this helper cannot equip record 0 itself.
    void Equip(std::uint32_t slot, std::uint32_t record) {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot],
                  record == 0 ? 0u : game.Record(record).Value());
    }

    // A pass of the class, selected when another one is current.
    template <std::derived_from<hack::VeyraHack> Hack>
    void PassOf(const std::vector<int>& draws = {}) {
        Selected<Hack>();
        Pass(draws);
    }
};

// Chances are tested on both sides of their limit: draw 31 turns kind 1 into 10, and 32 leaves it.
// Kind 392 first draws whether to change, with 127 yes and 128 no, then which kind, where 127
// gives 402 and 128 gives 393. In Inferno2 the final draw sets the number of a changed pot: kind
// 402 comes out with 4 after draw 1 and with 5 after draw 2.
TEST_F(InfernoObjects, NewItemRules) {
    struct Case {
        bool second;  // MonsterPlusInferno2
        std::uint16_t kind;
        std::int32_t number;
        std::vector<int> draws;
        std::uint16_t kindAfter;
        std::int32_t numberAfter;  // kAnyNumber: the new kind's own
    };
    constexpr std::int32_t kAnyNumber = 0x7FFFFFFF;
    // A pot that changes kind draws its own number once (the third draw below).
    const Case cases[] = {
        {false, 1, 0, {31}, 10, 0},
        {false, 1, 0, {32}, 1, 0},
        {false, 161, 0, {191}, 177, 0},
        {false, 389, 0, {63, 0}, 402, kAnyNumber},
        {false, 392, 0, {127, 127, 0}, 402, kAnyNumber},
        {false, 392, 0, {127, 128, 0}, 393, kAnyNumber},
        {false, 392, 0, {128}, 392, 0},
        {false, 395, 0, {0}, 402, kAnyNumber},
        {false, 142, 3, {15}, 144, 50},
        {false, 142, 1, {}, 142, 1},
        {false, 359, 0, {4}, 359, 11},
        {false, 373, 0, {4}, 373, 9},
        {false, 400, 0, {1}, 400, 4},
        {true, 29, -1, {}, 29, -20},
        {true, 29, 2, {}, 29, 2},
        {true, 390, 5, {}, 390, 0},
        {true, 376, 0, {4}, 376, 13},
        {true, 389, 0, {63, 0, 1}, 402, 4},
        {true, 389, 0, {64, 3}, 389, 6},
        {true, 392, 0, {128, 4}, 392, 6},
        {true, 392, 0, {0, 0, 0, 0}, 398, 3},
        {true, 392, 0, {0, 128, 0, 1}, 393, 4},
        {true, 395, 0, {0, 2}, 402, 5},
        {true, 147, 0, {127}, 155, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.second ? "Inferno2 " : "Inferno ") + std::to_string(c.kind));
        PlaceItem(c.kind, c.number);
        c.second ? PassOf<VeyraHackMonsterPlusInferno2>(c.draws) : PassOf<VeyraHackMonsterPlusInferno>(c.draws);
        // A value left over means that a rule did not run or stopped early, even if the kind
        // happens to be right.
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(U16At(336), c.kindAfter);
        if (c.numberAfter != kAnyNumber) {
            EXPECT_EQ(Number(), c.numberAfter);
        }
    }
}

// A single kind-142 item is never drawn for: the draw that would change it stays unused.
TEST_F(InfernoObjects, Kind142OfNumber1DrawsNothing) {
    // With number 3 the same draw of 15 gives kind 144 and number 50 in NewItemRules, so the
    // number alone makes the difference here.
    PlaceItem(142, 1);
    PassOf<VeyraHackMonsterPlusInferno>({15});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(U16At(336), 142);
    EXPECT_EQ(Number(), 1);
}

TEST_F(InfernoObjects, FloorStartItemRules) {
    // Turn 1 counts as a floor start: kind 400 lying on the floor becomes 388,
    // a gitan pile one of four trap items.
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 1);
    PlaceItem(400).PlaceState(ItemRecord::kPlaceState80);
    PassOf<VeyraHackMonsterPlusInferno>({0, 1});
    EXPECT_EQ(U16At(336), 388);
    EXPECT_EQ(Number(), 4);
    // A first draw of 39 lets the pile change, and the second picks the kind, so 2 gives 599. With
    // 40, below, the pile stays. The pile is placed again for each draw because the pass has
    // replaced its kind.
    for (const auto& [draw, kind] : {std::pair{0, 597}, {1, 574}, {2, 599}, {3, 601}}) {
        PlaceItem(566, 300);
        PassOf<VeyraHackMonsterPlusInferno2>({39, draw, 0});
        EXPECT_EQ(U16At(336), kind);
    }
    PlaceItem(566, 300);
    PassOf<VeyraHackMonsterPlusInferno2>({40});
    EXPECT_EQ(U16At(336), 566);
}

// Inferno draws up to three times for a new kind and stops at the first hit: 7 gives 212, then 7
// gives 225, then 3 gives 218, while 8, 8 and 4 keep the kind. One more draw decides the curse of
// a kept scroll, where 31 curses and 32 does not. Inferno2 puts a draw in front: after 29 the kind
// draws follow, after 30 they are skipped.
TEST_F(InfernoObjects, ScrollsAndTheirCurse) {
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    struct Case {
        bool second;
        std::uint16_t kind;
        std::uint8_t flags;
        std::vector<int> draws;
        std::uint16_t kindAfter;
        std::uint8_t flagsAfter;
    };
    // A last draw of 255 keeps the curse out of the cases that test the kind. The cursed cases
    // start out blessed, so they also show that the blessed flag is cleared. Kind 275 stays
    // uncursed although its last draw is 0.
    const Case cases[] = {
        {false, 190, 0, {7, 255}, 212, 0},
        {false, 190, 0, {8, 7, 255}, 225, 0},
        {false, 190, 0, {8, 8, 3, 255}, 218, 0},
        {false, 214, kBlessed, {8, 8, 4, 31}, 214, kCursed},
        {false, 202, 0, {8, 8, 4, 32}, 202, 0},
        {true, 214, kBlessed, {30, 31}, 214, kCursed},
        {true, 190, 0, {29, 7, 255}, 212, 0},
        {true, 190, 0, {29, 8, 7, 255}, 225, 0},
        {true, 190, 0, {29, 8, 8, 3, 255}, 218, 0},
        {true, 190, 0, {29, 8, 8, 4, 12, 255}, 328, 0},
        {true, 190, 0, {29, 8, 8, 4, 0, 0}, 275, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.draws.size()));
        PlaceItem(c.kind, 0, c.flags);
        c.second ? PassOf<VeyraHackMonsterPlusInferno2>(c.draws) : PassOf<VeyraHackMonsterPlusInferno>(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(U16At(336), c.kindAfter);
        EXPECT_EQ(U8At(97) & (kBlessed | kCursed), c.flagsAfter);
    }
}

TEST_F(InfernoObjects, PricesOfKind109OnEveryTick) {
    for (const HackFactory& make :
         {MakeFactory<VeyraHackMonsterPlusInferno>(), MakeFactory<VeyraHackMonsterPlusInferno2>()}) {
        Select(make);
        PlaceItem(109);
        Pass();
        // The first pass has already treated the item as new. Overwriting the price shows that a
        // later tick puts 7500 and 3000 back, and the tick after that has nothing to write.
        Mem().Set(game.Record(kRecord) + ItemRecord::kBuyPrice, 10u);
        Pass();
        EXPECT_EQ(Mem().U32(game.Record(kRecord) + 128), 7500u);
        EXPECT_EQ(Mem().U32(game.Record(kRecord) + 132), 3000u);
        Pass();
        EXPECT_FALSE(RecordWritten());
    }
}

// With seals {7, 32, 32} and capacity 5, the first tick turns the second slot into 2, fills the
// fourth and fifth with 3 and leaves the count at +446 at 5. One seal 32 is changed per tick, so
// the other waits for the next pass, and the third pass writes nothing.
TEST_F(InfernoObjects, Seal32OfWeapons) {
    // MonsterPlusInferno: every tick, the first seal 32 becomes 2 and the
    // free slots are filled with seal 3.
    PlaceItem(5).Seals({7, 32, 32}).Set(ItemRecord::kSealCapacity, 5);
    PassOf<VeyraHackMonsterPlusInferno>();
    EXPECT_EQ(Seals(), (std::vector<std::uint8_t>{7, 2, 32, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(U8At(446), 5);
    PassOf<VeyraHackMonsterPlusInferno>();
    EXPECT_EQ(Seals(), (std::vector<std::uint8_t>{7, 2, 2, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    PassOf<VeyraHackMonsterPlusInferno>();
    EXPECT_FALSE(RecordWritten());
    // A shield (44 on) keeps its seal.
    PlaceItem(50).Seals({32});
    PassOf<VeyraHackMonsterPlusInferno>();
    EXPECT_EQ(Seals()[0], 32);

    // A capacity byte of 200 and a count of 20: the sixteen slots at most, and
    // a full set of slots ends the filling.
    std::vector<std::uint8_t> after(512);
    // Count 20 claims more seals than there are slots, and count 3 fewer than the sixteen in use.
    // With either one the pass must not write past the slots.
    for (const std::uint8_t count : {20, 3}) {
        SCOPED_TRACE(count);
        PlaceItem(5);
        std::vector<std::uint8_t> slots{32};
        for (std::uint8_t id = 1; id < 16; ++id) slots.push_back(id);
        Mem().SetBytes(game.Record(kRecord) + 412, slots);
        Mem().Set(game.Record(kRecord) + ItemRecord::kSealCount, count);
        Mem().Set(game.Record(kRecord) + ItemRecord::kSealCapacity, std::uint16_t{200});
        // The bytes between the slots and the count, kept to show that the filling does not run
        // over: 412 + 16 = 428 and 428 + 18 = 446.
        const std::vector<std::uint8_t> tail = Mem().Bytes(game.Record(kRecord) + 428, 18);
        PassOf<VeyraHackMonsterPlusInferno>();
        EXPECT_EQ(Seals()[0], 2);
        EXPECT_EQ(Mem().Bytes(game.Record(kRecord) + 428, 18), tail);
    }
}

// In Inferno2 being equipped protects the seal, while lying in the inventory does not: the item
// stays in the inventory for all three passes, and only the equipment slot is emptied before the
// last.
TEST_F(InfernoObjects, Seal32StaysOnTheEquippedWeaponOfInferno2) {
    PlaceItem(2).Seals({32, 5}).InInventory(0);
    Equip(0, kRecord);
    PassOf<VeyraHackMonsterPlusInferno2>();
    EXPECT_EQ(Seals()[0], 32);
    PassOf<VeyraHackMonsterPlusInferno2>();
    EXPECT_EQ(Seals()[0], 32);
    // Taken off: the next tick. Kind 2 holds four seals.
    Equip(0, 0);
    PassOf<VeyraHackMonsterPlusInferno2>();
    EXPECT_EQ(Seals(), (std::vector<std::uint8_t>{2, 5, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(U8At(446), 4);
    EXPECT_EQ(U8At(97) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
}

// The word at +348 and the byte at +350 are the base strength and the seal capacity that the test
// sets through ItemRecord. Changed values are put back on the next tick, and a tick that finds
// them right writes nothing.
TEST_F(InfernoObjects, FixedStrengthAndCapacityOfInferno2) {
    // Shield 76: capacity 8 and strength 1 on every tick, whatever changed them.
    PlaceItem(76);
    PassOf<VeyraHackMonsterPlusInferno2>();
    EXPECT_EQ(U16At(348), 1);
    EXPECT_EQ(U8At(350), 8);
    Mem().Set(game.Record(kRecord) + ItemRecord::kBaseStrength, std::uint16_t{9});
    Mem().Set(game.Record(kRecord) + ItemRecord::kSealCapacity, std::uint16_t{3});
    PassOf<VeyraHackMonsterPlusInferno2>();
    EXPECT_EQ(U16At(348), 1);
    EXPECT_EQ(U8At(350), 8);
    PassOf<VeyraHackMonsterPlusInferno2>();
    EXPECT_FALSE(RecordWritten());
    for (const auto& [kind, strength, capacity] :
         {std::tuple{1, 3, 3}, std::tuple{66, 6, 5}, std::tuple{55, 0, 7}, std::tuple{57, 40, 6}, std::tuple{19, 35, 1}}) {
        PlaceItem(static_cast<std::uint16_t>(kind));
        PassOf<VeyraHackMonsterPlusInferno2>();
        EXPECT_EQ(U16At(348), strength) << kind;
        EXPECT_EQ(U8At(350), capacity) << kind;
        EXPECT_EQ(U8At(97) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
    }
    // Unlisted kinds keep theirs.
    for (const std::uint16_t kind : {12, 44, 79}) {
        // 77 and 2 appear nowhere among the fixed values above, so an unlisted kind that was given
        // one would show.
        PlaceItem(kind).Set(ItemRecord::kBaseStrength, 77).Set(ItemRecord::kSealCapacity, 2);
        PassOf<VeyraHackMonsterPlusInferno2>();
        EXPECT_EQ(U16At(348), 77) << kind;
        EXPECT_EQ(U8At(350), 2) << kind;
    }
}

// Kind 7 is shown up to floor 50, kind 38 up to 19 and kind 39 up to 72, and kind 6 not even on
// floor 1. A shown trap has 1 at +2, the kShown bit added at +96 and 1 in the first byte of its
// ext record.
TEST_F(InfernoObjects, TrapsShownByFloor) {
    const game::GameAddress ext = game.ExtRecord(kRecord);
    const auto placeTrap = [&](std::uint16_t kind) {
        // The record is cleared first because the pass leaves the trap's kind at +492, and a trap
        // that has it there is passed over. The ext byte is zeroed so that a 1 from the case
        // before cannot count.
        ClearRecord();
        game.Trap(kRecord, kind).At(3, 3).WithExtRecord();
        Mem().SetU8(ext, 0);
    };
    struct Case {
        std::uint16_t kind, floor;
        bool shown;
    };
    const Case cases[] = {{7, 50, true}, {7, 51, false}, {5, 50, true}, {38, 19, true}, {38, 20, false},
                          {39, 72, true}, {39, 73, false}, {6, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " on " + std::to_string(c.floor));
        OnFloor(c.floor);
        placeTrap(c.kind);
        const std::uint8_t place = U8At(96);
        PassOf<VeyraHackMonsterPlusInferno2>();
        EXPECT_EQ(U8At(2), c.shown ? 1 : 0);
        EXPECT_EQ(U8At(96), c.shown ? place | game::TrapRecord::kShown : place);
        EXPECT_EQ(Mem().U8(ext), c.shown ? 1 : 0);
    }
    // Traps with both bits 0x08 and 0x10 of +96, and traps whose word +492 is
    // their kind (the pass writes it on the first tick), are left.
    OnFloor(5);
    placeTrap(7);
    Mem().Set(game.Record(kRecord) + game::TrapRecord::kPlaceState, std::uint8_t{0x18});
    PassOf<VeyraHackMonsterPlusInferno2>();
    EXPECT_EQ(U8At(2), 0);
    EXPECT_EQ(U8At(96), 0x18);
    placeTrap(7);
    // Stands for a trap that an earlier tick has already seen, so floor 5 no longer gets it shown.
    Mem().Set(game.Record(kRecord) + game::TrapRecord::kKindWord492, std::uint16_t{7});
    PassOf<VeyraHackMonsterPlusInferno2>();
    EXPECT_EQ(U8At(2), 0);
    EXPECT_EQ(Mem().U8(ext), 0);
}

// The count at +416 and the mark at +420 work as a pair. A tick that finds a count without a mark
// sets the count to 25 and the mark to 0xFFFF. While the mark stands, the count is left to run
// down. At 0 the mark is cleared, so that the next occurrence is handled again.
TEST_F(InfernoObjects, CounterAOncePerOccurrence) {
    PlaceMonster(40, 1, 20, 20, "ケルナ+");
    const auto counters = [&] { return std::pair{U16At(416), U16At(420)}; };
    const auto set = [&](std::uint16_t a, std::uint16_t b) {
        Mem().SetU16(game.Record(kRecord) + 416, a);
        Mem().SetU16(game.Record(kRecord) + 420, b);
    };
    set(3, 0);
    PassOf<VeyraHackMonsterPlusInferno>();
    EXPECT_EQ(counters(), (std::pair<std::uint16_t, std::uint16_t>{25, 0xFFFF}));
    set(12, 0xFFFF);  // running
    // Without the mark, each tick would set the count back to 25 and it could not run out.
    PassOf<VeyraHackMonsterPlusInferno>();
    EXPECT_FALSE(RecordWritten());
    set(0, 0xFFFF);  // ran out
    PassOf<VeyraHackMonsterPlusInferno>();
    EXPECT_EQ(counters(), (std::pair<std::uint16_t, std::uint16_t>{0, 0}));
    PassOf<VeyraHackMonsterPlusInferno>();
    EXPECT_FALSE(RecordWritten());
    // MonsterPlusInferno2 leaves them and marks the monster's +102 once.
    set(3, 0);
    PassOf<VeyraHackMonsterPlusInferno2>();
    EXPECT_EQ(counters(), (std::pair<std::uint16_t, std::uint16_t>{3, 0}));
    EXPECT_EQ(U8At(102) & 0x20, 0x20);
    PassOf<VeyraHackMonsterPlusInferno2>();
    EXPECT_FALSE(RecordWritten());
}

// Bit 0x20 at +102 of the hero carries state from tick to tick: floor 50 sets it, and floor 51
// acts only when it is set. That is why floor 51 is tried once before and once after.
TEST_F(InfernoObjects, HeroOfInferno2HoldsTheEffectWordsBeyondFloor50) {
    const game::GameAddress hero = game.Record(0);
    const game::GameAddress words = game.ObjTable() + game::GameWorkArea::kEffectWords.Offset();
    const auto effectWord = [&](std::uint32_t index) { return Mem().U16(words + index); };
    Mem().Set(hero + CharaRecord::kFlagByte102, std::uint8_t{0});
    // The indexes are byte offsets of 16-bit words. The start value 7 makes a change visible, and
    // the word at 14 is a neighbour that must keep it.
    for (const std::uint32_t index : {14u, 16u, 18u, 20u}) Mem().SetU16(words + index, 7);

    // Floor 51 without the mark: nothing.
    OnFloor(51);
    PassOf<VeyraHackMonsterPlusInferno2>();
    EXPECT_EQ(Mem().U8(hero + 102), 0);
    EXPECT_EQ(effectWord(16), 7);
    // Floor 50: the mark.
    OnFloor(50);
    PassOf<VeyraHackMonsterPlusInferno2>();
    EXPECT_EQ(Mem().U8(hero + 102), 0x20);
    EXPECT_EQ(effectWord(16), 7);
    // Floor 51 with it: the three words, once.
    OnFloor(51);
    PassOf<VeyraHackMonsterPlusInferno2>();
    EXPECT_EQ(effectWord(14), 7);
    for (const std::uint32_t index : {16u, 18u, 20u}) EXPECT_EQ(effectWord(index), 0xFFFF) << index;
    PassOf<VeyraHackMonsterPlusInferno2>();
    // Other writes of this tick are allowed; just the 24 bytes from the start of the effect words,
    // which take in offsets 14 to 20, must be left alone.
    for (const auto& [address, bytes] : Writes()) {
        EXPECT_FALSE(address >= words.Value() && address < words.Value() + 24) << address;
    }
}

// For rules that are not tied to one object: the tests call a floor-start, new-turn or
// table-filling method of the hack and check its writes or the resulting table.
class InfernoFloorStart : public sim::HackPassTest {};

TEST_F(InfernoFloorStart, TrapDataFieldsByGenerationFloor) {
    const std::uint16_t kinds[] = {19, 33, 21, 31, 37, 4, 8, 23, 10, 35, 25, 26, 27, 17, 5, 38, 39, 7, 18};
    // The floors stand on both sides of two limits: kind 18 goes from 100 to 25 at floor 51, and
    // kinds 19, 33 and 21 drop to 10, 50 and 10 at floor 73.
    for (const std::uint16_t floor : {50, 51, 72, 73}) {
        SCOPED_TRACE(floor);
        game.EnterDungeon(23, floor);
        Select<VeyraHackMonsterPlusInferno2>();
        Run(&hack::VeyraHack::Cds1Trap);
        const std::vector<Write> writes = BlockWrites();
        const bool deep = floor >= 73;
        const std::uint16_t values[] = {
            deep ? std::uint16_t{10} : std::uint16_t{36}, deep ? std::uint16_t{50} : std::uint16_t{100},
            deep ? std::uint16_t{10} : std::uint16_t{20}, 100, 25, 16, 20, 20, 100, 100, 5, 10, 15, 79, 100, 8, 20, 15,
            floor >= 51 ? std::uint16_t{25} : std::uint16_t{100}};
        std::vector<Write> expected;
        for (std::size_t k = 0; k < std::size(kinds); ++k) {
            // One two-byte write per kind, at +10 of its trap data, low byte first, so 100 is 64
            // 00. Kinds and values are matched by position, and the order of the writes counts
            // too.
            expected.push_back({game::TrapData::Pristine(kinds[k])->record.Value() + 10,
                                {static_cast<std::uint8_t>(values[k]), static_cast<std::uint8_t>(values[k] >> 8)}});
        }
        EXPECT_EQ(writes, expected);
    }
}

// The writes of the hook are compared with those of a direct WriteChrRoutineRange call, with
// routine 2933 for Inferno and 3353 for Inferno2, instead of a byte list kept in the test.
TEST_F(InfernoFloorStart, SummoningRoutines) {
    for (const auto& [make, routine] : {std::pair{MakeFactory<VeyraHackMonsterPlusInferno>(), 2933},
                                        std::pair{MakeFactory<VeyraHackMonsterPlusInferno2>(), 3353}}) {
        SCOPED_TRACE(routine);
        Select(make);
        Run(&hack::VeyraHack::Cds1MonsterAttack);
        const std::vector<Write> writes = BlockWrites();
        Run([&] { game::WriteChrRoutineRange(routine, 4, 3, 3); });
        EXPECT_EQ(writes, BlockWrites());
        std::size_t bytes = 0;
        for (const auto& write : writes) bytes += write.second.size();
        // The fixed size keeps the comparison above from passing on two empty lists.
        EXPECT_EQ(bytes, 702u);
    }
}

TEST_F(InfernoFloorStart, StaffKindsOfEachNewTurn) {
    // High byte first, unlike the trap data values above: kind 371 is 01 73.
    const auto be = [](std::uint16_t kind) {
        return std::vector<std::uint8_t>{static_cast<std::uint8_t>(kind >> 8), static_cast<std::uint8_t>(kind)};
    };
    struct Case {
        bool second;
        // Draws and writes have different orders. In the second case draw 2 gives 356 for the
        // rest, 3 gives 369 for level 2, 4 gives 371 for level 1 and the last 3 gives 383.
        std::vector<int> draws;  // the rest, level 2, level 1, then the third level
        std::uint16_t level1, level2, rest, level3;
    };
    const Case cases[] = {
        {false, {0, 0, 0, 0}, 357, 360, 373, 377},
        {false, {2, 3, 4, 3}, 371, 369, 356, 383},
        {true, {1, 1, 4, 2}, 357, 384, 370, 377},
        {true, {0, 2, 3, 3}, 374, 382, 373, 383},
    };
    for (const Case& c : cases) {
        Select(c.second ? MakeFactory<VeyraHackMonsterPlusInferno2>() : MakeFactory<VeyraHackMonsterPlusInferno>());
        RunDrawing(c.draws, &hack::VeyraHack::Cds3MonsterAttack);
        const std::vector<Write> expected{
            {0x27525, be(c.level1)}, {0x27540, be(c.level2)}, {0x27551, be(c.rest)}, {0x27ACA, be(c.level3)}};
        EXPECT_EQ(BlockWrites(), expected);
    }
}

TEST_F(InfernoFloorStart, MonsterPopRowFromFloor94) {
    game.EnterDungeon(23, 5);
    Tick();
    const std::pair<HackFactory, int> cases[] = {{MakeFactory<VeyraHackMonsterPlusInferno>(), 202},
                                                 {MakeFactory<VeyraHackMonsterPlusInferno2>(), 334}};
    for (const auto& [make, type] : cases) {
        const auto hack = make();
        SCOPED_TRACE(hack->GetHackName());
        hack->SetMonsterPopControlData();
        ASSERT_FALSE(hack->monsterPop.table.empty());
        const game::Monster monster(type);
        const PopData& last = hack->monsterPop.table.back();
        // The added row has to be the last one and covers floors 94 to 9999: 94 + 9906 - 1.
        EXPECT_EQ(last, (PopData{94, 9906, 10, monster.kind, static_cast<std::uint8_t>(monster.level), 0}));
        // Rows name a monster by kind and level, so type 277 is turned into that pair first. Its
        // rows may remain in the table but must end by floor 93.
        const game::Monster removed(277);
        for (const PopData& row : hack->monsterPop.table) {
            if (row.id == removed.kind && row.level == static_cast<std::uint8_t>(removed.level)) {
                EXPECT_LT(row.LastFloor(), 94) << row.firstFloor;
            }
        }
        EXPECT_TRUE(hack->monsterPop.enabled);
        EXPECT_EQ(hack->monsterPop.dungeonType, 23u);
    }
}

// The dungeon's own rows go in at pop number 10. Kind 6 is dropped, 7 is cut at floor 72, 31 is
// raised to 20, 33 stays, and 38 and 24 are added. Kind 29 moves to the end as two rows, with 40
// from floor 1 and 150 from floor 73.
TEST_F(InfernoFloorStart, TrapTableOfInferno2) {
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(23);
    spec.traps.clear();
    for (const std::uint8_t kind : {6, 7, 29, 31, 33}) spec.traps.push_back({1, 98, 10, kind});
    sim::CustomDungeon dungeon(game, spec);
    dungeon.Enter(3);
    VeyraHackMonsterPlusInferno2 hack;
    hack.SetTrapPopControlData();
    const hack::PopTable expected{
        {1, 98, 10, 7, 0, 0},  {1, 98, 20, 31, 0, 0}, {1, 98, 10, 33, 0, 0},
        {1, 9999, 10, 38, 0, 0}, {1, 9999, 5, 24, 0, 0}, {1, 72, 40, 29, 0, 0}, {73, 9927, 150, 29, 0, 0},
    };
    std::vector<PopData> rows = hack.trapPop.table;
    // Kind 7 leaves floors 73 on: its row ends at 72.
    EXPECT_EQ(rows.size(), expected.size());
    // Kind, pop number and first floor are compared by position; the ends of rows 0 and 3 follow
    // after the loop. A wrong size does not stop the test, so the shorter length bounds the loop.
    for (std::size_t k = 0; k < std::min(rows.size(), expected.size()); ++k) {
        EXPECT_EQ(rows[k].id, expected[k].id) << k;
        EXPECT_EQ(rows[k].popNumber, expected[k].popNumber) << k;
        EXPECT_EQ(rows[k].firstFloor, expected[k].firstFloor) << k;
    }
    EXPECT_EQ(rows[0].LastFloor(), 72);
    EXPECT_EQ(rows[3].LastFloor(), 9999);
}

// Type 213 covers floors 1 to 7 and 48 to 99, and type 208 floors 8 to 47, so each floor from 1 to
// 99 has exactly one of them.
TEST_F(InfernoFloorStart, HouseKind1OfInfernoByFloor) {
    VeyraHackMonsterPlusInferno hack;
    game.EnterDungeon(23, 5);
    Tick();
    hack.SetMonsterHousePopData();
    const hack::PopTable& kind1 = hack.housePop.tables[1];
    const game::Monster m213(213), m208(208);
    std::vector<std::tuple<std::uint16_t, std::uint16_t, std::uint16_t>> added;
    for (const PopData& row : kind1) {
        if (row.id == m213.kind && row.level == static_cast<std::uint8_t>(m213.level)) {
            added.emplace_back(213, row.firstFloor, row.LastFloor());
        } else if (row.id == m208.kind && row.level == static_cast<std::uint8_t>(m208.level)) {
            added.emplace_back(208, row.firstFloor, row.LastFloor());
        }
    }
    EXPECT_EQ(added, (std::vector<std::tuple<std::uint16_t, std::uint16_t, std::uint16_t>>{
                         {213, 1, 7}, {213, 48, 99}, {208, 8, 47}}));
    for (const PopData& row : kind1) EXPECT_EQ(row.popNumber, 20);
}

TEST_F(InfernoFloorStart, HouseKind1WrittenByFloor) {
    constexpr std::uint8_t kType = 23;
    const game::Monster m213(213), m208(208);
    // A row as the game holds it: the pop number 20 in two bytes, low first, then kind and level.
    const auto row = [](const game::Monster& m) {
        return std::vector<std::uint8_t>{20, 0, static_cast<std::uint8_t>(m.kind), static_cast<std::uint8_t>(m.level)};
    };
    // The dungeon's own house kind 1: two monsters and type 213.
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(kType);
    // Type 213 stands in the dungeon's own list to show that its old row goes: on floor 8 it must
    // be absent, and on floor 7 it must come once, after the two other monsters and not between
    // them.
    spec.houseLists[0] = {{9, 100, 1}, {9, static_cast<std::uint8_t>(m213.kind), static_cast<std::uint8_t>(m213.level)},
                          {9, 101, 1}};
    sim::CustomDungeon dungeon(game, spec);
    dungeon.Enter(3);
    VeyraHackMonsterPlusInferno& hack = Select<VeyraHackMonsterPlusInferno>();
    hack.SetMonsterHousePopData();
    // Address of row k: the start of the first list for house kind 1 within its section, plus four
    // bytes per row.
    const auto rowAddress = [&](std::uint32_t k) {
        return game::TheGameSnapshot().dungeonSections[game::kHouseListSection].Value() +
               game::DungeonDataOf(kType).houseLists[1].front().entryOffset + 4 * k;
    };
    // Floors on both sides of each change, and 120, which lies past the row that
    // HouseKind1OfInfernoByFloor expects to end at 99 and still gets type 213.
    for (const auto& [floor, monster] : {std::pair{std::uint16_t{7}, m213}, std::pair{std::uint16_t{8}, m208},
                                         std::pair{std::uint16_t{47}, m208}, std::pair{std::uint16_t{48}, m213},
                                         std::pair{std::uint16_t{120}, m213}}) {
        SCOPED_TRACE(floor);
        // The table is filled once, before the loop. Here just the floor in the snapshot changes,
        // so Cds1House has to pick the rows for it when it writes.
        Run([&] {
            game::TheGameSnapshot().floorIndex = floor;
            hack.Cds1House();
        });
        const std::vector<Write> expected{{rowAddress(0), {20, 0, 100, 1}},
                                          {rowAddress(1), {20, 0, 101, 1}},
                                          {rowAddress(2), row(monster)}};
        EXPECT_EQ(Writes(), expected);
    }
}

TEST_F(InfernoFloorStart, ItemTableEdits) {
    game.EnterDungeon(23, 5);
    Tick();
    for (const auto& make : {MakeFactory<VeyraHackMonsterPlusInferno>(), MakeFactory<VeyraHackMonsterPlusInferno2>()}) {
        const auto hack = make();
        SCOPED_TRACE(hack->GetHackName());
        hack->SetItemPopControlData();
        const bool second = hack->GetHackName() == "MonsterPlusInferno2";
        std::set<std::uint16_t> kinds;
        for (int type = 0; type <= 27; ++type) {
            const hack::PopTable* table = static_cast<const hack::ItemPopControl&>(hack->itemPop).GetTable(type);
            if (!table) continue;
            for (const PopData& row : *table) {
                kinds.insert(row.id);
                if (row.id == 73) {
                    EXPECT_GT(row.firstFloor, 50);
                }
                // In Inferno2 kind 400 is barred from types 15 on, but it may stay in lower ones,
                // as ItemFloorTableRows shows for type 0.
                if (second && type >= 15 && row.id == 400) {
                    ADD_FAILURE() << "400 in a shop";
                }
            }
        }
        for (const std::uint16_t gone : {18, 32, 35, 17, 89, 106, 103, 87, 99, 105, 200, 215}) {
            EXPECT_EQ(kinds.count(gone), 0u) << gone;
        }
        if (!second) {
            EXPECT_EQ(kinds.count(390), 0u);
            EXPECT_EQ(kinds.count(401), 0u);
        }
    }
}

TEST_F(InfernoFloorStart, ItemFloorTableRows) {
    // Every floor table: one list (the tables come out in kind order).
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(23);
    for (sim::DungeonFloorSpec& floor : spec.floors) floor.itemTable = 0;
    // Pairs of pop number and kind, out of kind order, that touch several rules at once: kinds to
    // remove, one to start later and some to keep.
    spec.items.lists = {{{10, 18}, {10, 73}, {10, 200}, {10, 161}, {10, 400}, {10, 5}}};
    spec.items.tables = {std::vector<int>(15, 0)};
    sim::CustomDungeon dungeon(game, spec);
    dungeon.Enter(3);
    const auto entry = [](std::uint16_t first, std::uint16_t count, std::uint16_t pop, std::uint16_t kind) {
        return PopData{first, count, pop, kind, 0, 0};
    };
    VeyraHackMonsterPlusInferno inferno;
    inferno.SetItemPopControlData();
    // Kinds 18 and 200 are gone, and 34 and 225 stand in with the same pop number 10. Kind 73
    // covers floors 51 to 9999: 51 + 9949 - 1.
    EXPECT_EQ(*inferno.itemPop.GetTable(0),
              (hack::PopTable{entry(1, 9999, 10, 5), entry(1, 9999, 10, 34), entry(51, 9949, 10, 73),
                              entry(1, 9999, 10, 161), entry(1, 9999, 10, 225), entry(1, 9999, 10, 400)}));
    VeyraHackMonsterPlusInferno2 inferno2;
    inferno2.SetItemPopControlData();
    // Here 40 comes in for 18 and nothing for 200, and the pop number of 161 falls from 10 to 5.
    EXPECT_EQ(*inferno2.itemPop.GetTable(0),
              (hack::PopTable{entry(1, 9999, 10, 5), entry(1, 9999, 10, 40), entry(51, 9949, 10, 73),
                              entry(1, 9999, 5, 161), entry(1, 9999, 10, 400)}));
}

TEST_F(InfernoFloorStart, SynthesisRows) {
    using Row = std::tuple<std::uint16_t, std::array<std::uint16_t, 3>, std::array<std::uint16_t, 3>>;
    const auto rowsOf = [](const hack::VeyraHack& hack) {
        std::vector<Row> rows;
        for (const game::TokushuGouseiRow& row : hack.TokushuGouseiRows()) {
            EXPECT_EQ(row.flags, 3u);
            rows.emplace_back(row.material, row.weaponSeals, row.shieldSeals);
        }
        return rows;
    };
    VeyraHackMonsterPlusInferno inferno;
    inferno.InitTokushuGouseiTable();
    inferno.InitTokushuGouseiTable();  // replaces, never appends
    // A seal of 0 is an unused place. Material 61 has a seal for shields and none for weapons; 569
    // has one for each.
    EXPECT_EQ(rowsOf(inferno), (std::vector<Row>{{61, {}, {72, 0, 0}}, {569, {45, 0, 0}, {84, 0, 0}}}));
    VeyraHackMonsterPlusInferno2 inferno2;
    inferno2.InitTokushuGouseiTable();
    const std::vector<Row> rows = rowsOf(inferno2);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0], (Row{84, {3, 0, 0}, {}}));
    EXPECT_EQ(rows[2], (Row{108, {45, 45, 0}, {84, 84, 0}}));
    EXPECT_EQ(rows[10], (Row{367, {39, 39, 0}, {83, 83, 0}}));
    EXPECT_EQ(rows[16], (Row{597, {23, 0, 0}, {58, 0, 0}}));
    EXPECT_EQ(rows[21], (Row{573, {1, 0, 0}, {}}));
    std::uint32_t sum = 0;
    // The sum stands in for the rows not listed one by one: each of the 22 adds its material and
    // the first two seals of both sets, so a single wrong number among them moves the total.
    for (const auto& [kind, weapon, shield] : rows) sum += kind + weapon[0] + weapon[1] + shield[0] + shield[1];
    EXPECT_EQ(sum, 9503u);
    EXPECT_TRUE(inferno2.TokushuGouseiEntries().empty());
}

}  // namespace
