// OoikariBasic through the real driver on the simulated game: the statuses
// its floor start stores, as the game's status table holds them after the
// tick, family 91's two speed operands, and the floor hook that enrages
// and holds monsters at 1 HP.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/game_data_block.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/monster/ooikari.h"
#include "hacks/monster/ooikari_basic.h"
#include "support/monster_hacks.h"
#include "support/synthetic_chrdata.h"

namespace {

using game::CharaRecord;
using game::Monster;
using game::MonsterStatusRecord;
using hacks::ooikari::kAngerCounter;
using hacks::ooikari::kEnraged;

class OoikariBasic : public sim::MonsterHackTest {
protected:
    void SetUp() override { hack_ = &Select<hacks::VeyraHackOoikariBasic>(); }

    // The floor's start through the driver; the turn then moves on, so
    // that the pass meets placed monsters.
    void StartFloor() {
        OnFloor(15, 5, 0);
        DriverTick();
        SetTurns(5);
    }
    hacks::VeyraHackOoikariBasic& Hack() { return *hack_; }

    // A type's 52-byte status record as the game holds it, and as the
    // pristine block holds it.
    static std::uint32_t RecordOffset(int type) {
        const Monster key(type);
        return sim::SyntheticStatusEntryOf(key.kind).records.at(key.level - 1u);
    }
    std::vector<std::uint8_t> GameRecord(int type) {
        return Mem().Bytes(Block() + RecordOffset(type), game::MonsterStatusLayout::kSize);
    }
    // A level row of family 91, 94 or 95 as the game holds it.
    std::array<std::uint16_t, 5> GameLevelRow(game::DataOffset rows, std::uint16_t level) {
        std::array<std::uint16_t, 5> row{};
        for (std::size_t v = 0; v < row.size(); ++v) {
            row[v] = Mem().U16(Block() + rows.Value() + 10u * level + 2u * static_cast<std::uint32_t>(v));
        }
        return row;
    }

private:
    hacks::VeyraHackOoikariBasic* hack_ = nullptr;
};

TEST_F(OoikariBasic, EnemyTypesReachTheGameAtOneHpAndFaster) {
    struct Case {
        int type;
        // The speed class the game holds after the tick (pristine 1 + (family + level) % 3).
        std::uint16_t speedClass;
    };
    const Case cases[] = {
        {166, 4},  // family 73: class 3, speed 6 + 2
        {167, 2},  // class 1
        {168, 3},  // class 2
        {169, 2},  // family 74
        {170, 3},  // family 75
        {210, 1},  // family 92: max HP 1, the pristine speed
        {211, 2},
        {212, 3},
        {213, 1},
        {291, 4},  // family 119 level 3: class 3
        {328, 2},  // the last enemy type
    };
    StartFloor();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        const Monster key(c.type);
        game::MonsterStatusBuffer expected = sim::SyntheticStatusRecord(key.kind, key.level);
        const game::MonsterStatusView view(expected);
        view.Set(MonsterStatusRecord::kMaxHp, 1);
        view.Set(MonsterStatusRecord::kSpeedClass, c.speedClass);
        const std::vector<std::uint8_t> held = GameRecord(c.type);
        EXPECT_EQ(held, std::vector<std::uint8_t>(expected.begin(), expected.end()));
    }
    // The enemy list leaves 312 and 313 out; 158 types, 166-168 and the
    // 99 levels of three families, three of them twice.
    EXPECT_EQ(Hack().monsterStatus.Statuses().size(), 455u);
    for (const int type : {165, 312, 313, 329}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        EXPECT_FALSE(Hack().monsterStatus.Statuses().contains(Monster(type)));
        EXPECT_EQ(GameRecord(type), Pristine(RecordOffset(type), game::MonsterStatusLayout::kSize));
    }
}

TEST_F(OoikariBasic, FamiliesKeptPerLevelHoldOneHpAndTheirOwnSpeed) {
    struct Case {
        int type;  // level 1 of the family
        game::DataOffset rows;
        std::uint16_t level;
        // The stored speed: the level's own, not raised by the type's entry.
        int speed;
    };
    const Case cases[] = {
        {209, game::kNdobaLevelRows, 1, 2},   {209, game::kNdobaLevelRows, 50, 2},
        {209, game::kNdobaLevelRows, 70, 4},  {217, game::kKaenLevelRows, 1, 2},
        {217, game::kKaenLevelRows, 98, 2},   {218, game::kKiguniLevelRows, 1, 2},
        {218, game::kKiguniLevelRows, 60, 2},
    };
    StartFloor();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " level " << c.level);
        const std::uint16_t family = Monster(c.type).kind;
        std::array<std::uint16_t, 5> expected = sim::SyntheticLevelRow(family, c.level);
        expected[1] = 1;  // max HP
        EXPECT_EQ(GameLevelRow(c.rows, c.level), expected);
        EXPECT_EQ(Hack().monsterStatus.Statuses().at(Monster(family, c.level)).GetSpeed(), c.speed);
    }
}

TEST_F(OoikariBasic, FamilyNinetyOnesSpeedOperandsAreWritten) {
    ASSERT_EQ(Mem().U8(Block() + game::kNdobaFastSpeed.Value()), 4);
    ASSERT_EQ(Mem().U8(Block() + game::kNdobaSlowSpeed.Value()), 1);
    StartFloor();
    EXPECT_EQ(Mem().U8(Block() + game::kNdobaFastSpeed.Value()), 6);
    EXPECT_EQ(Mem().U8(Block() + game::kNdobaSlowSpeed.Value()), 2);
}

TEST_F(OoikariBasic, FloorMonstersAreEnragedOnceAndHeldAtOneHp) {
    struct Case {
        std::uint16_t family;
        std::uint16_t level;
        std::uint16_t maxHp;
        bool marked;  // the name ends with the mark already
        // After the tick.
        bool enraged;
        std::uint16_t hp;  // HP and max HP
    };
    const Case cases[] = {
        {73, 3, 20, false, true, 20},  // enraged, HP left alone
        {74, 1, 20, false, true, 20},
        {75, 1, 20, false, true, 20},
        {76, 1, 20, false, true, 1},
        {92, 1, 20, false, false, 1},  // type 210: held, never enraged
        {92, 4, 20, false, false, 1},  // type 213
        {93, 1, 20, false, true, 1},   // type 214
        {91, 50, 9, false, true, 9},   // max HP 9 kept
        {100, 2, 9, false, true, 9},
        {100, 2, 10, false, true, 1},  // 10 cut to 1
        {100, 2, 10, true, false, 1},  // marked: only the hold
        {100, 2, 9, true, false, 9},
        {132, 3, 10, true, false, 1},
    };
    StartFloor();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << c.family << " level " << c.level << " max HP " << c.maxHp
                                        << (c.marked ? " marked" : ""));
        const std::string name = c.marked ? "Fm+" : "Fm";
        PlaceMonster(c.family, c.level, c.maxHp, c.maxHp, name);
        game::ObjRecordBuffer expected = ReadRecord();
        const game::ObjView view(expected);
        if (!c.marked) {
            // The mark after the name, the rest of the field zero.
            view[CharaRecord::kName][name.size()] = '+';
        }
        if (c.enraged) view.Set(kAngerCounter, kEnraged);
        view.Set(CharaRecord::kHp, c.hp);
        view.Set(CharaRecord::kMaxHp, c.hp);
        DriverTick();
        const game::ObjRecordBuffer got = ReadRecord();
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "offset " << i;
        // Calmed later, a marked monster stays calm.
        Mem().Set(game.Record(kRecord) + kAngerCounter, std::uint16_t{0});
        DriverTick();
        game::ObjRecordBuffer after = ReadRecord();
        EXPECT_EQ(game::ObjView(after)[kAngerCounter], 0);
    }
}

// Types 320-328 take their live status as they are marked: the table's max
// HP of 1.
TEST_F(OoikariBasic, FamilyHundredThirtyTwoTakesItsStatusFromTheTable) {
    StartFloor();
    PlaceMonster(132, 3, 20, 20, "Fm");
    DriverTick();
    game::ObjRecordBuffer after = ReadRecord();
    const game::ObjView record(after);
    EXPECT_EQ(record[CharaRecord::kMaxHp], 1);
    EXPECT_EQ(record[CharaRecord::kHp], 1);
    EXPECT_EQ(record[kAngerCounter], kEnraged);
    EXPECT_EQ(game::CharaName(record), "Fm+");
}

TEST_F(OoikariBasic, MonstersOutsideTheFamiliesAreLeftAlone) {
    StartFloor();
    for (const std::uint16_t family : {72, 133}) {
        SCOPED_TRACE(testing::Message() << "family " << family);
        PlaceMonster(family, 1, 20, 20, "Fm");
        DriverTick();
        EXPECT_FALSE(RecordWritten());
    }
}

}  // namespace
