// The Extreme hacks' item hook through the per-object pass: seal capacity
// and base strength of weapons and shields, numbers of staffs, pots and
// thrown items, the turn-change rules and ExtremeInsane's bracelets.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/util/random.h"
#include "game/records/item_record.h"
#include "hack/hack_context.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "monster_plus_pass.h"

using namespace hacks;
using game::ItemRecord;
using hack::HackFactory;
using hack::MakeFactory;

namespace {

// Rows of the case tables carry one of these factories, so one table can mix the three hacks;
// Select(c.make) then returns the hack that the following passes run.
const HackFactory kExtreme = MakeFactory<VeyraHackMonsterPlusExtreme>();
const HackFactory kExtreme2 = MakeFactory<VeyraHackMonsterPlusExtreme2>();
const HackFactory kInsane = MakeFactory<VeyraHackMonsterPlusExtremeInsane>();

class ExtremeItems : public sim::MonsterPlusPass {
protected:
    // Tests that never call Enter, such as the first one, run on this floor: type 15, floor 5,
    // turn 10.
    ExtremeItems() { Enter(15); }

    // Puts the game and the hack context on the same turn, 10, so that the next pass sees no turn
    // change. The context is written after Tick, which makes these values stand whatever the tick
    // leaves there.
    void Enter(std::uint8_t type) {
        game.EnterDungeon(type, 5);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 10);
        Tick();
        hack::TheHackContext().floor = 5;
        hack::TheHackContext().turn = 10;
    }
    // The next pass sees a new turn.
    void NextTurn() { game.SetWorkArea(game::GameWorkArea::kFloorTurns, 11); }

    // A new item, capacity 12 and strength 99.
    sim::ItemBuilder PlaceWeapon(std::uint16_t kind) {
        // Both values are markers. 12 lies above the limits of 8 and 10, so a cut shows, and 99 is
        // no kind's own strength, so reading 99 back means that nothing was written there.
        return PlaceItem(kind).Set(ItemRecord::kSealCapacity, 12).Set(ItemRecord::kBaseStrength, 99);
    }
    // An item the pass has seen before.
    sim::ItemBuilder PlaceSeenItem(std::uint16_t kind, std::int32_t number = 0, std::uint8_t flags = 0) {
        // Both stamps equal to the kind mark the item as already handled, so the rolls for new
        // items stay out and only the recurring rules can act.
        return PlaceItem(kind, number, flags).Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
    }
    // Capacity and strength are read at raw offsets while the builder writes them through the
    // ItemRecord constants, so a wrong constant shows up as a failed comparison.
    std::uint8_t Capacity() { return Mem().U8(game.Record(kRecord) + 350); }
    std::uint16_t Strength() { return U16At(348); }
};

// The rolls: Extreme draw mod 3; Extreme2 draw mod 100 below 30, 80, 100;
// ExtremeInsane below 35, 80, 100.
TEST_F(ExtremeItems, NewWeaponsAndShieldsGetCapacityAndStrengthByKind) {
    struct Case {
        HackFactory make;
        std::uint16_t kind;
        std::initializer_list<int> draws;
        std::uint8_t capacity;
        std::uint16_t strength;
    };
    // The draw picks a bonus of 0, 1 or 2 on top of the kind's own capacity. Kind 3 in Extreme2
    // starts at 4: draw 29 gives 4, 79 gives 5 and 99 gives 6. Kind 21 in ExtremeInsane steps from
    // 6 to 7 between draws 59 and 60, which is not one of the general borders. Kind 44 has no row,
    // so it keeps strength 99, yet its 12 is cut to 8, or to 10 in ExtremeInsane.
    const Case cases[] = {
        {kExtreme, 19, {2}, 2, 35},
        {kExtreme, 37, {0}, 0, 6},
        {kExtreme, 1, {1}, 3, 3},
        {kExtreme, 2, {3}, 3, 4},
        {kExtreme, 3, {2}, 6, 8},
        {kExtreme, 5, {2}, 7, 10},
        {kExtreme, 21, {2}, 7, 17},
        {kExtreme, 47, {0}, 1, 35},
        {kExtreme, 57, {1}, 2, 35},
        {kExtreme, 55, {2}, 8, 1},
        {kExtreme, 61, {1}, 7, 8},
        {kExtreme, 11, {}, 8, 20},
        {kExtreme, 72, {}, 8, 1},
        // Kinds without a row keep both; only the custom kinds escape the limit.
        {kExtreme, 76, {}, 12, 99},
        {kExtreme, 42, {}, 12, 99},
        {kExtreme, 44, {}, 8, 99},
        {kExtreme2, 47, {0}, 1, 35},
        {kExtreme2, 47, {30}, 1, 35},
        {kExtreme2, 57, {80}, 2, 35},
        {kExtreme2, 3, {29}, 4, 8},
        {kExtreme2, 3, {79}, 5, 8},
        {kExtreme2, 3, {99}, 6, 8},
        {kExtreme2, 21, {80}, 7, 17},
        {kExtreme2, 55, {80}, 8, 1},
        {kExtreme2, 72, {}, 8, 7},
        {kExtreme2, 76, {}, 12, 99},
        {kInsane, 21, {59}, 6, 20},
        {kInsane, 21, {60}, 7, 20},
        {kInsane, 4, {34}, 2, 15},
        {kInsane, 4, {35}, 3, 15},
        {kInsane, 4, {80}, 4, 15},
        {kInsane, 55, {80}, 10, 1},
        {kInsane, 61, {0}, 8, 8},
        {kInsane, 11, {}, 10, 20},
        {kInsane, 72, {}, 10, 18},
        {kInsane, 47, {0}, 1, 30},
        {kInsane, 29, {80}, 2, 30},
        {kInsane, 9, {80}, 7, 12},
        {kInsane, 76, {}, 12, 99},
        {kInsane, 44, {}, 10, 99},
    };
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        // The item hook alone: the custom items Init registers take their kinds over.
        hack.ClearRegistrations();
        // An empty draw list has no first element to read, so those rows are labelled "none".
        SCOPED_TRACE(hack.GetHackName() + " kind " + std::to_string(c.kind) + " draw " +
                     (c.draws.size() != 0 ? std::to_string(*c.draws.begin()) : "none"));
        PlaceWeapon(c.kind);
        Pass(c.draws);
        // A number left over means that the kind did not roll, which the capacity alone might
        // hide. Rows with an empty list expect a fixed result without a roll.
        EXPECT_EQ(game::ScriptedDrawsLeft(), 0u);
        EXPECT_EQ(Capacity(), c.capacity);
        EXPECT_EQ(Strength(), c.strength);
        // Seen again with the same kind and turn: untouched.
        Pass({0, 0, 0});
        // The three zeros give a mistaken second roll something to take; such a roll would show as
        // a write to the record.
        EXPECT_FALSE(RecordWritten());
    }
}

// On every turn change the limit and the base strength come back; a raised
// capacity of a custom kind stays.
TEST_F(ExtremeItems, TurnChangeCutsCapacityAndRestoresStrength) {
    struct Case {
        HackFactory make;
        std::uint16_t kind;
        std::uint8_t capacity;
        std::uint8_t expectedCapacity;
        std::uint16_t expectedStrength;
    };
    // Strength starts at 50, which no kind here has as its own, so 50 afterwards means that the
    // kind has no strength to restore. The limit only lowers: kind 3 goes from 12 to 8, but 5
    // stays 5, and kind 21 keeps 7 under ExtremeInsane's limit of 10.
    const Case cases[] = {
        {kExtreme, 3, 12, 8, 8},    {kExtreme2, 3, 12, 8, 8}, {kInsane, 3, 12, 10, 8}, {kInsane, 21, 7, 7, 20},
        {kExtreme, 76, 12, 12, 50}, {kExtreme, 42, 12, 12, 50}, {kExtreme, 44, 12, 8, 50}, {kExtreme, 3, 5, 5, 8},
    };
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        // The item hook alone, as above.
        hack.ClearRegistrations();
        SCOPED_TRACE(hack.GetHackName() + " kind " + std::to_string(c.kind));
        // The previous case left the turn at 11, and NextTurn writes that same 11. Without going
        // back to 10 there would be no turn change to see.
        Enter(15);
        PlaceSeenItem(c.kind).Set(ItemRecord::kSealCapacity, c.capacity).Set(ItemRecord::kBaseStrength, 50);
        Pass();
        // The values are already wrong here, so an unwritten record proves that the correction
        // waits for a turn change.
        EXPECT_FALSE(RecordWritten()) << "no new turn";
        NextTurn();
        Pass();
        EXPECT_EQ(Capacity(), c.expectedCapacity);
        EXPECT_EQ(Strength(), c.expectedStrength);
    }
}

TEST_F(ExtremeItems, NewStaffsPotsAndThrownItemsGetTheirNumbers) {
    struct Case {
        HackFactory make;
        std::uint16_t kind;
        std::int32_t number;
        std::initializer_list<int> draws;
        std::int32_t expected;
        // Dungeon type, 15 unless a row names another. In types 28 and 33 ExtremeInsane gives kind
        // 388 a fixed 4 without a draw, where type 15 rolls.
        std::uint8_t type = 15;
    };
    // In the ExtremeInsane rows with two draws the result is 3 plus the first draw plus a bonus of
    // 0, 1 or 2 from the second: kind 405 with {1, 35} gives 3 + 1 + 1 = 5, and kind 396 with {0,
    // 99} gives 3 + 0 + 2 = 5. For thrown items, 2 and 15 are the inner borders and 1 and 16 the
    // outer ones, which keep their number and draw nothing. Kind 128 is left alone although its 5
    // is in range.
    const Case cases[] = {
        {kExtreme, 371, 5, {}, 0},
        {kInsane, 371, 5, {}, 0},
        {kExtreme, 380, 5, {1}, 2},
        {kInsane, 380, 5, {0}, 1},
        {kExtreme, 360, 0, {2}, 5},
        {kExtreme2, 352, 0, {3}, 3},
        {kInsane, 386, 0, {1, 80}, 6},
        {kExtreme, 351, 7, {}, 7},
        // Pots: GetRandom first, then the seal bonus.
        {kExtreme, 388, 0, {1}, 4},
        {kInsane, 388, 0, {0}, 3},
        {kInsane, 388, 0, {}, 4, 28},
        {kInsane, 388, 0, {}, 4, 33},
        {kExtreme2, 399, 0, {1}, 4},
        {kInsane, 403, 0, {1, 35}, 5},
        {kExtreme, 389, 0, {}, 1},
        {kInsane, 389, 0, {0, 80}, 5},
        {kInsane, 394, 0, {}, 1},
        {kExtreme, 390, 0, {1}, 2},
        {kInsane, 401, 0, {1}, 4},
        {kExtreme2, 402, 0, {0}, 1},
        {kInsane, 402, 0, {1, 0}, 4},
        {kExtreme, 391, 0, {3}, 6},
        {kExtreme2, 406, 0, {2}, 5},
        {kInsane, 396, 0, {0, 99}, 5},
        {kExtreme, 404, 0, {3}, 4},
        {kInsane, 405, 0, {1, 35}, 5},
        {kExtreme, 395, 2, {}, 2},
        {kExtreme, 387, 2, {}, 2},
        // Thrown items with a number of 2 to 15.
        {kExtreme, 129, 5, {5}, 18},
        {kExtreme, 142, 2, {0}, 13},
        {kExtreme, 130, 1, {}, 1},
        {kExtreme, 130, 16, {}, 16},
        {kExtreme2, 131, 15, {0}, 5},
        {kInsane, 145, 9, {5}, 10},
        {kExtreme, 144, 5, {5}, 18},
        {kExtreme2, 144, 5, {3}, 5},
        {kInsane, 144, 5, {3}, 10},
        {kExtreme, 128, 5, {}, 5},
    };
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName() + " kind " + std::to_string(c.kind) + " type " + std::to_string(c.type));
        Enter(c.type);
        // Placed without stamps, so the pass takes the item for a new one.
        PlaceItem(c.kind, c.number);
        Pass(c.draws);
        EXPECT_EQ(game::ScriptedDrawsLeft(), 0u);
        EXPECT_EQ(Number(), c.expected);
    }
}

TEST_F(ExtremeItems, TurnChangeRulesOnSeenItems) {
    constexpr std::uint8_t kProof = ItemRecord::kFlagCorrosionProof;
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    struct Case {
        const char* name;
        HackFactory make;
        std::uint16_t kind;
        std::uint8_t flags;
        bool optionRing;
        std::uint8_t expectedFlags;
    };
    // Each rule is paired with a case that must not trigger it: the OptionRing setting, another
    // hack, or a kind such as the pot 387 that the blessing rule passes over.
    const Case cases[] = {
        {"bracelet loses its protection", kExtreme, 100, kProof, false, 0},
        {"bracelet with OptionRing", kExtreme2, 100, kProof, true, kProof},
        {"ExtremeInsane keeps the bracelet's", kInsane, 100, kProof, false, kProof},
        {"ExtremeInsane scroll", kInsane, 200, kBlessed, false, 0},
        {"ExtremeInsane technique book", kInsane, 300, kBlessed, false, 0},
        {"ExtremeInsane staff", kInsane, 351, kBlessed, false, 0},
        {"ExtremeInsane pot", kInsane, 387, kBlessed, false, kBlessed},
        {"Extreme scroll", kExtreme, 200, kBlessed, false, kBlessed},
    };
    // Identified, so that the pass's own identification leaves the flags alone.
    constexpr std::uint8_t kIdentified = ItemRecord::kFlagIdentified;
    for (const Case& c : cases) {
        Select(c.make);
        SCOPED_TRACE(c.name);
        Enter(15);
        hack::TheHackContext().OptionRing = c.optionRing;
        // Durability 30 is above the 20 at which ExtremeInsane refills bracelets. A refill would
        // write the record and spoil the RecordWritten check below.
        PlaceSeenItem(c.kind, 3, c.flags | kIdentified).Set(ItemRecord::kDurability, 30);
        NextTurn();
        Pass();
        EXPECT_EQ(Flags(), c.expectedFlags | kIdentified);
        // Where the flags are to stay, the record must not be written at all, not even with equal
        // values.
        EXPECT_EQ(RecordWritten(), c.flags != c.expectedFlags);
    }
    // The option lives in the shared context and not in the fixture, so it is put back for the
    // tests that follow.
    hack::TheHackContext().OptionRing = false;

    // Kind 567's price and the mark bit 0x40 of +450 of kinds 86, 202, 225.
    for (const HackFactory& make : {kExtreme, kExtreme2, kInsane}) {
        hack::VeyraHack& hack = Select(make);
        SCOPED_TRACE(hack.GetHackName());
        Enter(15);
        PlaceSeenItem(567).Set(ItemRecord::kSellPrice, 5);
        NextTurn();
        Pass();
        EXPECT_EQ(Mem().U32(game.Record(kRecord) + 132), 1000u);
        // Kind 87 is the counterexample and must keep its mark bit.
        for (const std::uint16_t kind : {86, 202, 225, 87}) {
            Enter(15);
            // 0x160 is 0x100 + 0x40 + 0x20, so clearing 0x40 alone leaves 0x120 and any other bit
            // lost would show.
            PlaceSeenItem(kind).Set(ItemRecord::kFlags2, 0x160);
            NextTurn();
            Pass();
            EXPECT_EQ(U16At(450), kind == 87 ? 0x160 : 0x120) << kind;
        }
    }
}

// Kind 22 in ExtremeInsane: its own description, bit 0x20 of +450 cleared.
TEST_F(ExtremeItems, InsaneKind22TakesItsDescription) {
    const std::string text = "2マス分、攻撃がつらぬける。";
    for (const HackFactory& make : {kExtreme, kInsane}) {
        hack::VeyraHack& hack = Select(make);
        SCOPED_TRACE(hack.GetHackName());
        const bool insane = hack.GetHackName() == "MonsterPlusExtremeInsane";
        Enter(15);
        // 0x24 is 0x20 + 0x04: the second bit shows that only 0x20 is cleared. 0x1234 is a marker
        // address that Extreme has to leave in place.
        PlaceSeenItem(22).Set(ItemRecord::kFlags2, 0x24).Set(ItemRecord::kThirdTextAddress, 0x1234);
        NextTurn();
        Pass();
        EXPECT_EQ(U16At(450), insane ? 0x04 : 0x24);
        const std::uint32_t address = Mem().U32(game.Record(kRecord) + 152);
        // The text is stored inside the item's own record, at +284, and the address at +152 points
        // there.
        EXPECT_EQ(address, insane ? game.Record(kRecord).Value() + 284 : 0x1234u);
        if (insane) {
            std::vector<std::uint8_t> expected(text.begin(), text.end());
            // The stored text ends with a zero byte, so that byte is compared too.
            expected.push_back(0);
            EXPECT_EQ(Mem().Bytes(game.Record(kRecord) + 284, expected.size()), expected);
        }
        EXPECT_EQ(Strength(), insane ? 10 : 5);
    }
}

// ExtremeInsane's bracelets: durability 20 or less becomes 60 on every tick.
TEST_F(ExtremeItems, InsaneBraceletsNeverWearOut) {
    struct Case {
        HackFactory make;
        std::uint16_t durability;
        std::uint16_t expected;
    };
    // 20 and 21 are the two sides of the border, and the Extreme row shows that the refill belongs
    // to ExtremeInsane. No case calls NextTurn, so the refill cannot depend on a turn change.
    for (const Case& c : {Case{kInsane, 20, 60}, Case{kInsane, 0, 60}, Case{kInsane, 21, 21}, Case{kExtreme, 20, 20}}) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName() + " " + std::to_string(c.durability));
        Enter(15);
        PlaceSeenItem(100).Set(ItemRecord::kDurability, c.durability);
        Pass();
        EXPECT_EQ(U16At(404), c.expected);
        EXPECT_EQ(RecordWritten(), c.durability != c.expected);
    }
}

}  // namespace
