// The Mission hack's shopkeepers: checkpoint names and the toll, golden and
// disguised shopkeepers, through the driver and the per-object pass.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/monster_index_table.h"
#include "mission_fixture.h"

namespace sim {
namespace {

using Bytes = std::vector<std::uint8_t>;
using game::CharaChangeMode;
using game::CharaRecord;

// The looks the rules give: checkpoint (monster 379) and golden (おうごんマムル).
static_assert(game::MonsterIndexEntryOf(379)->family == 185);
// Both families are pinned at compile time because the tests compare kMimicKind with the bare
// numbers 185 and 89; a changed monster table stops the build here instead of failing the tests
// one by one.
static_assert(game::MonsterIndexEntryOf(204)->family == 89);

// Tests write the shopkeeper mode straight into the hack's control, place a keeper in game memory
// and let NewTurn act on it. The checks then mostly read the record back from game memory, so they
// see what the game would see.
class MissionShopTest : public MissionTest {
protected:
    // The record next to the keeper's own; it holds a keeper only after CopyKeeper has filled it.
    static constexpr std::uint32_t kSecondKeeper = kRecord + 1;

    // The hack on `floor` with the floor's shopkeeper mode set, the floor
    // started; the next tick is a turn of it.
    Mission& PlayMode(std::int32_t mode, std::uint16_t floor = 40) {
        // The floor is started before the mode is set, so the values below replace whatever the
        // floor start left in the control.
        Mission& hack = Play(floor);
        hack.control.shopkeeperMode = mode;
        // Zero means that nothing has been done on this floor yet. In modes 0 and 1 it becomes 1
        // once the toll is written, and in modes 3 and 4 it holds the monster id of the disguise.
        hack.control.shopkeeperWork = 0;
        return hack;
    }
    // A shopkeeper of the level at kRecord, at full HP, named as the game names it.
    void PlaceKeeper(std::uint16_t level, const std::string& name = "店主") { PlaceMonster(73, level, 20, 20, name); }
    // The keeper at kRecord once more at `record`.
    void CopyKeeper(std::uint32_t record) {
        // The whole record is copied as it stands now, so call this after PlaceKeeper and before
        // the turn under test; later changes to the first keeper do not follow.
        Mem().SetBytes(game.Record(record), Mem().Bytes(game.Record(kRecord), game::ObjLayout::kSize));
    }
    std::uint16_t U16(game::ObjField<std::uint16_t> field, std::uint32_t record = kRecord) {
        return Mem().Get(game.Record(record) + field);
    }
    std::uint8_t U8(game::ObjField<std::uint8_t> field, std::uint32_t record = kRecord) {
        return Mem().Get(game.Record(record) + field);
    }
    // The 30 bytes of the name field.
    Bytes NameField(std::uint32_t record = kRecord) {
        return Mem().Bytes(game.Record(record) + CharaRecord::kName.Offset(), CharaRecord::kName.kCount);
    }
    static Bytes NameBytes(const std::string& text) {
        // The field is filled with zeros to its full width, so a comparison with NameField also
        // fails on bytes left behind a shorter name. The text must fit the field, as the copy does
        // not check its length.
        Bytes field(CharaRecord::kName.kCount, 0);
        std::copy(text.begin(), text.end(), field.begin());
        return field;
    }
    // The status as {max HP, HP, attack, max attack, defence, experience, speed, level}.
    std::vector<std::uint16_t> Status(std::uint32_t record = kRecord) {
        return {U16(CharaRecord::kMaxHp, record),  U16(CharaRecord::kHp, record),
                U16(CharaRecord::kStrength, record), U16(CharaRecord::kMaxStrength, record),
                U16(CharaRecord::kDefence, record), U16(CharaRecord::kExperienceGiven, record),
                U16(CharaRecord::kSpeeds[0], record), U16(CharaRecord::kLevel, record)};
    }
    // The record's routine words after the changes, applied to it as it stands.
    Bytes RoutinesAfter(int monsterId, std::initializer_list<CharaChangeMode> modes) {
        // The changes go to a buffer copy of the record, so the game's memory stays as it was and
        // the result can serve as the expected value for a later tick.
        game::ObjRecordBuffer record = ReadRecord();
        Run([&] {
            for (const CharaChangeMode mode : modes) game::ApplyMonsterToChara(game::ObjView(record), monsterId, mode);
        });
        // The words are two bytes each, hence the factor 2; Routines cuts the same range out of
        // game memory, so the two results compare directly.
        const std::size_t at = CharaRecord::kRoutineWords.Offset();
        return {record.begin() + at, record.begin() + at + 2 * CharaRecord::kRoutineWords.kCount};
    }
    Bytes Routines() {
        return Mem().Bytes(game.Record(kRecord) + CharaRecord::kRoutineWords.Offset(),
                           2 * CharaRecord::kRoutineWords.kCount);
    }
    game::GameValueAt<std::uint32_t> TollAt() { return game.Record(11) + game::Record11::kWord128; }
    std::uint32_t Toll() { return Mem().Get(TollAt()); }
    // With the value 1 here a floor in mode 0 or 1 writes the toll; the toll test shows that 2
    // does not.
    void SetTollDue(std::uint16_t value) { Mem().Set(game.Record(11) + game::Record11::kWord338, value); }
    // The logged writes at the toll's address.
    std::size_t TollWrites() {
        // Counting log entries tells "not written" from "written with the same value", which
        // reading the toll cannot. Only writes that start exactly at the toll's address count, and
        // the log covers the last tick alone.
        std::size_t count = 0;
        for (const auto& [address, bytes] : Writes()) count += address == TollAt().address.Value() ? 1 : 0;
        return count;
    }
};

// ---- Checkpoint shopkeepers.

TEST_F(MissionShopTest, CheckpointKeepersLookLikeTheGuardThenTakeTheNameOfTheirLevel) {
    // A keeper needs two ticks: turn 11 gives it the look and leaves the name, turn 12 writes the
    // name with its closing +. That + marks it as finished, so turn 13 must not touch the record.
    struct Case {
        std::int32_t mode;
        std::uint16_t level;
        std::string name;
    };
    const Case cases[] = {
        {0, 1, "関所店主+"},
        {1, 2, "関所店長+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", level " << c.level);
        PlayMode(c.mode);
        PlaceKeeper(c.level);
        // Taken before the first turn, so the comparison after turn 12 covers both ticks.
        const std::vector<std::uint16_t> status = Status();
        NewTurn(11);
        EXPECT_EQ(U16(CharaRecord::kMimicKind), 185);
        EXPECT_EQ(NameField(), NameBytes("店主")) << "the look first, the name on the next tick";
        NewTurn(12);
        EXPECT_EQ(NameField(), NameBytes(c.name));
        EXPECT_EQ(Status(), status) << "levels 1 and 2 keep their status";
        NewTurn(13);
        EXPECT_FALSE(RecordWritten()) << "a marked checkpoint keeper is left alone";
    }
}

// A level 3 keeper is lowered to level 2 in the same tick that gives it the look, and its own name
// gets the + at once. Without that mark, turn 12 would treat it as a plain level 2 keeper and name
// it 関所店長+.
TEST_F(MissionShopTest, TheGreatKeeperIsLoweredOnceAndKeepsItsMarkedName) {
    PlayMode(0);
    PlaceKeeper(3, "大店長");
    // The starting bits show which ones the change touches. 0x41 becomes 0x03: 0x40 is cleared,
    // 0x02 set and 0x01 kept. In the next byte 0x11 becomes 0x14: 0x01 is cleared, 0x04 set and
    // 0x10 kept.
    Mem().Set(game.Record(kRecord) + CharaRecord::kMove2, std::uint8_t{0x41});
    Mem().Set(game.Record(kRecord) + CharaRecord::kFlagByte103, std::uint8_t{0x11});
    NewTurn(11);
    EXPECT_EQ(Status(), (std::vector<std::uint16_t>{700, 700, 300, 300, 70, 0, 2, 2}));
    EXPECT_EQ(U8(CharaRecord::kMove2), 0x03);
    EXPECT_EQ(U8(CharaRecord::kFlagByte103), 0x14);
    EXPECT_EQ(U16(CharaRecord::kMimicKind), 185);
    EXPECT_EQ(NameField(), NameBytes("大店長+")) << "the status change marks the name";
    NewTurn(12);
    EXPECT_EQ(NameField(), NameBytes("大店長+")) << "a marked name takes no checkpoint name";
    EXPECT_EQ(U16(CharaRecord::kLevel), 2);
}

TEST_F(MissionShopTest, TheTollIsWrittenOnceWhileTheShopHoldsTheHero) {
    struct Case {
        std::int32_t mode;
        std::uint16_t due;
        std::uint32_t toll;
    };
    // The toll of 5000 needs both a checkpoint mode (0 or 1) and the value 1 at +338. The third
    // row breaks the second condition, the last three rows the first.
    const Case cases[] = {{0, 1, 5000}, {1, 1, 5000}, {0, 2, 0}, {2, 1, 0}, {3, 1, 0}, {7, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", +338 " << c.due);
        Mission& hack = PlayMode(c.mode);
        // Cleared first, so a toll left by an earlier case cannot pass for a new one and the rows
        // that expect 0 mean something.
        Mem().Set(TollAt(), std::uint32_t{0});
        SetTollDue(c.due);
        NewTurn(11);
        EXPECT_EQ(Toll(), c.toll);
        EXPECT_EQ(TollWrites(), c.toll != 0 ? 1u : 0u);
        if (c.toll == 0) continue;
        EXPECT_EQ(game::TheGameSnapshot().record11Word128, c.toll) << "the program's copy too";
        EXPECT_EQ(hack.control.shopkeeperWork, 1);
        // With the toll back at 0 and +338 still 1, only shopkeeperWork holds back a second write,
        // which would show in both checks below.
        Mem().Set(TollAt(), std::uint32_t{0});
        NewTurn(12);
        EXPECT_EQ(TollWrites(), 0u) << "once per floor";
        EXPECT_EQ(Toll(), 0u);
    }
}

// ---- Golden shopkeepers.

TEST_F(MissionShopTest, GoldenKeepersAreRaisedBelowTheGreatKeeperAndLookGolden) {
    struct Case {
        std::uint16_t level;
        std::vector<std::uint16_t> status;
        std::uint8_t move2;
        std::uint8_t flag103;
        std::string name;
    };
    // Levels 1 and 2 end with the same raised status at level 3 and a marked name. Level 3 keeps
    // its status, bits and unmarked name and takes only the golden look.
    const Case cases[] = {
        {1, {900, 900, 400, 400, 90, 0, 2, 3}, 0x40, 0x01, "店主+"},
        {2, {900, 900, 400, 400, 90, 0, 2, 3}, 0x40, 0x01, "店主+"},
        {3, {20, 20, 7, 7, 5, 9, 2, 3}, 0x02, 0x04, "店主"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        PlayMode(2);
        PlaceKeeper(c.level);
        // The bits start opposite to the raised result: 0x02 gives way to 0x40 here, and 0x04 to
        // 0x01 in the next byte. The level 3 row expects both bytes unchanged.
        Mem().Set(game.Record(kRecord) + CharaRecord::kMove2, std::uint8_t{0x02});
        Mem().Set(game.Record(kRecord) + CharaRecord::kFlagByte103, std::uint8_t{0x04});
        NewTurn(11);
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(U8(CharaRecord::kMove2), c.move2);
        EXPECT_EQ(U8(CharaRecord::kFlagByte103), c.flag103);
        EXPECT_EQ(NameField(), NameBytes(c.name));
        EXPECT_EQ(U16(CharaRecord::kMimicKind), 89);
        // The level 3 keeper has no + to show that it is finished, so this turn also proves that a
        // keeper with just the golden look is not written again.
        NewTurn(12);
        EXPECT_FALSE(RecordWritten()) << "a golden keeper is changed once";
    }
}

// ---- Disguised shopkeepers.

TEST_F(MissionShopTest, OneDisguisePerFloorByADrawOfFour) {
    struct Case {
        int draw;
        std::int32_t monster;
    };
    // The draw is reduced to four choices: 6 leaves 2 and gives 267, the same disguise that a draw
    // of 2 gives in the floor start test.
    const Case cases[] = {{0, 282}, {1, 288}, {6, 267}, {3, 195}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw);
        Mission& hack = PlayMode(3);
        PlaceKeeper(1);
        CopyKeeper(kSecondKeeper);
        // The 99 is a spare answer. If the second keeper drew for itself it would be used up, and
        // drawsLeft would be 0 instead of 1.
        NewTurn(11, {c.draw, 99});
        EXPECT_EQ(hack.control.shopkeeperWork, c.monster);
        EXPECT_EQ(drawsLeft, 1u) << "both keepers take the one draw";
        const std::uint16_t family = game::MonsterIndexEntryOf(c.monster)->family;
        EXPECT_EQ(U16(CharaRecord::kMimicKind), family);
        EXPECT_EQ(U16(CharaRecord::kMimicKind, kSecondKeeper), family);
    }
}

// The look comes in one tick, routines and colour in a later one. Routines change only when byte
// 60 is 4 and the turn number has moved on; the colour needs neither.
TEST_F(MissionShopTest, ADisguisedKeeperTakesTheRoutinesOnATurnOfItsOwnAndItsColourOnce) {
    struct Case {
        std::uint16_t level;
        // The keeper already looks like the disguise.
        bool disguised;
        std::uint8_t byte60;
        bool turnChanges;
        // The colour follows the level at the moment it is set: 152 for level 1, 137 for level 2,
        // 161 for level 3.
        std::uint8_t colour;
    };
    // A great keeper is lowered before it takes the look, so it shows the colour of level 2.
    const Case cases[] = {
        {1, false, 4, true, 152}, {2, false, 4, true, 137}, {3, false, 4, true, 137},
        {3, true, 4, true, 161},  {1, false, 3, true, 152}, {2, false, 4, false, 137},
    };
    constexpr std::int32_t kTigerUhorn = 267;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", byte 60 " << int{c.byte60}
                                        << (c.turnChanges ? "" : ", same turn"));
        Mission& hack = PlayMode(4);
        // A disguise already chosen means that the turns below need no draw.
        hack.control.shopkeeperWork = kTigerUhorn;
        PlaceKeeper(c.level);
        const std::uint16_t look = game::MonsterIndexEntryOf(kTigerUhorn)->family;
        if (c.disguised) {
            // Writing the look by hand skips the tick that would lower a great keeper, so this one
            // is still level 3 when its colour is set and gets 161, not 137.
            Mem().Set(game.Record(kRecord) + CharaRecord::kMimicKind, look);
        } else {
            NewTurn(11);
            EXPECT_EQ(U16(CharaRecord::kMimicKind), look);
            EXPECT_EQ(U8(CharaRecord::kByte497), 0) << "the look first";
            EXPECT_EQ(U16(CharaRecord::kLevel), c.level == 3 ? 2 : c.level) << "the great keeper is lowered";
        }

        Mem().Set(game.Record(kRecord) + game::ObjRecord::kByte60, c.byte60);
        const Bytes before = Routines();
        // Worked out before the tick, from the record as it stands after the look was given; the
        // four changes together make up the routines the tick should leave.
        const Bytes acting = RoutinesAfter(kTigerUhorn, {CharaChangeMode::kRoutine474From14,
                                                         CharaChangeMode::kRoutine476From16,
                                                         CharaChangeMode::kRoutine466,
                                                         CharaChangeMode::kRoutines468To472});
        // If both were equal, the check after the tick could not tell a change from none.
        ASSERT_NE(acting, before) << "the disguise's routines differ from the keeper's";
        if (c.turnChanges) {
            NewTurn(12);
        } else {
            // A tick without a new turn number: the routines must stay, yet the colour is still
            // set.
            DriverTick();
        }
        EXPECT_EQ(Routines(), c.byte60 == 4 && c.turnChanges ? acting : before);
        EXPECT_EQ(U8(CharaRecord::kByte497), c.colour);
    }
}

TEST_F(MissionShopTest, AnOwnColourStaysAndIdleModesChangeNothing) {
    PlayMode(3).control.shopkeeperWork = 282;
    PlaceKeeper(1);
    NewTurn(11);
    // The look tick leaves the colour at 0, and the next tick fills it in only while it is 0, so
    // 77 survives.
    Mem().Set(game.Record(kRecord) + CharaRecord::kByte497, std::uint8_t{77});
    NewTurn(12);
    EXPECT_EQ(U8(CharaRecord::kByte497), 77);

    for (const std::int32_t mode : {5, 9}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        PlayMode(mode);
        // A level 3 keeper with the toll due is what other modes would act on, by lowering it or
        // writing 5000, so an untouched record and toll show that these modes are idle.
        PlaceKeeper(3);
        SetTollDue(1);
        NewTurn(11);
        EXPECT_FALSE(RecordWritten());
        EXPECT_EQ(TollWrites(), 0u);
    }
}

TEST_F(MissionShopTest, OnlyShopkeepersAreChanged) {
    PlayMode(0);
    // Monster 74 stands where the other tests put 73. In mode 0 a shopkeeper would have the look
    // 185 after this turn.
    PlaceMonster(74, 1, 20, 20, "番犬");
    NewTurn(11);
    EXPECT_EQ(U16(CharaRecord::kMimicKind), 0);
    EXPECT_EQ(NameField(), NameBytes("番犬"));
}

// ---- Through the floor start.

TEST_F(MissionShopTest, TheFloorStartsModeRulesTheFloorsKeepers) {
    // Deep floors draw the mode as it comes; floors up to 30 trade 0 and 1 for 3 or 4.
    Mission& hack = Play(40);
    // The keeper is placed before the floor start and ruled on the turn after it. EnterFloor sets
    // turn 1, so turn 2 is the first new turn.
    PlaceKeeper(1);
    EnterFloor(41, {10});
    ASSERT_EQ(hack.control.shopkeeperMode, 0);
    NewTurn(2);
    EXPECT_EQ(U16(CharaRecord::kMimicKind), 185);

    // A fresh keeper replaces the one that already has the look 185.
    PlaceKeeper(1);
    // The first draw gives mode 1, which a floor this high up does not keep; the second draw then
    // picks 4 rather than 3.
    EnterFloor(12, {1, 1}, 1);
    ASSERT_EQ(hack.control.shopkeeperMode, 4);
    NewTurn(2, {2});
    EXPECT_EQ(hack.control.shopkeeperWork, 267);
    EXPECT_EQ(U16(CharaRecord::kMimicKind), game::MonsterIndexEntryOf(267)->family);
}

}  // namespace
}  // namespace sim
