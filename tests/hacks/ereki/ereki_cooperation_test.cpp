// ErekiCooperation against the simulated game, through the driver and the
// per-object pass: the hero's need of an Ereki box, the boxes' evolution,
// the memo orders, the custom pots, the Ereki pelican's attack and the
// queued order pot.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/ereki_box.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "hacks/ereki/ereki_cooperation.h"
#include "hacks/ereki/ereki_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Coop = hacks::VeyraHackErekiCooperation;

// Adds two set-up helpers to the shared fixture: a companion in record 320 and an order pot in
// record 250. Both are written straight into simulated memory, so a test that loops over cases can
// place them again for each case.
class ErekiCooperationTest : public ErekiHackTest<Coop> {
protected:
    // A companion of species 46 (マムル) under an order, record 320.
    static constexpr std::uint32_t kCompanion = 320;
    // Builds the monster in the fixture's default record, sets byte 5 to 2 as its order byte,
    // copies the whole record to 320 and clears the default one. Without the clearing the pass
    // would meet the same companion twice. OrderedCompanionsRegenerateByTheTurnsGone later sets
    // byte 5 back to 0 to show that the regeneration depends on it.
    void PlaceCompanion(std::uint16_t species = 46, std::uint16_t level = 1, std::uint16_t hp = 20) {
        PlaceMonster(species, level, hp, 40, "マムル+").Set(game::ObjField<std::uint8_t>{5}, 2);
        Mem().SetBytes(game.Record(kCompanion), Mem().Bytes(game.Record(kRecord), game::ObjLayout::kSize));
        ClearRecord();
    }
    // A 指示の壺 at record 250 whose memo is `memo` (the rest of the record zero).
    void PlaceShiji(const std::string& memo) {
        Known(250, 406);
        std::vector<std::uint8_t> bytes(memo.begin(), memo.end());
        // The padding runs from offset 364 to the end of the record, so nothing of a longer memo
        // written there before can survive. TheMemoOrdersTheCompanions places a short memo after
        // longer ones in the same record.
        bytes.resize(game::ObjLayout::kSize - 364, 0);
        Mem().SetBytes(game.Record(250) + 364, bytes);
    }
};

// ---- The hero needs a box

TEST_F(ErekiCooperationTest, ArrivingWithoutABoxKillsOnFloorsTwoToNinetyNine) {
    enum class BoxAt { kNowhere, kInPot, kCarried };
    struct Case {
        std::uint16_t floor;
        BoxAt box;
        bool dies;
    };
    // Floors 2 and 99 are the two ends of the deadly range, and 1 and 100 lie just outside it. On
    // floor 2 a box counts both when it is carried directly and when it lies inside a carried pot.
    const Case cases[] = {
        {2, BoxAt::kInPot, false}, {2, BoxAt::kCarried, false}, {2, BoxAt::kNowhere, true},
        {99, BoxAt::kNowhere, true}, {100, BoxAt::kNowhere, false}, {1, BoxAt::kNowhere, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        // The driver has seen the hero with a box on the floor before; the box is gone.
        Play(c.floor == 1 ? 3 : c.floor - 1);
        // Each case begins with every inventory row zeroed. The box or pot of the case before was
        // put in row 0, and its address would otherwise still stand there after its record was
        // cleared.
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
            Mem().Set(inventory + game::HeroInventoryRecord::kItems[row], 0u);
        }
        // The driver must first see the hero alive with a box, here in row 5. Only after that tick
        // are the row and the record emptied, so the floor start below finds the box gone rather
        // than never held.
        Box(312, 445, 10).PlaceState(game::ItemRecord::kPlaceState0).InInventory(5);
        DriverTick();
        ASSERT_FALSE(HeroDead());
        Mem().Set(inventory + game::HeroInventoryRecord::kItems[5], 0u);
        ClearRecord(312);
        if (c.box == BoxAt::kInPot) {
            Box(311, 445, 10).PlaceState(game::ItemRecord::kPlaceState0);
            // Only the pot is carried. The box in record 311 can be reached through the pot's
            // contents alone, so this case fails if the search stops at the inventory rows.
            Carry(310, 388, 0).Contents({game.Record(311)});
        } else if (c.box == BoxAt::kCarried) {
            Box(310, 445, 10).PlaceState(game::ItemRecord::kPlaceState0).InInventory(0);
        }
        const std::vector<Write> writes = StartFloor(c.floor);
        EXPECT_EQ(HeroDead(), c.dies);
        if (c.dies) {
            // The death is expected to be recorded with the address of record 0 in the hero's
            // death table field.
            EXPECT_EQ(Mem().Get(HeroAt(0) + CharaRecord::kDeathTable), game.Record(0).Value());
        }
        // Taking the dead mark off and clearing both records lets the next case start with a
        // living hero and no box left in the table.
        SetHeroU16(CharaRecord::kDeadMark.Offset(), 0);
        ClearRecord(310);
        ClearRecord(311);
    }
}

// Death takes two steps. The turn change to 11 finds the floor box with gauge 0 and only sets
// deathPending; the next driver tick carries it out though the turn has not moved. The carried box
// with gauge 10 rules out the missing box as the cause.
TEST_F(ErekiCooperationTest, AnEmptyBoxOnTheFloorKillsAtTheNextTickWithoutATurn) {
    Play(5);
    Carry(310, 445, 0).Set(ItemRecord::kGauge, 10);
    Box(311, 450, 0);
    NewTurn(11);
    EXPECT_FALSE(HeroDead());
    EXPECT_TRUE(Hack().deathPending);
    DriverTick();
    EXPECT_TRUE(HeroDead());
}

// The same set-up as the test before, but with two plain ticks in place of the new turn. A pending
// death would have been carried out by the second tick, so the hero living on shows that none was
// set.
TEST_F(ErekiCooperationTest, AnEmptyBoxWithoutATurnChangeDoesNotKill) {
    Play(5);
    Carry(310, 445, 0).Set(ItemRecord::kGauge, 10);
    Box(311, 450, 0);
    DriverTick();
    DriverTick();
    EXPECT_FALSE(HeroDead());
}

// ---- Evolution

TEST_F(ErekiCooperationTest, EvolutionSubtractsTheThresholdAndKeepsAnEmptyGauge) {
    Play(5);
    Carry(310, 446, 0).Set(ItemRecord::kGauge, 10);
    // Both boxes of kind 445 are measured against the experience of level 5. Record 311 has 7 more
    // than that and must keep exactly those 7 after evolving; record 312 has 1 less and must stay
    // as it is.
    const std::uint32_t threshold = game::ErekiExperienceOfLevel(5);
    Box(311, 445, 0).Set(ItemRecord::kExperience, threshold + 7).Set(ItemRecord::kSealCapacity, 3).Seals({5, 2});
    Box(312, 445, 12).Set(ItemRecord::kExperience, threshold - 1);
    NewTurn(11);
    const std::uint16_t next = static_cast<std::uint16_t>(game::ErekiBoxKindLevelUp(445));
    // Guards the check below: if the level-up gave 445 back, the comparison of kinds would also
    // pass for a box that had not evolved.
    ASSERT_NE(next, 445);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 311), next);
    EXPECT_EQ(ItemValue(ItemRecord::kExperience, 311), 7u);
    EXPECT_EQ(ItemValue(ItemRecord::kGauge, 311), 0);
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity, 311), 3);
    std::vector<std::uint8_t> seals = HeldSeals(311);
    // Sorted so that the test asks only for the same seals, 2 and 5, and not for the order in
    // which the evolved box stores them.
    std::ranges::sort(seals);
    EXPECT_EQ(seals, (std::vector<std::uint8_t>{2, 5}));
    // Below the threshold: the kind stays.
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 312), 445);
    EXPECT_EQ(ItemValue(ItemRecord::kExperience, 312), threshold - 1);
}

TEST_F(ErekiCooperationTest, EvolveLevelsAsData) {
    struct Case {
        std::uint16_t kind;
        int level;
    };
    // Kinds 413 and 565 give 0, while their neighbours 414 and 564 give 99, which pins both ends
    // of the range. The level doesn't rise steadily with the kind: 454 gives 76, but the higher
    // 481 gives 5.
    const Case cases[] = {{413, 0}, {565, 0}, {414, 99}, {435, 5}, {481, 5}, {454, 76},
                          {521, 88}, {447, 98}, {550, 20}, {564, 99}, {562, 40}};
    for (const Case& c : cases) EXPECT_EQ(Coop::GetEvolveLevel(c.kind), c.level) << c.kind;
}

// ---- Memo orders

TEST_F(ErekiCooperationTest, TheMemoOrdersTheCompanions) {
    using Mode = game::CharaChangeMode;
    // One change that an order makes to a companion. The steps are replayed in their listed order
    // on a copy of the record to build the expected result.
    struct Step {
        int monster;  // 0: the companion's own routines
        Mode mode;
    };
    struct Case {
        std::string memo;
        std::string order;
        std::vector<Step> steps;
    };
    // Each list names the source of routine 466 first and of routines 468 to 472 second. In this
    // one the first comes from monster 350 and the others are the companion's own; only mamul
    // takes both from another monster.
    const std::vector<Step> nemuri{{350, Mode::kRoutine466}, {0, Mode::kRoutines468To472}};
    const std::vector<Step> kodomo{{43, Mode::kRoutine466}, {0, Mode::kRoutines468To472}};
    const std::vector<Step> mamul{{46, Mode::kRoutine466}, {46, Mode::kRoutines468To472}};
    const std::vector<Step> own{{0, Mode::kRoutine466}, {0, Mode::kRoutines468To472}};
    // A memo that is no known order, such as "x" or an empty one, falls back to いけ. みんないけ keeps
    // its own text but leads to the same routines as いけ.
    const Case cases[] = {
        {"まもれ", "まもれ", nemuri}, {"とまれ", "とまれ", nemuri}, {"さがれ", "さがれ", kodomo},
        {"にげろ", "にげろ", kodomo}, {"はなれろ", "はなれろ", kodomo}, {"ふつう", "ふつう", mamul},
        {"なかよく", "なかよく", mamul}, {"いけ", "いけ", own}, {"x", "いけ", own}, {"", "いけ", own},
        {"みんないけ", "みんないけ", own},
    };
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        PlaceShiji(c.memo);
        PlaceCompanion();
        // The companion's routines mixed up beforehand, so that every order changes them.
        Run([&] {
            // Monster 73's routines replace the companion's own. An order that restores them would
            // otherwise leave the record unchanged, and the test could not tell it from a pass
            // that did nothing.
            game::ObjRecordBuffer record = ReadRecord(kCompanion);
            game::ApplyMonsterToChara(game::ObjView(record), 73, Mode::kRoutine466);
            game::ApplyMonsterToChara(game::ObjView(record), 73, Mode::kRoutines468To472);
            Mem().SetBytes(game.Record(kCompanion), std::vector<std::uint8_t>(record.begin(), record.end()));
        });
        // The expected record starts from the mixed-up state, and the steps are applied to this
        // copy only. Since whole records are compared afterwards, a change by the pass to some
        // other byte of the companion fails too.
        game::ObjRecordBuffer expected = ReadRecord(kCompanion);
        Run([&] {
            const game::ObjView view(expected);
            for (const Step& step : c.steps) {
                if (step.monster == 0) {
                    game::RestoreCharaRoutines(view, step.mode);
                } else {
                    game::ApplyMonsterToChara(view, step.monster, step.mode);
                }
            }
        });
        Pass();
        EXPECT_EQ(Hack().instructionText, c.order);
        EXPECT_EQ(ReadRecord(kCompanion), expected);
    }
}

TEST_F(ErekiCooperationTest, FeedingItemsAreSpoiledOnANewTurn) {
    Play(5);
    Known(301, 3).Number(4).Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified | ItemRecord::kFlagBlessed)
        .Set(ItemRecord::kBuyPrice, 800).Set(ItemRecord::kSellPrice, 300).Set(ItemRecord::kOwnSealId, 9)
        .Set(ItemRecord::kBaseStrength, 6).Set(ItemRecord::kSealCapacity, 5);
    Known(302, 170).Set(ItemRecord::kSellPrice, 50);
    Known(303, 5).Number(4).Set(ItemRecord::kSellPrice, 300);
    // The records are read before any tick and then edited by hand into the expected result, so
    // each comparison covers the whole record and not just the fields named here.
    game::ObjRecordBuffer weapon = ReadRecord(301);
    game::ObjRecordBuffer grass = ReadRecord(302);
    const game::ObjRecordBuffer other = ReadRecord(303);
    DriverTick();
    EXPECT_EQ(ReadRecord(301), weapon);  // not without a new turn
    NewTurn(11);
    const game::ObjView w(weapon);
    w.Set(ItemRecord::kNumber, 0);
    w.Set(ItemRecord::kBuyPrice, 0u);
    w.Set(ItemRecord::kSellPrice, 0u);
    // The blessing is replaced by the curse, while the identified flag stays. The grass in record
    // 302 was placed without the identified flag and ends with the curse alone.
    w.Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified | ItemRecord::kFlagCursed);
    w.Set(ItemRecord::kOwnSealId, 0);
    w.Set(ItemRecord::kBaseStrength, 0);
    w.Set(ItemRecord::kSealCapacity, 0);
    EXPECT_EQ(ReadRecord(301), weapon);
    const game::ObjView g(grass);
    g.Set(ItemRecord::kSellPrice, 0u);
    g.Set(ItemRecord::kFlags, ItemRecord::kFlagCursed);
    EXPECT_EQ(ReadRecord(302), grass);
    // Kind 5 has a number and a sell price like kind 3, yet it must come through unchanged, so the
    // spoiling goes by kind.
    EXPECT_EQ(ReadRecord(303), other);
}

TEST_F(ErekiCooperationTest, AStrengtheningPotTurnsRiceGrassAndCircuitsOnANewTurn) {
    Play(5);
    Known(301, 147);
    Known(302, 166);
    Known(303, 629);
    Known(304, 154);
    // Three of the four items lie in the pot: 147 must become 149, 166 become 167 and 629 become
    // 628. Record 304 is left out of the contents, so its kind has to stay 154.
    Known(300, 390).Contents({game.Record(301), game.Record(302), game.Record(303)});
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 301), 149);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 302), 167);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags, 302) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 303), 628);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 304), 154);  // not in the pot
}

TEST_F(ErekiCooperationTest, BoxesLookByWhereTheyLie) {
    Play(5);
    // Both boxes start with look 3, which is neither of the expected values, so each result has to
    // be written by the tick: 19 for place state 72 and 20 for the place that Box gives by
    // default.
    Box(301, 450, 5).PlaceState(ItemRecord::kPlaceState72).Set(ItemRecord::kLook, 3);
    Box(302, 450, 5).Set(ItemRecord::kLook, 3);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kLook, 301), 19);
    EXPECT_EQ(ItemValue(ItemRecord::kLook, 302), 20);
}

// ---- Custom pots

TEST_F(ErekiCooperationTest, ANewCircuitPotGetsThreeToTenPlaces) {
    Play(5);
    // The places follow draw mod 8 + 3. Draw 0 gives 3, draw 7 gives 10, and draw 13 wraps round
    // to 5 + 3 = 8.
    for (const auto& [draw, places] : {std::pair{0, 3}, std::pair{7, 10}, std::pair{13, 8}}) {
        PlaceItem(405);
        Pass({draw});
        // The places are the sum of the number and the count, so the check holds however the pass
        // divides them between the two fields.
        EXPECT_EQ(ItemValue(ItemRecord::kNumber) + ItemValue(ItemRecord::kPotCount), places) << draw;
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
    }
}

TEST_F(ErekiCooperationTest, ATreasurePotTurnsItsContentsButNotAPrize) {
    Play(5);
    // Contents of the prizes' own categories, so that the change keeps their state.
    Known(301, 81).Set(ItemRecord::kFlags, ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed);
    Known(302, 567);
    Known(303, 391).Set(ItemRecord::kFlags, ItemRecord::kFlagCursed);
    Known(300, 403).Contents({game.Record(301), game.Record(302), game.Record(303)});
    const game::ObjRecordBuffer prize = ReadRecord(302);
    // The draws are used in the order of the contents. 2 picks kind 116 for record 301, the prize
    // in 302 takes no draw, 10 picks the row for record 303, and 1 gives that pot 1 mod 4 + 3 = 4
    // places.
    Pass({2, 10, 1});
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 301), 116);
    // Blessed and cursed: only the blessing goes.
    EXPECT_EQ(ItemValue(ItemRecord::kFlags, 301), ItemRecord::kFlagIdentified | ItemRecord::kFlagCursed);
    EXPECT_EQ(ItemValue(ItemRecord::kKindStamp, 301), 116);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber, 301), 0);
    EXPECT_EQ(ReadRecord(302), prize);
    // Row 10, the 強化の壺, with r mod 4 + 3 places; a curse alone is lifted.
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 303), 390);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber, 303), 4);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags, 303), ItemRecord::kFlagIdentified);
    // A second pass leaves the prizes as they are.
    const game::ObjRecordBuffer turned = ReadRecord(301);
    // The spare draw is there so that a second change could happen; the record must still be the
    // same afterwards.
    Pass({5});
    EXPECT_EQ(ReadRecord(301), turned);
}

// ---- Monsters
TEST_F(ErekiCooperationTest, MonstersAreRenamedAndChangedOnce) {
    Play(5);
    // Takes the kind and level from the monster id, so the blocks below can name monsters by id
    // alone.
    const auto place = [&](int id) {
        const game::Monster m(id);
        return PlaceMonster(m.kind, m.level);
    };
    {
        place(17).Set(CharaRecord::kStrength, 3).Set(CharaRecord::kMaxStrength, 9);
        Pass();
        EXPECT_EQ(game::CharaName(game::ConstObjView(ReadRecord())), "かけだし忍者+");
        EXPECT_EQ(ItemValue(CharaRecord::kStrength), 9);
        // Marked: a second pass changes nothing.
        Mem().Set(Item() + CharaRecord::kStrength, 3);
        // Strength was put back to 3 just before. If the pass handled the monster again it would
        // raise it to 9 as it did the first time, and the comparison would fail.
        const game::ObjRecordBuffer marked = ReadRecord();
        Pass();
        EXPECT_EQ(ReadRecord(), marked);
    }
    {
        place(305);
        Pass();
        EXPECT_EQ(game::CharaName(game::ConstObjView(ReadRecord())), "怪盗ペリカン－+");
        EXPECT_EQ(ItemValue(CharaRecord::kSpecies), 123);
        EXPECT_EQ(ItemValue(CharaRecord::kTierByte498), 1);
    }
    {
        place(301);
        Pass();
        EXPECT_EQ(game::CharaName(game::ConstObjView(ReadRecord())), "ケルナ+");
    }
    {
        place(192).Set(CharaRecord::kSpeciesAtCreation, 0).Set(CharaRecord::kLevelAtCreation, 0);
        // The snapshot takes a blank item record as the template of new items.
        RunDrawing({3}, [&] {
            // The pass has to make a new item here for the monster to hold. The template is set
            // inside the run, before UpdateObjects, and is zero but for the type in its first
            // byte.
            auto& itemTemplate = game::TheGameSnapshot().itemRecordTemplate;
            itemTemplate.fill(0);
            itemTemplate[0] = game::ObjType::kItem;
            Current().UpdateObjects();
        });
        const game::GameAddress held(Mem().Get(Item() + CharaRecord::kHeldItems[0]));
        ASSERT_FALSE(held.IsZero());
        EXPECT_EQ(Mem().Get(held + ItemRecord::kKind), 403);
        EXPECT_EQ(Mem().Get(held + ItemRecord::kNumber), 4);
        EXPECT_EQ(ItemValue(CharaRecord::kByte497), 179);
        EXPECT_EQ(ItemValue(CharaRecord::kFlagByte103) & 1, 1);
        EXPECT_EQ(ItemValue(CharaRecord::kPairByte148), 1);
        EXPECT_EQ(ItemValue(CharaRecord::kPairByte504), 2);
        EXPECT_EQ(ItemValue(CharaRecord::kSpeeds[0]), 1);
    }
    {
        Known(310, 150);
        // The held item must go, and with it bit 0 of the flag byte. Starting from 0x81 also shows
        // that the high bit is kept, since 0x80 is expected.
        place(190).Set(CharaRecord::kHeldItems[0], game.Record(310).Value()).Set(CharaRecord::kFlagByte103, 0x81);
        Pass();
        EXPECT_EQ(ItemValue(CharaRecord::kHeldItems[0]), 0u);
        EXPECT_EQ(ItemValue(CharaRecord::kFlagByte103), 0x80);
    }
    {
        // A held address outside the table is left alone.
        place(191).Set(CharaRecord::kHeldItems[0], 0x1234u);
        Pass();
        EXPECT_EQ(ItemValue(CharaRecord::kHeldItems[0]), 0x1234u);
    }
}

TEST_F(ErekiCooperationTest, OrderedCompanionsRegenerateByTheTurnsGone) {
    Play(5, 10);
    // The companion starts at 100 HP on turn 10, and the jump to turn 13 counts as three turns,
    // not one. Each gives 400 / 200 + 1 = 3, so 9 are added at once.
    PlaceCompanion(46, 1, 100);
    Mem().Set(game.Record(kCompanion) + CharaRecord::kMaxHp, 400);
    NewTurn(13);
    // Three turns of 400 / 200 + 1.
    EXPECT_EQ(Mem().Get(game.Record(kCompanion) + CharaRecord::kHp), 109);
    // Without the order byte: nothing.
    Mem().Set(game.Record(kCompanion) + game::ObjField<std::uint8_t>{5}, 0);
    NewTurn(14);
    EXPECT_EQ(Mem().Get(game.Record(kCompanion) + CharaRecord::kHp), 109);
}


TEST_F(ErekiCooperationTest, TheErekiPelicanHitsByItsCountAndLevel) {
    Play(5);
    struct Case {
        std::uint16_t level;
        std::uint8_t count;
        std::uint16_t attack;
    };
    // Level and count both have a say: level 1 with 3 gives 22 and level 4 with 2 gives 50. Level
    // 5, or a count of 0, ends at 7, but the name still gets its plus sign.
    for (const Case& c : {Case{1, 3, 22}, Case{4, 2, 50}, Case{5, 3, 7}, Case{1, 0, 7}}) {
        SCOPED_TRACE(c.level);
        PlaceMonster(66, c.level).Set(CharaRecord::kPairByte148, c.count);
        Pass();
        EXPECT_EQ(ItemValue(CharaRecord::kStrength), c.attack);
        EXPECT_EQ(game::CharaName(game::ConstObjView(ReadRecord())).back(), '+');
    }
}

// ---- The order pot

TEST_F(ErekiCooperationTest, AFullInventoryGetsTheOrderPotOnFloorTwo) {
    Play(1, 1);
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    // The record needs the inventory type, because the pot is placed when the per-object pass
    // reaches this record.
    Mem().Set(inventory + game::ObjRecord::kType, game::ObjType::kInventoryPoint);
    for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
        Box(400 + row, 445, 10).PlaceState(ItemRecord::kPlaceState0).InInventory(row);
    }
    const auto before = Mem().Bytes(inventory, game::ObjLayout::kSize);
    // With every row taken the call still returns 1, and the inventory record must be the same
    // byte for byte.
    EXPECT_EQ(RunAddHaveItem(), 1);
    EXPECT_EQ(Mem().Bytes(inventory, game::ObjLayout::kSize), before);

    // Room again on floor 2: the pot is queued at turn 1 and placed.
    game.Free(419);
    Mem().Set(inventory + game::HeroInventoryRecord::kItems[19], 0u);
    // Starting floor 2 with 120 total turns does not queue the pot yet; only the move to turn 1
    // below does. Row 19 was freed beforehand and is the one empty place it can go to.
    SetTotalTurns(120);
    StartFloor(2);
    EXPECT_FALSE(Hack().addItemSystem.HasRequestOfKind(406));
    // Queued by the hero's record and placed by the inventory's in the same pass.
    NewTurn(1);
    const game::GameAddress pot(Mem().Get(inventory + game::HeroInventoryRecord::kItems[19]));
    ASSERT_FALSE(pot.IsZero());
    EXPECT_EQ(Mem().Get(pot + ItemRecord::kKind), 406);
    // The mask 0x09 asks for two flag bits, and both have to be set.
    EXPECT_EQ(Mem().Get(pot + ItemRecord::kFlags) & 0x09, 0x09);
    // Held now: no second one.
    NewTurn(2);
    // Going to turn 2 and back to 1 brings the queueing turn round again, this time with a pot
    // already held. The count over all rows must therefore stay at one.
    NewTurn(1);
    int pots = 0;
    for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
        const game::GameAddress item(Mem().Get(inventory + game::HeroInventoryRecord::kItems[row]));
        if (!item.IsZero() && Mem().Get(item + ItemRecord::kKind) == 406) ++pots;
    }
    EXPECT_EQ(pots, 1);
}

}  // namespace
}  // namespace sim
