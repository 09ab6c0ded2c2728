// VeyraRestriction against the simulated game through the driver and the
// per-object pass: the monster values with their floor bonuses, the mark
// that keeps a monster from a second change, the hero's caps, the game's
// limits at a floor start, and the blessings and curses of new boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/ereki/ereki_fixture.h"
#include "hacks/ereki/veyra_restriction.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;

// A monster's values after the hook.
struct VeyraValues {
    std::uint16_t maxHp, attack, defence, speed, exp;
};

class VeyraRestrictionTest : public ErekiHackTest<hacks::VeyraHackVeyraRestriction> {
protected:
    // The record with the mark after the name.
    static game::ObjRecordBuffer Marked(game::ObjRecordBuffer record) {
        const auto name = record.begin() + CharaRecord::kName.Offset();
        *std::find(name, name + CharaRecord::kName.kCount, std::uint8_t{0}) = '+';
        return record;
    }
    // The record marked, with the values in, as a full-HP monster at speed 2 takes them.
    static game::ObjRecordBuffer WithValues(const game::ObjRecordBuffer& before, const VeyraValues& v) {
        game::ObjRecordBuffer record = Marked(before);
        game::ObjView view(record);
        view.Set(CharaRecord::kHp, v.maxHp);
        view.Set(CharaRecord::kMaxHp, v.maxHp);
        view.Set(CharaRecord::kStrength, v.attack);
        view.Set(CharaRecord::kMaxStrength, v.attack);
        view.Set(CharaRecord::kDefence, v.defence);
        view.Set(CharaRecord::kExperienceGiven, v.exp);
        for (std::size_t k = 0; k < 3; ++k) view.Set(CharaRecord::kSpeeds[k], v.speed);
        return record;
    }
    // A monster of the family and level on `floor`, one driver tick with
    // `draws`: the record before it.
    game::ObjRecordBuffer TickMonster(std::uint16_t floor, std::uint16_t species, std::uint16_t level,
                                      const std::vector<int>& draws, std::uint16_t hp = 20) {
        Play(floor);
        PlaceMonster(species, level, hp, 20);
        const game::ObjRecordBuffer before = ReadRecord();
        DriverTick(draws);
        return before;
    }
    // No logged write touches an object record but this one and the floor
    // state's, which the driver keeps.
    void ExpectNoOtherRecordWritten(std::uint32_t index) {
        for (std::uint32_t other = 0; other < game::ObjTable::kRecordCount; ++other) {
            if (other != index && other != kFloorStateRecord) {
                EXPECT_FALSE(RecordWritten(other)) << other;
            }
        }
    }
};

// ---- Monsters

TEST_F(VeyraRestrictionTest, FloorBonusesFollowTheFloorAndTheDraws) {
    // ゲイズ (78, level 1): c + 23, l + 11, 5, 2, 20.
    struct Case {
        std::uint16_t floor;
        int hpDraw, attackDraw;
        std::uint16_t c, l;
    };
    const Case cases[] = {
        {3, 1, 2, 0, 0},      {3, 1, 5, 0, 0},      {9, 1, 8, 0, 2},      {10, 0, 9, 2, 3},
        {10, 1, 0, 4, 0},     {20, 0, 19, 8, 6},    {20, 3, 0, 12, 0},    {50, 0, 49, 50, 16},
        {50, 1, 0, 60, 0},    {99, 0, 98, 162, 32}, {99, 1, 197, 180, 32}, {99, 1, 99, 180, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " draws " << c.hpDraw << ", " << c.attackDraw);
        const game::ObjRecordBuffer before = TickMonster(c.floor, 78, 1, {c.hpDraw, c.attackDraw});
        EXPECT_EQ(ReadRecord(), WithValues(before, {static_cast<std::uint16_t>(c.c + 23),
                                                    static_cast<std::uint16_t>(c.l + 11), 5, 2, 20}));
        EXPECT_EQ(drawsLeft, 0u);
        ExpectNoOtherRecordWritten(kRecord);
    }
}

TEST_F(VeyraRestrictionTest, OnFloorZeroNeitherBonusDividesOrDraws) {
    // The pass skips floor 0: nothing of the floor is touched.
    Play(1);
    PlaceMonster(78, 1);
    Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kCurrentFloor.Offset()), 0);
    DriverTick({1, 99});
    EXPECT_FALSE(RecordWritten());

    // The hook alone: c is 0 after its draw, l 0 without one.
    game::ObjRecordBuffer record = ReadRecord();
    const game::ObjRecordBuffer before = record;
    game::ObjExtBuffer ext{};
    RunDrawing({1, 99}, [&] {
        game::TheGameSnapshot().currentFloor = 0;
        Hack().ObjConvertMonster(game::ObjView(record), game::ObjExtView(ext), game.Record(kRecord));
    });
    EXPECT_EQ(record, WithValues(before, {23, 11, 5, 2, 20}));
    EXPECT_EQ(drawsLeft, 1u);
}

TEST_F(VeyraRestrictionTest, TableRowsGiveTheirValues) {
    // On floor 99 with c = 180 and l = 32: "c +" rows add both, fixed rows l alone.
    struct Case {
        std::uint16_t species, level;
        VeyraValues values;
    };
    const Case cases[] = {
        {73, 2, {880, 332, 70, 2, 0}},        {74, 7, {280, 82, 40, 4, 0}},      {76, 1, {202, 32, 8, 2, 10}},
        {82, 3, {480, 162, 30, 2, 9999}},     {87, 2, {260, 47, 11, 4, 800}},    {88, 3, {5, 82, 99, 2, 500}},
        {89, 1, {10, 82, 99, 2, 5000}},       {89, 2, {10, 102, 99, 4, 7777}},   {92, 4, {330, 92, 20, 6, 3600}},
        {97, 1, {4, 32, 0, 2, 10}},           {97, 4, {4, 32, 0, 2, 10}},        {102, 3, {315, 32, 20, 2, 200}},
        {108, 4, {380, 77, 12, 4, 3100}},     {123, 4, {260, 62, 18, 4, 500}},   {130, 3, {280, 67, 18, 6, 2400}},
        {132, 1, {228, 57, 12, 2, 52}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << " level " << c.level);
        const game::ObjRecordBuffer before = TickMonster(99, c.species, c.level, {1, 98 + 99});
        EXPECT_EQ(ReadRecord(), WithValues(before, c.values));
    }
}

TEST_F(VeyraRestrictionTest, AMonsterWithoutARowOrDeadIsOnlyMarked) {
    struct Case {
        std::uint16_t species, level, hp;
    };
    // 76 and 87 have no row at that level, 91 and 60 none at all; HP 0 keeps its values.
    const Case cases[] = {{76, 4, 20}, {87, 3, 20}, {91, 1, 20}, {60, 1, 20}, {78, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << " level " << c.level << " HP " << c.hp);
        const game::ObjRecordBuffer before = TickMonster(50, c.species, c.level, {1, 40}, c.hp);
        EXPECT_EQ(ReadRecord(), Marked(before));
        ExpectNoOtherRecordWritten(kRecord);
    }
}

TEST_F(VeyraRestrictionTest, AMarkedMonsterIsLeftAloneButStillDraws) {
    Play(50);
    PlaceMonster(78, 1, 20, 20, "ゲイズ+");
    DriverTick({1, 40, 7});
    EXPECT_FALSE(RecordWritten());
    EXPECT_EQ(drawsLeft, 1u);

    // A monster changed once keeps its first values on later ticks.
    PlaceMonster(78, 1);
    DriverTick({1, 40});
    const game::ObjRecordBuffer first = ReadRecord();
    DriverTick({0, 0});
    EXPECT_EQ(ReadRecord(), first);
    EXPECT_FALSE(RecordWritten());
}

// ---- The hero

TEST_F(VeyraRestrictionTest, TheHeroIsHeldTo100HpAnd8Strength) {
    struct Case {
        std::uint16_t hp, maxHp, strength, maxStrength;
        std::uint16_t hpAfter, maxHpAfter, strengthAfter, maxStrengthAfter;
    };
    const Case cases[] = {
        {150, 150, 8, 8, 100, 100, 8, 8},    {80, 150, 5, 8, 80, 100, 5, 8},    {100, 101, 10, 12, 100, 100, 8, 8},
        {60, 100, 3, 10, 60, 100, 3, 8},     {90, 90, 7, 7, 90, 90, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max HP " << c.maxHp << ", max strength " << c.maxStrength);
        Play(5);
        SetHeroU16(CharaRecord::kHp.Offset(), c.hp);
        SetHeroU16(CharaRecord::kMaxHp.Offset(), c.maxHp);
        SetHeroU16(CharaRecord::kStrength.Offset(), c.strength);
        SetHeroU16(CharaRecord::kMaxStrength.Offset(), c.maxStrength);
        game::ObjRecordBuffer expected = ReadRecord(game::ObjTable::kHeroRecord);
        game::ObjView view(expected);
        view.Set(CharaRecord::kHp, c.hpAfter);
        view.Set(CharaRecord::kMaxHp, c.maxHpAfter);
        view.Set(CharaRecord::kStrength, c.strengthAfter);
        view.Set(CharaRecord::kMaxStrength, c.maxStrengthAfter);
        DriverTick();
        EXPECT_EQ(ReadRecord(game::ObjTable::kHeroRecord), expected);
        EXPECT_EQ(RecordWritten(game::ObjTable::kHeroRecord), c.maxHp > 100 || c.maxStrength > 8);
    }
}

TEST_F(VeyraRestrictionTest, FloorStartSetsTheGamesLimitsTo100And8) {
    Play(9);
    StartFloor(10);
    EXPECT_EQ(Mem().Bytes(Block() + 0xC72D4, 2), (Bytes{0x00, 0x64}));
    EXPECT_EQ(Mem().Bytes(Block() + 0xC72E4, 2), (Bytes{0x00, 0x64}));
    EXPECT_EQ(Mem().U16(game.ObjTable() + 0x405EC), 100);
    for (const std::uint32_t site : {0x2BBC1u, 0x30A1Cu, 0x30A25u, 0x30A2Bu, 0x30A34u}) {
        EXPECT_EQ(Mem().Bytes(Block() + site, 1), Bytes{8}) << std::hex << site;
    }
}

// ---- New boxes

TEST_F(VeyraRestrictionTest, ANewBoxIsLeftBlessedOrCursedByTheDraw) {
    constexpr std::uint8_t kPlain = 0;
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    constexpr std::uint8_t kOther = 0x01;
    struct Case {
        std::uint8_t flags;
        int draw;
        std::uint8_t flagsAfter;
    };
    const Case cases[] = {
        {kPlain, 0, kPlain},      {kCursed, 247, kCursed},   {kBlessed, 247 + 256, kBlessed},
        {kPlain, 248, kBlessed},  {kCursed, 251, kBlessed},  {kBlessed, 248, kBlessed},
        {kPlain, 252, kCursed},   {kBlessed, 255, kCursed},  {kCursed, 252, kCursed},
        {kOther | kBlessed | kCursed, 252, kOther | kCursed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << int{c.flags} << " draw " << c.draw);
        Play(5);
        PlaceItem(450, 0, c.flags);
        game::ObjRecordBuffer expected = ReadRecord();
        game::ObjView view(expected);
        view.Set(ItemRecord::kFlags, c.flagsAfter);
        view.Set(ItemRecord::kKindStamp, 450);
        view.Set(ItemRecord::kKindStampCopy, 450);
        DriverTick({c.draw, 7});
        EXPECT_EQ(ReadRecord(), expected);
        EXPECT_EQ(drawsLeft, 1u);
        ExpectNoOtherRecordWritten(kRecord);
    }
}

TEST_F(VeyraRestrictionTest, OnlyABoxNewToItsFamilyDraws) {
    struct Case {
        std::uint16_t kind, stampedAs;
        std::size_t drawsTaken;
    };
    // 450 from 451 stays in its family; from 449 (another family) or a
    // weapon it is new; an unchanged box and a non-box never draw.
    const Case cases[] = {{450, 451, 0}, {450, 449, 1}, {450, 2, 1}, {450, 450, 0}, {2, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " stamped as " << c.stampedAs);
        Play(5);
        PlaceItem(c.kind, 0, ItemRecord::kFlagCursed)
            .Set(ItemRecord::kKindStamp, c.stampedAs)
            .Set(ItemRecord::kKindStampCopy, c.stampedAs);
        DriverTick({248, 248});
        EXPECT_EQ(2 - drawsLeft, c.drawsTaken);
        const std::uint8_t flagsAfter = c.drawsTaken == 0 ? ItemRecord::kFlagCursed : ItemRecord::kFlagBlessed;
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), flagsAfter);
    }
}

}  // namespace
}  // namespace sim
