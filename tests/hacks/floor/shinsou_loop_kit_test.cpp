// ShinsouLoop's kit: when it is given, how the standard kit renews a full
// inventory, the Ereki boxes of dungeon type 20, the kit of dungeon type 22,
// the pots and the Ereki abilities.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/record_field.h"
#include "game/records/seals.h"
#include "shinsou_loop_fixture.h"

namespace sim {
namespace {

using game::ItemRecord;
using Kinds = std::set<std::uint16_t>;

// Checks the items ShinsouLoop hands out, from whole inventories down to the contents of a pot and
// the seals of a box. Most tests put marker items in slots, let the driver see one floor, then
// change or restart the floor and read the slots again. The others call the kit's item maker
// directly on slot 0, with chosen draws where the outcome depends on chance. The kind sets list
// what each random kit position may produce. Kind 160 is in none of them, so finding it afterwards
// means the slot was left alone.
constexpr std::uint16_t kGrass = 160;
// A surplus item becomes this kind with number 0; its slot is not emptied.
constexpr std::uint16_t kGitan = 566;
const Kinds kWeapons{1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 24, 27, 28, 31, 34};
const Kinds kShields{45, 46, 48, 49, 50, 51, 52, 55, 56, 58, 59, 64, 65, 66, 67, 68, 69, 71, 75};
const Kinds kBracelets{81, 83, 84, 86, 87, 90, 94, 96, 97, 98, 100, 101, 104, 107, 108, 109};
// All four are also in the long list, so a kit position checked against this set is held to the
// narrower choice.
const Kinds kShortStaffs{369, 354, 358, 355};
const Kinds kLongStaffs{352, 354, 355, 356, 357, 358, 359, 360, 361, 362,
                        364, 365, 366, 367, 368, 369, 371, 373, 376, 377};
const Kinds kScrollsA{192, 197, 213, 196, 199};
const Kinds kScrollsB{195, 209, 218, 212, 225};
const Kinds kErekiKinds{414, 415, 418, 419, 422, 425, 428, 431, 434, 437, 440, 444, 447, 453, 454, 458, 461,
                        462, 463, 466, 467, 470, 473, 476, 480, 484, 487, 490, 493, 496, 499, 503, 506, 509,
                        512, 516, 519, 522, 526, 527, 530, 533, 536, 539, 542, 545, 549, 552, 555, 561};
// Both kinds are in the wider pot set too, so the order of the expected contents matters: the
// narrow positions come before the wide ones.
const Kinds kPotsA{388, 392};
const Kinds kPotsAny{388, 392, 391, 393, 394, 399, 396, 400, 389, 398};

bool In(const Kinds& kinds, std::uint16_t kind) { return kinds.contains(kind); }

class ShinsouLoopKitTest : public ShinsouLoopTest {
protected:
    // The game starts the adventure again on floor 1: the turn counter goes back.
    std::vector<Write> RestartOnFloor1() {
        // The driver must first see a later turn on the same floor. Without this tick the counter
        // could not go back from 5 to 0, and that step is what marks the restart.
        SetTurns(5);
        DriverTick();
        SetTurns(0);
        return DriverTick();
    }
    // The hack makes the kit's item `counter` of the record in slot 0 (a
    // record of the game), as the kit pass does, with `draws` first.
    void MakeInSlot0(std::int32_t counter, const std::vector<int>& draws = {}) {
        RunDrawing(draws, [&] {
            // The item maker works on a copy of the record, so the copy has to be written back
            // before the slot shows the result.
            game::ObjRecordBuffer record{};
            const game::GameAddress at = SlotItem(0);
            game::ReadObjRecord(at, game::ObjView(record));
            Hack().MakeKitItem(game::ObjView(record), counter);
            game::WriteObjRecord(at, game::ConstObjView(record));
        });
    }
    std::vector<std::int32_t> ContentNumbers(game::GameAddress pot) {
        std::vector<std::int32_t> numbers;
        for (std::size_t k = 0; k < ItemRecord::kPotContents.kCount; ++k) {
            const game::GameAddress item{Mem().U32(pot + ItemRecord::kPotContents[k].Offset())};
            // Empty places are skipped just as in ContentKinds, so index k means the same item in
            // both lists.
            if (!item.IsZero()) numbers.push_back(NumberAt(item));
        }
        return numbers;
    }
};

TEST_F(ShinsouLoopKitTest, KitComesOnFloor1AndEveryTenthFloor) {
    struct Case {
        const char* what;
        std::uint16_t from;
        std::uint16_t to;  // 0: floor 1 again with the turn counter going back
        bool kit;
    };
    const Case cases[] = {
        {"down to floor 10", 9, 10, true},
        {"down to floor 20", 19, 20, true},
        {"floor 1 restarted", 1, 0, true},
        {"down to floor 11", 10, 11, false},
        {"down to floor 9", 8, 9, false},
    };
    for (const Case& c : cases) {
        Play(16, c.from);
        // The driver has to see the starting floor first, otherwise the move to the next one would
        // not count as a change.
        DriverTick();
        EmptyInventory();
        Carry(0, kGrass);
        // The row with target 0 stays on floor 1 and relies on the turn counter alone.
        if (c.to == 0) {
            RestartOnFloor1();
        } else {
            ChangeFloor(c.to);
        }
        // The standard kit has 14 items: the weapon replaces the grass in slot 0, the rest fill
        // slots 1 to 13, and the pot comes last. Slot 14 therefore stays empty.
        if (c.kit) {
            EXPECT_TRUE(In(kWeapons, KindAt(SlotItem(0)))) << c.what;
            // Empty slots are filled up to the kit's pot.
            for (std::uint32_t slot = 1; slot < 14; ++slot) EXPECT_FALSE(SlotItem(slot).IsZero()) << c.what << slot;
            EXPECT_EQ(KindAt(SlotItem(13)), 391) << c.what;
            EXPECT_TRUE(SlotItem(14).IsZero()) << c.what;
        } else {
            EXPECT_EQ(KindAt(SlotItem(0)), kGrass) << c.what;
            EXPECT_TRUE(SlotItem(1).IsZero()) << c.what;
        }
    }
    // The same floor at a later turn gives nothing more.
    Play(16, 9);
    DriverTick();
    Carry(0, kGrass);
    ChangeFloor(10);
    // The floor change has just turned slot 0 into a kit item. Putting grass back lets the next
    // turn show whether the kit is given a second time.
    Carry(0, kGrass);
    NewTurn(2);
    EXPECT_EQ(KindAt(SlotItem(0)), kGrass);
}

TEST_F(ShinsouLoopKitTest, FullInventoryOnFloor20StripsTheEquipmentAndRenewsTheRest) {
    Play(16, 19);
    DriverTick();
    // The weapon starts at 5 with both blessing and curse, so the test can tell which of them the
    // stripping takes away.
    Carry(0, 1, 5)
        .Set(ItemRecord::kBaseStrength, 3)
        .Seals({4, 5})
        .Set(ItemRecord::kFlags, ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed);
    Carry(1, 45, 3).Seals({55}).Set(ItemRecord::kFlags, ItemRecord::kFlagCursed);
    Carry(2, 90, 0).Set(ItemRecord::kFlags, ItemRecord::kFlagCursed);
    // Seventeen unworn items are left for a kit of 14, so three are surplus. They start blessed to
    // show that renewal clears the blessing.
    for (std::uint32_t slot = 3; slot < 20; ++slot) {
        Carry(slot, kGrass).Set(ItemRecord::kFlags, ItemRecord::kFlagBlessed);
    }
    Wear(game::EquipSlot::kWeapon, 0);
    Wear(game::EquipSlot::kShield, 1);
    Wear(game::EquipSlot::kSlot2, 2);
    // The addresses are kept to prove later that items are rewritten in place and no slot is
    // pointed at another record.
    std::vector<game::GameAddress> before;
    for (std::uint32_t slot = 0; slot < 20; ++slot) before.push_back(SlotItem(slot));
    ChangeFloor(20);

    // Stripped, not replaced: the club goes to -3, its seals and blessing go.
    EXPECT_EQ(KindAt(SlotItem(0)), 1);
    EXPECT_EQ(NumberAt(SlotItem(0)), -3);
    EXPECT_EQ(SealCountAt(SlotItem(0)), 0);
    // The weapon loses its blessing but still carries a curse, whereas the shield, which also
    // began cursed, ends without one.
    EXPECT_EQ(FlagsAt(SlotItem(0)) & (ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed), ItemRecord::kFlagCursed);
    EXPECT_EQ(KindAt(SlotItem(1)), 45);
    EXPECT_LE(NumberAt(SlotItem(1)), 0);
    EXPECT_EQ(SealCountAt(SlotItem(1)), 0);
    EXPECT_EQ(FlagsAt(SlotItem(1)) & ItemRecord::kFlagCursed, 0);
    // A worn bracelet is left alone.
    EXPECT_EQ(KindAt(SlotItem(2)), 90);
    // The whole flag byte is compared, since a worn bracelet must not change at all.
    EXPECT_EQ(FlagsAt(SlotItem(2)), ItemRecord::kFlagCursed);

    // Kit items 0 to 10 in the order they are given. Slots 0 to 2 hold worn equipment and use up
    // no kit item, so item k lands in slot 3 + k: the first weapon in slot 3, the last scroll in
    // slot 13.
    const std::vector<const Kinds*> kit{&kWeapons,    &kShields,    &kBracelets,  &kShortStaffs, &kLongStaffs,
                                        &kLongStaffs, &kLongStaffs, &kScrollsA,   &kScrollsA,    &kScrollsB,
                                        &kScrollsB};
    for (std::uint32_t k = 0; k < kit.size(); ++k) {
        EXPECT_TRUE(In(*kit[k], KindAt(SlotItem(3 + k)))) << "kit item " << k << ": " << KindAt(SlotItem(3 + k));
    }
    // Kit items 11 and 12 may be any kind from 190 to 254, a wider choice than the two scroll
    // sets.
    EXPECT_TRUE(KindAt(SlotItem(14)) >= 190 && KindAt(SlotItem(14)) <= 254);
    EXPECT_TRUE(KindAt(SlotItem(15)) >= 190 && KindAt(SlotItem(15)) <= 254);
    EXPECT_EQ(KindAt(SlotItem(16)), 391);
    for (std::uint32_t slot = 3; slot < 17; ++slot) {
        const std::uint8_t flags = FlagsAt(SlotItem(slot));
        // Both flags are masked together, so one comparison requires identified to be set and
        // blessed to be clear.
        EXPECT_EQ(flags & (ItemRecord::kFlagIdentified | ItemRecord::kFlagBlessed), ItemRecord::kFlagIdentified)
            << slot;
    }
    // The kit ends at slot 16, and the three items after it turn into empty gitan.
    for (std::uint32_t slot = 17; slot < 20; ++slot) {
        EXPECT_EQ(KindAt(SlotItem(slot)), kGitan) << slot;
        EXPECT_EQ(NumberAt(SlotItem(slot)), 0) << slot;
    }
    // Every item stays in its own record.
    for (std::uint32_t slot = 0; slot < 20; ++slot) EXPECT_EQ(SlotItem(slot), before[slot]) << slot;
}

TEST_F(ShinsouLoopKitTest, SlotAddressesOutsideTheTableAreLeftAlone) {
    Play(16, 19);
    DriverTick();
    Carry(0, kGrass);
    // Slot 1 holds an address that is no record of the object table.
    const game::GameAddress stray = game.Record(0) + 3;
    Mem().Set(Inventory() + game::HeroInventoryRecord::kItems[1], stray.Value());
    // The bytes are saved before the floor change, so a write through the stray address would show
    // up in the comparison below.
    const std::vector<std::uint8_t> strayBytes = Mem().Bytes(stray, 512);
    ChangeFloor(20);
    EXPECT_TRUE(In(kWeapons, KindAt(SlotItem(0))));
    EXPECT_EQ(SlotItem(1), stray);
    EXPECT_EQ(Mem().Bytes(stray, 512), strayBytes);
    // The stray slot uses up no kit item: the weapon goes to slot 0 and the shield, next in order,
    // to slot 2.
    EXPECT_TRUE(In(kShields, KindAt(SlotItem(2))));
}

TEST_F(ShinsouLoopKitTest, Type20OnFloor30RemakesFiveErekiBoxesAndTurnsTheRestIntoGitan) {
    Play(20, 29);
    DriverTick();
    // Seven boxes of one kind are two more than the five that are remade, and equal kinds make it
    // visible that new ones are drawn.
    for (std::uint32_t slot = 0; slot < 7; ++slot) Carry(slot, 414);
    Carry(7, kGrass);
    ChangeFloor(30);
    Kinds made;
    for (std::uint32_t slot = 0; slot < 5; ++slot) {
        const std::uint16_t kind = KindAt(SlotItem(slot));
        EXPECT_TRUE(In(kErekiKinds, kind)) << slot << ": " << kind;
        made.insert(kind);
    }
    // A set drops duplicates, so a size of five means that all five boxes got different kinds.
    EXPECT_EQ(made.size(), 5u);
    for (std::uint32_t slot = 5; slot < 7; ++slot) {
        EXPECT_EQ(KindAt(SlotItem(slot)), kGitan);
        EXPECT_EQ(NumberAt(SlotItem(slot)), 0);
    }
    // On this floor only the boxes are touched; an ordinary item next to them is neither replaced
    // nor turned into gitan.
    EXPECT_EQ(KindAt(SlotItem(7)), kGrass);
    // Five boxes made: no empty slot is filled.
    for (std::uint32_t slot = 8; slot < 20; ++slot) EXPECT_TRUE(SlotItem(slot).IsZero()) << slot;
}

TEST_F(ShinsouLoopKitTest, Type20OnFloor1FillsTheWholeKit) {
    Play(20, 1);
    DriverTick();
    // The inventory holds no box, so all five are made in empty slots, in contrast to the floor 30
    // test, where existing boxes are remade.
    Carry(0, kGrass);
    RestartOnFloor1();
    // The five boxes take slots 1 to 5 and these twelve kinds follow in fixed order in slots 6 to
    // 17, which leaves slot 18 empty.
    const std::vector<std::uint16_t> tail{388, 86, 106, 108, 97, 356, 364, 353, 354, 367, 373, 363};
    for (std::uint32_t k = 0; k < 5; ++k) EXPECT_TRUE(In(kErekiKinds, KindAt(SlotItem(1 + k)))) << k;
    for (std::uint32_t k = 0; k < tail.size(); ++k) EXPECT_EQ(KindAt(SlotItem(6 + k)), tail[k]) << k;
    EXPECT_EQ(ContentKinds(SlotItem(6)), std::vector<std::uint16_t>(6, 149));
    // Slot 11 is tail entry 5, the staff of kind 356.
    EXPECT_EQ(NumberAt(SlotItem(11)), 5);
    EXPECT_TRUE(SlotItem(18).IsZero());
    EXPECT_EQ(KindAt(SlotItem(0)), kGrass);
}

TEST_F(ShinsouLoopKitTest, Type22GivesItsKitOnFloor1Only) {
    Play(22, 1);
    DriverTick();
    Carry(0, kGrass);
    // The second marker leaves a gap in the free slots: the kit must use 1 and 2, step over 3 and
    // go on from 4.
    Carry(3, kGrass);
    RestartOnFloor1();
    const std::vector<std::uint16_t> kit{19, 57, 57, 57, 130, 312, 312, 319, 396, 396};
    std::vector<std::uint16_t> got;
    for (std::uint32_t slot = 0; slot < 20; ++slot) {
        // The marker slots are left out, so the list holds the given items alone, in slot order.
        if (slot != 0 && slot != 3 && !SlotItem(slot).IsZero()) got.push_back(KindAt(SlotItem(slot)));
    }
    EXPECT_EQ(got, kit);
    EXPECT_EQ(KindAt(SlotItem(0)), kGrass);
    EXPECT_EQ(KindAt(SlotItem(3)), kGrass);
    // With slots 0 and 3 passed over, the fifth kit item, kind 130, sits in slot 6 and the two
    // pots of kind 396 in slots 10 and 11.
    EXPECT_EQ(NumberAt(SlotItem(6)), 99);
    EXPECT_EQ(ContentKinds(SlotItem(10)).size(), 5u);
    EXPECT_EQ(ContentKinds(SlotItem(11)).size(), 5u);

    Play(22, 9);
    DriverTick();
    EmptyInventory();
    Carry(0, kGrass);
    // Floor 10 brings the standard kit to type 16 but nothing to type 22, so the grass stays and
    // slot 1 remains empty.
    ChangeFloor(10);
    EXPECT_EQ(KindAt(SlotItem(0)), kGrass);
    EXPECT_TRUE(SlotItem(1).IsZero());
}

TEST_F(ShinsouLoopKitTest, IdentificationPotHoldsItsFloorsContents) {
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        std::vector<const Kinds*> contents;
    };
    // The rows below keep pointers to these sets, so the sets have to be declared before the table
    // and live as long as it does.
    const Kinds first{149}, deeper{148}, arrows{129, 130, 131, 142, 145}, secret{194};
    // Each row ends in the four added pots, two from the narrow set and two from the wide one.
    // Before them comes one item that depends on the floor, and on floor 1 also arrows for type 16
    // or five of kind 194 for type 33.
    const Case cases[] = {
        {16, 1, {&first, &arrows, &kPotsA, &kPotsA, &kPotsAny, &kPotsAny}},
        {16, 20, {&deeper, &kPotsA, &kPotsA, &kPotsAny, &kPotsAny}},
        {33, 1, {&first, &secret, &secret, &secret, &secret, &secret, &kPotsA, &kPotsA, &kPotsAny, &kPotsAny}},
        {33, 10, {&deeper, &kPotsA, &kPotsA, &kPotsAny, &kPotsAny}},
    };
    for (const Case& c : cases) {
        Play(c.type, c.floor);
        Carry(0, kGrass);
        // Counter 13 is the last item of the standard kit, the pot.
        MakeInSlot0(13);
        const game::GameAddress pot = SlotItem(0);
        ASSERT_EQ(KindAt(pot), 391);
        const std::vector<std::uint16_t> kinds = ContentKinds(pot);
        // The count must be asserted before the loops: it guards the indexing into the expected
        // sets and ensures that taking 4 from the size below cannot wrap.
        ASSERT_EQ(kinds.size(), c.contents.size()) << int{c.type} << "/" << c.floor;
        for (std::size_t k = 0; k < kinds.size(); ++k) EXPECT_TRUE(In(*c.contents[k], kinds[k])) << k;
        EXPECT_EQ(NumberAt(pot), 0) << "the pot is full";
        const std::vector<std::int32_t> numbers = ContentNumbers(pot);
        // The added pots have room for 3 to 6.
        for (std::size_t k = numbers.size() - 4; k < numbers.size(); ++k) {
            EXPECT_GE(numbers[k], 3);
            EXPECT_LE(numbers[k], 6);
        }
        if (c.type == 16 && c.floor == 1) {
            // Index 1 is the stack of arrows, which only this row contains.
            EXPECT_EQ(numbers[1], 99);
        }
    }
}

TEST_F(ShinsouLoopKitTest, ChangePotContentsFollowTheWeights) {
    // Every draw the same: each content is the kind at that draw of 494.
    struct Case {
        int draw;
        std::uint16_t kind;
    };
    // Draws 0 to 29 give kind 19 and draw 30 is the first to give 57, so the first kind has a
    // weight of 30. Draw 493 is the last valid one; 494 wraps round to 0 and gives 19 again.
    for (const Case& c : {Case{0, 19}, Case{29, 19}, Case{30, 57}, Case{60, 256}, Case{493, 291}, Case{494, 19},
                          Case{492, 286}, Case{300, 312}}) {
        Play(22, 1);
        Carry(0, kGrass);
        // Counter 8 is the first of the two pots in type 22's kit. The supply of equal draws makes
        // each of its five contents come out alike.
        MakeInSlot0(8, std::vector<int>(300, c.draw));
        ASSERT_EQ(KindAt(SlotItem(0)), 396);
        EXPECT_EQ(ContentKinds(SlotItem(0)), std::vector<std::uint16_t>(5, c.kind)) << c.draw;
    }
}

TEST_F(ShinsouLoopKitTest, ErekiAbilitiesRejectTakenAndWideDraws) {
    // Draws index the 33-entry table: 30 → 17, 11 → 15, 31 → 18, 12 → 16,
    // 13 → 19, 4 → 6, 32 → 9, 0 → 1. Kind 425 has six slots.
    struct Case {
        const char* what;
        std::vector<int> draws;
        std::vector<std::uint8_t> seals;  // sorted
    };
    // First row: 17 takes two slots, 15 and the second 17 are refused, 18 takes two, 16 is
    // refused, 19 takes one. With one slot left 9 does not fit, 19 is already there, and 6 fills
    // the box. Second row: 9 takes two slots twice, 6 takes one, its repeat is refused, 18 does
    // not fit into the last slot, and 1 does.
    const Case cases[] = {
        {"pairs and singles once; 9 needs two slots",
         {30, 11, 30, 31, 12, 13, 32, 13, 4},
         {6, 17, 17, 18, 18, 19}},
        {"9 again while two slots are free; 6 once; 18 needs two",
         {32, 32, 4, 4, 31, 0},
         {1, 6, 9, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        Play(20, 1);
        Carry(0, kGrass);
        // A list with a single kind fixes the box to six slots. It must be set after Play, which
        // selects the hack that is changed here.
        Hack().erekiKinds = {425};
        MakeInSlot0(0, c.draws);
        const game::GameAddress box = SlotItem(0);
        ASSERT_EQ(KindAt(box), 425);
        // The traced draws hold for exactly six slots, so a different capacity has to stop the
        // test here.
        ASSERT_EQ(Mem().Get(box + ItemRecord::kSealCapacity), 6);
        std::vector<std::uint8_t> seals = SealsAt(box);
        // Only the set of abilities matters, not the order in which they were stored.
        std::sort(seals.begin(), seals.end());
        EXPECT_EQ(seals, c.seals) << c.what;
        // Nothing may be left over: a refused draw is used up like an accepted one, and drawing
        // goes on until the last slot is filled.
        EXPECT_EQ(drawsLeft, 0u) << c.what;
    }
}

}  // namespace
}  // namespace sim
