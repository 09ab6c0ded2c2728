// DonsokuLife against the simulated game through the driver and the per-object pass: the slow hero, the item
// rules, families 101 and 112, the floor-start patches, the pop tables and the starting shield.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/donsoku_life.h"
#include "state_pop_fixture.h"
#include "support/hero_inventory.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;

// Besides the scripted passes, these tests rely on stamps. The pass marks monsters and items it
// has handled, and the once-only rules look at those marks, so the choice between a new and a
// known one decides what a test exercises.
class DonsokuLife : public sim::HakujaHackTest<hacks::VeyraHackDonsokuLife> {
protected:
    hacks::VeyraHackDonsokuLife& hack = Play(10);

    void SetHeroSpeeds(std::uint16_t speed) {
        for (std::size_t k = 0; k < 3; ++k) SetHero(CharaRecord::kSpeeds[k], speed);
    }
    // A monster the pass has not seen yet: no stamps of its making.
    sim::CharaBuilder PlaceNewMonster(std::uint16_t family, std::uint16_t level) {
        // Zeroed stamps match no real family or level, so the next pass takes the monster as just
        // made. PlaceMonster alone gives one that the pass already knows.
        return PlaceMonster(family, level)
            .Set(CharaRecord::kSpeciesAtCreation, 0)
            .Set(CharaRecord::kLevelAtCreation, 0);
    }
    template <typename T>
    T MonsterValue(game::ObjField<T> field) {
        // Reads game memory at the time of the call, so the values are those after the latest
        // pass.
        return Mem().Get(game.Record(kRecord) + field);
    }
};

// --- Hero.

TEST_F(DonsokuLife, HeroIsSlowFromTheFirstTurnOfEachFloor) {
    StartOn(11);
    SetHeroSpeeds(2);
    Pass();
    EXPECT_EQ(Hero(CharaRecord::kSpeeds[1]), 2) << "turn 0 keeps the game's speed";
    // The character block carries the speed word +384.
    NewTurn(1);
    // From turn 1 the speed of 2 comes down to 1, where the pass on turn 0 had left it.
    EXPECT_EQ(Hero(CharaRecord::kSpeeds[1]), 1);
    // A speed-raising effect is undone on the next pass; a slow hero is not written.
    SetHero(CharaRecord::kSpeeds[1], 4);
    Pass();
    EXPECT_EQ(Hero(CharaRecord::kSpeeds[1]), 1);
    Pass();
    // Once the speed is 1, a pass must not touch the hero's record at all.
    EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
}

// --- Items.

TEST_F(DonsokuLife, NewItemsByKindTurnAndDraws) {
    struct Case {
        std::string name;
        std::uint16_t kind;
        std::uint16_t turns;
        std::vector<int> draws;
        std::uint16_t want;
    };
    // Draws: kind 1's chance (below 128), one of the kind change, the shield chance (below 85), the shield (of 27).
    const std::vector<Case> cases = {
        {"kind 1 to 18 to a shield", 1, 10, {127, 0, 84, 5}, 52},
        {"kind 1 to 18 only", 1, 10, {0, 0, 85}, 18},
        {"kind 1 kept", 1, 10, {128, 85}, 1},
        {"weapon to a shield from turn 2", 2, 2, {0, 26}, 75},
        {"weapon kept below turn 2", 2, 1, {}, 2},
        {"kind 11 kept", 11, 10, {}, 11},
        {"kind 23 kept", 23, 10, {}, 23},
        {"special weapon kept", 9, 10, {}, 9},
        {"shield 50 always replaced", 50, 1, {3}, 49},
        {"shield 55 always replaced", 55, 10, {0}, 45},
        {"other shield kept", 45, 10, {}, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The turn changes before the item is placed, so the scripted pass below is the first to
        // see it and its draws all belong to the item rules.
        NewTurn(c.turns);
        PlaceItem(c.kind);
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.want);
        // The stamp has to follow the new kind at once; a stale one would make the next pass take
        // the item for new and change it again.
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), c.want) << "stamped in the same write";
    }
}

TEST_F(DonsokuLife, KindsWithFixedStrengthAndSlots) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t strength;
        std::uint16_t capacity;
    };
    // Starting from strength 9 and capacity 4, kind 18 goes to 0 and 0 and kind 55 to 3 and 1.
    // These are known items, so 55 keeps its kind here, although a new 55 is replaced.
    for (const Case c : {Case{18, 0, 0}, Case{55, 3, 1}}) {
        SCOPED_TRACE(c.kind);
        PlaceKnownItem(c.kind).Set(ItemRecord::kBaseStrength, 9).Set(ItemRecord::kSealCapacity, 4);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), c.strength);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), c.capacity);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind);
        Pass();
        // The fixed values are written when they differ and not on every pass.
        EXPECT_FALSE(RecordWritten()) << "nothing differs";
    }
}

TEST_F(DonsokuLife, LyingItemBecomesACursedErekiBoxOnALateFloorChange) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t turns;
        int draw;
        std::uint16_t want;
    };
    // Turn 50 or later on a floor the driver has not seen yet, and a draw below 12.
    for (const Case c : {Case{11, 60, 12, 180}, Case{12, 50, 11, 527}, Case{13, 49, 0, 180}}) {
        SCOPED_TRACE(c.floor);
        PlaceItem(180, 0, ItemRecord::kFlagBlessed).PlaceState(ItemRecord::kPlaceState80);
        // The floor and turn are set directly, without a run of the driver, so the following pass
        // is the first to notice the new floor.
        Dungeon().Enter(c.floor);
        SetTurns(c.turns);
        Pass({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.want);
        const std::uint8_t flags = ItemValue(ItemRecord::kFlags);
        // Becoming the box swaps the flags: cursed is set and blessed is cleared. An item that
        // stays 180 keeps its blessing.
        const bool box = c.want == 527;
        EXPECT_EQ(flags & ItemRecord::kFlagCursed, box ? ItemRecord::kFlagCursed : 0);
        EXPECT_EQ(flags & ItemRecord::kFlagBlessed, box ? 0 : ItemRecord::kFlagBlessed);
    }
    // The same floor again: no box.
    NewTurn(61);
    PlaceItem(180).PlaceState(ItemRecord::kPlaceState80);
    Pass({0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 180);
}

// --- Monsters.

TEST_F(DonsokuLife, Family101ComesDownWhenChanged) {
    struct Case {
        std::uint16_t level;
        std::vector<int> draws;
        std::uint16_t wantLevel;
        std::uint8_t want482;
    };
    // Level 3 drops to 2 without a draw. Level 4 drops to 2 on a draw below 240, so 239 drops it
    // and 240 does not. Levels 1 to 4 get 44 in byte 482 whether or not the level changes, and
    // level 5 gets neither.
    const Case cases[] = {
        {1, {}, 1, 44}, {2, {}, 1, 44}, {3, {}, 2, 44}, {4, {239}, 2, 44}, {4, {240}, 4, 44}, {5, {}, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlaceNewMonster(101, c.level);
        Pass(c.draws);
        EXPECT_EQ(MonsterValue(CharaRecord::kLevel), c.wantLevel);
        EXPECT_EQ(MonsterValue(CharaRecord::kByte482), c.want482);
        // The pass stamps it; unchanged from then on.
        Pass();
        // A second pass must not lower it further, as it would if the level were not stamped after
        // the change.
        EXPECT_EQ(MonsterValue(CharaRecord::kLevel), c.wantLevel);
    }
    // A level-5 monster is handled but unchanged: only its stamps are written.
    PlaceNewMonster(101, 5);
    Pass();
    // Writes below offset 492 would touch more than the stamps, so none may appear for level 5.
    for (const auto& [offset, size] : RecordWrites()) EXPECT_GE(offset, 492u) << offset;
    // One the pass knows keeps its level.
    PlaceMonster(101, 3);
    Pass();
    EXPECT_EQ(MonsterValue(CharaRecord::kLevel), 3);
}

TEST_F(DonsokuLife, Family112AtLevel1IsSealedOrRarelyWeakAndAngry) {
    PlaceNewMonster(112, 1);
    // A draw of 16 just misses the rare case, so the monster is sealed and its max HP reads 20.
    Pass({16});
    EXPECT_EQ(MonsterValue(CharaRecord::kSealedCounter), 0xFFFF);
    EXPECT_EQ(MonsterValue(CharaRecord::kAngerCounter), 0);
    EXPECT_EQ(MonsterValue(CharaRecord::kMaxHp), 20);

    // Both speeds start at 3, so the 2 checked below must have been written. A draw of 15 is the
    // highest that gives the rare case: anger in place of the seal, and 1 max HP with defence 99.
    PlaceNewMonster(112, 1).Set(CharaRecord::kSpeeds[0], 3).Set(CharaRecord::kSpeeds[1], 3);
    Pass({15});
    EXPECT_EQ(MonsterValue(CharaRecord::kSealedCounter), 0);
    EXPECT_EQ(MonsterValue(CharaRecord::kAngerCounter), 0xFFFF);
    EXPECT_EQ(MonsterValue(CharaRecord::kMaxHp), 1);
    EXPECT_EQ(MonsterValue(CharaRecord::kStrength), 6);
    EXPECT_EQ(MonsterValue(CharaRecord::kDefence), 99);
    EXPECT_EQ(MonsterValue(CharaRecord::kSpeeds[1]), 2);
    EXPECT_EQ(MonsterValue(CharaRecord::kExperienceGiven), 8);
    // The rare form can be told by its name, which ends in a plus sign.
    EXPECT_EQ(game::CharaName(game::ConstObjView(ReadRecord())).back(), '+');

    PlaceNewMonster(112, 2);
    // Level 2 needs no draw and gets neither counter.
    Pass();
    EXPECT_EQ(MonsterValue(CharaRecord::kSealedCounter), 0);
    EXPECT_EQ(MonsterValue(CharaRecord::kAngerCounter), 0);
}

// --- Floor start.

TEST_F(DonsokuLife, FloorStartDropsAndStaffKinds) {
    StartOn(12);
    // The three types end with drop item 0 and rate 3 in the copy the floor start wrote.
    for (const int type : {262, 263, 264}) {
        SCOPED_TRACE(type);
        const game::MonsterStatusBuffer status = InGame(game::Monster(type));
        const game::ConstMonsterStatusView view(status);
        EXPECT_EQ(view[game::MonsterStatusRecord::kDropItem], 0);
        EXPECT_EQ(view[game::MonsterStatusRecord::kDropRate], 3);
    }
    // The first kind keeps the game's 376.
    EXPECT_EQ(Data(0x27A9E, 2), (Bytes{0x01, 0x78}));
    // High byte first: 0x016A is 362 and 0x0172 is 370.
    EXPECT_EQ(Data(0x27AB9, 2), (Bytes{0x01, 0x6A}));
    EXPECT_EQ(Data(0x27ACA, 2), (Bytes{0x01, 0x72}));
}

// --- Starting shield.

TEST_F(DonsokuLife, StartingShieldIsKept) {
    // Equipment is emptied too, so the shield found in the first entry below is the one just
    // handed out.
    sim::EmptyInventory(game, sim::EquipmentToo::kYes);
    EXPECT_EQ(RunAddHaveItem(), 1);
    const std::uint32_t shield = Mem().Get(sim::HeroInventory(game) + game::HeroInventoryRecord::kItems[0]);
    ASSERT_NE(shield, 0u);
    const auto value = [&](auto field) { return Mem().Get(game::GameAddress(shield) + field); };
    EXPECT_EQ(Mem().U8(game::GameAddress(shield) + ItemRecord::kSealIds.Offset()), 60);
    // A new shield of kind 55 would be replaced, with draw 0 by kind 45. The shield keeping its
    // kind shows that the one from the start is exempt, while the fixed strength 3 and capacity 1
    // still apply to it.
    NewTurn(11, {0, 0, 0});
    EXPECT_EQ(value(ItemRecord::kKind), 55);
    EXPECT_EQ(value(ItemRecord::kBaseStrength), 3);
    EXPECT_EQ(value(ItemRecord::kSealCapacity), 1);
    EXPECT_NE(value(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
}

// --- Pop tables, as the floor start writes them.

class DonsokuLifePop : public sim::StatePopTest<DonsokuLife> {
protected:
    // Selects the hack again in a small block whose tables hold just the rows the tests look at.
    // Monster rows read first floor, last floor, weight, family, level; trap rows end in the
    // trap's id; the item lists pair a weight with a kind.
    DonsokuLifePop() {
        SelectIn<hacks::VeyraHackDonsokuLife>(
            sim::RoomyPopBlock::Spec(
                15,
                {{1, 99, 5, 123, 1}, {1, 99, 7, 123, 2}, {1, 99, 2, 123, 3}, {1, 99, 3, 123, 4}, {1, 99, 8, 80, 1}},
                {{1, 99, 5, 28}, {1, 99, 6, 19}, {1, 99, 4, 4}},
                {{0, {{10, 26}, {10, 2}}}, {10, {{10, 394}, {10, 388}}}, {6, {{10, 177}, {10, 157}}},
                 {kShopList, {{10, 363}, {10, 377}, {10, 394}}}}),
            10);
    }
};

TEST_F(DonsokuLifePop, PotMonstersAtLeast6AndTraps) {
    StartOn(5);
    // Family 123 at levels 1 to 3 is raised to at least 6: 5 and 2 become 6, and 7 stays. Level 4
    // keeps its 3 and family 80 its 8.
    EXPECT_EQ(MonstersOn(5), (sim::PopWeights{{{123, 1}, 6}, {{123, 2}, 7}, {{123, 3}, 6}, {{123, 4}, 3},
                                               {{80, 1}, 8}}));
    // Trap 28 is gone from both floors, and trap 19, present on floor 5, is missing on floor 1.
    EXPECT_EQ(TrapsOn(5), (sim::PopWeights{{{19, 0}, 6}, {{4, 0}, 4}}));
    StartOn(1);
    EXPECT_EQ(TrapsOn(1), (sim::PopWeights{{{4, 0}, 4}}));
}

TEST_F(DonsokuLifePop, ItemKindsReplacedAndRemoved) {
    StartOn(12);
    // An empty list means that the kind is in no table. 26 becomes 18 and 394 becomes 402, in the
    // shop list too, and both keep their weight of 10. 177, 363 and 377 are dropped, while 2 and
    // 388 show that their neighbours are untouched.
    ExpectItemWeights({{26, {}}, {18, {{0, 10}}}, {394, {}}, {402, {{10, 10}, {kShopList, 10}}}, {177, {}},
                       {363, {}}, {377, {}}, {2, {{0, 10}}}, {388, {{10, 10}}}});
}

}  // namespace
