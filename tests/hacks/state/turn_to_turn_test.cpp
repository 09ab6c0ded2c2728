// TurnToTurn and TurnToTurn20 against the simulated game through the driver and the per-object pass: the two
// halves of the cycle on the hero and the families, the bracelets cursed by floor, the new shield's drawn seals
// and the special monsters.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/turn_to_turn.h"
#include "hacks/state/turn_to_turn20.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;

// The cycle's two counter states are 0 and this value, so subtracting a state from it gives the
// other one.
constexpr std::uint16_t kHeld = 0xFFFF;

// Each test starts with Play(5) already done, because the member initialiser runs before the test
// body.
class TurnToTurn : public sim::HakujaHackTest<hacks::VeyraHackTurnToTurn> {
protected:
    hacks::VeyraHackTurnToTurn& hack = Play(5);

    // Reads the placed monster's field straight from game memory, so after a pass it shows what
    // that pass left there.
    template <typename T>
    T MonsterValue(game::ObjField<T> field) {
        return Mem().Get(game.Record(kRecord) + field);
    }
    // A monster whose level differs from its level at creation.
    sim::CharaBuilder PlaceChangedMonster(std::uint16_t family, std::uint16_t level) {
        // Level 1 gets 2 and any other level gets 1, so the two fields can never be equal.
        return PlaceMonster(family, level).Set(CharaRecord::kLevelAtCreation, level == 1 ? 2 : 1);
    }
    // The extension record is attached first, and only then is its address asked for.
    game::GameAddress HeroExt() {
        game.Hero().WithExtRecord();
        return game.ExtRecord(game::ObjTable::kHeroRecord);
    }
};

// The second half is where turns / period, rounded down, is odd. With period 10, turn 19 gives 1
// and turn 20 gives 2, so the state flips back there; with period 20 the same edges lie at 20 and
// 40.
TEST_F(TurnToTurn, HalvesOfTheCycleForBothPeriods) {
    struct Case {
        std::uint32_t period;
        std::uint16_t turns;
        bool secondHalf;
    };
    const Case cases[] = {
        {10, 9, false}, {10, 10, true}, {10, 19, true}, {10, 20, false},
        {20, 9, false}, {20, 19, false}, {20, 20, true}, {20, 39, true}, {20, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.period) + " at turn " + std::to_string(c.turns));
        // The rows of period 10 have to come first: nothing in the loop selects the ten-turn class
        // again once the twenty-turn one is current.
        if (c.period == 20) {
            EXPECT_EQ(Selected<hacks::VeyraHackTurnToTurn20>().period, 20u);
        }
        EXPECT_EQ(static_cast<hacks::VeyraHackTurnToTurn&>(Current()).period, c.period);
        NewTurn(c.turns);
        // No Pass is called between NewTurn and these reads, so NewTurn itself must bring the hero
        // into step.
        EXPECT_EQ(Hero(CharaRecord::kInvincibleCounter), c.secondHalf ? kHeld : 0);
        EXPECT_EQ(Hero(CharaRecord::kByte497), c.secondHalf ? 156 : 159);
        // Companions with the hero, the enemy families against it, each from the other state; 6 and 124 never.
        struct Family {
            std::uint16_t family;
            std::uint16_t held;
        };
        const std::uint16_t heroSide = c.secondHalf ? kHeld : 0;
        const std::uint16_t enemySide = c.secondHalf ? 0 : kHeld;
        // Serves as both marker and start value. Being neither 0 nor kHeld, it would be lost if
        // the cycle wrote either state to families 6 and 124.
        constexpr std::uint16_t kOwn = 3;
        for (const Family f : {Family{5, heroSide}, Family{10, heroSide}, Family{76, enemySide},
                               Family{80, enemySide}, Family{123, enemySide}, Family{128, enemySide},
                               Family{132, enemySide}, Family{6, kOwn}, Family{124, kOwn}}) {
            SCOPED_TRACE(f.family);
            // Starts from the opposite state: a family to be held begins at 0xFFFF - 0xFFFF = 0,
            // one to be released at 0xFFFF - 0 = 0xFFFF. A pass that did nothing would therefore
            // fail.
            const std::uint16_t before = f.held == kOwn ? kOwn : static_cast<std::uint16_t>(kHeld - f.held);
            PlaceMonster(f.family, 1).Set(CharaRecord::kInvincibleCounter, before);
            Pass();
            EXPECT_EQ(MonsterValue(CharaRecord::kInvincibleCounter), f.held);
        }
    }
}

// Turn 12 is in the second half (12 / 10 = 1), where the hero is held and the enemy families are
// at 0. Each check starts from a record already in that state and looks for the absence of a
// write.
TEST_F(TurnToTurn, ARecordInItsStateIsNotWritten) {
    NewTurn(12);
    // A non-zero counter counts as held.
    SetHero(CharaRecord::kInvincibleCounter, 5);
    Pass();
    EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
    EXPECT_EQ(Hero(CharaRecord::kInvincibleCounter), 5);
    PlaceMonster(80, 1).Set(CharaRecord::kInvincibleCounter, 0);
    Pass();
    EXPECT_FALSE(RecordWritten());
    // The colour alone out of step rewrites both.
    SetHero(CharaRecord::kByte497, 159);
    Pass();
    EXPECT_EQ(Hero(CharaRecord::kInvincibleCounter), kHeld);
    EXPECT_EQ(Hero(CharaRecord::kByte497), 156);
    // An enemy family's non-zero counter too.
    NewTurn(5);
    PlaceMonster(80, 1).Set(CharaRecord::kInvincibleCounter, 5);
    Pass();
    EXPECT_FALSE(RecordWritten());
    EXPECT_EQ(MonsterValue(CharaRecord::kInvincibleCounter), 5);
}

// Only the top bit goes and the rest of the byte stays: 0x81 becomes 0x01 and 0x90 becomes 0x10.
TEST_F(TurnToTurn, Bit7OfExtensionByte14IsCleared) {
    NewTurn(12);
    // Settles the hero's counter and colour beforehand, so that the extension byte is the single
    // write counted further down.
    Pass();
    const game::GameAddress ext = HeroExt();
    Mem().SetU8(ext + game::ObjExtRecord::kByte14.Offset(), 0x81);
    const auto writes = Pass();
    EXPECT_EQ(Mem().U8(ext + game::ObjExtRecord::kByte14.Offset()), 0x01);
    EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord)) << "the extension byte alone";
    ASSERT_EQ(writes.size(), 1u);

    // Family 6 takes no part in the cycle, yet its extension byte is cleared all the same.
    PlaceMonster(6, 1).WithExtRecord();
    const game::GameAddress monsterExt = game.ExtRecord(kRecord);
    Mem().SetU8(monsterExt + game::ObjExtRecord::kByte14.Offset(), 0x90);
    Pass();
    EXPECT_EQ(Mem().U8(monsterExt + game::ObjExtRecord::kByte14.Offset()), 0x10);
}

// Kind 103 is spared from floor 5 to 80 and kind 99 is spared on floors 10 and 82. The rows sit on
// both sides of the edges 4/5, 80/81 and 82/83.
TEST_F(TurnToTurn, BraceletsCursedAtTheStartOfMostFloors) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t kind;
        bool cursed;
    };
    for (const Case c : {Case{4, 103, true}, Case{5, 103, false}, Case{80, 103, false}, Case{81, 103, true},
                         Case{1, 99, true}, Case{10, 99, false}, Case{82, 99, false}, Case{83, 99, true}}) {
        SCOPED_TRACE(c.floor);
        StartOn(c.floor);
        SetTurns(1);
        // The item starts out blessed, so the exact comparison below also shows that the curse
        // replaces the blessing instead of being added to it.
        PlaceKnownItem(c.kind).Set(ItemRecord::kFlags, ItemRecord::kFlagBlessed);
        Pass();
        const std::uint8_t flags = ItemValue(ItemRecord::kFlags);
        EXPECT_EQ(flags, c.cursed ? ItemRecord::kFlagCursed : ItemRecord::kFlagBlessed);
        EXPECT_EQ(RecordWritten(), c.cursed);
    }
    // Later on the floor the bracelet stays as it is.
    NewTurn(10);
    PlaceKnownItem(103);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kFlags), 0);
}

// The durability is 10 + draw % 11: a draw of 10 gives the highest value, 20, and 11 wraps round
// to 10.
TEST_F(TurnToTurn, NewBraceletsDrawTheirDurability) {
    NewTurn(10);
    for (const auto& [draw, want] : {std::pair{0, 10}, std::pair{10, 20}, std::pair{11, 10}}) {
        PlaceItem(99);
        Pass({draw});
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), want) << draw;
    }
}

// Each seal takes one or two draws. The first is tested against 85, and only if it is not below
// that is a second one tested against 128. Here 84 gives 93; 85 then 127 gives 85; 255 then 128
// gives 86. That uses up all five draws for three seals.
TEST_F(TurnToTurn, NewShield53DrawsASealPerUnitOfCapacity) {
    NewTurn(10);
    // Below 85: 93; else below 128: 85; else 86.
    PlaceItem(53, 3).Set(ItemRecord::kSealCapacity, 3);
    Pass({84, 85, 127, 255, 128});
    EXPECT_EQ(static_cast<std::int32_t>(ItemValue(ItemRecord::kNumber)), -99);
    EXPECT_EQ(HeldSeals(), (Bytes{93, 85, 86}));
    EXPECT_EQ(drawsLeft, 0u);

    // Capacity 0: the number alone.
    PlaceItem(53).Set(ItemRecord::kSealCapacity, 0);
    // The draw offered must be left over, since a capacity of 0 leaves no seal to choose.
    Pass({0});
    EXPECT_EQ(static_cast<std::int32_t>(ItemValue(ItemRecord::kNumber)), -99);
    EXPECT_TRUE(HeldSeals().empty());
    EXPECT_EQ(drawsLeft, 1u);

    // A known shield is left alone.
    PlaceKnownItem(53, 2).Set(ItemRecord::kSealCapacity, 3);
    Pass({0, 0, 0});
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 2);
    EXPECT_TRUE(HeldSeals().empty());
}

// The filling is bounded by the sixteen slots as well as by capacity and count. Going by the
// numbers alone, a capacity of 200 with 3 used would leave 197 seals to add.
TEST_F(TurnToTurn, SealFillingStopsAtTheSixteenSlots) {
    NewTurn(10);
    // Every slot taken while the count byte claims 3 of a capacity of 200.
    PlaceItem(53).Set(ItemRecord::kSealCapacity, 200);
    const Bytes full(16, 7);
    Mem().SetBytes(Item() + ItemRecord::kSealIds.Offset(), full);
    Mem().SetU8(Item() + ItemRecord::kSealCount.Offset(), 3);
    // Taken after the item is set up and before the pass, so any byte changed in this range must
    // come from the filling.
    const Bytes after = Mem().Bytes(Item() + 428, 18);
    Pass({0, 0, 0, 0});
    EXPECT_EQ(drawsLeft, 4u) << "no draw once no slot is empty";
    EXPECT_EQ(Mem().Bytes(Item() + 428, 18), after) << "nothing past the slots";
    for (const std::uint8_t id : HeldSeals()) EXPECT_EQ(id, 7);

    // A count byte of 40 counts as 16 slots used.
    PlaceItem(53).Set(ItemRecord::kSealCapacity, 200);
    Mem().SetBytes(Item() + ItemRecord::kSealIds.Offset(), full);
    // The count is larger than the slot array itself, so it must not be used as an index: the pass
    // takes no draw and leaves all sixteen ids alone.
    Mem().SetU8(Item() + ItemRecord::kSealCount.Offset(), 40);
    Pass({0, 0});
    EXPECT_EQ(drawsLeft, 2u);
    EXPECT_EQ(Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), 16), full);
}

// Family 112 needs level 4, turn 2 or later and a lucky draw: 1 hits and 2 misses. Family 117 at
// level 3 already changes on turn 1, with 191 hitting and 192 missing. Both must have a level that
// differs from the one at creation.
TEST_F(TurnToTurn, SpecialMonstersOnlyWhenChanged) {
    struct Case {
        std::string name;
        std::uint16_t family;
        std::uint16_t level;
        std::uint16_t turns;
        bool changed;
        int draw;
        std::string wantName;
        std::uint16_t wantSpeed;
    };
    const std::vector<Case> cases = {
        {"112 drawn", 112, 4, 2, true, 1, "マジ勘弁+", 6},
        {"112 missed", 112, 4, 2, true, 2, "", 0},
        {"112 before turn 2", 112, 4, 1, true, 0, "", 0},
        {"112 at level 3", 112, 3, 5, true, 0, "", 0},
        {"112 unchanged", 112, 4, 5, false, 0, "", 0},
        {"117 drawn", 117, 3, 1, true, 191, "鬼畜王ジャガール+", 3},
        {"117 missed", 117, 3, 1, true, 192, "", 0},
        {"117 unchanged", 117, 3, 1, false, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewTurn(c.turns);
        if (c.changed) {
            PlaceChangedMonster(c.family, c.level);
        } else {
            PlaceMonster(c.family, c.level);
        }
        // The record is copied before the pass so that the old routine words are still at hand for
        // the comparison at the end.
        const game::ObjRecordBuffer beforeRecord = ReadRecord();
        const game::ConstObjView before(beforeRecord);
        Pass({c.draw});
        const game::ObjRecordBuffer record = ReadRecord();
        const game::ConstObjView view(record);
        // An empty wantName marks a monster that must stay ordinary, so the name and HP it was
        // placed with are expected and wantSpeed is not looked at.
        if (c.wantName.empty()) {
            EXPECT_EQ(game::CharaName(view), "ケルナ");
            EXPECT_EQ(view[CharaRecord::kMaxHp], 20);
            continue;
        }
        EXPECT_EQ(game::CharaName(view), c.wantName);
        EXPECT_EQ(view[CharaRecord::kMaxHp], 100);
        EXPECT_EQ(view[CharaRecord::kStrength], 45);
        EXPECT_EQ(view[CharaRecord::kMaxStrength], 45);
        EXPECT_EQ(view[CharaRecord::kDefence], 25);
        EXPECT_EQ(view[CharaRecord::kSpeeds[0]], c.wantSpeed);
        EXPECT_EQ(view[CharaRecord::kExperienceGiven], 666);
        EXPECT_EQ(view[CharaRecord::kMove1], 0x41);
        EXPECT_EQ(view[CharaRecord::kByte497], 115);
        // Routine words of type 294: +468..+472 from its words 8-12, +476 from word 16.
        using Rec = game::MonsterStatusRecord;
        const game::MonsterStatusAll of294 = sim::PristineStatus(game::Monster(294));
        for (const auto& [word, source] : {std::pair{CharaRecord::kRoutineWords[2], Rec::kRoutine8},
                                           std::pair{CharaRecord::kRoutineWords[3], Rec::kRoutine10},
                                           std::pair{CharaRecord::kRoutineWords[4], Rec::kRoutine12},
                                           std::pair{CharaRecord::kRoutineWords[6], Rec::kRoutine16}}) {
            SCOPED_TRACE(word.Offset());
            // Guards the check below: if the monster already had the same word, a pass that copied
            // nothing would go unnoticed.
            ASSERT_NE(of294.Status()[source], before[word]);
            EXPECT_EQ(view[word], of294.Status()[source]);
        }
    }
}

}  // namespace
