// ChaoticMP+'s monster statuses as the game's status table holds them once
// the driver has written the store: whole statuses, drops and sleep bytes at
// floor starts, and the drops drawn again on new turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "chaotic_mp_fixture.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"

namespace {

using game::DataSource;
using game::Monster;
using game::MonsterStatusAll;
using Rec = game::MonsterStatusRecord;
using Header = game::MonsterStatusHeader;

struct Drop {
    int item;
    int rate;
    bool operator==(const Drop&) const = default;
};
struct Sleep {
    int sleep, wake46, wake47;
    bool operator==(const Sleep&) const = default;
};

class ChaoticMpStatuses : public sim::ChaoticMpTest {
protected:
    // The key's header and status record as the game's table holds them, at
    // the places the pristine table gives.
    MonsterStatusAll InGame(const Monster& key) {
        MonsterStatusAll status(key, DataSource::kPristine);
        const game::GameAddress table = Block() + game::kMonsterStatusTable.Value();
        const std::vector<std::uint8_t> header =
            Mem().Bytes(table + static_cast<std::uint32_t>(status.entryOffset), status.entryHeader.size());
        const std::vector<std::uint8_t> record =
            Mem().Bytes(table + static_cast<std::uint32_t>(status.levelRecordOffset), status.statusRecord.size());
        std::copy(header.begin(), header.end(), status.entryHeader.begin());
        std::copy(record.begin(), record.end(), status.statusRecord.begin());
        return status;
    }
    MonsterStatusAll InGame(int type) { return InGame(Monster(type)); }
    static MonsterStatusAll Pristine(int type) { return MonsterStatusAll(Monster(type), DataSource::kPristine); }
    static Drop DropOf(const MonsterStatusAll& status) {
        return {status.Status()[Rec::kDropItem], status.Status()[Rec::kDropRate]};
    }
    static Sleep SleepOf(const MonsterStatusAll& status) {
        return {status.Status()[Rec::kSleep], status.Status()[Rec::kWake46], status.Status()[Rec::kWake47]};
    }

    // A floor start on floor number `floor` with the game's current floor at
    // `current`.
    void StartFloorAt(std::uint16_t floor, std::uint16_t current) {
        Dungeon().Enter(floor);
        Mem().Set(game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kCurrentFloor, current);
        SetTurns(0);
        Tick();
        DriverTick();
    }
};

// Type 171's, 190's and (from floor 66) 173's pristine status with the gitan
// routines and type 200's word 0 where they take it.
TEST_F(ChaoticMpStatuses, GitanCarriersAndGamagonFromFloor66) {
    const auto withGitan = [](int type, Drop drop, bool mamulWord0) {
        MonsterStatusAll status = Pristine(type);
        status.SetDropItem(static_cast<std::uint16_t>(drop.item), static_cast<std::uint8_t>(drop.rate));
        status.Status().Set(Rec::kRoutines[10], 2358);
        status.Status().Set(Rec::kRoutines[11], 2360);
        if (mamulWord0) status.Status().Set(Rec::kRoutine0, Pristine(200).Status()[Rec::kRoutine0]);
        return status.statusRecord;
    };
    ASSERT_NE(Pristine(173).Status()[Rec::kRoutine0], Pristine(200).Status()[Rec::kRoutine0]);
    Play();
    for (const std::uint16_t floor : {65, 66}) {
        SCOPED_TRACE(floor);
        StartFloor(floor);
        EXPECT_EQ(InGame(173).statusRecord, floor == 65 ? Pristine(173).statusRecord : withGitan(173, {0, 0}, true));
        EXPECT_EQ(InGame(190).statusRecord, withGitan(190, {0, 127}, false));
        EXPECT_EQ(DropOf(InGame(191)), (Drop{0, 63}));
        EXPECT_EQ(DropOf(InGame(171)), (Drop{566, 255}));
        EXPECT_EQ(InGame(171).Status()[Rec::kRoutine16], Pristine(171).Status()[Rec::kRoutine14]);
        EXPECT_EQ(InGame(268).Status()[Rec::kRoutine16], Pristine(200).Status()[Rec::kRoutine14]);
        EXPECT_EQ(InGame(268).Status()[Rec::kRoutine8], Pristine(200).Status()[Rec::kRoutine8]);
        // The script byte blanked.
        EXPECT_EQ(Mem().Bytes(Block() + 0x37090, 1), std::vector<std::uint8_t>{0});
    }
}

// Type 271 with its new values, stored as 308 with 271's header and the look
// of 268 plus 3.
TEST_F(ChaoticMpStatuses, NinjaShowsTheFourthSaltMonster) {
    const MonsterStatusAll salt = Pristine(271);
    const MonsterStatusAll ninja = Pristine(308);
    ASSERT_NE(salt.kind, ninja.kind);
    ASSERT_NE(Pristine(268).Header()[Header::kLook] + 3, ninja.Header()[Header::kLook]);
    Play();
    StartFloor(30);

    const MonsterStatusAll got = InGame(308);
    EXPECT_EQ(got.Header()[Header::kLook], Pristine(268).Header()[Header::kLook] + 3);
    EXPECT_EQ(got.Header()[Header::kWord4], Pristine(268).Header()[Header::kWord4]);
    EXPECT_EQ(got.Header()[Header::kLevelCount], salt.Header()[Header::kLevelCount]);
    const game::ConstMonsterStatusView record = got.Status();
    EXPECT_EQ(record[Rec::kMaxHp], 1);
    EXPECT_EQ(record[Rec::kAttack], 4);
    EXPECT_EQ(record[Rec::kDefence], 15);
    EXPECT_EQ(record[Rec::kSpeedClass], 3);
    EXPECT_EQ(record[Rec::kExp], 4);
    EXPECT_EQ(SleepOf(got), (Sleep{255, 255, 255}));
    EXPECT_EQ(DropOf(got), (Drop{178, 63}));
    // The rest of the record is 271's.
    EXPECT_EQ(record[Rec::kRoutine0], salt.Status()[Rec::kRoutine0]);
    EXPECT_EQ(record[Rec::kAttack2], salt.Status()[Rec::kAttack2]);
    // 271 itself keeps its status.
    EXPECT_EQ(InGame(271).statusRecord, salt.statusRecord);
}

TEST_F(ChaoticMpStatuses, DropsByFloorNumber) {
    struct Case {
        std::uint16_t floor;
        int type;
        Drop drop;
    };
    const Case cases[] = {
        {93, 180, {0, 3}},    {94, 180, {595, 255}},  {1, 182, {11, 255}},   {50, 217, {155, 31}},
        {52, 174, {0, 255}},  {53, 174, {0, 3}},      {52, 188, {0, 102}},   {53, 188, {0, 3}},
        {46, 282, {0, 20}},   {47, 282, {0, 3}},      {0, 202, {0, 127}},    {50, 216, {328, 64}},
        {100, 307, {0, 3}},   {30, 239, {0, 1}},      {30, 235, {0, 1}},     {30, 297, {162, 1}},
        // The later row of 287 holds.
        {1, 287, {23, 4}},    {94, 287, {23, 4}},     {30, 286, {23, 4}},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " on " << c.floor);
        StartFloor(c.floor);
        EXPECT_EQ(DropOf(InGame(c.type)), c.drop);
    }
    // Every level of family 94.
    const std::uint16_t kaen = Monster(217).kind;
    EXPECT_EQ(DropOf(InGame(Monster(kaen, 2))), (Drop{155, 31}));
}

// Type 209's rate follows the current floor, not the floor number.
TEST_F(ChaoticMpStatuses, NdobaRateByTheCurrentFloor) {
    struct Case {
        std::uint16_t floor, current;
        int rate;
    };
    const Case cases[] = {{5, 0, 1}, {11, 10, 255}, {10, 11, 1}, {12, 1, 255}};
    const std::uint16_t family = Monster(209).kind;
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << ", current floor " << c.current);
        StartFloorAt(c.floor, c.current);
        EXPECT_EQ(DropOf(InGame(209)), (Drop{0, c.rate}));
        EXPECT_EQ(DropOf(InGame(Monster(family, 2))), (Drop{0, c.rate}));
    }
}

TEST_F(ChaoticMpStatuses, SleepBytesByFloorNumber) {
    // nullopt: the store's own bytes, those of the pristine status.
    struct Case {
        std::uint16_t floor;
        int type;
        std::optional<Sleep> bytes;
    };
    const Sleep all{255, 255, 255};
    const Case cases[] = {
        {52, 174, Sleep{0, 0, 255}}, {93, 174, Sleep{0, 255, 255}}, {94, 174, std::nullopt}, {0, 174, std::nullopt},
        {86, 192, Sleep{0, 0, 255}}, {93, 192, Sleep{0, 255, 255}}, {0, 192, Sleep{0, 255, 255}},
        {93, 204, Sleep{0, 255, 255}}, {94, 204, all},
        {93, 294, Sleep{64, 192, 255}}, {94, 294, Sleep{0, 255, 255}},
        {66, 300, Sleep{128, 64, 179}}, {67, 300, all},
        {80, 319, Sleep{0, 128, 255}}, {81, 319, all},
        {93, 304, all}, {94, 304, Sleep{0, 255, 255}}, {0, 304, Sleep{0, 255, 255}},
        {1, 258, all}, {100, 186, all},
    };
    const Sleep pristine174 = SleepOf(Pristine(174));
    ASSERT_NE(pristine174, (Sleep{0, 255, 255}));
    ASSERT_NE(pristine174, (Sleep{0, 0, 255}));
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " on " << c.floor);
        StartFloor(c.floor);
        EXPECT_EQ(SleepOf(InGame(c.type)), c.bytes.value_or(SleepOf(Pristine(c.type))));
    }
}

// Each draw gives the watchdog, the thief guard and the ninja their drops,
// kept in the store from draw to draw.
TEST_F(ChaoticMpStatuses, NewTurnDropsFollowTheDraws) {
    struct Case {
        std::vector<int> draws;
        Drop watchdog, guard, ninja;
    };
    const Case cases[] = {
        {{0, 0, 127}, {99, 64}, {167, 64}, {157, 63}},
        {{1, 3, 384}, {172, 64}, {161, 64}, {178, 63}},
        {{2, 5, 300}, {99, 64}, {161, 64}, {157, 63}},
    };
    Play();
    StartFloor(30);
    SetTurns(1);
    Tick();
    const MonsterStatusAll ninja = InGame(308);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draws " << c.draws[0] << ", " << c.draws[1] << ", " << c.draws[2]);
        RunDrawing(c.draws, &hack::VeyraHack::Cds3MonsterStatus);
        EXPECT_EQ(drawsLeft, 0u);
        // The same turn: the driver writes the store and draws nothing.
        DriverTick();
        EXPECT_EQ(DropOf(InGame(169)), c.watchdog);
        EXPECT_EQ(DropOf(InGame(170)), c.guard);
        EXPECT_EQ(DropOf(InGame(308)), c.ninja);
        // Only the drop of the stored ninja changes.
        MonsterStatusAll want = ninja;
        want.SetDropItem(static_cast<std::uint16_t>(c.ninja.item), static_cast<std::uint8_t>(c.ninja.rate));
        EXPECT_EQ(InGame(308).statusRecord, want.statusRecord);
    }
}

}  // namespace
