// DatteOnnnanokoDamon's floor start against the simulated game through the
// driver: monster statuses, attack routines and texts, the item-value bytes,
// the hero limits, the map values and the floor byte.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "datte_onnnanoko_damon_fixture.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/game_data_resource.h"
#include "game/patches/item_text_patches.h"
#include "game/records/data_array.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_message_effect_routine.h"
#include "game/script/script_routines.h"
#include "game/script/script_tokens.h"
#include "support/status_in_game.h"
#include "support/section_rows.h"

namespace {

using game::Monster;
using Rec = game::MonsterStatusRecord;
using sim::ExpectedStatus;
using Bytes = std::vector<std::uint8_t>;

// Tests here play a floor start and compare the game's bytes with pristine data. A test may first
// swap in its own data resource, which the destructor takes out again. That has to come before
// StartOn, because the floor start derives the changed statuses from the pristine ones.
class DatteStatus : public sim::DatteOnnnanokoDamonTest {
protected:
    // The installed resource is owned by resource_, so the earlier one must be put back before the
    // members are destroyed; otherwise the global pointer would outlive its object. previous_
    // stays null in a test that never swapped, and then nothing is restored.
    ~DatteStatus() override {
        if (previous_ != nullptr) game::SetGameDataResource(previous_);
    }

    // The program's resource with max HP changed at the pristine statuses of
    // the keys (families 91, 94 and 95 in their level rows).
    struct PristineHp {
        Monster key;
        std::uint16_t hp;
    };
    // Copies the current resource's bytes, patches two bytes per key and installs the copy. Call
    // it at most once per test: a second call would record this fixture's own resource as
    // previous_. The ASSERT at the end leaves just this helper, so the calling test still runs on
    // after a failure.
    void UsePristineHps(const std::vector<PristineHp>& hps) {
        previous_ = game::TheGameDataResource();
        std::vector<std::uint8_t> bytes(previous_->Bytes().begin(), previous_->Bytes().end());
        for (const PristineHp& p : hps) {
            // The three families with level rows keep max HP as the second 16-bit value of a row,
            // hence + 2 after the experience. The rows are indexed by the level itself, with no
            // minus one. Other kinds go through the offset of their own status record.
            const std::optional<game::DataOffset> rows = LevelRowsOf(p.key.kind);
            const std::uint32_t at =
                rows ? rows->Value() + game::MonsterLevelRowLayout::kSize * p.key.level + 2
                     : game::kMonsterStatusTable.Value() +
                           static_cast<std::uint32_t>(sim::PristineStatus(p.key).levelRecordOffset) + 34;
            // Low byte first: 300 is 0x012C, so 0x2C goes in at `at` and 0x01 after it. The script
            // operands checked further down are the other way round, high byte first.
            bytes[at] = static_cast<std::uint8_t>(p.hp);
            bytes[at + 1] = static_cast<std::uint8_t>(p.hp >> 8);
        }
        resource_ = std::move(game::GameDataResource::FromBytes(bytes).resource);
        game::SetGameDataResource(&*resource_);
        // Reads each value back through the normal lookup, so a wrong offset above shows up here
        // and not as a puzzling clamp result later.
        for (const PristineHp& p : hps) ASSERT_EQ(sim::PristineStatus(p.key).Status()[Rec::kMaxHp], p.hp);
    }

    // Experience, max HP, attack, second attack, defence in the family's level rows.
    sim::StatusLevelRow LevelRow(const Monster& key) {
        // Dereferences the optional unchecked, so the key must belong to family 91, 94 or 95. Use
        // InGame for the others.
        return sim::LevelRowInGame(game, *LevelRowsOf(key.kind), key.level);
    }

private:
    // An empty result means that the family has no level rows here and its max HP lies in the
    // status table.
    static std::optional<game::DataOffset> LevelRowsOf(std::uint16_t family) {
        switch (family) {
        case 91: return game::kNdobaLevelRows;
        case 94: return game::kKaenLevelRows;
        case 95: return game::kKiguniLevelRows;
        default: return std::nullopt;
        }
    }
    // Null doubles as the sign that no swap took place.
    const game::GameDataResource* previous_ = nullptr;
    std::optional<game::GameDataResource> resource_;
};

// Each key's record: the pristine one with max HP, the attacks x1.3 truncated,
// defence 999, experience doubled, and the rows' own changes.
TEST_F(DatteStatus, EnemyStatusesAreQuarteredAndStrengthened) {
    StartOn(10);
    struct Case {
        int type;
        ExpectedStatus expected;
    };
    // Sets defence 999 for all cases and takes the four values that differ. The remaining bytes
    // stay as ExpectedStatus made them, and a case chains its own extras, such as the drop of 197,
    // onto the result.
    const auto E = [](int type, std::uint16_t hp, std::uint16_t attack, std::uint16_t attack2, std::uint16_t exp) {
        ExpectedStatus e(type);
        return e.W(Rec::kMaxHp, hp).W(Rec::kAttack, attack).W(Rec::kAttack2, attack2).W(Rec::kDefence, 999).W(
            Rec::kExp, exp);
    };
    // Pristine (hp, attack, attack2, exp): 200 (881, 265, 177, 447), 201 (882, 266, 178, 454),
    // 202 (883, 267, 179, 461), 240 (1031, 310, 207, 522), 197 (861, 259, 173, 437),
    // 268 (1121, 337, 225, 567), 299 (1222, 368, 246, 624), 180 (793, 240, 161, 416).
    const Case cases[] = {
        {200, E(200, 1, 344, 230, 894)},
        {201, E(201, 2, 345, 231, 908)},
        {202, E(202, 3, 347, 232, 922)},
        {240, E(240, 2, 403, 269, 1044)},
        {197, E(197, 50, 336, 224, 874).Drop(366, 63)},
        {268, E(268, 50, 438, 292, 1134).W(Rec::kRoutine16, 3402)},
        {299, E(299, 50, 478, 319, 1248).B(Rec::kByte29, 2)},
        {180, E(180, 50, 312, 209, 832)},
    };
    // Whole records are compared, so a change to a field that no case names fails as well. For
    // 197, 861 / 4 is 215, which the limit cuts to 50, 259 x 1.3 = 336.7 becomes 336 and 437
    // doubles to 874. Types 200, 201, 202 and 240 end at 1, 2, 3 and 2 max HP, far below a
    // quarter.
    for (const Case& c : cases) EXPECT_EQ(InGame(Monster(c.type)), c.expected.record) << c.type;
}

// Family 91 gets x1.3 on the attacks: 297 gives 386.1, so 386. Families 94 and 95 fit x1.4: 150
// gives 210, and 6 gives 8.4, so 8. The attack of 32767, the largest signed 16-bit value, stays as
// it is. Max HP is a truncated quarter, 199 to 49, except for 94/1, which ends at 3.
TEST_F(DatteStatus, FamilyLevelsTakeTheirOwnFactors) {
    StartOn(10);
    struct Case {
        Monster key;
        sim::StatusLevelRow row;
    };
    // Pristine (exp, hp, attack, attack2): 91/1 (911, 101, 2, 3), 91/99 (1009, 199, 32767, 297),
    // 94/1 (941, 101, 2, 3), 94/2 (942, 102, 4, 6), 95/3 (953, 103, 6, 9), 95/50 (1000, 150, 100, 150).
    const Case cases[] = {
        {Monster(91, 1), {1822, 25, 2, 3, 999}},     {Monster(91, 99), {2018, 49, 32767, 386, 999}},
        {Monster(94, 1), {1882, 3, 2, 4, 999}},      {Monster(94, 2), {1884, 25, 5, 8, 999}},
        {Monster(95, 3), {1906, 25, 8, 12, 999}},    {Monster(95, 50), {2000, 37, 140, 210, 999}},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelRow(c.key), c.row) << c.key.kind << "/" << c.key.level;
}

// The four values sit on or beyond both limits: 10 / 4 = 2 is raised to 4, 16 / 4 is exactly 4,
// 203 / 4 = 50.75 truncates to 50, and 300 / 4 = 75 is cut to 50.
TEST_F(DatteStatus, QuarteredHpStaysWithin4And50) {
    // Must precede StartOn, which quarters whatever the pristine data holds at that moment.
    UsePristineHps({{Monster(210), 10}, {Monster(94, 2), 300}, {Monster(95, 2), 16}, {Monster(91, 2), 203}});
    StartOn(10);
    EXPECT_EQ(InGame(Monster(210)), ExpectedStatus(210)
                                        .W(Rec::kMaxHp, 4)
                                        .W(Rec::kAttack, 360)
                                        .W(Rec::kAttack2, 240)
                                        .W(Rec::kDefence, 999)
                                        .W(Rec::kExp, 934)
                                        .record);
    // Index 1 of a level row is max HP, after the experience at index 0.
    EXPECT_EQ(LevelRow(Monster(94, 2))[1], 50);
    EXPECT_EQ(LevelRow(Monster(95, 2))[1], 4);
    EXPECT_EQ(LevelRow(Monster(91, 2))[1], 50);
}

// --- Attacks.

TEST_F(DatteStatus, LickRoutinesAreTheGeneratorsAndTheRiceBallGives147) {
    // The floor start has written the four routines by now. The loop runs the generator over them
    // again with the expected arguments, and unchanged bytes prove that the hack used the same
    // ones, without spelling out a long script here.
    StartOn(10);
    const Data::Array<std::uint32_t> conditions{game::kScriptRefFromEnd + 0x6B, game::kScriptRefFromStart + 0x42,
                                                game::kScriptRefFromStart + 0x5F};
    struct Lick {
        std::uint16_t routine;
        std::uint16_t value;
    };
    // The values are negative 16-bit numbers: 0xFFFE is -2, 0xFFFD is -3, 0xFFFB is -5 and 0xFFF9
    // is -7.
    for (const Lick lick : {Lick{3402, 0xFFFE}, Lick{3475, 0xFFFD}, Lick{3495, 0xFFFB}, Lick{3452, 0xFFF9}}) {
        SCOPED_TRACE(lick.routine);
        const game::ScriptRoutine routine = game::FindScriptRoutine(game::kChrBank, lick.routine);
        // A routine that is not found or is empty would leave nothing to compare, so the test
        // stops here.
        ASSERT_GT(routine.length, 0u);
        const std::uint32_t at = routine.offset.Value();
        const Bytes written = Data(at, routine.length);
        EXPECT_NE(written, Pristine(at, routine.length));
        Run([&] {
            game::WriteChrMessageEffectRoutine(
                lick.routine, "ベロベロ攻撃!!",
                {game::ChainedValueRow(1990, lick.value, lick.value, lick.value, lick.value)}, conditions,
                game::ChrRedirect::kNone, game::ChrAttackTarget::kSearch);
        });
        EXPECT_EQ(Data(at, routine.length), written);
    }
    // Script operands are stored high byte first: 0x0093 is 147.
    EXPECT_EQ(Data(0x2189B, 2), (Bytes{0x00, 0x93}));
    const std::string text = "おにぎりに なってしまった！　　　";
    // Sixteen two-byte characters and one plain space make 33 bytes. The check also catches a
    // build that encodes the literal as UTF-8, where it would take 49 bytes and overrun the slot.
    ASSERT_EQ(text.size(), 33u);
    Bytes expected(text.begin(), text.end());
    // The byte after the text must still be the game's, which shows that the padded text ends
    // exactly at its slot.
    expected.push_back(Pristine(0x21865 + 33, 1)[0]);
    EXPECT_EQ(Data(0x21865, 34), expected);
    // Thrown kinds: only the second site is 129.
    EXPECT_EQ(Data(0x20CCE, 2), Pristine(0x20CCE, 2));
    EXPECT_EQ(Data(0x20FC6, 2), (Bytes{0x00, 129}));
    EXPECT_EQ(Data(0x2133D, 2), Pristine(0x2133D, 2));
    // Single signed bytes: 0xFD is -3, 0xFB is -5 and 0xF1 is -15.
    const Bytes signedSites{Data(0x243B2, 1)[0], Data(0x243C4, 1)[0], Data(0x243CC, 1)[0], Data(0x2441D, 1)[0]};
    EXPECT_EQ(signedSites, (Bytes{0xFD, 0xFB, 0xF1, 0xFD}));
}

// --- Item values, hero limits, map values, floor byte.

TEST_F(DatteStatus, ItemValueRunsAndTheHeroLimits) {
    // This local name hides the fixture's Run method for the rest of the test, which is why the
    // call near the end needs `this->`.
    struct Run {
        std::uint32_t at;
        Bytes written;
    };
    const Run runs[] = {
        {0x8689F, {50}}, {0x868A1, {3}}, {0x86866, {25}}, {0x86868, {2}}, {0x829B2, {50}},
        {0x7BE4C, {0x1F, 0xB0, 0x03, 0x00, 0x32, 6, 6, 6, 6, 6, 6}},
        {0x7BE5A, {0x1F, 0xB0, 0x03, 0x00, 0x19, 6, 6, 6, 6, 6, 6}},
        {0x7BF2C, {0x1F, 0xB0, 0x03, 0x00, 0x64, 6, 6, 6, 6, 6, 6, 6}},
        {0x7BF3B, {0x1F, 0xB0, 0x03, 0x00, 0x32, 6, 6, 6, 6, 6, 6}},
        {0x7BF51, {0x1F, 0xB0, 0x03, 0x00, 0x32, 6, 6, 6, 6, 6, 6}},
        {0x7BF5F, {0x1F, 0xB0, 0x03, 0x00, 0x19, 6, 6, 6, 6, 6, 6}},
        {0x7BE34, {0x1F, 0xB0, 0x03, 0x00, 0x32}}, {0x7BE3C, {0x1F, 0xB0, 0x03, 0x00, 0x19}},
        {0x7BEF2, {0x1F, 0xB0, 0x03, 0x01, 0x00, 0x64}}, {0x7BEFB, {0x1F, 0xB0, 0x03, 0x00, 0x32}},
        {0x7BF0B, {0x1F, 0xB0, 0x03, 0x01, 0x00, 0x64}}, {0x7BF14, {0x1F, 0xB0, 0x03, 0x00, 0x32}},
        {0x76BDA, {5}}, {0x76BDF, {8}}, {0x76AB3, {11}}, {0x76AB8, {15}}, {0x82CC1, {5}}, {0x82A6A, {0x00, 0x05}},
        // The camp's bracelet-swap prompt: its variable and the two calls.
        {0xB3C52, {0x01}}, {0xB3CD2, Bytes(14, 0x06)}, {0xB3CF2, Bytes(12, 0x06)},
    };
    // Checked before the floor start: a run that already equalled the game's bytes would pass
    // later even if the hack wrote nothing.
    for (const Run& run : runs) ASSERT_NE(Pristine(run.at, run.written.size()), run.written) << std::hex << run.at;
    StartOn(10);
    for (const Run& run : runs) {
        const auto size = static_cast<std::uint32_t>(run.written.size());
        Bytes expected = run.written;
        // One byte past the run is compared with the pristine one, so a patch that is a byte too
        // long fails too.
        expected.push_back(Pristine(run.at + size, 1)[0]);
        EXPECT_EQ(Data(run.at, size + 1), expected) << std::hex << run.at;
    }
    EXPECT_EQ(Data(0x83021, 1), Bytes{20});
    EXPECT_EQ(Data(0x83029, 1), Bytes{10});
    // High byte first, 0x01F4 is 500.
    EXPECT_EQ(Data(0xC72D4, 2), (Bytes{0x01, 0xF4}));
    EXPECT_EQ(Data(0x2BBC1, 1), Bytes{0});
    // The prompt's text is in place too: switching it on again changes none of its bytes.
    const Bytes prompt = Data(0xB3C86, 30);
    // Without this, the comparison after the second patch would not show that the floor start had
    // changed the text.
    EXPECT_NE(prompt, Pristine(0xB3C86, 30));
    this->Run([] { game::PatchCampBraceletSwapPrompt(1); });
    EXPECT_EQ(Data(0xB3C86, 30), prompt);
}

// The word at 354 becomes 6 on floor 1 and is left alone on the other floors tried, while the byte
// at 444 is written on all of them: 0 on floors 1 and 2, 1 on floors 3 and 40.
TEST_F(DatteStatus, CountWordOnFloorNumberOneAndTheFloorByte) {
    const game::GameAddress word354 = DungeonStateAt(354);
    const game::GameAddress byte444 = DungeonStateAt(444);
    struct Case {
        std::uint16_t floor;
        std::uint16_t word354;
        std::uint8_t byte444;
    };
    for (const Case c : {Case{1, 6, 0}, Case{2, 77, 0}, Case{3, 77, 1}, Case{40, 77, 1}}) {
        SCOPED_TRACE(c.floor);
        // 77 and 9 are values the floor start is not expected to write, so an untouched field can
        // be told from a written one. They are set again for each floor because the previous start
        // changed them.
        Mem().SetU16(word354, 77);
        Mem().SetU8(byte444, 9);
        StartOn(c.floor);
        EXPECT_EQ(Mem().U16(word354), c.word354);
        EXPECT_EQ(Mem().U8(byte444), c.byte444);
        for (const auto& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) EXPECT_EQ(row[0], 0);
        for (const auto& row : sim::SectionRows(Mem(), game::kSection5, 4, 13)) EXPECT_EQ(row[1], 0);
    }
}

}  // namespace
