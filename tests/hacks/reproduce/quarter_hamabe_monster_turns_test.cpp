// The QuarterHamabe chain's monsters on a new turn against the simulated
// game, each class selected as the menu selects it and its per-object pass
// run on the next floor turn with scripted draws: the rules by monster id
// (routines, colours, speeds, self-healing, the shine birds' attack, the
// devils' cure, the big thieves' loot) and QHFrightNight's rules for every
// monster.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/snapshot/game_snapshot.h"
#include "quarter_hamabe_fixture.h"
#include "support/status_in_game.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjExtRecord;
using game::ObjField;
using Rec = game::MonsterStatusRecord;

constexpr auto kStatus404 = CharaRecord::StatusCounterAt(404);
constexpr auto kByte405 = game::LowByte(CharaRecord::kWord405);

// A routine word of the monster's pristine status.
std::uint16_t RoutineOf(std::uint32_t id, game::StatusWord word) {
    return sim::PristineStatus(game::Monster(static_cast<int>(id))).Status()[word];
}

class QuarterHamabeMonsterTurns : public sim::QuarterHamabeTest {
protected:
    static constexpr std::uint32_t kHeldItem = 310;
    static inline const std::string kHandled = "ケルナ+";

    // The class on `floor` at floor turn `turns`, records 300 to 339 and the
    // worn items cleared; an inventory item is the snapshot's template of
    // new held items.
    void Start(Chain hack, std::uint16_t floor, std::uint16_t turns = 10) {
        for (std::uint32_t index = kRecord; index < kRecord + 40; ++index) ClearRecord(index);
        sim::WearKinds(game, {});
        ClearRecord(400);
        const sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
        switch (hack) {
            case Chain::kQuarterHamabe: SelectIn<hacks::VeyraHackQuarterHamabe>(spec, floor, turns); break;
            case Chain::kHard: SelectIn<hacks::VeyraHackQuarterHamabeHard>(spec, floor, turns); break;
            case Chain::kFrightNight: SelectIn<hacks::VeyraHackQHFrightNight>(spec, floor, turns); break;
        }
        game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
    }
    // A monster of the type id at the record, on the map, its name marked
    // as handled, so that only the new turn's rules reach it.
    sim::CharaBuilder MonsterOfId(std::uint32_t id, std::uint32_t index = kRecord) {
        const game::MonsterIndexEntry entry = game::MonsterIndexEntryOf(id).value();
        if (index == kRecord) return PlaceMonster(entry.family, entry.level, 20, 20, kHandled);
        const std::vector<std::uint8_t> name(kHandled.begin(), kHandled.end());
        Mem().SetBytes(game.Record(index) + CharaRecord::kName.Offset(), name);
        return game.Monster(index, entry.family)
            .Level(entry.level)
            .At(7, static_cast<std::uint8_t>(index % 50 + 1))
            .Set(CharaRecord::kSpeciesAtCreation, entry.family)
            .Set(CharaRecord::kLevelAtCreation, entry.level);
    }
    // The per-object pass on floor turn `turns`, `draws` answered first.
    std::vector<Write> PassOnTurn(std::uint16_t turns, const std::vector<int>& draws = {}) {
        SetTurns(turns);
        return Pass(draws);
    }
    // The same on the next floor turn.
    std::vector<Write> NextTurn(const std::vector<int>& draws = {}) {
        return PassOnTurn(static_cast<std::uint16_t>(game::TheGameSnapshot().floorTurns + 1), draws);
    }
    // The monster holds item record 310 of kind 108.
    void GiveItem() {
        game.Item(kHeldItem).Kind(108);
        Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[0], game.Record(kHeldItem).Value());
    }

    template <typename T>
    T At(ObjField<T> field, std::uint32_t index = kRecord) {
        const game::ObjRecordBuffer record = ReadRecord(index);
        return game::ConstObjView(record)[field];
    }
    // The record's bytes that differ from `before`, as {offset, new byte}.
    std::vector<std::pair<std::uint32_t, std::uint8_t>> Changed(const game::ObjRecordBuffer& before) {
        const game::ObjRecordBuffer now = ReadRecord();
        std::vector<std::pair<std::uint32_t, std::uint8_t>> changed;
        for (std::uint32_t k = 0; k < now.size(); ++k) {
            if (now[k] != before[k]) changed.emplace_back(k, now[k]);
        }
        return changed;
    }
    // The bytes of a u16 field that differ from `old`.
    static void AddWord(std::vector<std::pair<std::uint32_t, std::uint8_t>>& bytes, ObjField<std::uint16_t> field,
                        std::uint16_t old, std::uint16_t value) {
        const std::uint32_t at = field.Offset();
        if ((old & 0xFF) != (value & 0xFF)) bytes.emplace_back(at, static_cast<std::uint8_t>(value & 0xFF));
        if ((old >> 8) != (value >> 8)) bytes.emplace_back(at + 1, static_cast<std::uint8_t>(value >> 8));
    }
};

// ---- Monster 177: its routine by a draw of 256 on floors 90-99, the anger counter ended.

TEST_F(QuarterHamabeMonsterTurns, GazeTakesARoutineByADrawOnFloors90To99) {
    struct Case {
        std::uint16_t floor;
        int draw;
        std::uint16_t anger;
        std::uint32_t routineOf;  // 0: nothing changes
        std::uint16_t angerAfter;
    };
    const Case cases[] = {
        {90, 63, 5, 235, 1}, {99, 64, 5, 177, 1}, {95, 0, 1, 235, 1}, {95, 255, 0, 177, 0}, {89, 0, 5, 0, 5},
    };
    for (const Chain hack : kChain) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(hack) << " floor " << c.floor << " draw " << c.draw);
            Start(hack, c.floor);
            MonsterOfId(177).Set(CharaRecord::kRoutineWord466, 1).Set(CharaRecord::kAngerCounter, c.anger);
            NextTurn({c.draw});
            EXPECT_EQ(At(CharaRecord::kRoutineWord466), c.routineOf == 0 ? 1 : RoutineOf(c.routineOf, Rec::kRoutine2));
            EXPECT_EQ(At(CharaRecord::kAngerCounter), c.angerAfter);
            EXPECT_EQ(drawsLeft, c.routineOf == 0 ? 1U : 0U);
        }
    }
}

// ---- Monster 297 (in the Hard hack and QHFrightNight also 295 and 296): the colour cycle.

// Turns whose (t - 1) mod 10 is 6 to 9 take colour 149 and 311's routine
// +476, the others colour 141 and the monster's own; nothing below floor 76.
TEST_F(QuarterHamabeMonsterTurns, FoleyColoursCycleByTheTurn) {
    constexpr auto kRoutine476 = CharaRecord::kRoutineWords[6];
    const std::uint16_t own = RoutineOf(297, Rec::kRoutine16);
    const std::uint16_t other = RoutineOf(311, Rec::kRoutine16);
    ASSERT_NE(own, other);
    struct Case {
        std::uint16_t turn;
        std::uint8_t colour;
        std::uint16_t routine;
    };
    const Case cycle[] = {{6, 141, own}, {7, 149, other}, {10, 149, other}, {11, 141, own}, {17, 149, other}};
    for (const Chain hack : kChain) {
        for (const std::uint32_t id : {295U, 296U, 297U}) {
            const bool ruled = id == 297 || hack != Chain::kQuarterHamabe;
            Start(hack, 80, 5);
            MonsterOfId(id);
            for (const Case& c : cycle) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(hack) << " id " << id << " turn " << c.turn);
                PassOnTurn(c.turn);
                EXPECT_EQ(At(CharaRecord::kByte497), ruled ? c.colour : 0);
                EXPECT_EQ(At(kRoutine476), ruled ? c.routine : 0);
            }
        }
        Start(hack, 75, 5);
        MonsterOfId(297);
        const game::ObjRecordBuffer before = ReadRecord();
        PassOnTurn(7);
        EXPECT_TRUE(Changed(before).empty());
    }
}

// ---- Monsters 305-307 (Hard) and 326-328 (QHFrightNight): routine and speed.

TEST_F(QuarterHamabeMonsterTurns, RabbitsRunFastOnADrawUnlessTheHeroWearsSeal74) {
    struct Case {
        Chain hack;
        std::uint32_t id;
    };
    const Case ruled[] = {{Chain::kHard, 305}, {Chain::kHard, 306}, {Chain::kHard, 307},
                          {Chain::kFrightNight, 326}, {Chain::kFrightNight, 327}, {Chain::kFrightNight, 328}};
    struct Draw {
        bool ward;
        int draw;
        std::uint32_t routineOf;
        std::uint16_t speed;
        std::size_t drawsLeft;
    };
    const Draw draws[] = {{false, 31, 2, 4, 0}, {false, 32, 178, 2, 0}, {true, 0, 178, 2, 1}};
    for (const Case& c : ruled) {
        for (const Draw& d : draws) {
            SCOPED_TRACE(testing::Message() << c.id << " ward " << d.ward << " draw " << d.draw);
            Start(c.hack, 40);
            sim::WearKinds(game, {2});
            if (d.ward) game.Item(400).Seals({3, 74});
            MonsterOfId(c.id).Set(CharaRecord::kRoutineWord466, 1).Set(CharaRecord::kSpeeds[0], 3);
            NextTurn({d.draw});
            EXPECT_EQ(At(CharaRecord::kRoutineWord466), RoutineOf(d.routineOf, Rec::kRoutine2));
            EXPECT_EQ(At(CharaRecord::kSpeeds[0]), d.speed);
            EXPECT_EQ(At(CharaRecord::kSpeeds[1]), d.speed);
            EXPECT_EQ(drawsLeft, d.drawsLeft);
        }
    }
    // The same ids elsewhere in the chain: nothing.
    for (const auto& [hack, id] : {std::pair{Chain::kQuarterHamabe, 305U}, std::pair{Chain::kFrightNight, 305U},
                                   std::pair{Chain::kHard, 327U}}) {
        SCOPED_TRACE(id);
        Start(hack, 40);
        MonsterOfId(id);
        const game::ObjRecordBuffer before = ReadRecord();
        NextTurn({0});
        EXPECT_TRUE(Changed(before).empty());
    }
}

// ---- Monster 282 of QHFrightNight: attack 10 x (n + 6) off floors 1-75.

TEST_F(QuarterHamabeMonsterTurns, ShineBirdsAttackByTheirNumberOnTheFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint32_t birds;
        std::uint16_t attack;
    };
    const Case cases[] = {{76, 1, 70}, {99, 3, 90}, {75, 3, 7}, {1, 1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " birds " << c.birds);
        Start(Chain::kFrightNight, c.floor);
        MonsterOfId(282);
        for (std::uint32_t k = 1; k < c.birds; ++k) {
            MonsterOfId(282, kRecord + 10 * k).Set(CharaRecord::kStrength, 7);
        }
        // Not counted: another type, one off the map.
        MonsterOfId(281, 305);
        MonsterOfId(282, 306).At(0, 4);
        NextTurn();
        for (std::uint32_t k = 0; k < c.birds; ++k) EXPECT_EQ(At(CharaRecord::kStrength, kRecord + 10 * k), c.attack);
    }
    // The count follows the floor from turn to turn.
    Start(Chain::kFrightNight, 80);
    MonsterOfId(282);
    MonsterOfId(282, 320);
    NextTurn();
    EXPECT_EQ(At(CharaRecord::kStrength), 80);
    ClearRecord(320);
    NextTurn();
    EXPECT_EQ(At(CharaRecord::kStrength), 70);
    EXPECT_EQ(RecordWrites().size(), 1U);
    // A turn counter set back to a counted turn counts again.
    MonsterOfId(282, 320);
    PassOnTurn(11);
    EXPECT_EQ(At(CharaRecord::kStrength), 80);
    ClearRecord(320);
    ClearRecord();
    PassOnTurn(12);
    MonsterOfId(282);
    PassOnTurn(11);
    EXPECT_EQ(At(CharaRecord::kStrength), 70);
    // The other classes leave it.
    for (const Chain hack : {Chain::kQuarterHamabe, Chain::kHard}) {
        Start(hack, 80);
        MonsterOfId(282);
        NextTurn();
        EXPECT_EQ(At(CharaRecord::kStrength), 7);
    }
}

// ---- Self-healing: each cured state strengthens the monster and heals it.

TEST_F(QuarterHamabeMonsterTurns, SelfHealingGrowsByTheCuredStates) {
    struct Case {
        Chain hack;
        std::uint32_t id;
        std::uint16_t floor;
        std::uint16_t attack, defence;  // before
        std::uint16_t attackAfter, defenceAfter;
    };
    // Two states cured (+406 and bit 0x04 of +102).
    const Case cases[] = {
        {Chain::kQuarterHamabe, 325, 76, 7, 5, 27, 15},
        {Chain::kQuarterHamabe, 325, 99, 990, 995, 999, 999},
        {Chain::kHard, 325, 80, 7, 5, 47, 15},
        {Chain::kFrightNight, 325, 50, 7, 5, 37, 15},
        {Chain::kFrightNight, 325, 80, 7, 5, 67, 25},
        {Chain::kFrightNight, 325, 80, 0x7FF0, 0x7FFA, 0x7FFF, 0x7FFF},
        {Chain::kFrightNight, 325, 80, 0xFFF0, 5, 0x7FFF, 25},
        {Chain::kFrightNight, 323, 20, 7, 5, 17, 5},
        {Chain::kFrightNight, 324, 90, 7, 5, 27, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.hack) << " id " << c.id << " floor " << c.floor);
        Start(c.hack, c.floor);
        MonsterOfId(c.id)
            .Hp(3)
            .Set(CharaRecord::kStrength, c.attack)
            .Set(CharaRecord::kMaxStrength, c.attack)
            .Set(CharaRecord::kDefence, c.defence)
            .Set(CharaRecord::kSleepCounter, 9)
            .Set(kStatus404, 9)
            .Set(CharaRecord::kAngerCounter, 9)
            .Set(CharaRecord::kFlagByte102, 0x05);
        const game::ObjRecordBuffer before = ReadRecord();
        NextTurn();
        std::vector<std::pair<std::uint32_t, std::uint8_t>> expected;
        expected.emplace_back(102, 0x01);
        AddWord(expected, CharaRecord::kHp, 3, 20);
        AddWord(expected, CharaRecord::kStrength, c.attack, c.attackAfter);
        AddWord(expected, CharaRecord::kMaxStrength, c.attack, c.attackAfter);
        AddWord(expected, CharaRecord::kDefence, c.defence, c.defenceAfter);
        AddWord(expected, CharaRecord::kSleepCounter, 9, 1);
        std::ranges::sort(expected);
        EXPECT_EQ(Changed(before), expected);
    }
}

// Nothing to cure, or a floor outside the rule: nothing changes, nothing is written.
TEST_F(QuarterHamabeMonsterTurns, SelfHealingWithNothingToCureWritesNothing) {
    struct Case {
        Chain hack;
        std::uint32_t id;
        std::uint16_t floor;
        std::uint16_t sleep;
    };
    const Case cases[] = {{Chain::kQuarterHamabe, 325, 80, 1}, {Chain::kHard, 325, 80, 0},
                          {Chain::kFrightNight, 323, 80, 1},   {Chain::kQuarterHamabe, 325, 75, 9},
                          {Chain::kHard, 324, 80, 9},          {Chain::kQuarterHamabe, 323, 80, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.hack) << " id " << c.id << " floor " << c.floor);
        Start(c.hack, c.floor);
        MonsterOfId(c.id).Hp(3).Set(CharaRecord::kSleepCounter, c.sleep).Set(kStatus404, 9).Set(
            CharaRecord::kAngerCounter, 9);
        NextTurn();
        EXPECT_TRUE(RecordWrites().empty());
    }
}

// ---- Monster 342 of QHFrightNight: every state cured, the anger counter too, off floors 1-75.

TEST_F(QuarterHamabeMonsterTurns, DevilsCureEveryStateOffTheShallowFloors) {
    for (const std::uint16_t floor : {76, 75}) {
        SCOPED_TRACE(floor);
        Start(Chain::kFrightNight, floor);
        MonsterOfId(342)
            .Set(CharaRecord::kSleepCounter, 9)
            .Set(CharaRecord::kAngerCounter, 9)
            .Set(kStatus404, 9)
            .Set(CharaRecord::kSealedCounter, 1)
            .Set(CharaRecord::kFlagByte102, 0x0C);
        const game::ObjRecordBuffer before = ReadRecord();
        NextTurn();
        std::vector<std::pair<std::uint32_t, std::uint8_t>> expected;
        if (floor == 76) expected = {{102, 0x00}, {406, 1}, {442, 1}};
        EXPECT_EQ(Changed(before), expected);
    }
    // The other classes leave it.
    Start(Chain::kHard, 80);
    MonsterOfId(342).Set(CharaRecord::kSleepCounter, 9);
    NextTurn();
    EXPECT_TRUE(RecordWrites().empty());
}

// ---- Monster 346 (Hard, QHFrightNight): the loot of a fled thief becomes an onigiri.

TEST_F(QuarterHamabeMonsterTurns, BigThiefLootBecomesAnOnigiri) {
    for (const Chain hack : kChain) {
        SCOPED_TRACE(static_cast<int>(hack));
        Start(hack, 30);
        MonsterOfId(346).Set(CharaRecord::kPairByte504, 2).Set(CharaRecord::kPairByte148, 1);
        GiveItem();
        const game::ObjRecordBuffer before = ReadRecord();
        NextTurn();
        const game::GameAddress held{At(CharaRecord::kHeldItems[0])};
        if (hack == Chain::kQuarterHamabe) {
            EXPECT_TRUE(Changed(before).empty());
            continue;
        }
        EXPECT_EQ(Mem().Get(held + ItemRecord::kKind), 178);
        EXPECT_EQ(Mem().Get(held + ItemRecord::kFlags), 0x01);
        EXPECT_EQ(At(CharaRecord::kPairByte504), 0);
        EXPECT_EQ(At(CharaRecord::kPairByte148), 1);
        EXPECT_EQ(At(CharaRecord::kRoutineWords[1]), RoutineOf(206, Rec::kRoutine2));
        EXPECT_EQ(At(CharaRecord::kRoutineWords[2]), RoutineOf(268, Rec::kRoutine8));
        EXPECT_EQ(At(CharaRecord::kRoutineWords[3]), RoutineOf(206, Rec::kRoutine10));
        EXPECT_EQ(At(CharaRecord::kRoutineWords[4]), RoutineOf(206, Rec::kRoutine12));
        EXPECT_EQ(At(CharaRecord::kRoutineWords[5]), RoutineOf(206, Rec::kRoutine14));
        EXPECT_EQ(At(CharaRecord::kRoutineWords[6]), RoutineOf(206, Rec::kRoutine16));
        NextTurn();
        EXPECT_TRUE(RecordWrites().empty());
    }
}

// ---- QHFrightNight's rules for every monster.

// On floors 90-99 bit 0x02 of +99 is cleared and, only with an extension
// record, its bytes +16..+18 become 1; +405 above 5 becomes 4 and +436
// above 20 becomes 19 on any floor.
TEST_F(QuarterHamabeMonsterTurns, EveryMonsterOfFrightNightLosesItsDeepFlagAndLongStates) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t family;
        bool ext;
        std::uint8_t byte405;
        std::uint16_t miss;
        std::uint8_t flagAfter, byte405After;
        std::uint16_t missAfter;
        bool extSet;
    };
    const Case cases[] = {
        {90, 80, true, 6, 21, 0x01, 4, 19, true},   {99, 80, false, 5, 20, 0x01, 5, 20, false},
        {95, 101, true, 9, 300, 0x03, 4, 19, false}, {89, 80, true, 0, 0, 0x03, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " family " << c.family << " ext " << c.ext);
        Start(Chain::kFrightNight, c.floor);
        sim::CharaBuilder monster = PlaceMonster(c.family, 1, 20, 20, kHandled);
        monster.Set(CharaRecord::kFlagByte99, 0x03).Set(kByte405, c.byte405).Set(CharaRecord::kMissCounter, c.miss);
        const game::GameAddress ext = game.ExtRecord(kRecord);
        Mem().SetBytes(ext + ObjExtRecord::kBytes16.Offset(), std::vector<std::uint8_t>(3, 0));
        if (c.ext) monster.WithExtRecord();
        NextTurn();
        EXPECT_EQ(At(CharaRecord::kFlagByte99), c.flagAfter);
        EXPECT_EQ(At(kByte405), c.byte405After);
        EXPECT_EQ(At(CharaRecord::kMissCounter), c.missAfter);
        const std::uint8_t extByte = c.extSet ? 1 : 0;
        for (std::uint32_t k = 0; k < 3; ++k) {
            EXPECT_EQ(Mem().U8(ext + ObjExtRecord::kBytes16.Offset() + k), extByte) << k;
        }
    }
    // The other classes leave them.
    for (const Chain hack : {Chain::kQuarterHamabe, Chain::kHard}) {
        Start(hack, 95);
        PlaceMonster(80, 1, 20, 20, kHandled)
            .Set(CharaRecord::kFlagByte99, 0x03)
            .Set(kByte405, 9)
            .Set(CharaRecord::kMissCounter, 30)
            .WithExtRecord();
        NextTurn();
        EXPECT_TRUE(RecordWrites().empty());
    }
}

// ---- Ticks of the same turn.

// A floor of monsters every rule would change: ticks of the same turn write
// none of them, the next turn reaches each.
TEST_F(QuarterHamabeMonsterTurns, TicksOfTheSameTurnChangeNoMonster) {
    Start(Chain::kFrightNight, 95);
    MonsterOfId(177, 301).Set(CharaRecord::kAngerCounter, 5);
    MonsterOfId(297, 302);
    MonsterOfId(282, 303);
    MonsterOfId(325, 304).Set(CharaRecord::kSleepCounter, 9);
    MonsterOfId(342, 305).Set(CharaRecord::kSleepCounter, 9);
    MonsterOfId(327, 306).Set(CharaRecord::kSpeeds[0], 3);
    MonsterOfId(80, 307).Set(CharaRecord::kFlagByte99, 0x02).Set(CharaRecord::kMissCounter, 30).WithExtRecord();
    const std::uint32_t records[] = {301, 302, 303, 304, 305, 306, 307};
    for (int tick = 0; tick < 2; ++tick) {
        DriverTick();
        for (const std::uint32_t index : records) EXPECT_FALSE(RecordWritten(index)) << index << " tick " << tick;
    }
    NewTurn(11);
    for (const std::uint32_t index : records) EXPECT_TRUE(RecordWritten(index)) << index;
    DriverTick();
    for (const std::uint32_t index : records) EXPECT_FALSE(RecordWritten(index)) << index;
}

}  // namespace
