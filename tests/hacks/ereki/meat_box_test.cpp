// MeatBox against the simulated game through the selection, the driver and
// the per-object pass, with scripted draws: used boxes wither into weeds,
// companions on the hero's values, scratched enemies die, and enemies with
// a running counter carry their own box on one draw in two.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/ereki_box.h"
#include "game/records/item_edits.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "hacks/ereki/meat_box.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Buffer = game::ObjRecordBuffer;

// The side byte decides which companion rules apply. A tied side loses a held counter, while a
// joining side and side 0 keep it.
constexpr game::ObjField<std::uint8_t> kSideByte{5};
constexpr std::uint8_t kJoining = 2;
constexpr std::uint8_t kTied = 3;
// 0xFFFF in this counter means held. A joining companion is brought to it on a new turn, and a
// tied one is taken back from it to 0.
constexpr game::ObjField<std::uint16_t> kJoinCounter = CharaRecord::StatusCounterAt(422);
constexpr game::ObjField<std::uint16_t> kJoinTurns = CharaRecord::StatusCounterAt(416);
constexpr game::ObjField<std::uint16_t> kBoxCounter = CharaRecord::StatusCounterAt(442);
// Set once the one-time work on a monster is done: emptying a tied companion's bound record, or an
// enemy's box draw. Tests of other rules set it beforehand to keep that work out.
constexpr game::ObjField<std::uint8_t> kMark = CharaRecord::kTierByte498;
constexpr std::uint16_t kWeed = 178;

// A test calls Start, places a record, takes its expectation from Expect and then runs DriverTick,
// which stays on the same turn, or NextTurn. The choice matters, because some rules act on any
// tick and others only once the turn number has moved.
class MeatBoxTest : public HakujaHackTest<hacks::VeyraHackMeatBox> {
protected:
    static constexpr std::uint32_t kBoundRecord = 290;
    static constexpr std::uint32_t kFirstFree = 340;
    static constexpr std::uint32_t kFreeCount = 10;

    // Selected on floor 5, its floor start behind it, at turn 10.
    void Start() {
        WearKinds(game, {2});
        for (std::uint32_t k = kFirstFree; k < kFirstFree + kFreeCount; ++k) game.Free(k);
        Play(5, turn_);
        DriverTick();
    }
    // The turn is advanced before it is played, so the first call after Start is turn 11. Start
    // does not reset turn_, so a second Start in the same test goes on from the turn reached.
    std::vector<Write> NextTurn(const std::vector<int>& draws = {}) { return NewTurn(++turn_, draws); }
    // The hero's HP, maximum HP, strength and maximum strength.
    void SetHero(std::uint16_t hp, std::uint16_t maxHp, std::uint16_t strength, std::uint16_t maxStrength) {
        SetHeroU16(CharaRecord::kHp.Offset(), hp);
        SetHeroU16(CharaRecord::kMaxHp.Offset(), maxHp);
        SetHeroU16(CharaRecord::kStrength.Offset(), strength);
        SetHeroU16(CharaRecord::kMaxStrength.Offset(), maxStrength);
    }
    // A slow companion at the record, marked, fed, 20 of 20 HP unless changed.
    CharaBuilder Companion(std::uint8_t side, std::uint16_t species = 40) {
        CharaBuilder monster = PlaceMonster(species, 1);
        // These defaults keep two rules quiet: the mark is already set, and fullness 80 lies above
        // the 49 at which a tied companion is still fed. Tests lower either value to bring its
        // rule back.
        monster.Set(kSideByte, side).Set(kMark, 1).Set(CharaRecord::kFullness, 80);
        for (std::size_t k = 0; k < 3; ++k) monster.Set(CharaRecord::kSpeeds[k], 1);
        return monster;
    }
    // The record after `change` of what it holds now, as the game must hold it.
    Buffer Expect(const std::function<void(game::ObjView)>& change) {
        // Works on a copy, so the record in the game stays as it is. Call it after the record is
        // placed and before the tick under test. Comparing the whole buffer afterwards also
        // catches changes to fields the lambda does not name.
        Buffer expected = ReadRecord();
        Run([&] { change(game::ObjView(expected)); });
        return expected;
    }
    template <game::GameScalar T>
    T At(game::ObjField<T> field, std::uint32_t index = kRecord) {
        return Mem().Get(game.Record(index) + field);
    }

private:
    std::uint16_t turn_ = 10;
};

// ---- Items.

TEST_F(MeatBoxTest, ABoxBelowItsFullGaugeBecomesAWeedOnAnyTick) {
    struct Case {
        std::uint16_t kind, gauge, gaugeMax;
        bool weed;
    };
    // Kinds 413 and 564 wither while 412 and 565 do not, which pins both ends of the range. Within
    // it the gauge and its maximum have to differ in either direction: 12 of 10 withers as 3 of 10
    // does, while 10 of 10 and 0 of 0 stay.
    const Case cases[] = {
        {450, 3, 10, true}, {450, 12, 10, true}, {564, 0, 1, true}, {413, 0, 5, true},
        {450, 10, 10, false}, {450, 0, 0, false}, {565, 0, 5, false}, {412, 0, 5, false},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " at " << c.gauge << " of " << c.gaugeMax);
        PlaceKnownItem(c.kind, 1).Set(ItemRecord::kGauge, c.gauge).Set(ItemRecord::kGaugeMax, c.gaugeMax);
        const Buffer expected = Expect([&](game::ObjView item) {
            if (!c.weed) return;
            ASSERT_TRUE(game::ChangeItemKind(item, kWeed));
            item.Set(ItemRecord::kKindStamp, kWeed);
            item.Set(ItemRecord::kKindStampCopy, kWeed);
        });
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
        EXPECT_EQ(At(ItemRecord::kKind), c.weed ? kWeed : c.kind);
    }
}

// ---- Companions.

TEST_F(MeatBoxTest, AJoiningCompanionHoldsItsCountersOnANewTurnOnly) {
    Start();
    Companion(kJoining).Set(kJoinCounter, 7);
    DriverTick();
    EXPECT_FALSE(RecordWritten());

    const Buffer expected = Expect([](game::ObjView r) {
        r.Set(kJoinCounter, 0xFFFF);
        r.Set(kJoinTurns, 5);
    });
    NextTurn();
    EXPECT_EQ(ReadRecord(), expected);
    // Held already: the next turn leaves it.
    NextTurn();
    EXPECT_FALSE(RecordWritten());
}

TEST_F(MeatBoxTest, ATiedCompanionTakesTheHerosValuesOnANewTurn) {
    struct Case {
        std::string what;
        std::uint16_t hp, maxHp, strength, maxStrength;
    };
    // Values past 0x7FFF are taken whole.
    const Case cases[] = {{"hurt hero", 30, 50, 8, 10}, {"wide values", 40000, 65535, 65535, 65535}};
    // Read as a signed 16-bit number, 40000 would be -25536. The wide case therefore needs
    // unsigned handling to end at HP 40001 of 65535.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        SetHero(c.hp, c.maxHp, c.strength, c.maxStrength);
        Companion(kTied).Set(CharaRecord::kFullness, 30);
        const Buffer expected = Expect([&](game::ObjView r) {
            // On a new turn the companion goes from speed 1 to 2 and takes the hero's strength.
            // Releasing a held counter gives speed 3 and strength 99 instead.
            game::SetCharaSpeed(r, 2);
            r.Set(CharaRecord::kStrength, c.strength);
            r.Set(CharaRecord::kMaxStrength, c.maxStrength);
            // The hero's HP, then one more and fed.
            r.Set(CharaRecord::kHp, c.hp + 1);
            r.Set(CharaRecord::kMaxHp, c.maxHp);
            r.Set(CharaRecord::kFullness, 100);
        });
        NextTurn();
        EXPECT_EQ(ReadRecord(), expected);
    }
}

TEST_F(MeatBoxTest, ATiedCompanionRegainsOneHpAndIsFedOnNewTurnsOnly) {
    struct Case {
        std::uint16_t hp, fullness;
        std::uint16_t wantedHp, wantedFullness;
    };
    // HP rises by one and stops at the maximum: 10 becomes 11, 49 becomes 50, and 50 stays.
    // Fullness 49 and 0 jump to 100, while 50 is left.
    const Case cases[] = {{10, 49, 11, 100}, {50, 50, 50, 50}, {49, 0, 50, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "HP " << c.hp << " fullness " << c.fullness);
        Start();
        SetHero(50, 50, 8, 10);
        // The maximum HP already equals the hero's 50, and the hero's values are not taken over
        // here: HP 10 becomes 11 rather than 50, and speed and strength stay as placed.
        Companion(kTied).Hp(c.hp).Set(CharaRecord::kMaxHp, 50).Set(CharaRecord::kFullness, c.fullness);
        DriverTick();
        EXPECT_FALSE(RecordWritten());
        const Buffer expected = Expect([&](game::ObjView r) {
            r.Set(CharaRecord::kHp, c.wantedHp);
            r.Set(CharaRecord::kFullness, c.wantedFullness);
        });
        NextTurn();
        EXPECT_EQ(ReadRecord(), expected);
    }
}

TEST_F(MeatBoxTest, AHeldCounterIsReleasedForATiedCompanionOnAnyTick) {
    struct Case {
        std::uint8_t side;
        bool released;
    };
    for (const Case& c : {Case{kTied, true}, Case{kJoining, false}, Case{0, false}}) {
        SCOPED_TRACE(static_cast<int>(c.side));
        Start();
        SetHero(30, 50, 8, 10);
        Companion(c.side).Set(kJoinCounter, 0xFFFF);
        const Buffer expected = Expect([&](game::ObjView r) {
            if (!c.released) return;
            r.Set(kJoinCounter, 0);
            game::SetCharaSpeed(r, 3);
            r.Set(CharaRecord::kStrength, 99);
            r.Set(CharaRecord::kMaxStrength, 99);
            // The hero's 30 and not 31, since this tick brings no new turn and so no regained
            // point.
            r.Set(CharaRecord::kHp, 30);
            r.Set(CharaRecord::kMaxHp, 50);
        });
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
    }
}

TEST_F(MeatBoxTest, ATiedCompanionEmptiesItsBoundRecordOnceAndOnlyARecordOfTheTable) {
    Start();
    // Hero and companion share a maximum HP of 20, and the companion is at full HP and fed, so the
    // mark is the one field of its record expected to change.
    SetHero(20, 20, 8, 10);
    ClearRecord(kBoundRecord);
    game.Item(kBoundRecord).Kind(450).Set(ItemRecord::kGauge, 7).Set(ItemRecord::kGaugeMax, 7);
    Companion(kTied).Set(kMark, 0).Set(CharaRecord::kBoundObject, game.Record(kBoundRecord).Value());
    const Buffer expected = Expect([](game::ObjView r) { r.Set(kMark, 1); });
    NextTurn();
    EXPECT_EQ(ReadRecord(), expected);
    EXPECT_EQ(At(ItemRecord::kGauge, kBoundRecord), 0);

    // Marked: a new turn leaves the record alone.
    Mem().Set(game.Record(kBoundRecord) + ItemRecord::kGauge, 7);
    NextTurn();
    EXPECT_EQ(At(ItemRecord::kGauge, kBoundRecord), 7);

    // An address inside the table but not at a record's start is never
    // followed; the mark is set all the same.
    constexpr std::uint32_t kIntoTheRecord = 16;
    // Puts a known value where the gauge would be found if the shifted address were taken for a
    // record. Emptying it would then show in the comparison with `bound`.
    Mem().SetU16(game.Record(kBoundRecord) + (kIntoTheRecord + ItemRecord::kGauge.Offset()), 0x1234);
    const Buffer bound = ReadRecord(kBoundRecord);
    Companion(kTied).Set(kMark, 0).Set(CharaRecord::kBoundObject, game.Record(kBoundRecord).Value() + kIntoTheRecord);
    const Buffer marked = Expect([](game::ObjView r) { r.Set(kMark, 1); });
    NextTurn();
    EXPECT_EQ(ReadRecord(), marked);
    EXPECT_EQ(ReadRecord(kBoundRecord), bound);
}

// ---- Enemies.

TEST_F(MeatBoxTest, AnEnemyScratchedByOneOrTwoDiesAndOnlyThatFamilyRange) {
    struct Case {
        std::uint16_t species, level, hp, maxHp;
        bool dies;
    };
    // Being one or two HP short kills: 19 and 18 of 20 die, 17 and 20 of 20 do not, and 0 of 1
    // counts as one short. Species 76 and 132 lie inside the range, 75 and 133 outside. Within it,
    // 88 at level 3, 89, and 97 at level 2 are spared.
    const Case cases[] = {
        {76, 1, 19, 20, true},  {76, 1, 18, 20, true},  {76, 1, 17, 20, false}, {76, 1, 20, 20, false},
        {132, 2, 0, 1, true},   {88, 2, 19, 20, true},  {88, 3, 19, 20, false}, {89, 1, 19, 20, false},
        {89, 3, 18, 20, false}, {97, 2, 19, 20, false}, {75, 1, 19, 20, false}, {133, 1, 19, 20, false},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.species << " level " << c.level << " HP " << c.hp << " of "
                                          << c.maxHp);
        PlaceMonster(c.species, c.level, c.hp, c.maxHp).Set(kMark, 1);
        const Buffer expected = Expect([&](game::ObjView r) {
            if (!c.dies) return;
            r.Set(CharaRecord::kHp, 0);
            r.Set(CharaRecord::StatusCounterAt(404), 4101);
            r.Set(CharaRecord::StatusCounterAt(436), 16);
            r.Set(CharaRecord::StatusCounterAt(400), 16);
        });
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
    }
}

TEST_F(MeatBoxTest, AnEnemyWithARunningCounterCarriesItsBoxOnADrawBelowHalf) {
    struct Case {
        std::uint16_t species, level, counter;
        std::vector<int> draws;
        bool holds, marked;
    };
    // The draw counts modulo 256 and succeeds below 128. A failed draw or a family without a box
    // still sets the mark, so an enemy gets a single chance. With the counter at 0 the mark stays
    // clear.
    const Case cases[] = {
        {103, 2, 5, {127}, true, true},
        {103, 2, 5, {383}, true, true},  // 383 mod 256 is 127
        {103, 2, 5, {128}, false, true},
        {124, 2, 5, {0}, false, true},   // no box for the family
        {103, 2, 0, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.species << " counter " << c.counter << " draw "
                                          << (c.draws.empty() ? -1 : c.draws.front()));
        Start();
        PlaceMonster(c.species, c.level).Set(kBoxCounter, c.counter);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(At(kMark), c.marked ? 1 : 0);
        const game::GameAddress held{At(CharaRecord::kHeldItems[0])};
        // Has to end the test on a mismatch, since the lines below read through this address and
        // need it to be an item's.
        ASSERT_EQ(held.IsZero(), !c.holds);
        if (!c.holds) continue;
        std::int16_t box = 0;
        Run([&] { box = game::ErekiBoxKindOfFamilyLevel(game::Monster(c.species, c.level)); });
        ASSERT_GT(box, 0);
        EXPECT_EQ(Mem().Get(held + ItemRecord::kKind), static_cast<std::uint16_t>(box));
        EXPECT_EQ(Mem().Get(held + ItemRecord::kFlags) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
        EXPECT_EQ(Mem().Get(held + ItemRecord::kExperience), 0u);
        EXPECT_EQ(Mem().Get(held + ItemRecord::kSealCount), 0);
        // Marked: no second box on later ticks.
        DriverTick({0});
        // A draw of 0 would have won a box, so finding it still unused shows that the marked enemy
        // was not asked again.
        EXPECT_EQ(drawsLeft, 1u);
    }
}

}  // namespace
}  // namespace sim
