/*
 * Exercises the ring classes on three levels: their per-object hook on local record buffers, their
 * script hooks by the writes they leave in the game's block, and the whole hack tick by tick. The
 * direct tests feed the rings through the global snapshot and hack context, which hold the
 * equipment, the turns and the floor, while a ring keeps its own equipState between calls.
 * Equipment and turns must therefore be set before a hook runs, and the write log cleared just
 * before the call being measured. Expected random results come from seeding the generator, making
 * the same draws, and seeding it again.
 */
#include "items/original_item_ring_effects.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/chara_record.h"
#include "game/records/experience_table.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"
#include "support/value_member_walk.h"

using namespace game;
using namespace items;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Local names for single entries of the speed and status counter arrays. The numbers in the names
// grow by two per index, as fits 16-bit entries: index 6 is 412, and index 16, ten entries on, is
// 432.
constexpr ObjField<std::uint16_t> kSpeed382 = CharaRecord::kSpeeds[0];
constexpr ObjField<std::uint16_t> kSpeed384 = CharaRecord::kSpeeds[1];
constexpr ObjField<std::uint16_t> kSpeed386 = CharaRecord::kSpeeds[2];
constexpr ObjField<std::uint16_t> kCounter412 = CharaRecord::kStatusCounters[6];
constexpr ObjField<std::uint16_t> kCounter432 = CharaRecord::kStatusCounters[16];
constexpr ObjField<std::uint16_t> kCounter444 = CharaRecord::kStatusCounters[22];

// The hero wears (or not) a bracelet of the ring's kind in the first
// bracelet slot, and a bracelet of kind 91 in the second when asked; turns
// are counted on floor 3, entered long ago.
class RingEffects : public sim::AttachedGameTest {
protected:
    static constexpr std::uint16_t kRingKind = 100;
    static constexpr std::uint32_t kWornRing = 400;
    static constexpr std::uint32_t kWornKind91 = 401;

    // Context and snapshot agree on floor 3, so no floor start is seen, and equal previous and
    // current turns mean that no turn has elapsed. The fixed seed makes the draws of a test
    // repeatable.
    RingEffects() {
        hack::TheHackContext().floor = 3;
        hack::TheHackContext().turn = 9;
        TheGameSnapshot().currentFloor = 3;
        SetTurns(10, 10);
        game.Item(kWornRing).Kind(kRingKind);
        game.Item(kWornKind91).Kind(91);
        SeedRandom(7);
    }

    // The elapsed turns are the difference between the two values; equal values stand for another
    // tick within the same turn.
    static void SetTurns(std::uint16_t previous, std::uint16_t current) {
        TheGameSnapshot().previousFloorTurns = previous;
        TheGameSnapshot().floorTurns = current;
    }
    // Entries 2 and 3 are the bracelet slots, and an empty address means that nothing is worn.
    // Both are rewritten on each call, so leaving out the second argument also takes off the
    // bracelet of kind 91.
    void Wear(bool ring, bool kind91 = false) {
        TheGameSnapshot().equippedItems[2] = ring ? game.Record(kWornRing) : GameAddress{};
        TheGameSnapshot().equippedItems[3] = kind91 ? game.Record(kWornKind91) : GameAddress{};
    }
    // The hero's record with its extension record; the fields a case needs
    // are set on the view.
    ObjRecordBuffer HeroRecord() {
        // Only the fields that mark the record as the hero, and its extension address, are filled
        // in. The rest is zero, including HP and the maxima, so a test has to set what its ring
        // reads.
        ObjRecordBuffer buffer{};
        const ObjView hero(buffer);
        hero.Set(CharaRecord::kType, ObjType::kChara);
        hero.Set(CharaRecord::kSpecies, CharaRecord::kHeroSpecies);
        hero.Set(CharaRecord::kExtAddress, game.ExtRecord(0).Value());
        return buffer;
    }
    // One call of the ring's hook on the record, with `turns` elapsed.
    WriteBackMask Step(OriginalItem& ring, ObjView record, bool worn, std::uint16_t turns = 1) {
        // Each step starts from the turn the last one ended on: from 10, two calls with the
        // default go to 11 and then 12. The hook is always given the address of record 0, even for
        // a monster's buffer, so there the species in the buffer is what tells them apart.
        Wear(worn);
        const std::uint16_t now = TheGameSnapshot().floorTurns;
        SetTurns(now, static_cast<std::uint16_t>(now + turns));
        ObjExtBuffer ext{};
        return ring.ObjConvert(kRingKind, record, ext, game.Record(0));
    }
    // Reset comes first because it fills the ring's definition. The concrete type is returned so
    // that tests can preset equipState or members of one class.
    template <typename Ring>
    static std::unique_ptr<Ring> Registered() {
        auto ring = std::make_unique<Ring>();
        ring->Reset(kRingKind);
        return ring;
    }
};

// Pairs each class with its table row by hand and compares name, description and buying price,
// which catches a class built from a neighbour's row.
TEST(RingEffectClasses, EachClassCarriesItsRowsDefinition) {
    struct Case {
        std::function<std::unique_ptr<OriginalItem>()> make;
        RingRow row;
    };
    const Case cases[] = {
        {[] { return std::make_unique<OriginalItemRing2000yoke>(); }, RingRow::k2000yoke},
        {[] { return std::make_unique<OriginalItemRingBaisoku>(); }, RingRow::kBaisoku},
        {[] { return std::make_unique<OriginalItemRingFukou>(); }, RingRow::kFukou},
        {[] { return std::make_unique<OriginalItemRingFuyuu>(); }, RingRow::kFuyuu},
        {[] { return std::make_unique<OriginalItemRingHaramochi>(); }, RingRow::kHaramochi},
        {[] { return std::make_unique<OriginalItemRingInochi>(); }, RingRow::kInochi},
        {[] { return std::make_unique<OriginalItemRingKaifuku>(); }, RingRow::kKaifuku},
        {[] { return std::make_unique<OriginalItemRingKaifuku2>(); }, RingRow::kKaifuku2},
        {[] { return std::make_unique<OriginalItemRingKaifuku3>(); }, RingRow::kKaifuku3},
        {[] { return std::make_unique<OriginalItemRingKaifuku4>(); }, RingRow::kKaifuku4},
        {[] { return std::make_unique<OriginalItemRingLevelkotei>(); }, RingRow::kLevelkotei},
        {[] { return std::make_unique<OriginalItemRingMamonoyoke>(); }, RingRow::kMamonoyoke},
        {[] { return std::make_unique<OriginalItemRingMezamashi>(); }, RingRow::kMezamashi},
        {[] { return std::make_unique<OriginalItemRingNoroi>(); }, RingRow::kNoroi},
        {[] { return std::make_unique<OriginalItemRingOnigiri>(); }, RingRow::kOnigiri},
        {[] { return std::make_unique<OriginalItemRingOnnen>(); }, RingRow::kOnnen},
        {[] { return std::make_unique<OriginalItemRingRenkin>(); }, RingRow::kRenkin},
        {[] { return std::make_unique<OriginalItemRingRing>(); }, RingRow::kRing},
        {[] { return std::make_unique<OriginalItemRingTodo>(); }, RingRow::kTodo},
        {[] { return std::make_unique<OriginalItemRingToumei>(); }, RingRow::kToumei},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<OriginalItem> ring = c.make();
        ring->Reset(90);
        const RingDefinition& row = RingDefinitionOf(c.row);
        EXPECT_EQ(ring->GetName(), row.name);
        EXPECT_EQ(ring->texts.at(TextId::kDescription), row.description) << row.name;
        EXPECT_EQ(ring->values.at(ItemValue::kBuyPrice), row.buyPrice) << row.name;
    }
}

// ---- Rings on the hero.

TEST_F(RingEffects, BaisokuHalvesHpEachTurnButKeepsOneAndRunsAtDoubleSpeed) {
    struct Case {
        std::uint16_t hp;
        std::uint16_t turns;
        std::uint16_t hpAfter;
        WriteBackMask mask;
    };
    // Halving is repeated once per elapsed turn and rounds up: 9 goes to 5 and then 3, and 200
    // goes to 100, 50 and 25. The result is never below 1, so 0 becomes 1. A turn asks for the
    // write-back even when 1 stays 1, while no elapsed turn asks for nothing.
    const Case cases[] = {
        {0, 1, 1, 0x1000},   {1, 1, 1, 0x1000},   {1, 5, 1, 0x1000},  {9, 1, 5, 0x1000},
        {9, 2, 3, 0x1000},   {200, 3, 25, 0x1000}, {200, 0, 200, 0},
    };
    for (const Case& c : cases) {
        auto ring = Registered<OriginalItemRingBaisoku>();
        // Presetting the worn state and the doubled speed skips the put-on step, so the mask comes
        // from the halving alone.
        ring->equipState = EquipState::kWorn;
        ObjRecordBuffer buffer = HeroRecord();
        const ObjView hero(buffer);
        hero.Set(CharaRecord::kHp, c.hp);
        hero.Set(kSpeed384, 4);
        EXPECT_EQ(Step(*ring, hero, true, c.turns), c.mask) << c.hp << " " << c.turns;
        EXPECT_EQ(hero[CharaRecord::kHp], c.hpAfter) << c.hp << " " << c.turns;
    }

    // Put on at normal speed: double speed; taken off: normal again.
    auto ring = Registered<OriginalItemRingBaisoku>();
    ObjRecordBuffer buffer = HeroRecord();
    const ObjView hero(buffer);
    hero.Set(CharaRecord::kHp, 40);
    for (const auto speed : {kSpeed382, kSpeed384, kSpeed386}) hero.Set(speed, 2);
    // No turn elapses in this step, so HP stays at 40 and the mask is due to the three speeds
    // going from 2 to 4. Taking the ring off moves the state straight to kNotWorn.
    EXPECT_EQ(Step(*ring, hero, true, 0), 0x1000u);
    EXPECT_EQ(ring->equipState, EquipState::kWorn);
    EXPECT_EQ((std::vector<int>{hero[kSpeed382], hero[kSpeed384], hero[kSpeed386], hero[CharaRecord::kHp]}),
              (std::vector<int>{4, 4, 4, 40}));
    EXPECT_EQ(Step(*ring, hero, false, 0), 0x1000u);
    EXPECT_EQ(ring->equipState, EquipState::kNotWorn);
    EXPECT_EQ((std::vector<int>{hero[kSpeed382], hero[kSpeed384], hero[kSpeed386]}), (std::vector<int>{2, 2, 2}));
    // Not worn, or another record: nothing.
    EXPECT_EQ(Step(*ring, hero, false), 0u);
    ObjRecordBuffer monster = HeroRecord();
    ObjView(monster).Set(CharaRecord::kSpecies, 80);
    const ObjRecordBuffer monsterBefore = monster;
    // The ring is worn here, but the record belongs to species 80. Neither the record nor the
    // ring's state may change, or a monster passing through the hook would count as the put-on
    // step.
    EXPECT_EQ(Step(*ring, ObjView(monster), true), 0u);
    EXPECT_EQ(monster, monsterBefore);
    EXPECT_EQ(ring->equipState, EquipState::kNotWorn);
}

TEST_F(RingEffects, InochiGivesFiftyHpWhenPutOnAndTakesThemWhenTakenOff) {
    struct Case {
        std::uint16_t hpAtPutOn;
        std::uint16_t hpAfterPutOn;
        WriteBackMask putOnMask;
        std::uint16_t hpAtTakeOff;
        std::uint16_t hpAfterTakeOff;
    };
    constexpr std::uint16_t kMaxHp = 120;
    // Putting on adds 50 up to the maximum of 120: 30 becomes 80, and 100 stops at 120. Taking off
    // subtracts the full 50 with a floor of 1, however much was really added: 120 becomes 70, and
    // 50 would reach 0 and becomes 1.
    const Case cases[] = {
        {30, 80, 0x1000, 120, 70},
        {100, 120, 0x1000, 50, 1},
        {120, 120, 0, 10, 1},  // at full HP nothing changes
    };
    for (const Case& c : cases) {
        auto ring = Registered<OriginalItemRingInochi>();
        ObjRecordBuffer buffer = HeroRecord();
        const ObjView hero(buffer);
        hero.Set(CharaRecord::kMaxHp, kMaxHp);
        hero.Set(CharaRecord::kHp, c.hpAtPutOn);
        EXPECT_EQ(Step(*ring, hero, true), c.putOnMask) << c.hpAtPutOn;
        EXPECT_EQ(hero[CharaRecord::kHp], c.hpAfterPutOn) << c.hpAtPutOn;
        // The bonus belongs to the change of state, not to being worn. A second step in the worn
        // state must add nothing, or HP would climb with each turn.
        EXPECT_EQ(Step(*ring, hero, true), 0u);  // worn: nothing
        hero.Set(CharaRecord::kHp, c.hpAtTakeOff);
        EXPECT_EQ(Step(*ring, hero, false), 0x1000u) << c.hpAtTakeOff;
        EXPECT_EQ(hero[CharaRecord::kHp], c.hpAfterTakeOff) << c.hpAtTakeOff;
    }
}

TEST_F(RingEffects, FukouDrainsExperienceAndCutsMaximumHpForEveryLevelLost) {
    struct Case {
        std::uint32_t experience;
        std::uint16_t maxHp;
        std::uint16_t hp;
        std::uint16_t turns;
        std::uint32_t experienceAfter;
        std::uint16_t levelAfter;
        int levelsLost;
    };
    // One point of experience goes per turn, never below 0: 100 less 5 turns is 95, and 35 less 40
    // turns is 0. The level follows from the remaining points, and only lost levels cost maximum
    // HP, so the second row keeps its 60.
    const Case cases[] = {
        {100, 60, 60, 5, 95, 4, 1},   // level 5 to 4
        {500, 60, 30, 3, 497, 8, 0},  // stays at level 8
        {35, 60, 60, 40, 0, 1, 2},    // fewer points than turns: level 3 to 1
        {35, 5, 5, 40, 0, 1, 2},      // the maximum bottoms out at 1, HP with it
    };
    for (const Case& c : cases) {
        auto ring = Registered<OriginalItemRingFukou>();
        ring->equipState = EquipState::kWorn;
        ObjRecordBuffer buffer = HeroRecord();
        const ObjView hero(buffer);
        hero.Set(CharaRecord::kExperience, c.experience);
        // The starting level is derived from the points, so that the ring sees a matching pair and
        // the levels it takes away come only from the loss.
        hero.Set(CharaRecord::kLevel, LevelOfExperience(c.experience));
        hero.Set(CharaRecord::kMaxHp, c.maxHp);
        hero.Set(CharaRecord::kHp, c.hp);
        // The same draws the ring takes: 3 to 7 per level lost.
        SeedRandom(11);
        int maxHp = c.maxHp;
        // Repeats the ring's arithmetic with the same draws, one for each lost level. With a
        // maximum of 5 and a draw of 4, 5 - 3 - 4 is -2, which is cut to 0 and then raised to 1.
        // If the ring drew more often or in another order, the two results would part.
        for (int level = 0; level < c.levelsLost; ++level) {
            maxHp = std::max(maxHp - 3 - static_cast<int>(GetRandomBelow(5)), 0);
            if (maxHp == 0) maxHp = 1;
        }
        // Seeding again rewinds the generator, so the ring receives the numbers that the loop
        // above has just used up.
        SeedRandom(11);
        EXPECT_EQ(Step(*ring, hero, true, c.turns), 0x1000u);
        EXPECT_EQ(hero[CharaRecord::kExperience], c.experienceAfter) << c.experience;
        EXPECT_EQ(hero[CharaRecord::kLevel], c.levelAfter) << c.experience;
        EXPECT_EQ(hero[CharaRecord::kMaxHp], maxHp) << c.experience;
        EXPECT_LE(c.maxHp - hero[CharaRecord::kMaxHp], 7 * c.levelsLost) << c.experience;
        // HP is only cut when it exceeds the new maximum: 30 of 60 stays 30 where no level is
        // lost, while a full 60 drops together with the maximum.
        EXPECT_EQ(hero[CharaRecord::kHp], std::min<int>(c.hp, maxHp)) << c.experience;
    }
    // Without turns, and once taken off, nothing changes.
    auto ring = Registered<OriginalItemRingFukou>();
    // Three quiet steps: worn without a turn, the take-off itself, and a step after it. The
    // untouched buffer also shows that taking the ring off gives back neither points nor maximum
    // HP.
    ring->equipState = EquipState::kWorn;
    ObjRecordBuffer buffer = HeroRecord();
    ObjView(buffer).Set(CharaRecord::kExperience, 100);
    const ObjRecordBuffer before = buffer;
    EXPECT_EQ(Step(*ring, ObjView(buffer), true, 0), 0u);
    EXPECT_EQ(Step(*ring, ObjView(buffer), false, 3), 0u);
    EXPECT_EQ(Step(*ring, ObjView(buffer), false, 3), 0u);
    EXPECT_EQ(buffer, before);
}

TEST_F(RingEffects, KaifukuRingsRegenerateAndDrainFullnessUnlessItCannotChange) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<OriginalItemRingKaifuku>()> make;
        std::uint16_t fullness;
        std::uint16_t thousandths;
        bool kind91;
        std::uint8_t byte101;
        std::uint16_t hpAfter;
        std::uint16_t fullnessAfter;
        std::uint16_t thousandthsAfter;
    };
    // The three variants derive from the first class, so one pointer type serves all four. Their
    // lambdas convert explicitly because each Registered call returns its own concrete type.
    const auto kaifuku = [] { return Registered<OriginalItemRingKaifuku>(); };
    const auto kaifuku2 = [] { return std::unique_ptr<OriginalItemRingKaifuku>(Registered<OriginalItemRingKaifuku2>()); };
    const auto kaifuku3 = [] { return std::unique_ptr<OriginalItemRingKaifuku>(Registered<OriginalItemRingKaifuku3>()); };
    const auto kaifuku4 = [] { return std::unique_ptr<OriginalItemRingKaifuku>(Registered<OriginalItemRingKaifuku4>()); };
    // HP 50 of 300, fullness maximum 100, two turns.
    const Case cases[] = {
        {"5 HP, 100", kaifuku, 50, 0, false, 0, 60, 49, 800},
        {"3 HP, 500", kaifuku2, 50, 300, false, 0, 56, 49, 300},
        {"proportional", kaifuku3, 50, 0, false, 0, 54, 49, 800},
        {"5 HP, 500", kaifuku4, 50, 0, false, 0, 60, 49, 0},
        {"full", kaifuku, 100, 0, false, 0, 60, 100, 0},
        {"empty", kaifuku, 0, 0, false, 0, 50, 0, 0},
        {"kind 91 worn", kaifuku4, 50, 0, true, 0, 60, 50, 0},
        {"hunger stopped", kaifuku4, 50, 0, false, 0x02, 60, 50, 0},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<OriginalItemRingKaifuku> ring = c.make();
        ObjRecordBuffer buffer = HeroRecord();
        const ObjView hero(buffer);
        hero.Set(CharaRecord::kHp, 50);
        hero.Set(CharaRecord::kMaxHp, 300);
        hero.Set(CharaRecord::kFullness, c.fullness);
        hero.Set(CharaRecord::kFullnessThousandths, c.thousandths);
        hero.Set(CharaRecord::kMaxFullness, 100);
        hero.Set(CharaRecord::kFlagByte101, c.byte101);
        // The hook is called directly instead of through Step, because Step calls Wear with one
        // argument and would take off the bracelet of kind 91 again.
        Wear(true, c.kind91);
        SetTurns(10, 12);
        ObjExtBuffer ext{};
        ring->ObjConvert(kRingKind, hero, ext, game.Record(0));
        // The state was not preset, so the same call puts the ring on and already regenerates for
        // the two elapsed turns.
        EXPECT_EQ(ring->equipState, EquipState::kWorn) << c.name;
        EXPECT_EQ(hero[CharaRecord::kHp], c.hpAfter) << c.name;
        EXPECT_EQ(hero[CharaRecord::kFullness], c.fullnessAfter) << c.name;
        EXPECT_EQ(hero[CharaRecord::kFullnessThousandths], c.thousandthsAfter) << c.name;
    }
}

TEST_F(RingEffects, HaramochiGivesBackAThirdOfTheHunger) {
    struct Case {
        std::uint16_t fullness;
        std::uint16_t thousandths;
        std::uint8_t byte101;
        std::uint16_t fullnessAfter;
        std::uint16_t thousandthsAfter;
        WriteBackMask mask;
    };
    // One turn gives back 33 thousandths, carried into the whole number: 50.990 becomes 51.023,
    // and 99.990 becomes 100.023. Nothing is added at the maximum of 100, at a fullness of 0 even
    // with thousandths left, or while bit 0x02 of byte 101 is set.
    const Case cases[] = {
        {50, 100, 0, 50, 133, 0x1000}, {50, 990, 0, 51, 23, 0x1000}, {99, 990, 0, 100, 23, 0x1000},
        {100, 0, 0, 100, 0, 0},        {0, 500, 0, 0, 500, 0},       {50, 100, 0x02, 50, 100, 0},
    };
    for (const Case& c : cases) {
        auto ring = Registered<OriginalItemRingHaramochi>();
        ring->equipState = EquipState::kWorn;
        ObjRecordBuffer buffer = HeroRecord();
        const ObjView hero(buffer);
        hero.Set(CharaRecord::kFullness, c.fullness);
        hero.Set(CharaRecord::kFullnessThousandths, c.thousandths);
        hero.Set(CharaRecord::kMaxFullness, 100);
        hero.Set(CharaRecord::kFlagByte101, c.byte101);
        EXPECT_EQ(Step(*ring, hero, true), c.mask) << c.fullness << "." << c.thousandths;
        EXPECT_EQ(hero[CharaRecord::kFullness], c.fullnessAfter) << c.fullness << "." << c.thousandths;
        EXPECT_EQ(hero[CharaRecord::kFullnessThousandths], c.thousandthsAfter) << c.fullness << "." << c.thousandths;
    }
}

// Put on, worn, taken off and not worn again, one step per row: the field
// each ring changes and the mask of the step.
TEST_F(RingEffects, LevelCurseAndRiceBallRingsFollowTheWornSteps) {
    struct Row {
        bool worn;
        int valueBefore;
        int valueAfter;
        WriteBackMask mask;
    };
    struct Case {
        const char* name;
        std::function<std::unique_ptr<OriginalItem>()> make;
        std::function<int(ConstObjView)> get;
        std::function<void(ObjView, int)> set;
        std::vector<Row> rows;
    };
    // The rows of one ring form a sequence and cannot be reordered. The first sets bit 0x02 of its
    // byte while worn, 32 to 34, and clears it once at take-off. The second cuts 9 and 4 down to 2
    // but leaves 3. The third sets 0 and 30 to 11, leaves 5 and 7, and clears the counter at
    // take-off.
    const Case cases[] = {
        {"Levelkotei", [] { return Registered<OriginalItemRingLevelkotei>(); },
         [](ConstObjView r) { return int{r[CharaRecord::kByte482]}; },
         [](ObjView r, int v) { r.Set(CharaRecord::kByte482, v); },
         {{true, 32, 34, 0x20000}, {true, 34, 34, 0}, {true, 32, 34, 0x20000}, {false, 34, 32, 0x20000},
          {false, 34, 34, 0}, {true, 34, 34, 0}, {false, 32, 32, 0}}},
        {"Onigiri", [] { return Registered<OriginalItemRingOnigiri>(); },
         [](ConstObjView r) { return int{r[kCounter432]}; }, [](ObjView r, int v) { r.Set(kCounter432, v); },
         {{true, 9, 2, 0x1000}, {true, 4, 2, 0x1000}, {true, 3, 3, 0}, {false, 9, 9, 0}}},
        {"Noroi", [] { return Registered<OriginalItemRingNoroi>(); },
         [](ConstObjView r) { return int{r[kCounter444]}; }, [](ObjView r, int v) { r.Set(kCounter444, v); },
         {{true, 0, 11, 0x1000}, {true, 5, 5, 0}, {false, 5, 0, 0x1000}, {true, 7, 7, 0}, {false, 0, 0, 0},
          {true, 30, 11, 0x1000}}},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<OriginalItem> ring = c.make();
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            const Row& row = c.rows[k];
            // Each row gets a new record with its own starting value, while the ring object lives
            // on. Only the ring's remembered state links one row to the next.
            ObjRecordBuffer buffer = HeroRecord();
            const ObjView hero(buffer);
            c.set(hero, row.valueBefore);
            // A nonzero counter starts with a recognizable filler as its source, so the check
            // below can tell a source written by the ring from one left in place.
            hero.Set(CharaRecord::kDeathTable, row.valueBefore == 0 ? 0 : 0x12345678);
            EXPECT_EQ(Step(*ring, hero, row.worn), row.mask) << c.name << " row " << k;
            EXPECT_EQ(c.get(hero), row.valueAfter) << c.name << " row " << k;
            if (std::string(c.name) == "Noroi" && row.mask != 0) {
                // The curse's source: the hero's own record while it lasts.
                EXPECT_EQ(hero[CharaRecord::kDeathTable], row.valueAfter == 0 ? 0 : game.Record(0).Value());
            }
        }
    }
}

TEST_F(RingEffects, ToumeiMakesTransparentOnlyWhenTheHeroIsNot) {
    const std::uint32_t tint = (game.ExtRecord(0) + ObjExtRecord::kColor).address.Value();
    const Bytes seeThrough = {0xFF, 0xFF, 0xFF, 0x00};
    const Bytes normal = {0xFF, 0xFF, 0xFF, 0xFF};
    struct Case {
        std::uint16_t transparency;
        std::vector<Write> putOnWrites;
        std::uint16_t transparencyAfterPutOn;
        std::uint16_t transparencyAfterTakeOff;
    };
    // The counter goes from 0 to 20 at put-on and drops to 1 at take-off. A hero who already has 7
    // keeps exactly 7 through both, and no tint is written for him at put-on.
    const Case cases[] = {
        {0, {{tint, seeThrough}}, 20, 1},
        // Already transparent: no new transparency, and it outlasts the ring.
        {7, {}, 7, 7},
    };
    for (const Case& c : cases) {
        auto ring = Registered<OriginalItemRingToumei>();
        // The maximum HP is set in the snapshot as well as in the record. The last part of this
        // test varies only the snapshot's value to keep the transparency from starting.
        TheGameSnapshot().hero.maxHp = 80;
        ObjRecordBuffer buffer = HeroRecord();
        const ObjView hero(buffer);
        hero.Set(kCounter412, c.transparency);
        hero.Set(CharaRecord::kMaxHp, 80);
        hero.Set(CharaRecord::kMaxFullness, 100);
        game.ClearWriteLog();
        // Three turns cost three points of maximum HP and of maximum fullness, 80 to 77 and 100 to
        // 97. That loss happens in both cases, which is why the mask is the same even when the
        // counter does not change.
        EXPECT_EQ(Step(*ring, hero, true, 3), 0x1000u) << c.transparency;
        EXPECT_EQ(Writes(), c.putOnWrites) << c.transparency;
        EXPECT_EQ(hero[kCounter412], c.transparencyAfterPutOn);
        EXPECT_EQ(hero[CharaRecord::kMaxHp], 77);
        EXPECT_EQ(hero[CharaRecord::kMaxFullness], 97);

        // Worn until the transparency runs out: then the tint is normal.
        game.ClearWriteLog();
        // No turn elapses in these two steps, so the maxima stay put and only the counter decides.
        // While it is above 0 the tint is left alone; once it reads 0 the normal colour is
        // written.
        Step(*ring, hero, true, 0);
        EXPECT_TRUE(Writes().empty());
        hero.Set(kCounter412, 0);
        Step(*ring, hero, true, 0);
        EXPECT_EQ(Writes(), (std::vector<Write>{{tint, normal}}));

        // Taken off: the tint is normal in any case.
        hero.Set(kCounter412, c.transparencyAfterPutOn);
        // The counter is put back to its value after put-on, because the step before had set it to
        // 0. The log is cleared so that just the write of the take-off is compared.
        game.ClearWriteLog();
        EXPECT_EQ(Step(*ring, hero, false), c.transparency == 0 ? 0x1000u : 0u);
        EXPECT_EQ(hero[kCounter412], c.transparencyAfterTakeOff);
        EXPECT_EQ(Writes(), (std::vector<Write>{{tint, normal}}));
    }

    // A hero of 1 maximum HP does not turn transparent; without an
    // extension record no tint is written.
    auto ring = Registered<OriginalItemRingToumei>();
    TheGameSnapshot().hero.maxHp = 1;
    ObjRecordBuffer buffer = HeroRecord();
    // With address 0 there is nowhere to write the colour, so neither putting on nor taking off
    // may write to the game.
    ObjView(buffer).Set(CharaRecord::kExtAddress, 0);
    game.ClearWriteLog();
    Step(*ring, ObjView(buffer), true, 0);
    EXPECT_EQ(ObjView(buffer)[kCounter412], 0);
    Step(*ring, ObjView(buffer), false, 0);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(RingEffects, MezamashiWakesPlacedSleepingMonstersOfItsFamilies) {
    struct Case {
        const char* name;
        std::uint16_t species;
        std::uint8_t x;
        std::uint16_t turn;
        bool withExt;
        bool worn;
        WriteBackMask mask;
    };
    // Species 76 and 132 are the ends of the accepted range, with 75 and 133 just outside. The
    // later rows use 80, which lies within it, so that only the named condition can stop the
    // effect. Mask 0x10 answers for the monster's record, and 0x20 joins it when there is an
    // extension record to change.
    const Case cases[] = {
        {"family 76", 76, 5, 4, true, true, 0x30},
        {"family 132, no extension record", 132, 5, 4, false, true, 0x10},
        {"family 75", 75, 5, 4, true, true, 0},
        {"family 133", 133, 5, 4, true, true, 0},
        {"not placed", 80, 0, 4, true, true, 0},
        {"the floor's first turn", 80, 5, 0, true, true, 0},
        {"not worn", 80, 5, 4, true, false, 0},
        {"the hero", CharaRecord::kHeroSpecies, 5, 4, true, true, 0},
    };
    for (const Case& c : cases) {
        auto ring = Registered<OriginalItemRingMezamashi>();
        ObjRecordBuffer buffer{};
        const ObjView monster(buffer);
        monster.Set(CharaRecord::kType, ObjType::kChara);
        monster.Set(CharaRecord::kSpecies, c.species);
        monster.Set(CharaRecord::kX, c.x);
        monster.Set(CharaRecord::kY, 6);
        monster.Set(CharaRecord::kFlagByte99, 0x03);
        if (c.withExt) monster.Set(CharaRecord::kExtAddress, game.ExtRecord(300).Value());
        Wear(c.worn);
        // Both values are equal, so the waking does not need an elapsed turn; only turn 0 of the
        // floor is excluded.
        SetTurns(c.turn, c.turn);
        ObjExtBuffer ext{};
        EXPECT_EQ(ring->ObjConvert(kRingKind, monster, ext, game.Record(300)), c.mask) << c.name;
        // Waking clears bit 0x02 of byte 99 and keeps bit 0x01, so 3 becomes 1. Bytes 16 to 18 of
        // the extension buffer become 1 only when the mask reports that buffer.
        EXPECT_EQ(monster[CharaRecord::kFlagByte99], c.mask != 0 ? 0x01 : 0x03) << c.name;
        const Bytes extBytes = (c.mask & 0x20) != 0 ? Bytes{1, 1, 1} : Bytes{0, 0, 0};
        EXPECT_EQ((Bytes{ext[16], ext[17], ext[18]}), extBytes) << c.name;
    }
}

// ---- Rings on the items.

class RenkinRing : public RingEffects {
protected:
    static constexpr std::uint32_t kInventory = 300;

    RenkinRing() {
        ring = Registered<OriginalItemRingRenkin>();
        // Chances of 0 and 100 settle each outcome in advance, so a test depends on the seed only
        // for which entry is picked.
        ring->chances = {100, 0, 100, 0, 100, 100, 100, 100, 100, 100, 0, 0};
        Wear(true);
    }
    // The inventory's items by kind, in entries 0, 1, ...
    void Inventory(std::initializer_list<std::uint16_t> kinds) {
        // The items start with number 2 and the curse flag, so an increase, a blessing and no
        // change can be told apart. Entries beyond the given list are not cleared and keep what an
        // earlier call stored.
        std::uint32_t entry = 0;
        for (const std::uint16_t kind : kinds) {
            game.Item(kInventory + entry).Kind(kind).Number(2).Set(ItemRecord::kFlags, ItemRecord::kFlagCursed);
            TheGameSnapshot().inventoryMirror[entry].item = game.Record(kInventory + entry);
            ++entry;
        }
    }
    // The floor starts on this tick (the floor the driver remembers differs).
    void FloorStart(bool starting) { hack::TheHackContext().floor = starting ? 2 : 3; }
    // Plays the hook's visit to an inventory record. The answer is always an empty mask, because
    // the improved item is another record than the one passed in; the ring writes it to the game
    // itself.
    void Pass() {
        ObjRecordBuffer buffer{};
        ObjView(buffer).Set(ObjRecord::kType, ObjType::kInventoryPoint);
        ObjExtBuffer ext{};
        EXPECT_EQ(ring->ObjConvert(kRingKind, buffer, ext, game.Record(11)), 0u);
    }
    // The records the game was written at, in order.
    std::vector<std::uint32_t> WrittenRecords() {
        // Turns write addresses into record numbers by the distance from the table's start. Each
        // write must cover one whole record, since the division would otherwise hide a write into
        // the middle of one.
        std::vector<std::uint32_t> written;
        for (const Write& write : Writes()) {
            EXPECT_EQ(write.second.size(), ObjLayout::kSize);
            written.push_back((write.first - game.ObjTable().Value()) / ObjLayout::kSize);
        }
        return written;
    }

    std::unique_ptr<OriginalItemRingRenkin> ring;
};

TEST_F(RenkinRing, ImprovesOneInventoryItemOnlyOnTheFloorsFirstTick) {
    Inventory({5, 160, 81});
    // The draw the ring makes: the entry, then the chance.
    SeedRandom(3);
    // Takes the ring's first draw in advance to learn which of the three entries it will pick,
    // then seeds again so that the ring draws the same. This holds only while the entry is drawn
    // before the chance.
    const std::uint32_t entry = GetRandomBelow(3);
    SeedRandom(3);
    const std::uint32_t picked = kInventory + entry;
    const Bytes before = Mem().Bytes(game.Record(picked), ObjLayout::kSize);

    FloorStart(true);
    game.ClearWriteLog();
    Pass();
    Pass();  // a second inventory record on the same tick
    EXPECT_EQ(WrittenRecords(), (std::vector<std::uint32_t>{picked}));
    Bytes expected = before;
    // Entry 0 is the weapon, whose number at byte 140 goes from 2 to 3 while the curse stays. The
    // other two have the flags at byte 97 replaced by the blessing.
    if (entry == 0) {
        expected[140] = 3;  // the weapon: +1
    } else {
        expected[97] = ItemRecord::kFlagBlessed;  // the curse gone, blessed
    }
    EXPECT_EQ(Mem().Bytes(game.Record(picked), ObjLayout::kSize), expected);

    // Later ticks of the floor: nothing; the next floor: once more.
    FloorStart(false);
    // The pass away from a floor start does more than prove silence: it makes the ring ready
    // again. Without it the next floor start would look like another pass of the same tick and
    // improve nothing.
    game.ClearWriteLog();
    Pass();
    EXPECT_TRUE(Writes().empty());
    FloorStart(true);
    Pass();
    EXPECT_EQ(WrittenRecords().size(), 1u);

    // Not worn: nothing.
    FloorStart(false);
    // This pass still has the ring on and only makes it ready. The ring comes off afterwards, so
    // the missing write can be due to nothing but the equipment.
    Pass();
    FloorStart(true);
    Wear(false);
    game.ClearWriteLog();
    Pass();
    EXPECT_TRUE(Writes().empty());
}

TEST_F(RenkinRing, EachClassHasItsChanceAndEffect) {
    struct Case {
        std::uint16_t kind;
        std::int32_t numberAfter;
        std::uint8_t flagsAfter;
    };
    // Number 3 shows the increase and the blessed flag shows the blessing, never both. Where the
    // chance is 0 the item keeps its number and curse, yet its record is still written once.
    const Case cases[] = {
        {5, 3, ItemRecord::kFlagCursed},    // weapon: +1
        {50, 2, ItemRecord::kFlagCursed},   // shield: chance 0
        {81, 2, ItemRecord::kFlagBlessed},  // bracelet: blessed
        {130, 2, ItemRecord::kFlagCursed},  // arrows: chance 0
        {150, 2, ItemRecord::kFlagBlessed},  // rice ball
        {360, 3, ItemRecord::kFlagCursed},  // staff: +1
        {390, 3, ItemRecord::kFlagCursed},  // pot: +1
        {300, 2, ItemRecord::kFlagBlessed},  // technique book
        {420, 2, ItemRecord::kFlagCursed},  // Ereki box: chance 0
        {610, 2, ItemRecord::kFlagCursed},  // circuit: chance 0
        {570, 2, ItemRecord::kFlagCursed},  // no class: unchanged, written back
    };
    for (const Case& c : cases) {
        Inventory({c.kind});
        // The pass outside a floor start ends the previous case; otherwise only the first kind in
        // the list would be treated.
        FloorStart(false);
        Pass();
        FloorStart(true);
        game.ClearWriteLog();
        Pass();
        EXPECT_EQ(WrittenRecords(), (std::vector<std::uint32_t>{kInventory})) << c.kind;
        EXPECT_EQ(Mem().Get(game.Record(kInventory) + ItemRecord::kNumber), c.numberAfter) << c.kind;
        EXPECT_EQ(Mem().Get(game.Record(kInventory) + ItemRecord::kFlags), c.flagsAfter) << c.kind;
    }
}

TEST_F(RenkinRing, FollowsOnlyAddressesOfTheObjectTable) {
    FloorStart(true);
    // An empty inventory, then an entry that points outside the table.
    game.ClearWriteLog();
    Pass();
    EXPECT_TRUE(Writes().empty());
    FloorStart(false);
    Pass();
    game.Item(300).Kind(5);
    // The address is a real one in the game's memory but belongs to the extension records. The
    // ring must not treat whatever lies there as an item.
    TheGameSnapshot().inventoryMirror[0].item = game.ExtRecord(300);
    FloorStart(true);
    game.ClearWriteLog();
    Pass();
    EXPECT_TRUE(Writes().empty());

    // A record of the table that cannot be read is not written: the game's
    // memory gets a hole over record 511.
    const std::uint32_t root = sim::kDefaultRoot.Value();
    const Bytes rootRegion = Mem().Bytes(root, sim::kRootRegionSize);
    const std::uint32_t hole = game.Record(511).Value() - root;
    Mem().Unmap(root);
    Mem().Map(root, std::span(rootRegion).first(hole));
    Mem().Map(root + hole + ObjLayout::kSize, std::span(rootRegion).subspan(hole + ObjLayout::kSize));
    TheGameSnapshot().inventoryMirror[0].item = game.Record(511);
    FloorStart(false);
    Pass();
    FloorStart(true);
    // Counts write calls instead of looking at the log, so that an attempted write would be
    // noticed as well.
    const int writeCalls = game.Proc().writeCalls;
    Pass();
    EXPECT_EQ(game.Proc().writeCalls, writeCalls);  // not even tried
}

// A ring of rings whose own kind is 100, with two other bracelets and an
// item that is none.
class RingOfRings : public RingEffects {
protected:
    // Makes one bracelet kind exempt, to show that the exemption holds while the ring is worn but
    // not when the bits are cleared afterwards.
    class IgnoringRing : public OriginalItemRingRing {
    public:
        bool IsIgnoredRing(std::uint16_t kind) override { return kind == 82; }
    };

    static ObjRecordBuffer Item(std::uint16_t kind, std::uint8_t flags) {
        ObjRecordBuffer buffer{};
        const ObjView item(buffer);
        item.Set(ObjRecord::kType, ObjType::kItem);
        item.Set(ObjRecord::kKind, kind);
        item.Set(ObjRecord::kFlags, flags);
        return buffer;
    }
    // The hook over the records in this order; their +97 afterwards, and the
    // masks.
    std::pair<Bytes, std::vector<WriteBackMask>> Sweep(OriginalItemRingRing& ring, bool worn,
                                                       std::vector<ObjRecordBuffer>& records) {
        // One sweep stands for one pass over the object table. The records are changed in place
        // and the ring remembers its state between them, so their order matters, and a second
        // sweep sees what the first one left.
        Wear(worn);
        Bytes flags;
        std::vector<WriteBackMask> masks;
        for (ObjRecordBuffer& record : records) {
            ObjExtBuffer ext{};
            masks.push_back(ring.ObjConvert(kRingKind, record, ext, game.Record(300)));
            flags.push_back(record[ObjRecord::kFlags.Offset()]);
        }
        return {flags, masks};
    }
};

TEST_F(RingOfRings, KeepsTheOtherBraceletsWhileWornAndLetsGoAfterThreeOfItsOwn) {
    IgnoringRing ring;
    ring.Reset(kRingKind);
    std::vector<ObjRecordBuffer> records = {Item(81, 0x01), Item(82, 0x01), Item(5, 0x01), Item(kRingKind, 0x01)};
    // Only kind 81 gains bit 0x08, turning 0x01 into 0x09. Kind 82 is exempt, kind 5 is no
    // bracelet, and the ring leaves its own kind alone.
    EXPECT_EQ(Sweep(ring, true, records), std::make_pair(Bytes{0x09, 0x01, 0x01, 0x01},
                                                         std::vector<WriteBackMask>{1, 0, 0, 0}));
    EXPECT_EQ(ring.equipState, EquipState::kWorn);
    EXPECT_EQ(Sweep(ring, true, records).second, (std::vector<WriteBackMask>{0, 0, 0, 0}));

    // Taken off: the bit goes (from the ignored kind too) until the third
    // record of the own kind has passed.
    records[1] = Item(82, 0x09);
    // Together with the one already in the list this makes three records of the ring's own kind.
    // They stand at the end, so the bracelets before them are cleared first.
    records.push_back(Item(kRingKind, 0x01));
    records.push_back(Item(kRingKind, 0x01));
    EXPECT_EQ(Sweep(ring, false, records), std::make_pair(Bytes{0x01, 0x01, 0x01, 0x01, 0x01, 0x01},
                                                          std::vector<WriteBackMask>{1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(ring.equipState, EquipState::kNotWorn);
    records[0] = Item(81, 0x09);
    // The state has reached kNotWorn, so a bit that turns up now stays; the ring no longer clears
    // what it did not set.
    EXPECT_EQ(Sweep(ring, false, records).first[0], 0x09);
}

TEST_F(RingOfRings, WithOptionRingTheBitsStayAfterTakeOff) {
    hack::TheHackContext().OptionRing = true;
    OriginalItemRingRing ring;
    ring.Reset(kRingKind);
    // The bracelet starts without the bit, so the 0x08 found after the take-off was set by the
    // worn sweep and left there on purpose. With just one record of the own kind in the list, the
    // state stops at kTakenOff.
    std::vector<ObjRecordBuffer> records = {Item(81, 0x00), Item(kRingKind, 0x00)};
    Sweep(ring, true, records);
    EXPECT_EQ(Sweep(ring, false, records).first, (Bytes{0x08, 0x00}));
    EXPECT_EQ(ring.equipState, EquipState::kTakenOff);
}

TEST_F(RingEffects, RemoveByEquipClearsTheOwnSealWhileBothKindsAreWorn) {
    constexpr std::uint16_t kTarget = 19;
    struct Case {
        std::uint16_t kind;
        bool ringWorn;
        bool targetWorn;
        std::uint8_t sealBefore;
        std::uint8_t sealAfter;
        WriteBackMask mask;
    };
    // The seal 16 is removed only while ring and target are both worn, and put back on an item of
    // the target kind as soon as one of them is not. A seal that already has the right value gives
    // mask 0, and an item of kind 20 is left alone in spite of both being worn.
    const Case cases[] = {
        {kTarget, true, true, 16, 0, 1},    {kTarget, true, true, 0, 0, 0},    {kTarget, true, false, 0, 16, 1},
        {kTarget, false, true, 0, 16, 1},   {kTarget, false, false, 16, 16, 0}, {20, true, true, 16, 16, 0},
    };
    for (const Case& c : cases) {
        Wear(c.ringWorn);
        game.Item(410).Kind(kTarget);
        // Slot 0 is used for the target because Wear rewrites only slots 2 and 3.
        TheGameSnapshot().equippedItems[0] = c.targetWorn ? game.Record(410) : GameAddress{};
        ObjRecordBuffer buffer{};
        const ObjView item(buffer);
        item.Set(ObjRecord::kType, ObjType::kItem);
        item.Set(ObjRecord::kKind, c.kind);
        item.Set(ItemRecord::kOwnSealId, c.sealBefore);
        EXPECT_EQ(RemoveByEquip(kTarget, 16, kRingKind, item), c.mask) << c.kind << c.ringWorn << c.targetWorn;
        EXPECT_EQ(item[ItemRecord::kOwnSealId], c.sealAfter) << c.kind << c.ringWorn << c.targetWorn;
    }
}

// ---- Script runs.

TEST_F(RingEffects, TickHooksSwitchTheirScriptRunsOnAChangedTurnOnly) {
    const Bytes f10bTerm = {0xF1, 0x0B, 0x00, 0x00};
    const Bytes f10bAgainst0 = {0x00, 0x00, 0x00, 0x01};
    struct Case {
        const char* name;
        std::function<void(OriginalItem&)> hook;
        std::function<std::unique_ptr<OriginalItem>()> make;
        bool worn;
        bool turnChanged;
        std::vector<Write> writes;
    };
    // Two different hooks are under test. OnTick runs on each tick and must itself stay silent
    // within the same turn, as the rows with an unchanged turn show; OnNewTurn has no such row.
    const auto tick = [](OriginalItem& ring) { ring.OnTick(kRingKind); };
    const auto newTurn = [](OriginalItem& ring) { ring.OnNewTurn(kRingKind); };
    const auto fuyuu = [] { return Registered<OriginalItemRingFuyuu>(); };
    const auto onnen = [] { return Registered<OriginalItemRingOnnen>(); };
    const auto mamonoyoke = [] { return Registered<OriginalItemRingMamonoyoke>(); };
    const auto todo = [] { return Registered<OriginalItemRingTodo>(); };
    // Both directions write the complete runs, so the result does not depend on what was there
    // before. The not-worn rows restore, and the Mamonoyoke rows put back the game's own bytes at
    // two places even while worn, changing only the third.
    const Case cases[] = {
        {"Fuyuu worn", tick, fuyuu, true, true, {{0x12FFA, {0x00}}}},
        {"Fuyuu not worn", tick, fuyuu, false, true, {{0x12FFA, {0x1F}}}},
        {"Fuyuu, same turn", tick, fuyuu, true, false, {}},
        {"Onnen worn", tick, onnen, true, true,
         {{0x7582, {0x1F, 0xB0, 0x02, 0x00, 0x08, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06}},
          {0x75CB, {0x34, 0xB8, 0x01, 0x5B, 0x07, 0x02, 0x00, 0x0A}},
          {0x75D3, {0x97, 0xFF, 0x06, 0x06}}}},
        {"Onnen not worn", tick, onnen, false, true,
         {{0x7582, {0x1A, 0xB0, 0x02, 0x33, 0x00, 0x56, 0x30, 0x10, 0x01, 0x00, 0x59}},
          {0x75CB, {0x34, 0xB8, 0x01, 0x9F, 0x07, 0x01, 0x00, 0x05}},
          {0x75D3, {0x8A, 0x02, 0x00, 0x33}}}},
        {"Onnen, same turn", tick, onnen, true, false, {}},
        {"Mamonoyoke worn", tick, mamonoyoke, true, true,
         {{0x1000E, Pristine(0x1000E, 1)}, {0x10018, Pristine(0x10018, 1)}, {0x10009, {0x15, 0x10, 0, 0, 0, 0}}}},
        {"Mamonoyoke not worn", tick, mamonoyoke, false, true,
         {{0x1000E, Pristine(0x1000E, 1)}, {0x10018, Pristine(0x10018, 1)}, {0x10009, Pristine(0x10009, 6)}}},
        {"Mamonoyoke, same turn", tick, mamonoyoke, true, false, {}},
        {"Todo worn", newTurn, todo, true, true,
         {{0x1CC79, f10bAgainst0}, {0x1FD2C, f10bAgainst0}, {0x39F66, f10bAgainst0}}},
        {"Todo not worn", newTurn, todo, false, true, {{0x1CC79, f10bTerm}, {0x1FD2C, f10bTerm}, {0x39F66, f10bTerm}}},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<OriginalItem> ring = c.make();
        // Fuyuu goes by the state its per-object hook left.
        ring->equipState = c.worn ? EquipState::kWorn : EquipState::kTakenOff;
        // The equipment is set in the snapshot as well, since the rings other than Fuyuu are not
        // tied to the preset state.
        Wear(c.worn);
        SetTurns(10, c.turnChanged ? 11 : 10);
        game.ClearWriteLog();
        c.hook(*ring);
        EXPECT_EQ(BlockWrites(), c.writes) << c.name;
    }
}

TEST_F(RingEffects, The2000yokeRingTakesTheKindOperandsOfFiveBraceletsAfterItsDefinition) {
    // The order of this list is part of the check, because the writes are compared as a sequence.
    constexpr std::uint32_t kSites[] = {0x24763, 0x24B51, 0x8D299, 0x2B9B8, 0x7C65, 0x8BD00,
                                        0x7C25,  0x1FD5A, 0x38A2E, 0x38C7B, 0x8C101};
    // A kind above 255 would give only its low byte.
    for (const std::uint16_t kind : {std::uint16_t{90}, std::uint16_t{0x17B}}) {
        OriginalItemRing2000yoke ring;
        ring.Reset(kind);
        game.ClearWriteLog();
        EXPECT_EQ(ring.WriteItemData(kind), 0);
        const std::vector<Write> writes = BlockWrites();
        // Guards the subtraction below, which would otherwise step before the first write. The
        // strict comparison also demands at least one write from the definition itself.
        ASSERT_GT(writes.size(), std::size(kSites));
        std::vector<Write> expected;
        for (const std::uint32_t site : kSites) expected.push_back({site, {static_cast<std::uint8_t>(kind & 0xFF)}});
        // Looks only at the tail of the list, which must be the eleven kind bytes. They have to
        // come after the definition. The signed size keeps the iterator arithmetic from using an
        // unsigned count.
        EXPECT_EQ(std::vector<Write>(writes.end() - std::ssize(kSites), writes.end()), expected) << kind;
        // The definition's own writes came first; the game tests for the ring.
        for (const std::uint32_t site : kSites) EXPECT_EQ(Mem().U8(Block() + site), kind & 0xFF) << site;
    }
}

TEST_F(RingEffects, TheExplosionIsArmedWhileWornOnceTheCountdownRanOut) {
    // Both lists cover the same four places in the same order, so switching either way overwrites
    // what the other left. The byte at 0x789D is 0x04 in both and is written all the same.
    const std::vector<Write> armed = {
        {0x7874, {0x1F, 0x80, 0x01, 0x00, 0x01, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06}},
        {0x789D, {0x04}},
        {0x78A3, {0x04}},
        {0x2DA31, {0x1F, 0xB8, 0x01, 0x00, 0x01}},
    };
    const std::vector<Write> disarmed = {
        {0x7874, {0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x65, 0x10, 0x01, 0x00, 0x69}},
        {0x789D, {0x04}},
        {0x78A3, {0x03}},
        {0x2DA31, {0x28, 0xB8, 0x01, 0x00, 0x01}},
    };
    struct Case {
        const char* name;
        int countdown;
        EquipState state;
        std::uint16_t turns;
        int countdownAfter;
        std::optional<bool> armedAfter;  // nothing: no write
    };
    // A countdown of 100 asks for a new draw, 6 here, and the elapsed turn counts at once if the
    // ring is worn: 6 - 1 is 5. At 60 it stands still, while 50 less 3 turns is 47. The count
    // stops at 0 and arms only while worn; on the same turn neither the count nor the game is
    // touched.
    const Case cases[] = {
        {"a draw, running down", 100, EquipState::kWorn, 1, 5, false},
        {"a draw, not worn", 100, EquipState::kNotWorn, 1, 6, false},
        {"runs out", 2, EquipState::kWorn, 2, 0, true},
        {"not below 0", 2, EquipState::kWorn, 5, 0, true},
        {"stays out", 0, EquipState::kWorn, 1, 0, true},
        {"out, but taken off", 0, EquipState::kTakenOff, 1, 0, false},
        {"above 50 it waits", 60, EquipState::kWorn, 3, 60, false},
        {"50 runs", 50, EquipState::kWorn, 3, 47, false},
        {"not worn, held", 4, EquipState::kNotWorn, 3, 4, false},
        {"same turn", 1, EquipState::kWorn, 0, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SetTurns(10, static_cast<std::uint16_t>(10 + c.turns));
        int countdown = c.countdown;
        game.ClearWriteLog();
        // The draw is passed in as a function, so the table can rely on a fixed 6. The countdown
        // is taken by reference and holds the new value afterwards.
        ChangeExplosionPatch(countdown, c.state, [] { return 6; });
        EXPECT_EQ(countdown, c.countdownAfter) << c.name;
        EXPECT_EQ(BlockWrites(), c.armedAfter ? (*c.armedAfter ? armed : disarmed) : std::vector<Write>{}) << c.name;
    }
    // The usual draw: 3 to 15.
    for (int k = 0; k < 200; ++k) {
        // The two bounds are checked on repeated draws, so this shows the range is not left in 200
        // tries, not that each value occurs.
        const int drawn = DrawExplosionCountdown();
        EXPECT_GE(drawn, 3);
        EXPECT_LE(drawn, 15);
    }
}

// Only the player's own data file catches a wrong offset or a wrong byte
// of the game's own runs.
TEST(RingScriptSitesInTheGameData, EveryRunHoldsTheGamesOwnBytes) {
    std::vector<PristineBytes> runs;
    // The bytes written when a ring is not worn must equal the game's own, since they are what
    // restores it. The tables are therefore gathered into one list and compared with the player's
    // data, together with the bracelet kinds that one ring replaces.
    for (const auto table : {std::span<const RingScriptRun>(kFuyuuRuns), std::span<const RingScriptRun>(kOnnenRuns),
                             std::span<const RingScriptRun>(kExplosionRuns)}) {
        for (const RingScriptRun& run : table) runs.push_back({"ring run", run.offset, run.off});
    }
    for (const BraceletKindSite& site : k2000yokeKindSites) runs.push_back({"bracelet test", site.offset, {site.gameKind}});
    sim::ExpectPristineBytesInPlayersData(runs);
}

// ---- Through the hack's per-object pass.

class RingPass : public sim::AttachedGameTest {
protected:
    RingPass() : AttachedGameTest(sim::Start::kGame) {
        game.EnterDungeon(2, 5);
        game.SetWorkArea(GameWorkArea::kFloorTurns, 10);
        // Sets known HP and normal speed before the first tick, so that the tick reads them along
        // with floor 5 and turn 10. Later steps measure their elapsed turns from there.
        game.Hero().Hp(200).Set(CharaRecord::kMaxHp, 200).Set(CharaRecord::kSpeeds[0], 2).Set(kSpeed384, 2);
        Tick();
    }
};

TEST_F(RingPass, BaisokuWornHalvesTheHeroInTheGame) {
    constexpr std::uint16_t kKind = 100;
    hack::VeyraHack hack;
    hack.AddOriginalItem(std::make_unique<OriginalItemRingBaisoku>(), kKind, 1, hack::kToLastFloor);
    game.Item(400).Kind(kKind);
    const auto step = [&](std::uint16_t turn) {
        game.SetWorkArea(GameWorkArea::kFloorTurns, turn);
        // The equipment is entered inside the tick, directly before the per-object pass that reads
        // it. Only that pass is run, not the hack's full update.
        Tick([&] {
            TheGameSnapshot().equippedItems[2] = game.Record(400);
            hack.UpdateObjects();
        });
    };
    step(10);  // put on, no turn elapsed: double speed
    EXPECT_EQ(Mem().Get(game.Record(0) + kSpeed384), 4);
    EXPECT_EQ(Mem().Get(game.Record(0) + CharaRecord::kHp), 200);
    // Two turns after turn 10 the HP is halved twice, from 200 to 100 to 50. The speed stays at 4,
    // so doubling happens at put-on and is not repeated.
    step(12);
    EXPECT_EQ(Mem().Get(game.Record(0) + CharaRecord::kHp), 50);
    EXPECT_EQ(Mem().Get(game.Record(0) + kSpeed384), 4);
}

// The script rings as the program drives them, tick by tick: the every-tick
// hooks run before the per-object pass, so the floating ring's byte follows
// the state its pass left at the tick before.
TEST_F(RingPass, ScriptRunsFollowTheEquipmentTickByTick) {
    constexpr std::uint16_t kFuyuu = 100;
    constexpr std::uint16_t kOnnen = 101;
    constexpr std::uint16_t kMamonoyoke = 102;
    constexpr std::uint16_t kTodo = 103;
    hack::VeyraHack hack;
    hack.AddOriginalItem(std::make_unique<OriginalItemRingFuyuu>(), kFuyuu, 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<OriginalItemRingOnnen>(), kOnnen, 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<OriginalItemRingMamonoyoke>(), kMamonoyoke, 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<OriginalItemRingTodo>(), kTodo, 1, hack::kToLastFloor);
    const auto wear = [&](bool worn) {
        const GameAddress inventory = game.Record(ObjTable::kHeroInventoryRecord);
        for (std::uint32_t slot = 0; slot < 4; ++slot) {
            game.Item(400 + slot).Kind(static_cast<std::uint16_t>(kFuyuu + slot)).InInventory(slot);
            // Writes to the inventory record in the game's memory and not to the snapshot, so the
            // equipment reaches the rings by way of the tick, as it does in play. The four rings
            // take the equipment entries 2 to 5.
            Mem().Set(inventory + HeroInventoryRecord::kEquipment[2 + slot], worn ? game.Record(400 + slot).Value() : 0);
        }
    };
    const auto byteAt = [&](std::uint32_t offset) { return Mem().U8(Block() + offset); };
    struct Step {
        const char* what;
        bool worn;
        std::uint16_t turn;
        std::uint8_t fuyuu;       // 0x12FFA
        std::uint8_t onnen;       // 0x7582, the first byte of its runs
        std::uint8_t mamonoyoke;  // 0x10009
        std::uint8_t todo;        // 0x1CC79
    };
    // The floating ring lags by one step: on turn 11 its hook runs before the pass has seen it
    // worn, so 0x00 appears only on turn 12. Taking the rings off within turn 12 changes nothing
    // until turn 13. The last row's byteAt is evaluated when this array is built, before the first
    // step, and so holds the byte from before the rings acted.
    const Step steps[] = {
        {"put on, turn 11", true, 11, 0x1F, 0x1F, 0x15, 0x00},
        {"worn, turn 12", true, 12, 0x00, 0x1F, 0x15, 0x00},
        {"taken off on the same turn", false, 12, 0x00, 0x1F, 0x15, 0x00},
        {"turn 13", false, 13, 0x1F, 0x1A, byteAt(0x10009), 0xF1},
    };
    for (const Step& step : steps) {
        wear(step.worn);
        game.SetWorkArea(GameWorkArea::kFloorTurns, step.turn);
        // Runs the full update, because the order between the tick hooks and the per-object pass
        // is exactly what the steps check.
        Tick([&] { hack.Update(); });
        EXPECT_EQ((std::vector<int>{byteAt(0x12FFA), byteAt(0x7582), byteAt(0x10009), byteAt(0x1CC79)}),
                  (std::vector<int>{step.fuyuu, step.onnen, step.mamonoyoke, step.todo}))
            << step.what;
    }
}

}  // namespace
