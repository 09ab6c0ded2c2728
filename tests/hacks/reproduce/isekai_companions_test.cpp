// Isekai's monster hook through the real driver and per-object pass with
// scripted draws: companions taken into the five slots, their orders'
// routines and speed, regeneration, growth, the enemies' mark and the Ereki
// boxes of changed monsters with their seals.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/ereki_box.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "isekai_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Mode = game::CharaChangeMode;

// Byte +5 of a monster on the hero's side, and the byte growth reads.
constexpr game::ObjField<std::uint8_t> kSideByte{5};
// The side PlaceAt gives by default; the tests pass 0 for monsters that must not become
// companions.
constexpr std::uint8_t kAlly = 2;
constexpr game::ObjField<std::uint8_t> kGrowthByte{356};
// Routine words are two bytes each with index 1 at +466, so index 8 is 466 + 7 * 2 = +480.
constexpr game::ObjField<std::uint16_t> kWord480 = CharaRecord::kRoutineWords[8];

// Places monsters in fixed records and reads back what the hook wrote. The record ranges are kept
// apart: companions from 300, extra monsters at 310 and 311, an enemy at 320, an item at 330 and
// free records 340 to 349. A new record must stay out of these ranges, or one monster or item
// would overwrite another.
class IsekaiCompanions : public sim::IsekaiTest {
protected:
    static constexpr std::uint32_t kFirstCompanion = 300;
    static constexpr std::uint32_t kEnemyRecord = 320;
    static constexpr std::uint32_t kBoundItemRecord = 330;
    static constexpr std::uint8_t kX = 5;
    static constexpr std::uint8_t kY = 6;
    // Free records for the held items the hook makes, which copy the worn
    // weapon's record.
    static constexpr std::uint32_t kFirstFree = 340;
    static constexpr std::uint32_t kFreeCount = 10;

    // Both steps serve the items the hook makes: kind 2 is worn so there is a weapon record to
    // copy, and the freed records give the copies somewhere to go.
    IsekaiCompanions() {
        sim::WearKinds(game, {2});
        for (std::uint32_t k = kFirstFree; k < kFirstFree + kFreeCount; ++k) game.Free(k);
    }

    // A monster unchanged since it was made, at record `index`.
    sim::CharaBuilder PlaceAt(std::uint32_t index, std::uint16_t species, std::uint16_t level,
                              std::uint8_t side = kAlly, std::uint8_t x = kX, std::uint8_t y = kY) {
        // Tests reuse the same record for case after case; without clearing, a held item, bound
        // object or +148 byte from the last case would leak into the next.
        ClearRecord(index);
        sim::CharaBuilder monster = game.Monster(index, species);
        // The creation species and level equal the current ones, so the monster does not count as
        // changed. Tests that want a changed monster override kLevelAtCreation on the returned
        // builder.
        monster.Level(level)
            .Hp(20)
            .At(x, y)
            .Set(CharaRecord::kMaxHp, 20)
            .Set(CharaRecord::kDefence, 5)
            .Set(CharaRecord::kSpeciesAtCreation, species)
            .Set(CharaRecord::kLevelAtCreation, level)
            .Set(kSideByte, side);
        // All speeds start at 1, so a speed of 2 or more read later was set by the hook.
        for (std::size_t k = 0; k < 3; ++k) monster.Set(CharaRecord::kSpeeds[k], 1);
        return monster;
    }
    // The companion at the first record, taken into slot 0 on a new turn.
    Isekai::Entry& TakeCompanion(std::uint16_t species, std::uint16_t level) {
        // The order matters: the floor starts at turn 10, the monster is placed, and only then
        // does turn 11 let the hook find it. The returned reference points into the hack, so
        // writing to it changes the live slot.
        Isekai& hack = Play(5, 10);
        PlaceAt(kFirstCompanion, species, level);
        NewTurn(11);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void and
        // this one returns a reference.
        EXPECT_EQ(hack.companions[0].address, Address(kFirstCompanion));
        return hack.companions[0];
    }
    template <game::GameScalar T>
    T At(game::ObjField<T> field, std::uint32_t index = kFirstCompanion) {
        return Mem().Get(game.Record(index) + field);
    }
    std::uint32_t Address(std::uint32_t index) { return game.Record(index).Value(); }
    // Routine words +466..+473.
    static std::vector<std::uint16_t> RoutinesOf(game::ConstObjView r) {
        std::vector<std::uint16_t> words;
        for (std::size_t k = 1; k <= 4; ++k) words.push_back(r[CharaRecord::kRoutineWords[k]]);
        return words;
    }
    // The record's routines with +466 from `from466` and +468..+473 from `from468`.
    std::vector<std::uint16_t> RoutinesFrom(int from466, int from468, std::uint32_t index = kFirstCompanion) {
        // The routines are applied to a copy, so working out the expected words leaves the record
        // in game memory as it was for the hook.
        game::ObjRecordBuffer expected = ReadRecord(index);
        Run([&] {
            game::ApplyMonsterToChara(expected, from466, Mode::kRoutine466);
            game::ApplyMonsterToChara(expected, from468, Mode::kRoutines468To472);
        });
        return RoutinesOf(expected);
    }
};

// ---- Slots.

TEST_F(IsekaiCompanions, AlliesTakeFreeSlotsWithOrderOneAndASixthIsLeftOut) {
    Isekai& hack = Play(5, 10);
    // Records 300 to 305 get species 17 to 22, one ally more than there are slots. All stand on
    // the default cell, which is why every slot expects kX and kY.
    for (std::uint32_t k = 0; k < 6; ++k) PlaceAt(kFirstCompanion + k, static_cast<std::uint16_t>(17 + k), 1);
    // Neither an enemy on the hero's side nor an ally of another side is taken.
    PlaceAt(310, 74, 1);
    // The two exclusions are tested apart: 74 has the ally side but an enemy species, while 71
    // here has side 0.
    PlaceAt(311, 71, 1, 0);
    hack.companions[2].order = 3;  // taking a slot sets order 1 whatever it held
    NewTurn(11);
    for (std::uint32_t k = 0; k < Isekai::kCompanionCount; ++k) {
        SCOPED_TRACE(k);
        const Isekai::Entry& slot = hack.companions[k];
        EXPECT_EQ(slot.address, Address(kFirstCompanion + k));
        EXPECT_EQ(slot.order, 1);
        EXPECT_EQ(slot.species, 17 + k);
        EXPECT_EQ(slot.level, 1);
        EXPECT_EQ(slot.x, kX);
        EXPECT_EQ(slot.y, kY);
        EXPECT_EQ(slot.dirty, 1);
    }
    // Taken without its order: the routines stay the game's.
    EXPECT_EQ(At(CharaRecord::kSpeeds[0]), 1);

    // A sixth is not tracked while the five stay.
    PlaceAt(kFirstCompanion + 6, 30, 1);
    // Record 305 was already waiting and 306 is new; neither may push out a tracked companion, so
    // both addresses are looked for in every slot.
    NewTurn(12);
    for (const Isekai::Entry& slot : hack.companions) EXPECT_NE(slot.address, Address(kFirstCompanion + 5));
    for (const Isekai::Entry& slot : hack.companions) EXPECT_NE(slot.address, Address(kFirstCompanion + 6));
}

TEST_F(IsekaiCompanions, TrackedCompanionIsUpdatedOnANewTurnOrWhileRefreshed) {
    Isekai::Entry& slot = TakeCompanion(40, 2);
    // Order 2 is set after the slot was taken and is not applied yet, so the record still has
    // speed 1 until a pass acts on it.
    slot.order = 2;
    // Cleared by hand, because taking the slot left it at 1; otherwise the check after the idle
    // tick could not tell a fresh mark from the old one.
    slot.dirty = 0;

    // The same turn: nothing applied, nothing written.
    DriverTick();
    EXPECT_FALSE(RecordWritten(kFirstCompanion));
    EXPECT_EQ(slot.dirty, 0);

    // Refreshed: applied on every pass, the hero's level noted.
    SetHeroU8(CharaRecord::kLevel.Offset(), 30);
    // The turn counter still stands at 11, so refresh alone causes the update that follows.
    slot.refresh = 1;
    DriverTick();
    EXPECT_EQ(At(CharaRecord::kSpeeds[0]), 2);
    EXPECT_EQ(slot.heroLevel, 30);
    EXPECT_EQ(slot.dirty, 1);
    // The pass does not consume the flag, so the slot goes on being applied until something else
    // clears it.
    EXPECT_EQ(slot.refresh, 1);
    // Once applied, the same tick again writes nothing.
    DriverTick();
    // Refresh is still set here, so the quiet record means that applying values it already has
    // causes no write.
    EXPECT_FALSE(RecordWritten(kFirstCompanion));
}

// A slot whose record died or changed is freed on a new turn, and a record
// still on the hero's side is taken again with order 1 in the same pass.
TEST_F(IsekaiCompanions, ChangedOrDeadCompanionIsRetakenOrFreed) {
    // The three ways a slot stops matching its record. In the first two the monster is still an
    // ally and can be taken again; in the last nothing is left to take.
    enum class Change : std::uint8_t { kLevel, kSpecies, kFreed };
    struct Case {
        Change change;
        bool retaken;
        std::uint16_t species, level;
    };
    const Case cases[] = {
        {Change::kLevel, true, 40, 3},
        {Change::kSpecies, true, 41, 2},
        {Change::kFreed, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.change));
        Isekai::Entry& slot = TakeCompanion(40, 2);
        // Anything but 1, so the order 1 expected below shows that the slot was reset, even when
        // it ends up empty.
        slot.order = 2;
        const game::GameAddress record = game.Record(kFirstCompanion);
        switch (c.change) {
        case Change::kLevel: Mem().Set(record + CharaRecord::kLevel, 3); break;
        case Change::kSpecies: Mem().Set(record + CharaRecord::kSpecies, 41); break;
        case Change::kFreed: game.Free(kFirstCompanion); break;
        }
        NewTurn(12);
        // The freed case expects address, species and level all 0, while the retaken ones expect
        // the record's current values: level 3 or species 41.
        EXPECT_EQ(slot.address, c.retaken ? Address(kFirstCompanion) : 0u);
        EXPECT_EQ(slot.order, 1);
        EXPECT_EQ(slot.species, c.species);
        EXPECT_EQ(slot.level, c.level);
    }
}

// ---- Orders.

TEST_F(IsekaiCompanions, OrdersTakeTheirRoutinesAndSpeed) {
    const std::uint16_t species = 40;
    const std::uint16_t level = 2;
    // The id for species 40 at level 2, used wherever an order leaves a routine as the monster's
    // own.
    const int own = static_cast<int>(game::MonsterIdOfFamilyLevel(species, level));
    // Not zero, so a mere null check on +244 would let it through; the hook has to test that the
    // address belongs to the table.
    constexpr std::uint32_t kNotARecord = 0x00401000;
    struct Case {
        std::int32_t order;
        bool enemyBeside;
        std::uint16_t boundKind;  // 0: +244 holds nothing
        std::vector<std::uint8_t> seals;
        bool boundOutsideTable;
        int from466, from468;
        std::uint16_t speed;
    };
    // The speeds add up from parts. The base is 2, kind 414 makes it 4 and kind 457 makes it 6.
    // Three seals 8 add 2 but not beyond 6: 414 gives 4 + 2 = 6, five such seals still give 6, and
    // 457 stays at 6. Order 1 with no enemy beside adds 2 on top of that, so 457 gives 6 + 2 = 8.
    // Order 1 with an enemy beside behaves like order 0.
    const Case cases[] = {
        {0, false, 0, {}, false, own, own, 2},
        {1, true, 0, {}, false, own, own, 2},
        {1, false, 0, {}, false, 38, own, 4},
        {2, false, 0, {}, false, 350, own, 2},
        {3, false, 0, {}, false, own, 46, 2},
        // The speed from the bound item: its kind, and 2 for three seals 8.
        {0, false, 414, {}, false, own, own, 4},
        {0, false, 414, {8, 8, 8}, false, own, own, 6},
        {0, false, 414, {8, 8, 1, 8, 8, 8}, false, own, own, 6},
        {0, false, 414, {8, 8}, false, own, own, 4},
        {0, false, 457, {}, false, own, own, 6},
        {0, false, 457, {8, 8, 8}, false, own, own, 6},
        {2, false, 200, {8, 8, 8}, false, 350, own, 4},
        {1, false, 457, {}, false, 38, own, 8},
        // An address that is no record of the table is no item.
        {0, false, 0, {}, true, own, own, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "order " << c.order << " kind " << c.boundKind << " enemy "
                                          << c.enemyBeside);
        Isekai& hack = Play(5, 10);
        PlaceAt(kFirstCompanion, species, level);
        // Cleared even when the case has no enemy, since one left by an earlier case would still
        // stand beside the companion.
        ClearRecord(kEnemyRecord);
        // The cell (6, 5) touches (5, 6) only at a corner, so a diagonal neighbour has to count as
        // beside.
        if (c.enemyBeside) PlaceAt(kEnemyRecord, 100, 1, 0, kX + 1, kY - 1);
        if (c.boundKind != 0) {
            ClearRecord(kBoundItemRecord);
            game.Item(kBoundItemRecord).Kind(c.boundKind);
            SetSeals(c.seals, kBoundItemRecord);
            Mem().Set(game.Record(kFirstCompanion) + CharaRecord::kBoundObject, Address(kBoundItemRecord));
        }
        if (c.boundOutsideTable) Mem().Set(game.Record(kFirstCompanion) + CharaRecord::kBoundObject, kNotARecord);
        NewTurn(11);
        // Set between the two turns: taking the slot on turn 11 forces order 1, and turn 12 is the
        // first to apply what is written here.
        hack.companions[0].order = c.order;
        const std::vector<std::uint16_t> expected = RoutinesFrom(c.from466, c.from468);
        NewTurn(12);
        EXPECT_EQ(RoutinesOf(ReadRecord()), expected);
        EXPECT_EQ(At(CharaRecord::kSpeeds[0]), c.speed);
    }
    // The sources differ, so the cases above tell them apart.
    Play(5, 10);
    PlaceAt(kFirstCompanion, species, level);
    // If two sources shared the same routine words, a wrong choice between them would go unnoticed
    // in the cases above.
    EXPECT_NE(RoutinesFrom(38, own), RoutinesFrom(own, own));
    EXPECT_NE(RoutinesFrom(350, own), RoutinesFrom(own, own));
    EXPECT_NE(RoutinesFrom(own, 46), RoutinesFrom(own, own));
}

TEST_F(IsekaiCompanions, OrderOneWithoutAnEnemyBesideHoldsGitan) {
    struct Case {
        std::uint8_t enemyX, enemyY;
        std::uint16_t enemySpecies;
        bool holdsGitan;
    };
    // Species 74 and 132 count as enemies and 73 does not. The companion stands at (5, 6), so (6,
    // 7) and (4, 6) are beside it and (7, 6) is not; a y of 0 means the enemy is off the map.
    const Case cases[] = {
        {kX + 1, kY + 1, 132, false},
        {kX - 1, kY, 74, false},
        {kX + 2, kY, 100, true},  // two cells away
        {kX, kY + 1, 73, true},   // not of the enemy species
        {kX + 1, 0, 100, true},   // not placed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "enemy " << c.enemySpecies << " at " << int{c.enemyX} << ","
                                          << int{c.enemyY});
        Play(5, 10);
        PlaceAt(kFirstCompanion, 20, 1);
        PlaceAt(kEnemyRecord, c.enemySpecies, 1, 0, c.enemyX, c.enemyY);
        NewTurn(11);
        // Two turns are needed: the first takes the slot with order 1, the second carries the
        // order out.
        NewTurn(12);
        const game::GameAddress held{At(CharaRecord::kHeldItems[0])};
        if (!c.holdsGitan) {
            EXPECT_TRUE(held.IsZero());
            continue;
        }
        // Fatal, because the next lines read the item through this address.
        ASSERT_FALSE(held.IsZero());
        EXPECT_EQ(Mem().Get(held + ItemRecord::kKind), game::ItemKind::kGitanPile);
        EXPECT_EQ(Mem().Get(held + ItemRecord::kNumber), 0);
    }

    // A companion that holds something keeps it.
    Play(5, 10);
    PlaceAt(kFirstCompanion, 20, 1);
    ClearRecord(kBoundItemRecord);
    game.Item(kBoundItemRecord).Kind(178);
    Mem().Set(game.Record(kFirstCompanion) + CharaRecord::kHeldItems[0], Address(kBoundItemRecord));
    NewTurn(11);
    NewTurn(12);
    // Address and kind are both checked, so the item was neither swapped for another nor turned
    // into Gitan in place.
    EXPECT_EQ(At(CharaRecord::kHeldItems[0]), Address(kBoundItemRecord));
    EXPECT_EQ(Mem().Get(game.Record(kBoundItemRecord) + ItemRecord::kKind), 178);
}

// ---- Regeneration and growth.

TEST_F(IsekaiCompanions, CompanionsRegainHitPointsByElapsedTurns) {
    struct Case {
        std::uint16_t maxHp, hp;
        std::uint16_t turns;  // from 10
        std::uint16_t word405;
        std::uint16_t wanted;
    };
    // The gain per turn is 1 at a maximum of 150 or 199, 2 at 200 and 3 at 400, times the turns
    // passed: a maximum of 200 over turns 10 to 12 gives 100 + 2 * 2 = 104. The sum stops at the
    // maximum, so 399 of 400 becomes 400. Nothing is gained at 0 hit points, with a non-zero +405
    // word, or when the counter goes back from 10 to 9.
    const Case cases[] = {
        {150, 100, 11, 0, 101}, {400, 100, 11, 0, 103}, {199, 100, 13, 0, 103}, {200, 100, 12, 0, 104},
        {400, 399, 11, 0, 400}, {150, 150, 11, 0, 150}, {150, 0, 11, 0, 0},     {150, 100, 11, 1, 100},
        {150, 100, 9, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "max " << c.maxHp << " hp " << c.hp << " turns " << c.turns);
        Play(5, 10);
        PlaceAt(kFirstCompanion, 25, 1).Hp(c.hp).Set(CharaRecord::kMaxHp, c.maxHp).Set(CharaRecord::kWord405,
                                                                                       c.word405);
        NewTurn(c.turns);
        EXPECT_EQ(At(CharaRecord::kHp), c.wanted);
    }
    // Monsters of other sides regain nothing.
    Play(5, 10);
    PlaceAt(kFirstCompanion, 25, 1, 0).Hp(100).Set(CharaRecord::kMaxHp, 150);
    NewTurn(11);
    EXPECT_EQ(At(CharaRecord::kHp), 100);
}

TEST_F(IsekaiCompanions, GrowthSetsDefenceFromItsByteOnAnySide) {
    struct Case {
        std::uint16_t species, level;
        std::uint8_t byte356;
        std::uint16_t defence;
    };
    // Species 31 at level 1 gets twice the byte plus 2: 10 gives 22, and 200 gives 402, which no
    // longer fits a byte. A wanted 5 is the defence PlaceAt sets, so those cases show that other
    // species and levels are left alone.
    const Case cases[] = {
        {31, 1, 10, 22}, {31, 2, 10, 3}, {46, 1, 9, 7}, {65, 1, 10, 7},
        {31, 3, 10, 5},  {46, 2, 9, 5},  {30, 1, 10, 5}, {31, 1, 200, 402},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "species " << c.species << " level " << c.level);
        Play(5, 10);
        PlaceAt(kFirstCompanion, c.species, c.level, 0).Set(kGrowthByte, c.byte356);
        // A plain pass with no new turn, so growth does not wait for the turn counter.
        Pass();
        EXPECT_EQ(At(CharaRecord::kDefence), c.defence);
    }
}

TEST_F(IsekaiCompanions, WaitingRoutineResumesOnANewTurn) {
    Play(5, 10);
    PlaceAt(kFirstCompanion, 50, 1, 0).Set(kWord480, 4);
    // The same waiting value on species 72, which must keep it; only species 50 is resumed here.
    PlaceAt(kFirstCompanion + 1, 72, 1, 0).Set(kWord480, 4);
    // Run on the same turn first, to show that the word changes because of the new turn and not on
    // just any pass.
    Pass();
    EXPECT_EQ(At(kWord480), 4);
    NewTurn(11);
    EXPECT_EQ(At(kWord480), 0x0A01);
    EXPECT_EQ(At(kWord480, kFirstCompanion + 1), 4);
}

// ---- Enemies.

TEST_F(IsekaiCompanions, EnemiesAreMarkedByLevel) {
    struct Case {
        std::uint16_t species, level;
        std::uint8_t wanted;
    };
    // The mark is 43 plus the level: level 1 gives 44, level 2 gives 45 and level 4 gives 47. The
    // 7 written beforehand stays where no mark is due: at level 5, and for species 75, 95 and 133.
    const Case cases[] = {
        {76, 2, 45}, {76, 1, 44}, {132, 4, 47}, {95, 2, 7}, {76, 5, 7}, {75, 1, 7}, {133, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "species " << c.species << " level " << c.level);
        Play(5, 10);
        PlaceAt(kFirstCompanion, c.species, c.level, 0).Set(CharaRecord::kByte482, 7);
        Pass();
        EXPECT_EQ(At(CharaRecord::kByte482), c.wanted);
    }
}

TEST_F(IsekaiCompanions, ChangedMonstersHoldTheirOwnSealedBox) {
    struct Case {
        std::uint16_t species, level;
        std::vector<int> draws;  // chance, seal, second chance, second seal
        bool holds;
        std::vector<std::uint8_t> seals;
    };
    // Chances are taken modulo 100: at level 4, 24 passes, 25 fails and 124 passes as 24; at level
    // 3 the limit lies between 14 and 15. A seal draw gives the draw plus 1, except that seal 20
    // is skipped: 18 gives 19, 19 gives 21 and 20 gives 22. Seals are stored in ascending order,
    // so draws 18 and 2 give 3, 19. The last three cases spend a draw of 0 and still get no box.
    const Case cases[] = {
        {103, 4, {24, 7, 24, 19}, true, {8, 21}},
        {103, 4, {124, 20, 25}, true, {22}},
        {103, 4, {25}, false, {}},
        {103, 3, {14, 0, 99}, true, {1}},
        {103, 3, {15}, false, {}},
        {76, 9, {19, 18, 0, 2}, true, {3, 19}},
        {83, 1, {0}, false, {}},
        {95, 1, {0}, false, {}},
        {124, 2, {0}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "species " << c.species << " level " << c.level << " draw "
                                          << c.draws.front());
        Play(5, 10);
        // A creation level one above the current level is enough to make the monster count as
        // changed.
        PlaceAt(kFirstCompanion, c.species, c.level, 0).Set(CharaRecord::kLevelAtCreation, c.level + 1);
        Pass(c.draws);
        // Every scripted draw has to be used, which pins down how many rolls each path makes,
        // including the one spent when no box comes.
        EXPECT_EQ(drawsLeft, 0u);
        const game::GameAddress held{At(CharaRecord::kHeldItems[0])};
        if (!c.holds) {
            EXPECT_TRUE(held.IsZero());
            continue;
        }
        ASSERT_FALSE(held.IsZero());
        // The expected box follows the monster's current species and level, not those it was
        // created with.
        const int monsterId = static_cast<int>(game::MonsterIdOfFamilyLevel(c.species, c.level));
        EXPECT_EQ(Mem().Get(held + ItemRecord::kKind),
                  game::ErekiBoxKindOfMonster(static_cast<std::uint16_t>(monsterId),
                                              game::ErekiLookup::kBoxKindOfMonster));
        std::vector<std::uint8_t> slots = Mem().Bytes(held + ItemRecord::kSealIds.Offset(), c.seals.size());
        EXPECT_EQ(slots, c.seals);
        // Only as many seal bytes as expected are read above, so an extra seal would show up just
        // here.
        EXPECT_EQ(Mem().Get(held + ItemRecord::kSealCount), c.seals.size());
    }
}

TEST_F(IsekaiCompanions, BoxRollSideEffectsBySpecies) {
    // 92 moves at speed 2 at levels 2-4 whatever the roll; 123 takes +148 with its box.
    Play(5, 10);
    PlaceAt(kFirstCompanion, 92, 3, 0).Set(CharaRecord::kLevelAtCreation, 1);
    // 99 fails the box roll, so the speed change cannot depend on winning a box.
    Pass({99});
    EXPECT_EQ(At(CharaRecord::kSpeeds[0]), 2);
    PlaceAt(kFirstCompanion, 92, 1, 0).Set(CharaRecord::kLevelAtCreation, 2);
    Pass({99});
    EXPECT_EQ(At(CharaRecord::kSpeeds[0]), 1);

    PlaceAt(kFirstCompanion, 123, 1, 0).Set(CharaRecord::kLevelAtCreation, 2);
    // The three draws are a passing chance, a seal and a failing second chance, which leaves a box
    // with one seal.
    Pass({0, 0, 99});
    EXPECT_FALSE(game::GameAddress(At(CharaRecord::kHeldItems[0])).IsZero());
    EXPECT_EQ(At(CharaRecord::kPairByte148), 1);
    PlaceAt(kFirstCompanion, 123, 1, 0).Set(CharaRecord::kLevelAtCreation, 2);
    // At this level 5 already fails. PlaceAt cleared the record, so the 0 expected at +148 is not
    // hidden by the 1 from the run before.
    Pass({5});
    EXPECT_EQ(At(CharaRecord::kPairByte148), 0);
}

}  // namespace
