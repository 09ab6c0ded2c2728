// JobMaster's monsters against the simulated game, through the real driver:
// the statuses of a floor start as the game's status table and level rows
// hold them, the companion drops of each new turn by job and level, and the
// pop mode of the first turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hack/monster_pop_control.h"
#include "job_master_fixture.h"
#include "support/status_in_game.h"

namespace {

using game::DataSource;
using game::Monster;
using game::MonsterStatusAll;
using Rec = game::MonsterStatusRecord;
using Header = game::MonsterStatusHeader;
using LevelRow = sim::StatusLevelRow;

using sim::PristineStatus;

using Expect = sim::ExpectedStatus;

// Types that take the damage reaction of 200 at every floor start.
constexpr int kReactionTypes[] = {191, 192, 217, 238, 239, 270, 271};
bool TakesReaction(int type) { return std::ranges::find(kReactionTypes, type) != std::end(kReactionTypes); }

class JobMasterMonsters : public sim::JobMasterTest {
protected:
    game::MonsterStatusBuffer InGame(int type) { return sim::StatusRecordInGame(game, Monster(type)); }
    // The pristine row as the status reads it: a value with bit 15 set is 0x7FFF.
    static LevelRow PristineRow(game::DataOffset rows, std::uint16_t level) {
        const std::vector<std::uint8_t> bytes =
            Pristine(rows.Value() + game::MonsterLevelRowLayout::kSize * level, game::MonsterLevelRowLayout::kSize);
        LevelRow row{};
        for (std::size_t v = 0; v < row.size(); ++v) {
            const auto value = static_cast<std::uint16_t>(bytes[2 * v] | bytes[2 * v + 1] << 8);
            row[v] = (value & 0x8000) != 0 ? 0x7FFF : value;
        }
        return row;
    }

    Hack& Started(std::uint16_t floor) {
        Hack& hack = Play(floor);
        StartFloor(floor);
        return hack;
    }
};

// Maximum HP +20/40/60 and both attacks +10/20/30 from floor 25, 51 and 75;
// 203 and 204 without the HP step; 200's damage reaction; 296's drop.
TEST_F(JobMasterMonsters, EnemiesGainTheFloorStepsAtEachFloorStart) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t step;
    };
    for (const Case c : {Case{24, 0}, Case{25, 10}, Case{50, 10}, Case{51, 20}, Case{74, 20}, Case{75, 30}}) {
        SCOPED_TRACE(c.floor);
        Started(c.floor);
        for (const int type : {169, 180, 203, 204, 191, 271, 296, 328}) {
            Expect e(type);
            if (type != 203 && type != 204) e.Add(Rec::kMaxHp, static_cast<std::uint16_t>(2 * c.step));
            e.Add(Rec::kAttack, c.step).Add(Rec::kAttack2, c.step);
            if (TakesReaction(type)) e.From({Rec::kRoutine4}, 200);
            if (type == 296) e.Drop(172, 7);
            EXPECT_EQ(InGame(type), e.record) << type;
        }
    }
}

// The families kept per level take the steps at every one of their 297 levels.
TEST_F(JobMasterMonsters, EveryLevelOfTheLevelledFamiliesIsStored) {
    struct Family {
        std::uint16_t family;
        game::DataOffset rows;
    };
    constexpr Family kFamilies[] = {
        {91, game::kNdobaLevelRows}, {94, game::kKaenLevelRows}, {95, game::kKiguniLevelRows}};
    for (const auto& [floor, step] : {std::pair<std::uint16_t, int>{24, 0}, {51, 20}}) {
        SCOPED_TRACE(floor);
        const Hack& hack = Started(floor);
        for (const Family& f : kFamilies) {
            for (std::uint16_t level = 1; level <= 99; ++level) {
                ASSERT_TRUE(hack.monsterStatus.Statuses().contains(Monster(f.family, level))) << f.family;
                LevelRow row = PristineRow(f.rows, level);
                row[1] = static_cast<std::uint16_t>(std::min(0x7FFF, row[1] + 2 * step));
                row[2] = static_cast<std::uint16_t>(std::min(0x7FFF, row[2] + step));
                row[3] = static_cast<std::uint16_t>(std::min(0x7FFF, row[3] + step));
                ASSERT_EQ(sim::LevelRowInGame(game, f.rows, level), row) << f.family << " level " << level;
            }
        }
    }
}

// 166-168 with their own values; 334, 336 and 338 built on 200's pristine
// status whatever the floor, 338 at the largest experience kept.
TEST_F(JobMasterMonsters, ScrollCarriersAndMetalMonstersByteForByte) {
    Started(51);
    EXPECT_EQ(InGame(166), Expect(166).S(300, 200, 50, 2, 5000).record);
    EXPECT_EQ(InGame(167), Expect(167).S(400, 300, 70, 4, 10000).record);
    EXPECT_EQ(InGame(168), Expect(168).S(500, 400, 90, 6, 30000).record);

    struct Metal {
        int type;
        std::uint16_t hp, attack, defence, speed, exp, drop;
    };
    const Metal metals[] = {
        {334, 50, 50, 200, 4, 5000, 37}, {336, 150, 60, 400, 6, 10024, 253}, {338, 300, 70, 600, 6, 32767, 248}};
    MonsterStatusAll header = PristineStatus(Monster(200));
    const MonsterStatusAll look = PristineStatus(Monster(203));
    header.Header().Set(Header::kLook, look.Header()[Header::kLook]);
    header.Header().Set(Header::kWord4, look.Header()[Header::kWord4]);
    const std::vector<std::uint8_t> expectedHeader(header.entryHeader.begin(), header.entryHeader.end());
    for (const Metal& m : metals) {
        SCOPED_TRACE(m.type);
        Expect e(200);
        e.S(m.hp, m.attack, m.defence, m.speed, m.exp);
        e.From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 171).From({Rec::kRoutine14}, 190);
        e.W(Rec::kRoutine16, PristineStatus(Monster(190)).Status()[Rec::kRoutine14]);
        e.W(Rec::kRoutine18, 2348).W(Rec::kWord28, 0x0850);
        e.B(Rec::kSleep, 0xFF).B(Rec::kWake46, 0xFF).B(Rec::kWake47, 0xFF).Drop(m.drop, 0xFF);
        EXPECT_EQ(InGame(m.type), e.record);
        EXPECT_EQ(sim::StatusHeaderInGame(game, Monster(m.type)), expectedHeader);
    }
}

// The companion rules by minimum level: {type, value}.
struct CompanionLevelRules {
    int level;
    std::vector<std::pair<int, int>> rules;
};
const CompanionLevelRules kCompanionTable[] = {
    {1, {{200, 64}, {240, 64}, {201, 64}, {314, 16}, {241, 32}, {246, 16}, {196, 32}}},
    {2, {{252, 32}, {265, 64}, {233, 16}, {197, 16}}},
    {3, {{283, 32}, {289, 16}, {184, 4}, {318, 4}, {321, 4}, {286, 16}}},
    {4, {{279, 32}, {206, 16}, {237, 16}, {198, 32}, {210, 16}, {193, 64}}},
    {5, {{280, 16}, {215, 16}, {182, 64}, {221, 32}, {174, 128}}},
    {6, {{187, 8}, {234, 12}, {324, 16}, {327, 16}, {287, 32}, {199, 16}}},
    {7, {{281, 8}, {282, 8}, {285, 16}, {207, 8}, {228, 8}, {238, 8}, {263, 8}}},
    {8, {{180, 32}, {169, 4}, {188, 12}, {225, 16}, {325, 32}, {328, 32}, {195, 16}}},
};
// The box kind paired with a type: 414 on from type 169, 550 on from type 314.
std::uint16_t OwnBox(int type) { return static_cast<std::uint16_t>(type >= 314 ? 550 + type - 314 : 414 + type - 169); }

class JobMasterCompanions : public JobMasterMonsters {
protected:
    static constexpr std::uint16_t kFloor = 10;

    JobMasterCompanions() { Started(kFloor); }

    // Every rule's record in the game: the box from `companionLevel` on,
    // else the pristine drop; the rest as the floor start left it.
    void ExpectDrops(int companionLevel) {
        for (const CompanionLevelRules& group : kCompanionTable) {
            for (const auto& [type, value] : group.rules) {
                Expect e(type);
                if (TakesReaction(type)) e.From({Rec::kRoutine4}, 200);
                if (group.level <= companionLevel) e.Drop(OwnBox(type), static_cast<std::uint8_t>(value - 1));
                EXPECT_EQ(InGame(type), e.record) << type;
            }
        }
    }
    // Whether a write touches a rule type's record.
    bool TouchesARuleRecord(const std::vector<Write>& writes) {
        for (const CompanionLevelRules& group : kCompanionTable) {
            for (const auto& [type, value] : group.rules) {
                const std::uint32_t at =
                    sim::StatusTableAt(game, PristineStatus(Monster(type)).levelRecordOffset).Value();
                for (const auto& [address, bytes] : writes) {
                    if (address < at + game::MonsterStatusLayout::kSize && address + bytes.size() > at) return true;
                }
            }
        }
        return false;
    }
    std::uint16_t turns_ = 11;
    std::vector<Write> NextTurn() { return NewTurn(turns_++); }
};

// 勇者 by its own level (not the monster master's), the monster master by
// its level, a mastered monster master under any job, any other job none;
// each change reaches the game on the next turn, the pristine drops again.
TEST_F(JobMasterCompanions, DropsFollowTheJobAndItsLevel) {
    ExpectDrops(0);
    struct Case {
        const char* what;
        int job;
        std::vector<std::pair<int, std::uint8_t>> levels;
        int companionLevel;
    };
    const Case cases[] = {
        {"yuusha level 3", kYuusha, {{kYuusha, 3}, {kMonsterMaster, 5}}, 3},
        {"monster master level 1", kMonsterMaster, {{kMonsterMaster, 1}, {kYuusha, 8}}, 1},
        {"mastered monster master", kSenshi, {{kMonsterMaster, 8}, {kSenshi, 2}}, 8},
        {"other job", kSenshi, {{kMonsterMaster, 7}, {kSenshi, 8}, {kYuusha, 8}}, 0},
        {"monster master level 7", kMonsterMaster, {{kMonsterMaster, 7}}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetJobState(c.job, 0);
        for (const auto& [job, level] : c.levels) SetLevel(job, level);
        NextTurn();
        ExpectDrops(c.companionLevel);
    }
}

// A turn that changes nothing writes nothing into the rule types' records;
// an unreadable job state keeps the drops as they are.
TEST_F(JobMasterCompanions, UnchangedOrUnreadableStateWritesNothing) {
    SetJobState(kMonsterMaster, 0, {{kMonsterMaster, 8}});
    EXPECT_TRUE(TouchesARuleRecord(NextTurn()));
    EXPECT_FALSE(TouchesARuleRecord(NextTurn()));
    MakeJobStateUnreadable();
    EXPECT_FALSE(TouchesARuleRecord(NextTurn()));
    ExpectDrops(8);
}

// Every row for the first turns of a floor (0 and 1), the base rows from
// turn 2; the written flag set only on the turn the mode changes.
TEST_F(JobMasterMonsters, PopModeOfTheFirstTurnsSetsTheFlagOnAChange) {
    Hack& hack = Started(30);
    // Without rows the table's write-out leaves the flag alone: only the hook sets it.
    hack.monsterPop.table.clear();
    hack.monsterPop.enabled = false;
    struct Step {
        bool nextFloor;
        std::uint16_t turn;
        hack::MonsterPopMode mode;
        bool flagged;
    };
    const Step steps[] = {{false, 1, hack::kMonsterPopAll, false},
                          {false, 2, hack::kMonsterPopVariant0, true},
                          {false, 3, hack::kMonsterPopVariant0, false},
                          {true, 1, hack::kMonsterPopAll, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "turn " << step.turn << (step.nextFloor ? " of the next floor" : ""));
        if (step.nextFloor) StartFloor(31);
        NewTurn(step.turn);
        EXPECT_EQ(hack.monsterPop.mode, step.mode);
        EXPECT_EQ(hack.monsterPop.enabled, step.flagged);
        hack.monsterPop.table.clear();
        hack.monsterPop.enabled = false;
    }
}

}  // namespace
