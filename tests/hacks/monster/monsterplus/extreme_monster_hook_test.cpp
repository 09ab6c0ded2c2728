// The Extreme hacks' per-monster hook through the per-object pass: the
// one-time treatments, the deep-floor counters and the rules of a few kinds.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/obj_table.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster_index_table.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "monster_plus_pass.h"

using namespace hacks;
using hack::HackFactory;
using hack::MakeFactory;
using sim::Row;

namespace {

// Family and level of a monster type id.
struct FamilyLevel {
    std::uint16_t family;
    std::uint16_t level;
};
// Looks the id up in the monster index table. The entry is read without a check, so the id must be
// one that the table holds.
FamilyLevel OfId(std::uint32_t id) {
    const auto entry = game::MonsterIndexEntryOf(id);
    return {entry->family, entry->level};
}

// The hook does not look at the dungeon type: type 23 has every floor.
class ExtremeMonsterHook : public sim::MonsterPlusPass {
protected:
    // turns_ has its initial 10 by now, although it is declared last: member initializers run
    // before the constructor body.
    ExtremeMonsterHook() { Floor(5); }

    // Enters the floor at the current turn count, so changing floors does not by itself count as a
    // new turn.
    void Floor(std::uint16_t floor) { OnFloor(kDungeonType, floor, turns_); }
    void NextTurn() { SetTurns(++turns_); }

    // A marked monster, so that only the recurring rules act.
    sim::CharaBuilder PlaceMarked(std::uint16_t species, std::uint16_t level) {
        // The trailing "+" in the name is the mark that the one-time treatments leave behind and
        // look for.
        return PlaceMonster(species, level, 20, 20, "ケルナ+");
    }
    // The default name has no "+", so the next pass gives the monster its one-time treatment;
    // tests of recurring rules pass a marked name.
    sim::CharaBuilder PlaceId(std::uint32_t id, const std::string& name = "ケルナ") {
        const FamilyLevel fl = OfId(id);
        return PlaceMonster(fl.family, fl.level, 20, 20, name);
    }
    void SetU16(std::uint32_t offset, std::uint16_t value) { Mem().SetU16(game.Record(kRecord) + offset, value); }
    std::uint8_t U8At(std::uint32_t offset) { return Mem().U8(game.Record(kRecord) + offset); }

    // The routine words +464.. that the modes of the type give a blank record.
    static std::vector<std::uint16_t> RoutinesOf(int type, std::initializer_list<game::CharaChangeMode> modes) {
        // Starts from zeros, so words that the modes do not set stay 0 and an empty mode list
        // returns seven zeros.
        std::array<std::uint8_t, 512> buffer{};
        const game::ObjView view(buffer);
        for (const auto mode : modes) game::ApplyMonsterToChara(view, type, mode);
        std::vector<std::uint16_t> words;
        // k + 1 skips the first routine word, so the seven words line up with those that Routines
        // reads from +466 to +478.
        for (std::size_t k = 0; k < 7; ++k) words.push_back(view[game::CharaRecord::kRoutineWords[k + 1]]);
        return words;
    }
    std::vector<std::uint16_t> Routines() {
        std::vector<std::uint16_t> words;
        for (std::uint32_t k = 0; k < 7; ++k) words.push_back(U16At(466 + 2 * k));
        return words;
    }

    // A pass in which new item records can be made.
    void PassMakingItems() {
        Run([&] {
            auto& itemTemplate = game::TheGameSnapshot().itemRecordTemplate;
            itemTemplate.fill(0);
            itemTemplate[0] = game::ObjType::kItem;
            Current().UpdateObjects();
        });
    }

    std::uint16_t turns_ = 10;
};

using Mode = game::CharaChangeMode;

TEST_F(ExtremeMonsterHook, Extreme2EndsRunningCountersAtRandomOnDeepFloorsPerNewTurn) {
    Select<VeyraHackMonsterPlusExtreme2>();
    struct Case {
        std::uint16_t floor;
        std::uint32_t counter;
        int draw;
        std::uint16_t expected;
    };
    // A counter ends, that is, becomes 1, when the draw is below a limit that depends on floor and
    // counter. For +402 the limit is 32 on floor 79 and 52 on floor 80; for +406 it is 128 and
    // 148. On floor 69 even a draw of 0 changes nothing, and the number stays unused.
    const Case cases[] = {
        {79, 402, 31, 1},  {79, 402, 32, 5},  {80, 402, 51, 1},  {80, 402, 52, 5},
        {79, 406, 127, 1}, {79, 406, 128, 5}, {80, 406, 147, 1}, {80, 406, 148, 5},
        {69, 402, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " +" + std::to_string(c.counter) + " draw " + std::to_string(c.draw));
        Floor(c.floor);
        PlaceMarked(40, 1);
        SetU16(c.counter, 5);
        SetU16(400, 1);  // at 1 or 0 a counter is never drawn for
        SetU16(408, 0);
        NextTurn();
        Pass({c.draw});
        EXPECT_EQ(U16At(c.counter), c.expected);
        EXPECT_EQ(U16At(400), 1);
        EXPECT_EQ(U16At(408), 0);
        EXPECT_EQ(game::ScriptedDrawsLeft(), c.floor >= 70 ? 0u : 1u);
    }
    // Without a new turn nothing is drawn.
    Floor(80);
    PlaceMarked(40, 1);
    SetU16(402, 5);
    SetU16(438, 7);
    // On a new turn a draw of 0 would end +402 on this floor, so the unchanged 5 shows that the
    // turn is what matters.
    Pass({0});
    EXPECT_EQ(U16At(402), 5);
    EXPECT_EQ(U16At(438), 7);
}

TEST_F(ExtremeMonsterHook, ExtremeHoldsDeepFloorCountersEveryTickFromFloor81) {
    Select<VeyraHackMonsterPlusExtreme>();
    Floor(80);
    PlaceMarked(40, 1);
    SetU16(438, 7);
    Pass();
    // Floor 80 is the last one without the hold.
    EXPECT_FALSE(RecordWritten());

    Floor(81);
    PlaceMarked(40, 1);
    SetU16(438, 7);
    SetU16(440, 3);
    SetU16(442, 0);
    Pass();
    // A running +438 is held at 0xFFFF and +440 is cleared along with it; +442, which was 0, is
    // not started.
    EXPECT_EQ(U16At(438), 0xFFFF);
    EXPECT_EQ(U16At(440), 0);
    EXPECT_EQ(U16At(442), 0);
    EXPECT_EQ(U8At(102) & 0x20, 0x20);

    // +438 at 0 leaves +440.
    PlaceMarked(40, 1);
    SetU16(440, 3);
    Pass();
    EXPECT_EQ(U16At(440), 3);

    // The random ending on a new turn: +406 with m + 32, +428 always 32, on floor 91 (m = 52).
    Floor(91);
    PlaceMarked(40, 1);
    SetU16(402, 5);
    SetU16(406, 5);
    SetU16(428, 5);
    NextTurn();
    // The draws go to +402, +406 and +428 in that order. 52 is not below 52, so +402 stays; 83 is
    // below 52 + 32 = 84, so +406 ends; 32 is not below 32, so +428 stays.
    Pass({52, 83, 32});
    EXPECT_EQ(U16At(402), 5);
    EXPECT_EQ(U16At(406), 1);
    EXPECT_EQ(U16At(428), 5);
}

TEST_F(ExtremeMonsterHook, GamagonKeepsItsSpeedAndGitan) {
    Select<VeyraHackMonsterPlusExtreme2>();
    const FamilyLevel gamagon = OfId(173);
    // With the second speed already at 6 the hook does nothing, even though no item is held.
    PlaceMarked(gamagon.family, gamagon.level).Set(game::CharaRecord::kSpeeds[1], 6);
    Pass();
    EXPECT_FALSE(RecordWritten());

    // Frees the neighbouring slot for the item record that the coming pass makes.
    game.Free(kRecord + 1);
    PlaceMarked(gamagon.family, gamagon.level).Set(game::CharaRecord::kSpeeds[0], 4).Set(game::CharaRecord::kSpeeds[1], 4);
    PassMakingItems();
    EXPECT_EQ(U16At(382), 6);
    EXPECT_EQ(U16At(384), 6);
    const std::uint32_t held = Mem().U32(game.Record(kRecord) + 224);
    // The next check reads through this address, so the test stops here if nothing is held.
    ASSERT_NE(held, 0u);
    EXPECT_EQ(Mem().U16(game::GameAddress(held) + 336), 566);
    // Both hold now: the next tick leaves it.
    Pass();
    EXPECT_FALSE(RecordWritten());
}

TEST_F(ExtremeMonsterHook, DaikiraiDropsToOneWhileItsCounterIsHeld) {
    Select<VeyraHackMonsterPlusExtreme2>();
    PlaceId(246, "ケルナ+");
    SetU16(400, 0xFFFF);
    Pass();
    // 0xFFFF is the value of a held counter and pulls all five values down to 1. In the second
    // half +400 is merely running at 3, and the monster keeps the values it was placed with.
    EXPECT_EQ(Written(), (Row{1, 1, 1, 1, 1}));
    PlaceId(247, "ケルナ+");
    SetU16(400, 3);
    Pass();
    EXPECT_EQ(Written(), (Row{20, 7, 5, 2, 9}));
}

TEST_F(ExtremeMonsterHook, KiguniTakesMamuruMovementAtTheLevelsOfEachClass) {
    const std::vector<std::uint16_t> before = RoutinesOf(1, {});
    const std::vector<std::uint16_t> mamuru = RoutinesOf(200, {Mode::kRoutine466, Mode::kRoutines468To472});
    // If both were equal, the comparison in the loop could not tell a monster that took the
    // movement from one that did not.
    ASSERT_NE(before, mamuru);
    struct Case {
        HackFactory make;
        std::uint16_t level;
        bool moves;
    };
    // The levels differ by class: 99 counts in ExtremeInsane but not in Extreme2, which has 95,
    // and Extreme starts between 89 and 90.
    const Case cases[] = {
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 1, false},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 5, true},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 99, true},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 95, true},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 99, false},
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 89, false},
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 90, true},
    };
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName() + " level " + std::to_string(c.level));
        PlaceMonster(95, c.level);
        Pass();
        EXPECT_EQ(Routines() == mamuru, c.moves);
        // The mark is set even at a level that leaves the movement alone.
        EXPECT_EQ(Name(), "ケルナ+");
    }
}

TEST_F(ExtremeMonsterHook, ExtremeOneTimeTreatmentsBySpecies) {
    Select<VeyraHackMonsterPlusExtreme>();
    PlaceMonster(91, 7);
    Pass();
    EXPECT_EQ(Written(), (Row{70, 7, 10, 3, 13}));
    PlaceMonster(130, 2);
    Pass();
    EXPECT_EQ(Written(), (Row{140, 50, 12, 6, 1400}));
    PlaceMonster(87, 1);
    Pass();
    // Only the fourth value changes, from 2 to 5; the other four are those of an untreated
    // monster.
    EXPECT_EQ(Written(), (Row{20, 7, 5, 5, 9}));
    PlaceMonster(73, 2);  // only level 3
    Pass();
    // An untreated level keeps its values but is marked all the same, so later passes leave it out
    // as well.
    EXPECT_EQ(Written(), (Row{20, 7, 5, 2, 9}));
    EXPECT_EQ(Name(), "ケルナ+");
}

TEST_F(ExtremeMonsterHook, ExtremeInsaneConvertsTenKindsOnce) {
    Select<VeyraHackMonsterPlusExtremeInsane>();
    // Ids 382 and 383 expect 37, the number of this floor, as their first value.
    Floor(37);
    struct Case {
        std::uint32_t id;
        const char* name;
        Row row;
        std::uint16_t move;  // +342 with +343
        std::uint8_t byte480;
        std::uint8_t colour;
        // 0xFFFF where the conversion holds the counter, 0 where it leaves it off.
        std::uint16_t counter442;
    };
    const Case cases[] = {
        {378, "MPI洞窟マムル+", {397, 120, 99, 2, 9999}, 0x0040, 1, 0, 0},
        {379, "MPI2フェイ+", {300, 142, 25, 2, 7200}, 0x615F, 1, 0, 0},
        {380, "SMPIシャドウ+", {500, 135, 20, 9, 9999}, 0xC2C1, 1, 160, 0},
        {381, "Labyrinth黄金タウロス+", {1500, 70, 99, 4, 7777}, 0x5040, 3, 186, 0xFFFF},
        {382, "MadMonsterパコレプキング+", {37, 120, 12, 6, 950}, 0x80C1, 1, 0, 0},
        {383, "MadMonsterガルムドラゴン+", {37, 140, 35, 6, 3500}, 0x0049, 1, 0, 0},
        {384, "Ooikariメガタウロス+", {1, 100, 10, 6, 22000}, 0x0040, 3, 0, 0xFFFF},
        {385, "Ooikariギガヘッド+", {1, 125, 25, 6, 3150}, 0x80C0, 1, 0, 0xFFFF},
        {386, "SMPI馬王+", {150, 60, 22, 2, 3100}, 0x0040, 1, 162, 0},
        {387, "MPI2プチフェニックス+", {999, 99, 99, 2, 7777}, 0x00C0, 5, 0, 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PlaceId(c.id);
        Pass();
        // The whole name is replaced, and the new one ends in "+", which keeps the conversion from
        // running again.
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(Written(), c.row);
        EXPECT_EQ(U16At(354), 1);
        EXPECT_EQ(U16At(342), c.move);
        EXPECT_EQ(U8At(480), c.byte480);
        // This byte and the next are the same for all ten kinds, so they are not part of the
        // table.
        EXPECT_EQ(U8At(481), 0x0A);
        EXPECT_EQ(U8At(482), 0x2C);
        EXPECT_EQ(U8At(497), c.colour);
        EXPECT_EQ(U16At(442), c.counter442);
    }
    // The second attack, the flags and the routines of a few.
    PlaceId(386);
    Pass();
    EXPECT_EQ(U16At(376), 170);
    PlaceId(381);
    Pass();
    EXPECT_EQ(U8At(103) & 0x01, 0x01);
    PlaceId(383);
    Pass();
    EXPECT_EQ(U8At(102) & 0x20, 0x20);
    // All seven words must match those that type 285 gives through these four modes.
    EXPECT_EQ(Routines(), RoutinesOf(285, {Mode::kRoutine466, Mode::kRoutines468To472, Mode::kRoutine474From14,
                                           Mode::kRoutine476From16}));

    // A marked name gets no treatment.
    const FamilyLevel kind = OfId(378);
    // The same kind as the first row of the table; the "+" alone keeps it from being converted.
    PlaceMonster(kind.family, kind.level, 20, 20, "コヨリ+");
    Pass();
    EXPECT_FALSE(RecordWritten());
    EXPECT_EQ(Name(), "コヨリ+");
}

TEST_F(ExtremeMonsterHook, ExtremeInsaneNewTurnRules) {
    Select<VeyraHackMonsterPlusExtremeInsane>();
    // Non-player kinds: bytes +60 and +61 become 4 on a new turn only.
    PlaceMarked(200, 1);
    Pass();
    // The first pass is on the old turn, so the 4 seen below comes from the turn change and not
    // from placing the monster.
    EXPECT_EQ(U8At(60), 0);
    NextTurn();
    Pass();
    EXPECT_EQ(U8At(60), 4);
    EXPECT_EQ(U8At(61), 4);
    PlaceMarked(150, 1);
    NextTurn();
    Pass();
    // Kind 150 is outside the rule and keeps 0 even on a new turn.
    EXPECT_EQ(U8At(60), 0);

    // The arc dragon's +442 becomes 1 unless it is 0 or 1.
    const FamilyLevel dragon = OfId(189);
    // 5 is cut to 1, while 0 must not be started and 1 has nothing left to cut.
    for (const auto& [from, to] : {std::pair{5, 1}, std::pair{0, 0}, std::pair{1, 1}}) {
        PlaceMarked(dragon.family, dragon.level);
        SetU16(442, static_cast<std::uint16_t>(from));
        NextTurn();
        Pass();
        EXPECT_EQ(U16At(442), to);
    }
}

}  // namespace
