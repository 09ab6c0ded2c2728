// Rainy's item and monster hooks, its water synthesis and its starting pot.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "rainy_fixture.h"
#include "support/synthesis_monster.h"

namespace sim {
namespace {

using game::CharaRecord;

// Checks what Rainy does to items, monsters, synthesis and the hero's first inventory. Play
// selects the hack on a floor and turn, a test places its object, and a pass with scripted draws
// runs the hooks before the record is read back. Turn 1 stands for the floor start, and moving the
// turn on between passes sets off the rules that run once per turn. The synthesis tests hold two
// items in a monster instead, and the pot test calls the starting-item hook directly.
class RainyObjectsTest : public RainyTest {};

// A new item as the pass first sees it; what it holds after, and the draws
// it takes.
struct RainyNewItemCase {
    const char* name;
    std::uint16_t turns;
    std::uint16_t kind;
    std::int32_t number;
    std::uint8_t place;
    // Zero marks an item the pass has not met; any row with another value expects the item to keep
    // its kind.
    std::uint16_t stampCopy;
    std::vector<int> draws;
    std::uint16_t kindAfter;
    std::int32_t numberAfter;
    // Compared only for kind 83; in other rows the 0 is a filler.
    std::uint16_t durabilityAfter;
};

TEST_F(RainyObjectsTest, NewItemsTakeTheRainsKindsAndNumbers) {
    constexpr std::uint8_t kFloor = ItemRecord::kPlaceState16;
    constexpr std::uint8_t kGoods = ItemRecord::kPlaceState80;
    // Shop goods are spared only at the floor start: the slasher on sale stays 31 on turn 1 and
    // becomes 1 on turn 10. Stacks of 2 to 15 cannon balls get the draw plus 5, so 0 gives 5 and 5
    // gives 10, while 1 and 16 are left without a draw. At the floor start a scroll gets wet at
    // draw 50 and stays dry at 51.
    const RainyNewItemCase cases[] = {
        {"slasher on the floor", 1, 31, 0, kFloor, 0, {}, 1, 0, 0},
        {"slasher as shop goods at the floor start", 1, 31, 0, kGoods, 0, {}, 31, 0, 0},
        {"slasher as shop goods later", 10, 31, 0, kGoods, 0, {}, 1, 0, 0},
        {"slasher seen before", 10, 31, 0, kFloor, 7, {}, 31, 0, 0},
        {"rust guard", 10, 83, 0, kFloor, 0, {5}, 83, 0, 15},
        {"fire staff", 10, 365, 0, kFloor, 0, {1}, 365, 4, 0},
        {"two cannon balls", 10, 145, 2, kFloor, 0, {0}, 145, 5, 0},
        {"fifteen cannon balls", 10, 145, 15, kFloor, 0, {5}, 145, 10, 0},
        {"one cannon ball", 10, 145, 1, kFloor, 0, {}, 145, 1, 0},
        {"sixteen cannon balls", 10, 145, 16, kFloor, 0, {}, 145, 16, 0},
        {"scroll at the floor start, wet", 1, 200, 0, kFloor, 0, {50}, 226, 0, 0},
        {"scroll at the floor start, dry", 1, 200, 0, kFloor, 0, {51}, 200, 0, 0},
        {"scroll later", 10, 200, 0, kFloor, 0, {}, 200, 0, 0},
        {"wet scroll at the floor start", 1, 226, 0, kFloor, 0, {}, 226, 0, 0},
    };
    for (const RainyNewItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        Play(30, c.turns);
        // The driver's tick on the floor first: the floor start is then the turns alone.
        DriverTick();
        // Placed after the first tick, which would otherwise have met the item already. The stamp
        // copy of 7 is not the slasher's own kind, yet it is enough to count as seen.
        PlaceItem(c.kind, c.number).PlaceState(c.place).Set(ItemRecord::kKindStampCopy, c.stampCopy);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.numberAfter);
        if (c.kind == 83) {
            EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.durabilityAfter);
        }
        // A slasher that keeps its kind still gets its seal capacity and strength, both on sale at
        // the floor start and when seen before.
        if (c.kindAfter == 31) {
            EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 6);
            EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), 12);
        }
    }
}

// A scroll that gets wet is blessed, a curse taken off; a blessed one keeps
// its curse bit.
TEST_F(RainyObjectsTest, AWetScrollIsBlessedAndUncursed) {
    constexpr std::uint8_t kBlessedOrCursed = ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed;
    for (const std::uint8_t flags : {std::uint8_t{0x05}, std::uint8_t{0x41}, std::uint8_t{0x45}}) {
        SCOPED_TRACE(int{flags});
        // Turn 1 is needed because scrolls get wet only at the floor start; the draw of 0 below is
        // then within the wet range.
        Play(30, 1);
        PlaceItem(200, 0, flags);
        Pass({0});
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 226);
        // 0x05 is cursed and must end up blessed only. 0x45 is both blessed and cursed, and since
        // an already blessed scroll is not touched, it keeps both bits.
        const std::uint8_t blessed = (flags & ItemRecord::kFlagBlessed) != 0 ? flags & kBlessedOrCursed
                                                                           : ItemRecord::kFlagBlessed;
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & kBlessedOrCursed, blessed);
    }
}

// Items seen before, on a new turn (and on a tick without one).
TEST_F(RainyObjectsTest, NewTurnsKeepGuardsAtFifteenSlashersAtTwelveAndCurseStacks) {
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        std::uint16_t durability;
        std::uint16_t strength;
        std::vector<int> draws;
        std::uint8_t flagsAfter;
        std::uint16_t durabilityAfter;
        std::uint16_t strengthAfter;
    };
    // The guard at 16 is over the limit and is drawn again as 10 plus the draw, so 2 gives 12,
    // while 15 is still allowed and draws nothing. Two cannon balls go from 0x41 to 0x05, losing
    // the blessing as they gain the curse; a single one keeps its flags.
    const Case cases[] = {
        {"guard at 16", 83, 0, 0, 16, 0, {2}, 0, 12, 0},
        {"guard at 15", 83, 0, 0, 15, 0, {}, 0, 15, 0},
        {"slasher", 31, 0, 0, 0, 9, {}, 0, 0, 12},
        {"two blessed cannon balls", 145, 2, 0x41, 0, 0, {}, 0x05, 0, 0},
        {"two cannon balls", 145, 2, 0x01, 0, 0, {}, 0x05, 0, 0},
        {"one cannon ball", 145, 1, 0x41, 0, 0, {}, 0x41, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(30, 10);
        PlaceKnownItem(c.kind, c.number)
            .Set(ItemRecord::kFlags, c.flags)
            .Set(ItemRecord::kDurability, c.durability)
            .Set(ItemRecord::kBaseStrength, c.strength);
        const std::vector<std::uint8_t> before = RecordBytes(kRecord);
        // The turn is still the one play began on, so even a guard over its limit or a blessed
        // stack must come through byte for byte.
        Pass();
        EXPECT_EQ(RecordBytes(kRecord), before) << "no new turn";

        // Only this change of turn sets the rules off; the record is otherwise the same as in the
        // pass before.
        SetTurns(11);
        Pass(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), c.flagsAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.durabilityAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), c.strengthAfter);
    }
}

// The fire monster weakened and recoloured, the pelican's speed by level,
// each marked once; a marked monster is left alone.
TEST_F(RainyObjectsTest, FireMonstersWeakenAndPelicansSpeedUpOnce) {
    struct Case {
        const char* name;
        std::uint16_t species;
        std::uint16_t level;
        std::string name0;
        std::uint16_t attack;
        std::uint16_t defence;
        std::uint8_t colour;
        std::int16_t speed;
    };
    // An attack of 7, a defence of 5 and a speed of 2 are what a placed monster has when nothing
    // changes it. The level 3 pelican ends at speed 2 as well, so only the mark in its name shows
    // that the hook handled it.
    const Case cases[] = {
        {"fire monster", 94, 1, "ケルナ", 3, 2, 164, 2},
        {"marked fire monster", 94, 1, "ケルナ+", 7, 5, 0, 2},
        {"pelican level 2", 123, 2, "ケルナ", 7, 5, 0, 3},
        {"pelican level 3", 123, 3, "ケルナ", 7, 5, 0, 2},
        {"pelican level 4", 123, 4, "ケルナ", 7, 5, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(5, 10);
        PlaceMonster(c.species, c.level, 20, 20, c.name0);
        Pass();
        EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kStrength), c.attack);
        EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kDefence), c.defence);
        EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kByte497), c.colour);
        EXPECT_EQ(static_cast<std::int16_t>(Mem().Get(game.Record(kRecord) + CharaRecord::kSpeeds[0])), c.speed);
        const game::ObjRecordBuffer changed = ReadRecord();
        EXPECT_EQ(game::CharaName(game::ConstObjView(changed)), "ケルナ+");
        // Marked: the next pass changes nothing.
        Pass();
        // Without the mark, each pass could weaken the fire monster again from its already lowered
        // values.
        EXPECT_EQ(ReadRecord(), changed);
    }
}

// Plain monsters with bit 0x01 of +343 regenerate from floor 10 by floor.
TEST_F(RainyObjectsTest, PlainMonstersRegenerateByFloorFromFloorTen) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t species;
        std::uint8_t move2;
        std::uint16_t hpAfter;
    };
    // From 20 HP, floors 10 and 49 add 5, floors 50 and 80 add 10 and floor 81 adds 15, while
    // floor 9 adds nothing. Only bit 0x01 counts: 0x03 contains it and heals, 0x02 does not.
    // Species 133 gets nothing even with the bit set.
    const Case cases[] = {
        {9, 100, 0x01, 20},  {10, 100, 0x01, 25},  {49, 76, 0x01, 25},  {50, 132, 0x01, 30},
        {80, 100, 0x01, 30}, {81, 100, 0x03, 35},  {81, 100, 0x02, 20}, {81, 133, 0x01, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " species " << c.species);
        Play(c.floor, 10);
        // The name already carries the mark, which keeps the one-time monster changes out of this
        // test.
        PlaceMonster(c.species, 1, 20, 50, "ケルナ+").Set(CharaRecord::kMove2, c.move2);
        SetTurns(11);
        Pass();
        EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kHp), c.hpAfter);
    }
}

// ---- Synthesis and the starting pot.

class RainySynthesis : public SynthesisMonsterTest<RainyTest> {
protected:
    // Holds the base item first and a water jar, kind 399, second. The jar keeps its water in the
    // durability field, and the base starts at number 3 so that a merge shows as a drop to 2.
    std::array<game::GameAddress, 2> HoldWithWater(std::uint16_t base, std::uint16_t water) {
        const std::array<game::GameAddress, 2> items = Hold(base, 399);
        Mem().Set(items[0] + ItemRecord::kNumber, 3);
        Mem().Set(items[1] + ItemRecord::kDurability, water);
        return items;
    }
};

TEST_F(RainySynthesis, WaterMergesIntoWeaponsAndShieldsWithItsSeal) {
    struct Case {
        const char* name;
        std::uint16_t base;
        std::uint16_t water;
        std::uint16_t capacity;
        std::vector<std::uint8_t> seals;
        std::int32_t number;
    };
    // A merge lowers the number by 1 and adds seal 19 to a weapon or 95 to a shield. With a
    // capacity of 1 the item's own seal fills it, so no seal is added, but the number still drops
    // and the jar is still used up. An empty jar does nothing and stays.
    const Case cases[] = {
        {"weapon", kWeapon, 2, kCapacity, {kOwnSeal, 19}, 2},
        {"shield", kShield, 1, kCapacity, {kOwnSeal, 95}, 2},
        {"weapon at full capacity", kWeapon, 2, 1, {kOwnSeal}, 2},
        {"an empty jar", kWeapon, 0, kCapacity, {kOwnSeal}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(5, 10);
        const auto items = HoldWithWater(c.base, c.water);
        Mem().Set(items[0] + ItemRecord::kSealCapacity, c.capacity);
        Pass();
        EXPECT_EQ(StateAt(items[0]), (SealState{c.capacity, c.seals}));
        EXPECT_EQ(Mem().Get(items[0] + ItemRecord::kNumber), c.number);
        // The jar goes as a whole after one merge, even when it held 2 units of water.
        EXPECT_EQ(Freed(items[1]), c.water != 0);
    }
}

TEST_F(RainySynthesis, ADryingScrollAfterAWeaponGivesSeal19) {
    Play(5, 10);
    // Only the pair of weapon and kind 211 gives the seal; a shield with 211 and a weapon with 210
    // each vary one half of it and must stay unchanged.
    const SynthesisCase cases[] = {
        {kWeapon, 211, {kCapacity, {kOwnSeal, 19}}},
        {kShield, 211, Unchanged()},
        {kWeapon, 210, Unchanged()},
    };
    ExpectSynthesis(cases);
}

TEST_F(RainyObjectsTest, TheStartingPotGoesIntoTheFirstFreeEntry) {
    Play(1, 1);
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    // Fills entry 0, so the first free entry is 1, where the pot is looked for below.
    Carry(300, 2, 0);
    EXPECT_EQ(RunAddHaveItem(), 1);
    const game::GameAddress pot(Mem().Get(inventory + game::HeroInventoryRecord::kItems[1]));
    // A zero address is an empty entry, and reading the pot's fields through it would tell
    // nothing.
    ASSERT_FALSE(pot.IsZero());
    EXPECT_EQ(Mem().Get(pot + ItemRecord::kKind), 388);
    EXPECT_EQ(Mem().Get(pot + ItemRecord::kFlags) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
    EXPECT_EQ(Mem().Get(pot + ItemRecord::kNumber), 3);

    // A full inventory gets nothing.
    for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) Carry(300 + row, 2, row);
    const auto before = Mem().Bytes(inventory, game::ObjLayout::kSize);
    // The hook returns 1 here as well, so its result does not tell whether a pot was added; the
    // unchanged inventory bytes do.
    EXPECT_EQ(RunAddHaveItem(), 1);
    EXPECT_EQ(Mem().Bytes(inventory, game::ObjLayout::kSize), before);
}

}  // namespace
}  // namespace sim
