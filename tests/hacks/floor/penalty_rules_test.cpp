// The Mission hack's penalties in force on a floor, run through the driver's
// tick and the per-object pass against the simulated game.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "mission_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using hacks::mission::BonusPenalty;
using Buffer = game::ObjRecordBuffer;

class PenaltyRulesTest : public MissionTest {
protected:
    static constexpr std::uint16_t kFloor = 10;
    static constexpr std::uint16_t kTurn = 10;
    static constexpr std::uint16_t kEnemy = 77;

    // BonusPenalty`number` in force on a fresh selection at kTurn.
    BonusPenalty& Start(std::int32_t number) {
        Play(kFloor, kTurn);
        return InForce(Penalty(number - 100));
    }
    bool InForceStill() { return Hack().floorResult == hacks::mission::kFailed; }

    // A placed enemy the hack has not recorded (its originals 0).
    CharaBuilder Enemy(std::uint32_t index, std::uint16_t species = kEnemy, std::uint16_t speed = 2) {
        ClearRecord(index);
        CharaBuilder monster = game.Monster(index, species);
        monster.Level(1).Hp(20).At(5, static_cast<std::uint8_t>(index % 200 + 1));
        for (std::size_t k = 0; k < 3; ++k) monster.Set(CharaRecord::kSpeeds[k], speed);
        return monster;
    }
    template <game::GameScalar T>
    T At(std::uint32_t index, game::ObjField<T> field) {
        return Mem().Get(game.Record(index) + field);
    }
    // The record with `change` made on it, as the game should hold it.
    Buffer Changed(std::uint32_t index, const std::function<void(game::ObjView)>& change) {
        Buffer buffer = ReadRecord(index);
        change(game::ObjView(buffer));
        return buffer;
    }
};

// Pattern H on the hero: each rule acts on the first tick and ends; a
// counter already running keeps its value.
TEST_F(PenaltyRulesTest, HeroRulesChangeTheRecordOnceAndEnd) {
    using F = game::ObjField<std::uint16_t>;
    struct Case {
        std::int32_t number;
        F field;
        std::uint16_t before;
        std::uint16_t after;
    };
    const Case cases[] = {
        {103, CharaRecord::kStrength, 8, 7},
        {103, CharaRecord::kStrength, 0, 0},
        {104, CharaRecord::kMaxStrength, 1, 0},
        {105, CharaRecord::kSealedCounter, 0, 200},
        {105, CharaRecord::kSealedCounter, 7, 7},
        {107, CharaRecord::kNoFlyCounter, 0, 200},
        {109, CharaRecord::kMaxFullness, 5, 0},
        {109, CharaRecord::kMaxFullness, 100, 95},
        {112, CharaRecord::kFullness, 3, 0},
        {113, CharaRecord::kMaxHp, 10, 1},
        {113, CharaRecord::kMaxHp, 11, 1},
        {113, CharaRecord::kMaxHp, 40, 30},
        {115, CharaRecord::kMissCounter, 0, 200},
        {117, CharaRecord::kTrappedCounter, 0, 50},
        {117, CharaRecord::kTrappedCounter, 3, 3},
        {118, CharaRecord::kMaxFullness, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.number << " from " << c.before);
        SetHeroU16(c.field.Offset(), c.before);
        Start(c.number);
        const Buffer expected = Changed(0, [&](game::ObjView hero) { hero.Set(c.field, c.after); });
        NewTurn(kTurn + 1);
        EXPECT_EQ(ReadRecord(0), expected);
        EXPECT_FALSE(InForceStill());
    }
}

TEST_F(PenaltyRulesTest, SlowAndDrawnCountersOfTheHero) {
    SetHeroU16(418, 0);
    Start(116);
    Buffer expected = Changed(0, [](game::ObjView hero) {
        hero.Set(CharaRecord::StatusCounterAt(418), 100);
        hero.Set(CharaRecord::kSpeeds[1], 1);
    });
    NewTurn(kTurn + 1);
    EXPECT_EQ(ReadRecord(0), expected);

    // The drawn counter is the draw's entry of the six.
    Play(kFloor, kTurn);
    auto& rule = static_cast<hacks::mission::BonusPenalty139&>(Hack().control.PenaltyAt(39));
    Run([&] {
        game::ScriptRandom({8});
        InForce(Penalty(39));
    });
    EXPECT_EQ(rule.statusOffset, 408);
    SetHeroU16(408, 0);
    expected = Changed(0, [](game::ObjView hero) { hero.Set(CharaRecord::StatusCounterAt(408), 10); });
    NewTurn(kTurn + 1);
    EXPECT_EQ(ReadRecord(0), expected);
    EXPECT_FALSE(InForceStill());
}

// The floor starts over at turn 501 from turn 2; at turn 1 the rule waits,
// from turn 500 it ends without a change.
TEST_F(PenaltyRulesTest, LateStartMovesTheFloorTurnCounterFromTurnTwo) {
    const auto floorTurns = [&] { return Mem().Get(game.ObjTable() + game::GameWorkArea::kFloorTurns); };
    struct Case {
        std::uint16_t turn;
        std::uint16_t after;
        bool ends;
    };
    for (const Case c : {Case{1, 1, false}, Case{2, 501, true}, Case{600, 600, true}}) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turn);
        Start(110);
        NewTurn(c.turn);
        EXPECT_EQ(floorTurns(), c.after);
        EXPECT_EQ(InForceStill(), !c.ends);
    }
}

// One carried shield loses one, with chance 128 in 256, while above minus
// its base strength; at its lowest (or below) it is left alone and the rule
// stays in force.
TEST_F(PenaltyRulesTest, CarriedShieldLosesOneAboveItsLowestNumber) {
    struct Case {
        std::int32_t number;
        int draw;
        std::int32_t after;
        bool ends;
    };
    for (const Case c : {Case{2, 0, 1, true}, Case{2, 200, 2, false}, Case{-3, 0, -3, false}, Case{-5, 0, -5, false}}) {
        SCOPED_TRACE(testing::Message() << "number " << c.number << " draw " << c.draw);
        Start(101);
        PlaceKnownItem(48, c.number).PlaceState(0).Set(ItemRecord::kBaseStrength, 3);
        const Buffer expected = Changed(kRecord, [&](game::ObjView item) { item.Set(ItemRecord::kNumber, c.after); });
        NewTurn(kTurn + 1, {c.draw});
        EXPECT_EQ(ReadRecord(), expected);
        EXPECT_EQ(InForceStill(), !c.ends);
    }
}

// Every carried weapon, in a pot too, loses up to two; addresses the game
// lists that are no record of the table are neither read nor written.
TEST_F(PenaltyRulesTest, CarriedWeaponsLoseTwoAlsoInsideAPot) {
    Start(102);
    constexpr std::uint32_t kWeapon = 310;
    constexpr std::uint32_t kPot = 311;
    constexpr std::uint32_t kInPot = 312;
    PlaceKnownItem(5, -2, kWeapon).PlaceState(0).Set(ItemRecord::kBaseStrength, 3);
    game.Item(kWeapon).InInventory(0);
    PlaceKnownItem(7, 5, kInPot).PlaceState(0).Set(ItemRecord::kBaseStrength, 3);
    // A weapon's bytes at an address inside the table that starts no record.
    const game::GameAddress stray = game.Record(330) + 4;
    const std::vector<std::uint8_t> weaponBytes = Mem().Bytes(game.Record(kWeapon), game::ObjLayout::kSize);
    Mem().SetBytes(stray, weaponBytes);
    PlaceKnownItem(390, 3, kPot).PlaceState(0).Contents({game.Record(kInPot), stray});
    game.Item(kPot).InInventory(1);
    const Buffer weapon = Changed(kWeapon, [](game::ObjView item) { item.Set(ItemRecord::kNumber, -3); });
    const Buffer inPot = Changed(kInPot, [](game::ObjView item) { item.Set(ItemRecord::kNumber, 3); });
    const Buffer pot = ReadRecord(kPot);

    const std::vector<Write> writes = NewTurn(kTurn + 1);
    EXPECT_EQ(ReadRecord(kWeapon), weapon);
    EXPECT_EQ(ReadRecord(kInPot), inPot);
    EXPECT_EQ(ReadRecord(kPot), pot);
    EXPECT_EQ(Mem().Bytes(stray, game::ObjLayout::kSize), weaponBytes);
    const std::uint32_t strayEnd = stray.Value() + game::ObjLayout::kSize;
    for (const auto& [address, bytes] : writes) {
        EXPECT_FALSE(address < strayEnd && address + bytes.size() > stray.Value()) << address;
    }
    EXPECT_FALSE(InForceStill());
}

// Trap items only for enemies holding nothing, on a turn change, never for
// the species the rule leaves out.
TEST_F(PenaltyRulesTest, MonstersHoldingNothingPickUpATrapItemOnATurnChange) {
    // The game's new records take their template from an item of the inventory.
    game.Item(320).Kind(146).InInventory(0);
    Start(123);
    constexpr std::uint32_t kTaker = 300;
    constexpr std::uint32_t kLeftOut = 301;
    Enemy(kTaker);
    Enemy(kLeftOut, 110);
    NewTurn(kTurn + 1, {33});
    const game::GameAddress held{At(kTaker, CharaRecord::kHeldItems[0])};
    ASSERT_FALSE(held.IsZero());
    EXPECT_EQ(Mem().U16(held + ItemRecord::kKind.Offset()), 571);
    EXPECT_EQ(At(kLeftOut, CharaRecord::kHeldItems[0]), 0u);

    // No turn change, or something held already: nothing more.
    const Buffer taker = ReadRecord(kTaker);
    NewTurn(kTurn + 1, {0});
    NewTurn(kTurn + 2, {0});
    EXPECT_EQ(ReadRecord(kTaker), taker);
    EXPECT_EQ(At(kLeftOut, CharaRecord::kHeldItems[0]), 0u);
    EXPECT_TRUE(InForceStill());
}

// 124 and 128 change two monsters of the floor at most, each on a draw
// below 64; a recorded monster is left alone.
TEST_F(PenaltyRulesTest, AtMostTwoMonstersChangePerFloor) {
    struct Case {
        std::int32_t number;
        game::ObjField<std::uint16_t> field;
        bool (*changed)(std::uint16_t);
    };
    const Case cases[] = {
        {124, CharaRecord::kKiguniCounter, [](std::uint16_t turns) { return turns == 50; }},
        {128, CharaRecord::kMimicKind, [](std::uint16_t look) { return look != 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.number);
        Start(c.number);
        for (std::uint32_t k = 300; k < 304; ++k) Enemy(k);
        NewTurn(kTurn + 1, {200, 0, 0, 0});
        NewTurn(kTurn + 2, {0, 0});
        std::vector<bool> changed;
        for (std::uint32_t k = 300; k < 304; ++k) changed.push_back(c.changed(At(k, c.field)));
        EXPECT_EQ(changed, (std::vector<bool>{false, true, true, false}));
        EXPECT_EQ(At(301, CharaRecord::kSpeciesAtCreation), kEnemy);
    }
}

// Seal 93 goes into the first empty slot of a shield with room whose last
// seal is not 93; a count of 0 has no last seal. While the rule is in force
// the cycle's removal of seal 93 is put back in the same pass.
TEST_F(PenaltyRulesTest, RiceSealOnShieldsWithRoom) {
    struct Case {
        std::vector<std::uint8_t> seals;
        std::uint16_t capacity;
        std::vector<std::uint8_t> after;
    };
    const Case cases[] = {
        {{}, 3, {93}},
        {{5}, 3, {5, 93}},
        {{5, 93}, 3, {5, 93}},
        {{93, 5}, 3, {5, 93}},
        {{5, 6}, 2, {5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seals " << c.seals.size() << " capacity " << c.capacity);
        Start(126);
        EXPECT_EQ(Hack().keepShieldSeal, 1);
        PlaceKnownItem(48, 0).Set(ItemRecord::kSealCapacity, c.capacity);
        SetSeals(c.seals);
        NewTurn(kTurn + 1);
        EXPECT_EQ(HeldSeals(), c.after);
        EXPECT_TRUE(InForceStill());
    }
    // Without the rule the cycle takes the seal off.
    Start(121);
    PlaceKnownItem(48, 0).Set(ItemRecord::kSealCapacity, 3);
    SetSeals({93, 5});
    NewTurn(kTurn + 1);
    EXPECT_EQ(HeldSeals(), (std::vector<std::uint8_t>{5}));
}

// A count above 16 is taken as 16: no seal byte past the sixteen is read or
// written.
TEST_F(PenaltyRulesTest, RiceSealCountTakenAtMostSixteen) {
    Start(126);
    PlaceKnownItem(48, 0).Set(ItemRecord::kSealCapacity, 16);
    SetSeals({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    Mem().Set(Item() + ItemRecord::kSealCount, 40);
    const std::vector<std::uint8_t> past = Mem().Bytes(Item() + 428, 16);
    NewTurn(kTurn + 1);
    EXPECT_EQ(HeldSeals().size(), 16u);
    EXPECT_EQ(Mem().Bytes(Item() + 428, 16), past);
}

// 131 draws for an unrecorded enemy without the trait and none for one
// that has it, whose mask is 0x10 all the same.
TEST_F(PenaltyRulesTest, FixedDamageTraitByChanceAndItsMask) {
    BonusPenalty& rule = Start(131);
    Enemy(300).Set(CharaRecord::kMove2, 0x10);
    Buffer record = ReadRecord(300);
    game::ObjExtBuffer ext{};
    game::WriteBackMask mask = 0;
    Run([&] {
        mask = rule.ObjConvert(game::ObjView(record), game::ObjExtView(ext), game.Record(300),
                               hacks::mission::MissionCall::kWatch);
    });
    EXPECT_EQ(mask, game::WriteBack::kMainFields);
    EXPECT_EQ(record, ReadRecord(300));

    Enemy(301);
    Enemy(302);
    NewTurn(kTurn + 1, {200, 0});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(At(300, CharaRecord::kMove2), 0x10);
    EXPECT_EQ(At(301, CharaRecord::kMove2), 0);
    EXPECT_EQ(At(302, CharaRecord::kMove2), 0x10);
}

// From turn 500 enemies at speed 3 or less gain 2, up to 6; one at 4 is
// left alone; before turn 500 nothing.
TEST_F(PenaltyRulesTest, LateSpeedFromTurn500) {
    Start(134);
    Enemy(300, kEnemy, 1);
    Enemy(301, kEnemy, 4);
    NewTurn(499);
    EXPECT_EQ(At(300, CharaRecord::kSpeeds[0]), 1);
    std::vector<std::uint16_t> speeds;
    for (std::uint16_t turn : {500, 501, 502}) {
        NewTurn(turn);
        speeds.push_back(At(300, CharaRecord::kSpeeds[0]));
    }
    EXPECT_EQ(speeds, (std::vector<std::uint16_t>{3, 5, 5}));
    EXPECT_EQ(At(301, CharaRecord::kSpeeds[0]), 4);
}

// One kangaroo per floor, woken and without its item; the staff of the
// special place becomes the happy staff.
TEST_F(PenaltyRulesTest, OneKangarooPerFloor) {
    Start(138);
    Enemy(300).Set(CharaRecord::kFlagByte99, 0x02);
    Enemy(301);
    NewTurn(kTurn + 1);
    NewTurn(kTurn + 2);
    EXPECT_EQ(At(300, CharaRecord::kSpecies), game::MonsterIndexEntryOf(264)->family);
    EXPECT_EQ(At(300, game::ObjField<std::uint16_t>{444}), 100);
    EXPECT_EQ(At(300, game::ObjField<std::uint32_t>{208}), game.Record(0).Value());
    EXPECT_EQ(At(300, CharaRecord::kFlagByte99) & 0x02, 0);
    EXPECT_EQ(At(301, CharaRecord::kSpecies), kEnemy);
    EXPECT_TRUE(InForceStill());

    PlaceItem(377).PlaceState(0).SubState(8);
    NewTurn(kTurn + 3);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 353);
}

// The monster rules on one unrecorded enemy, each tick checked byte for
// byte (the pass then records the monster).
TEST_F(PenaltyRulesTest, MonsterRulesOnAnUnrecordedEnemy) {
    using Edit = void (*)(game::ObjView);
    struct Case {
        std::int32_t number;
        std::uint16_t turn;
        std::vector<int> draws;
        Edit prepare;
        Edit change;
    };
    const Edit none = [](game::ObjView) {};
    const Case cases[] = {
        {114, kTurn + 1, {}, [](game::ObjView r) { r.Set(CharaRecord::kFlagByte99, 0x03); },
         [](game::ObjView r) { r.Set(CharaRecord::kFlagByte99, 0x01); }},
        {122, kTurn + 1, {0}, none, [](game::ObjView r) { r.Set(CharaRecord::kFlagByte102, 0x04); }},
        {122, kTurn + 1, {200}, none, none},
        {129, kTurn + 1, {}, none, [](game::ObjView r) { r.Set(CharaRecord::kMove2, 0x02); }},
        {130, kTurn + 1, {}, none, [](game::ObjView r) { r.Set(CharaRecord::kFlagByte103, 0x04); }},
        {132, 499, {}, none, none},
        {132, 500, {}, none, [](game::ObjView r) { r.Set(CharaRecord::kAngerCounter, 0xFFFF); }},
        {133, 999, {}, none, none},
        {133, 1000, {}, none, [](game::ObjView r) { r.Set(CharaRecord::kAngerCounter, 0xFFFF); }},
        {136, 500, {}, none,
         [](game::ObjView r) { game::ApplyMonsterToChara(r, 342, game::CharaChangeMode::kLookAndMimic); }},
        {136, 500, {}, [](game::ObjView r) { r.Set(CharaRecord::kMimicKind, 147); }, none},
        {137, 999, {}, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.number << " turn " << c.turn);
        Start(c.number);
        Enemy(kRecord);
        Buffer placed = ReadRecord();
        c.prepare(game::ObjView(placed));
        Mem().SetBytes(game.Record(kRecord), placed);
        Buffer expected = placed;
        Run([&] {
            c.change(game::ObjView(expected));
            game::SetCharaOriginal(game::ObjView(expected));
        });
        NewTurn(c.turn, c.draws);
        EXPECT_EQ(ReadRecord(), expected);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_TRUE(InForceStill());
    }
}

// The first qualifying enemy fixes the species; others, and one already at
// double speed, are left alone.
TEST_F(PenaltyRulesTest, OneSpeciesAtDoubleSpeed) {
    Start(125);
    Enemy(300);
    Enemy(301, kEnemy + 1);
    Enemy(302, kEnemy, 4);
    Enemy(303);
    NewTurn(kTurn + 1);
    std::vector<std::uint16_t> speeds;
    for (std::uint32_t k = 300; k < 304; ++k) speeds.push_back(At(k, CharaRecord::kSpeeds[0]));
    EXPECT_EQ(speeds, (std::vector<std::uint16_t>{4, 2, 4, 4}));
    EXPECT_EQ(static_cast<hacks::mission::BonusPenalty125&>(Hack().control.PenaltyAt(25)).chosenSpecies, kEnemy);
}

// New items come cursed, a blessing taken; an item stamped before is left
// alone and the rule stays in force.
TEST_F(PenaltyRulesTest, NewItemsComeCursed) {
    Start(119);
    constexpr std::uint32_t kBlessed = 300;
    constexpr std::uint32_t kPlain = 301;
    constexpr std::uint32_t kKnown = 302;
    PlaceKnownItem(48, 0, kBlessed).Set(ItemRecord::kKindStamp, 0).Set(ItemRecord::kKindStampCopy, 0)
        .Set(ItemRecord::kFlags, ItemRecord::kFlagBlessed);
    PlaceKnownItem(5, 0, kPlain).Set(ItemRecord::kKindStamp, 0).Set(ItemRecord::kKindStampCopy, 0);
    PlaceKnownItem(5, 0, kKnown);
    NewTurn(kTurn + 1);
    const auto flags = [&](std::uint32_t k) { return At(k, ItemRecord::kFlags) & 0x44; };
    EXPECT_EQ(flags(kBlessed), ItemRecord::kFlagCursed);
    EXPECT_EQ(flags(kPlain), ItemRecord::kFlagCursed);
    EXPECT_EQ(flags(kKnown), 0);
    EXPECT_TRUE(InForceStill());
}

// Every plain active trap becomes the fake stairs; an inactive one stays.
TEST_F(PenaltyRulesTest, TrapsBecomeFakeStairs) {
    Start(120);
    game.Trap(300, 3).At(7, 7);
    game.Trap(301, 5).At(8, 8).Inactive();
    NewTurn(kTurn + 1, {200, 200});
    EXPECT_EQ(At(300, game::ObjRecord::kKind), 24);
    EXPECT_EQ(At(301, game::ObjRecord::kKind), 5);
    EXPECT_TRUE(InForceStill());
}

// The empty rules end on the first record.
TEST_F(PenaltyRulesTest, EmptyRulesEnd) {
    for (const std::int32_t number : {121, 127}) {
        SCOPED_TRACE(number);
        Start(number);
        NewTurn(kTurn + 1);
        EXPECT_FALSE(InForceStill());
    }
}

// Pattern M: the first plain unrecorded enemy becomes the rule's monster and
// the rule ends.
TEST_F(PenaltyRulesTest, MonsterAppearsOnce) {
    for (const auto& [number, monster] : {std::pair{106, 263}, std::pair{108, 222}, std::pair{111, 282}}) {
        SCOPED_TRACE(number);
        Start(number);
        Enemy(300);
        Enemy(301);
        NewTurn(kTurn + 1);
        EXPECT_EQ(At(300, CharaRecord::kSpecies), game::MonsterIndexEntryOf(monster)->family);
        EXPECT_EQ(At(301, CharaRecord::kSpecies), kEnemy);
        EXPECT_FALSE(InForceStill());
    }
}

}  // namespace
}  // namespace sim
