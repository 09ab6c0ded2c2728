// The limits of the time-attack hacks of dungeon types 27 and 28, and the
// penalty count of +Damage, through the real driver against the game.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "attack_fixture.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/limit/gachinko_low_level.h"
#include "hacks/limit/gachinko_time_attack.h"
#include "hacks/limit/gachinko_time_attack_damage.h"
#include "hacks/limit/hanbun_time_attack.h"
#include "hacks/limit/tukota/tukota_time_attack_nige.h"
#include "hacks/limit/tukota/tukota_time_attack_pako.h"
#include "hacks/limit/tukota/tukota_time_attack_seme.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
// What becomes of the total-turn counter.
enum class Counter { kUntouched, kHeld, kRunOver };
// The short names let the case tables and the expected value below name an outcome without its
// enum.
constexpr Counter kHeld = Counter::kHeld;
constexpr Counter kRunOver = Counter::kRunOver;
constexpr Counter kUntouched = Counter::kUntouched;

class TimeAttackTest : public sim::AttackTest {};

// Each hack at its limit and one unit above: the total-turn counter in the
// game, of which only the low half is ever written.
TEST_F(TimeAttackTest, LimitsHoldAtTheLimitAndEndTheRunOneAbove) {
    using namespace hacks;
    // One run of one hack: the first five fields say what is played and what the game holds before
    // the turn, experience and penalty feed only the hacks that measure them, and counter is the
    // outcome.
    struct Case {
        const char* what;
        hack::HackFactory factory;
        std::uint8_t type;
        std::uint32_t playTime;
        std::uint32_t totalTurns;
        std::uint32_t experience;
        std::uint32_t penalty;
        Counter counter;
    };
    // Play time counts sixtieths of a second, so 360000 is 100 minutes and 180000 is 50. LowLevel
    // measures experience instead and allows 100000 in type 27 but 50000 in type 28. +Damage adds
    // a tenth of the penalty to the seconds played: 5990 + 100 / 10 = 6000 still holds, 5990 + 110
    // / 10 = 6001 ends the run.
    const Case cases[] = {
        {"Gachinko at 360000", hack::MakeFactory<VeyraHackGachinkoTimeAttack>(), 27, 360000, 5, 0, 0, kHeld},
        {"Gachinko at 360001", hack::MakeFactory<VeyraHackGachinkoTimeAttack>(), 27, 360001, 5, 0, 0, kRunOver},
        {"Gachinko, total 1", hack::MakeFactory<VeyraHackGachinkoTimeAttack>(), 28, 1000, 1, 0, 0, kUntouched},
        {"Gachinko, total 0", hack::MakeFactory<VeyraHackGachinkoTimeAttack>(), 28, 1000, 0, 0, 0, kUntouched},
        {"Hanbun at 180000", hack::MakeFactory<VeyraHackHanbunTimeAttack>(), 28, 180000, 9, 0, 0, kHeld},
        {"Hanbun at 180001", hack::MakeFactory<VeyraHackHanbunTimeAttack>(), 28, 180001, 9, 0, 0, kRunOver},
        {"Seme at 342000", hack::MakeFactory<VeyraHackTukotaTimeAttackSeme>(), 28, 342000, 2, 0, 0, kHeld},
        {"Seme at 342001", hack::MakeFactory<VeyraHackTukotaTimeAttackSeme>(), 28, 342001, 2, 0, 0, kRunOver},
        {"Nige at 342001", hack::MakeFactory<VeyraHackTukotaTimeAttackNige>(), 28, 342001, 2, 0, 0, kRunOver},
        {"Pako at 216000", hack::MakeFactory<VeyraHackTukotaTimeAttackPako>(), 28, 216000, 2, 0, 0, kHeld},
        {"Pako at 216001", hack::MakeFactory<VeyraHackTukotaTimeAttackPako>(), 28, 216001, 2, 0, 0, kRunOver},
        {"LowLevel 100000 in 27", hack::MakeFactory<VeyraHackGachinkoLowLevel>(), 27, 0, 5, 100000, 0, kHeld},
        {"LowLevel 100001 in 27", hack::MakeFactory<VeyraHackGachinkoLowLevel>(), 27, 0, 5, 100001, 0, kRunOver},
        {"LowLevel 50000 in 28", hack::MakeFactory<VeyraHackGachinkoLowLevel>(), 28, 0, 5, 50000, 0, kHeld},
        {"LowLevel 50001 in 28", hack::MakeFactory<VeyraHackGachinkoLowLevel>(), 28, 0, 5, 50001, 0, kRunOver},
        {"LowLevel, total 0", hack::MakeFactory<VeyraHackGachinkoLowLevel>(), 28, 0, 0, 90000, 0, kUntouched},
        {"+Damage at 6000", hack::MakeFactory<VeyraHackGachinkoTimeAttackDamage>(), 27, 5990 * 60, 3, 0, 100, kHeld},
        {"+Damage at 6001", hack::MakeFactory<VeyraHackGachinkoTimeAttackDamage>(), 27, 5990 * 60, 3, 0, 110,
         kRunOver},
        {"+Damage, total 0", hack::MakeFactory<VeyraHackGachinkoTimeAttackDamage>(), 27, 5990 * 60, 0, 0, 110,
         kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.factory, c.type, 5);
        SetPlayTime(c.playTime);
        SetTotalTurns(c.totalTurns);
        SetHeroExperience(c.experience);
        // The penalty word is written for each row, also where it is 0, so no row depends on what
        // an earlier one left in it.
        Mem().SetU32(PenaltyAt().Value(), c.penalty);
        NewTurn(11);
        // A held run has its counter set back to 1 and an ended one has it set to 10000. An
        // untouched run must still show the total the row began with.
        const std::uint32_t expected = c.counter == kHeld      ? 1
                                       : c.counter == kRunOver ? 10000
                                                               : c.totalTurns;
        EXPECT_EQ(Mem().U32(TotalTurnsAt().Value()), expected);
        const Bytes written = WrittenAt(TotalTurnsAt());
        // The value alone can't tell a held counter from an untouched one when the total is
        // already 1, as in "Gachinko, total 1". The list of written bytes can: it must be empty
        // just for the untouched rows.
        EXPECT_EQ(written.empty(), c.counter == kUntouched);
        // At most two bytes may be written, since the upper half of the 32-bit counter belongs to
        // no write of these hacks.
        EXPECT_LE(written.size(), 2u);
        // These hacks end a run through the turn counter alone, so the hero must be alive even one
        // unit above the limit.
        EXPECT_FALSE(HeroDead());
    }
}

// The counter of +0x40606 goes into the penalty word, saturated, and is
// emptied; the window shows the sum. Without kills the word stays.
TEST_F(TimeAttackTest, DamageCollectsThePenaltyCount) {
    using Damage = hacks::VeyraHackGachinkoTimeAttackDamage;
    struct Case {
        std::uint32_t penalty;
        std::uint16_t killed;
        std::uint32_t expected;
        const char* text;
    };
    // The first row adds 5 + 7 = 12. In the second 0xFFFFFFFB + 9 would wrap round to 4, so the
    // sum has to stop at 0xFFFFFFFF. The text shows a tenth of the new word, rounded down, plus
    // the seconds played: 12 / 10 = 1 and 1 + 1200 = 1201.
    const Case cases[] = {
        {5, 7, 12, "制限値：1201(1 + 1200) / 6000"},
        {0xFFFFFFFB, 9, 0xFFFFFFFF, "制限値：429497930(429496729 + 1201) / 6000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.penalty);
        Play<Damage>(27, 5);
        SetTotalTurns(3);
        // The kill count doubles as the key of the row: 7 picks 1200 seconds of play, the other
        // row gets 1201. Both must match the second number in the expected text.
        SetPlayTime(c.killed == 7 ? 1200 * 60 : 1201 * 60);
        Mem().SetU32(PenaltyAt().Value(), c.penalty);
        SetKilledCount(c.killed);
        NewTurn(11);
        EXPECT_EQ(Mem().U32(PenaltyAt().Value()), c.expected);
        EXPECT_EQ(Mem().U16(KilledCountAt()), 0);
        EXPECT_EQ(sim::InfoWindowText(), c.text);
    }
    // The game of the last row goes on here with its kill count already emptied, so this turn has
    // nothing to collect and may write neither word.
    NewTurn(12);
    EXPECT_TRUE(WrittenAt(PenaltyAt()).empty());
    EXPECT_TRUE(WrittenAt(KilledCountAt()).empty());
}

// +Damage's floor-start patches: the script bytes at their block offsets.
TEST_F(TimeAttackTest, DamageWritesItsScriptBytesAtTheFloorStart) {
    Play<hacks::VeyraHackGachinkoTimeAttackDamage>(27, 5);
    // The patches belong to the floor start, so the game is selected on floor 5 and then has to
    // enter a new floor before the bytes are read.
    StartFloor(6);
    const auto bytesAt = [&](std::uint32_t offset, std::uint32_t count) {
        return Mem().Bytes(Block() + offset, count);
    };
    EXPECT_EQ(bytesAt(0x2F4A1, 5), (Bytes{6, 6, 6, 6, 6}));
    EXPECT_EQ(bytesAt(0x73C1, 7), (Bytes{6, 6, 6, 6, 6, 6, 0x15}));
    EXPECT_EQ(bytesAt(0x7500, 13), (Bytes{0x20, 0xF1, 0x03, 0x88, 0x02, 6, 6, 6, 6, 6, 6, 6, 6}));
}

// くねくねハニー takes the routine word +16 of ヨシツネ丸, from the pristine data.
TEST_F(TimeAttackTest, LowLevelHoneyTakesARoutineOfYoshitsune) {
    using game::MonsterStatusAll;
    using game::MonsterStatusRecord;
    auto& hack = Play<hacks::VeyraHackGachinkoLowLevel>(27, 5);
    // Entries that the selection may have added are dropped, so the list afterwards holds just
    // what the direct call below puts in.
    hack.monsterStatus.Clear();
    hack.Cds1MonsterStatus();
    const game::Monster honey(174);
    // This has to stop the test on failure, because the next line dereferences the first entry of
    // the list.
    ASSERT_EQ(hack.monsterStatus.Statuses().size(), 1u);
    const auto& [key, status] = *hack.monsterStatus.Statuses().begin();
    EXPECT_EQ(key, honey);
    // The expectation starts from the honey's own pristine record and replaces one word, so
    // comparing whole records also proves that no other field of the status was changed.
    MonsterStatusAll expected(honey, game::DataSource::kPristine);
    expected.SetRoutine16(
        MonsterStatusAll(game::Monster(300), game::DataSource::kPristine).Status()[MonsterStatusRecord::kRoutine16]);
    EXPECT_EQ(status.statusRecord, expected.statusRecord);
}

}  // namespace
