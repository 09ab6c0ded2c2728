// The Ginneko hacks' monster statuses and attack patches at a floor start,
// and their per-turn trap, item and status-attack bytes, against the
// simulated game through the driver.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/script/chr_guard_chain_routines.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hacks/limit/limit_fixture.h"
#include "hacks/trap/ginneko_hard.h"
#include "support/status_in_game.h"

namespace {

using game::Monster;
using Rec = game::MonsterStatusRecord;
using sim::ExpectedStatus;

// Passed to PlayIn together with a floor, so that the hack is selected and run on a floor of this
// dungeon type.
constexpr std::uint8_t kGinnekoType = 17;
// StartOn caps the current floor here, while the floor number may go higher: a case for 100 plays
// on current floor 99 with floor number 100.
constexpr std::uint16_t kLastFloor = 99;

// One floor start and the whole status record expected after it. The record is compared in full,
// so a field changed by mistake fails a case just as a wrong value does.
struct StatusCase {
    // The floor number, not the current floor; the status tables are chosen by it.
    std::uint16_t floor;
    int type;
    ExpectedStatus expected;
};

// The starting point of an expected record: the chained calls then overwrite the fields a table
// row changes. With no call after it, the case says that the floor start leaves the type's record
// alone.
ExpectedStatus PristineOf(int type) { return ExpectedStatus(type); }
// Words +20 and +22 of the gitan drop.
ExpectedStatus& GitanWords(ExpectedStatus& e) { return e.W(game::StatusWord{20}, 2358).W(game::StatusWord{22}, 2360); }

// --- Table A.

std::vector<StatusCase> TableACases() {
    // Types 173, 174, 282, 300 and 316 stand on both 50 and 51, which pins the border between
    // them. 173 and 282 come again on 100 with the values of 51, so their rows have no upper end
    // at 99. 211 and 238 expect their changes on 50 already.
    return {
        {50, 211, PristineOf(211).S(75, 45, 15, 4, 1000)},
        {50, 173, PristineOf(173)},
        {51, 173, PristineOf(173).S(100, 0, 20, 8, 300).From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10,
                                                            Rec::kRoutine12}, 268)},
        {50, 174, PristineOf(174)},
        {51, 174, PristineOf(174).S(80, 40, 40, 2, 200).From({Rec::kRoutine2}, 234).B(Rec::kSleep, 230)
                      .B(Rec::kWake46, 0x80).B(Rec::kWake47, 0x80).W(Rec::kRoutine24, 2365)},
        {50, 282, PristineOf(282)},
        {51, 282, PristineOf(282).S(100, 50, 11, 4, 350)},
        {50, 300, PristineOf(300)},
        {51, 300, PristineOf(300).S(80, 40, 25, 2, 90).From({Rec::kRoutine2, Rec::kRoutine12}, 189)},
        {50, 316, PristineOf(316)},
        {51, 316, PristineOf(316).S(120, 65, 15, 2, 121)},
        {100, 173, PristineOf(173).S(100, 0, 20, 8, 300).From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10,
                                                             Rec::kRoutine12}, 268)},
        {100, 282, PristineOf(282).S(100, 50, 11, 4, 350)},
        {51, 264, PristineOf(264).Drop(377, 20)},
        {50, 238, PristineOf(238).Drop(0, 1)},
        {51, 197, PristineOf(197).Drop(0, 2)},
        {51, 253, PristineOf(253).Drop(0, 3)},
    };
}

// The hack is selected once per test, when the fixture is built; a test then moves through floors
// with StartOn and through turns with TurnWith, and reads the results back from simulated memory
// with InGame, ByteAt and BytesAt. Memory carries over between the floors of one test, so later
// cases also check that earlier values are replaced.
template <typename Hack>
class GinnekoStatusTest : public sim::LimitHackTest {
protected:
    // Floor 10 is only where play begins. The reference lets a test look into the hack's own
    // tables as well as into the game's memory.
    Hack& hack = PlayIn<Hack>(kGinnekoType, 10);

    // A floor start on floor number `number` (the current floor at most the last).
    void StartOn(std::uint16_t number) {
        // For 100 this enters floor 99. The floor number is written after entering, so that
        // whatever Enter leaves there is replaced by the number asked for.
        Dungeon().Enter(std::min(number, kLastFloor));
        SetFloorNumber(number);
        // The turn counter goes back to 0 before the two ticks, so that they are played as a floor
        // start and not as a further turn.
        SetTurns(0);
        Tick();
        DriverTick();
    }
    // Writes the floor number alone and leaves the current floor as it is, which is how the two
    // can differ.
    void SetFloorNumber(std::uint16_t number) {
        Mem().Set(game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kFloorIndex, number);
    }
    // Offsets count from the start of Block(), so the hex constants in the tests are places within
    // that block and not full addresses.
    std::uint8_t ByteAt(std::uint32_t offset) { return Mem().U8(Block() + offset); }
    std::vector<std::uint8_t> BytesAt(std::uint32_t offset, std::uint32_t count) {
        return Mem().Bytes(Block() + offset, count);
    }
    // Reads the record from the game's memory, not from the hack's table, so a comparison also
    // covers the step that writes it there.
    game::MonsterStatusBuffer InGame(int type) { return sim::StatusRecordInGame(game, Monster(type)); }
    // A new turn on the current floor, `draws` answered first.
    void TurnWith(const std::vector<int>& draws) {
        // Counts on through the whole test, also across floor starts, so no two calls ask for the
        // same turn number. The sum is an int, hence the cast back.
        turn_ = static_cast<std::uint16_t>(turn_ + 1);
        NewTurn(turn_, draws);
    }

    // Table A on both sides of its deep floors, and the attack bytes.
    void ExpectTableA() {
        // The floors go up and down between cases: {51, 173} is followed by {50, 174}, so the byte
        // at 0x4C0A0 has to fall back from 100 to 50 and not just rise once.
        for (StatusCase& c : TableACases()) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << " floor " << c.floor);
            StartOn(c.floor);
            EXPECT_EQ(InGame(c.type), c.expected.record);
            // 282's patch: 100 on the deep floors, else 50.
            EXPECT_EQ(ByteAt(0x4C0A0), c.floor > 50 ? 100 : 50);
            EXPECT_EQ(ByteAt(0x26957), 10);
            EXPECT_EQ(ByteAt(0x26963), 10);
        }
    }

private:
    // The first TurnWith therefore plays turn 11.
    std::uint16_t turn_ = 10;
};

using GinnekoHardStatus = GinnekoStatusTest<hacks::VeyraHackGinnekoHard>;
using GinnekoVeryHardStatus = GinnekoStatusTest<hacks::VeyraHackGinnekoVeryHard>;
using GinnekoHardestStatus = GinnekoStatusTest<hacks::VeyraHackGinnekoHardest>;

TEST_F(GinnekoHardStatus, TableAChangesTheDeepRowsFromFloorNumber51) { ExpectTableA(); }
// The same cases serve both variants, so a change to one variant's table alone needs its own list
// here.
TEST_F(GinnekoVeryHardStatus, TakesTableAAsHardDoes) { ExpectTableA(); }

// --- Table B.

TEST_F(GinnekoHardestStatus, TableBByFloorNumber) {
    // The floors sit at the borders 50/51, 75/76 and 99/100, and types differ in where their rows
    // end: on 100, 174 and 202 are back to their unchanged records, while 173 and 282 keep their
    // changes and take one more routine value.
    const std::vector<StatusCase> cases{
        {50, 211, PristineOf(211).S(75, 45, 15, 4, 1000)},
        {75, 202, PristineOf(202).S(5, 50, 99, 2, 1000)},
        {76, 202, PristineOf(202).S(5, 60, 99, 2, 1000).B(Rec::kByte29, 16).Drop(0, 3)},
        {100, 202, PristineOf(202)},
        {50, 282, PristineOf(282)},
        {75, 282, PristineOf(282).S(100, 50, 11, 4, 350)},
        {100, 282, PristineOf(282).S(100, 50, 11, 4, 350).From({Rec::kRoutine4}, 217)},
        {51, 173, PristineOf(173).S(100, 0, 20, 8, 300).From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10,
                                                            Rec::kRoutine12}, 268)},
        {100, 173, PristineOf(173).S(100, 0, 20, 8, 300).From({Rec::kRoutine2, Rec::kRoutine10, Rec::kRoutine12}, 268)
                       .From({Rec::kRoutine8}, 223)},
        {51, 174, PristineOf(174).S(80, 40, 40, 2, 200).From({Rec::kRoutine2}, 234)},
        {99, 174, PristineOf(174).S(80, 40, 40, 2, 200).From({Rec::kRoutine2}, 234).B(Rec::kSleep, 0)
                      .B(Rec::kWake46, 255).B(Rec::kWake47, 255).W(Rec::kRoutine24, 2365)},
        {100, 174, PristineOf(174)},
        {75, 300, PristineOf(300).S(80, 40, 25, 2, 90).From({Rec::kRoutine2, Rec::kRoutine12}, 189)},
        {76, 300, PristineOf(300).S(100, 50, 25, 2, 90).B(Rec::kSleep, 230).B(Rec::kWake46, 0x80)
                      .B(Rec::kWake47, 0x80).From({Rec::kRoutine2, Rec::kRoutine12}, 189)},
        // Defence 65281 is stored as 32767.
        {76, 222, PristineOf(222).S(4, 0, 32767, 2, 10).From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10,
                                                            Rec::kRoutine12}, 200).From({Rec::kRoutine4}, 326)},
        {75, 222, PristineOf(222)},
        {76, 248, PristineOf(248).W(Rec::kRoutine14, PristineOf(248).View()[Rec::kRoutine16])},
        {99, 258, PristineOf(258).S(200, 65, 12, 6, 3100).W(Rec::kAttack2, 65)},
        {76, 192, PristineOf(192).From({Rec::kRoutine2, Rec::kRoutine12}, 268).From({Rec::kRoutine16}, 338)
                      .Drop(0, 0).B(Rec::kSleep, 0).B(Rec::kWake46, 255).B(Rec::kWake47, 255).W(Rec::kRoutine24, 2365)},
        {50, 334, PristineOf(334).S(80, 20, 5, 6, 5000).B(Rec::kSleep, 255).B(Rec::kWake46, 255)
                      .B(Rec::kWake47, 255).Drop(0, 3)},
        {100, 329, PristineOf(329).B(Rec::kByte28, 128)},
        {76, 336, PristineOf(336).S(100, 40, 15, 4, 5000).From({Rec::kRoutine2}, 234).From({Rec::kRoutine4}, 200)
                      .B(Rec::kSleep, 255).B(Rec::kWake46, 255).B(Rec::kWake47, 255).Drop(0, 3)},
        // No block C after 338: +45 and the gitan words stay.
        {76, 338, PristineOf(338).S(100, 50, 12, 4, 5000).From({Rec::kRoutine4}, 200).B(Rec::kSleep, 255)
                      .B(Rec::kWake46, 255).B(Rec::kWake47, 255)},
        {76, 342, PristineOf(342).S(300, 60, 10, 2, 5000).From({Rec::kRoutine2}, 218).From({Rec::kRoutine12}, 222)
                      .B(Rec::kSleep, 255).B(Rec::kWake46, 255).B(Rec::kWake47, 255).Drop(0, 3)},
        {76, 350, PristineOf(350).S(80, 30, 15, 2, 5000).B(Rec::kSleep, 255).B(Rec::kWake46, 255)
                      .B(Rec::kWake47, 255).Drop(0, 3)},
        {75, 254, PristineOf(254)},
        {76, 254, PristineOf(254).W(Rec::kRoutine12, 3418)},
        // The second commit of 204 replaces the first: the drop, not the deep status.
        {76, 204, PristineOf(204).Drop(566, 16)},
        {76, 239, PristineOf(239).From({Rec::kRoutine8}, 223)},
        {51, 239, PristineOf(239).From({Rec::kRoutine8}, 234)},
    };
    // Taken by copy: the list is const, and GitanWords below edits the expected record.
    for (StatusCase c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " floor " << c.floor);
        // Types whose expected record also carries the two gitan words, kept out of the rows
        // because they share them. 338 stays off the list on purpose, as its row explains.
        constexpr int kGitanTypes[] = {192, 334, 336, 342, 350, 204};
        // GitanWords changes the record in place, so its return value is not needed. find gives
        // std::end for a type that is not listed.
        if (std::ranges::find(kGitanTypes, c.type) != std::end(kGitanTypes)) GitanWords(c.expected);
        StartOn(c.floor);
        EXPECT_EQ(InGame(c.type), c.expected.record);
    }
}

TEST_F(GinnekoHardestStatus, TableBPatchesByFloorNumber) {
    // The fields are named after patch sites in the block; the byte a patch changes can lie
    // further in than the address in the name.
    struct Case {
        std::uint16_t floor;
        std::uint8_t chr23740;
        std::uint8_t chr4C0A0;
        std::uint8_t chr1DDFD;
        // Both bytes after 316's status: the value rows 7 and 9 leave outside 51-99.
        std::uint8_t pair;
        std::uint8_t chr4C8B1;
    };
    // Both sides of 50/51, 75/76 and 99/100, in rising order. On 100 some bytes take values of
    // their own instead of going back: chr23740 runs 4, 6, 0 and chr4C8B1 runs 40, 80, 100.
    const Case cases[] = {
        {50, 4, 50, 255, 255, 40}, {51, 4, 100, 255, 10, 40},  {75, 4, 100, 255, 10, 40},
        {76, 6, 100, 253, 80, 80}, {99, 6, 100, 253, 80, 80}, {100, 0, 100, 100, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartOn(c.floor);
        // The site's first byte must stay as it was, for the patched value lies 26 bytes further
        // in, at 0x2375A. Checking both catches a value written to the start of the site.
        EXPECT_EQ(BytesAt(0x23740, 1), Pristine(0x23740, 1));
        EXPECT_EQ(ByteAt(0x2375A), c.chr23740);
        EXPECT_EQ(ByteAt(0x4C0A0), c.chr4C0A0);
        EXPECT_EQ(ByteAt(0x1DDFD), c.chr1DDFD);
        // A second place that has to hold the same value as 0x1DDFD; a patch that reaches one of
        // them alone fails here.
        EXPECT_EQ(ByteAt(0x1DE40), c.chr1DDFD);
        EXPECT_EQ(ByteAt(0x3AC8C), c.pair);
        EXPECT_EQ(ByteAt(0x3AE6A), c.pair);
        EXPECT_EQ(ByteAt(0x4C8CB), c.chr4C8B1);
        EXPECT_EQ(BytesAt(0x4C8B1, 1), Pristine(0x4C8B1, 1));
    }
}

// Levels 76-99 of family 91 all take level 76's pristine status; 75 keeps its own.
TEST_F(GinnekoHardestStatus, Family91LevelsFrom76TakeLevel76) {
    StartOn(51);
    const game::MonsterStatusAll level76 = sim::PristineStatus(Monster(91, 76));
    const game::ConstMonsterStatusView v = level76.Status();
    // Cuts level 76's record down to the five values a level row holds, in the row's order, so
    // that it can be compared with the rows in the game.
    const sim::StatusLevelRow row76{v[Rec::kExp], v[Rec::kMaxHp], v[Rec::kAttack], v[Rec::kAttack2], v[Rec::kDefence]};
    // Both ends of the range and two levels inside it.
    for (const std::uint16_t level : {76, 77, 90, 99}) {
        SCOPED_TRACE(level);
        // Checks the hack's own table, where at() throws if the level has no entry. The next check
        // reads the game's level rows, so the two together cover the table and its writing.
        EXPECT_EQ(hack.monsterStatus.Statuses().at(Monster(91, level)).statusRecord, level76.statusRecord);
        EXPECT_EQ(sim::LevelRowInGame(game, game::kNdobaLevelRows, level), row76);
    }
    // Level 75 lies just below the range: it must have no entry in the hack's table, and its row
    // in the game must differ from level 76's.
    EXPECT_FALSE(hack.monsterStatus.Statuses().contains(Monster(91, 75)));
    EXPECT_NE(sim::LevelRowInGame(game, game::kNdobaLevelRows, 75), row76);
}

// --- Attack patches at a floor start.

TEST_F(GinnekoHardestStatus, AttackPatchesByFloorNumber) {
    // The parentheses matter: this is ten bytes of 0x06, while braces would make a vector of the
    // two values 10 and 6.
    const std::vector<std::uint8_t> kBlanked(10, 0x06);
    struct Case {
        std::uint16_t floor;
        std::uint8_t chr39AD2;
        std::uint8_t chr2441D;
        std::uint8_t chr4B9A1;
        // The low byte of an item kind: 0x94 is 148 and 0x96 is 150. The check below reads it with
        // the zero byte in front.
        std::uint8_t riceBallKind;
        std::string riceBallText;
        std::uint8_t chr3907B;
        std::uint8_t chr34C3A;
        std::uint8_t chr239C2;
        // True on floors 76 to 99. The row for 100 comes after the one for 99, so the blanked
        // bytes must also be put back.
        bool staffBlanked;
        std::vector<std::uint8_t> chr39D05;
    };
    // Padded with full-width spaces to the length of the game's own text. Either text has 16
    // characters of two bytes and one half-width space, 33 bytes, and the closing zero makes 34.
    const std::string kRiceBall = "おにぎり化 してしまった！　　　　";
    const std::string kGameRiceBall = "大きなおにぎりに なってしまった！";
    // Pairs of floors around 34/35, 51/52, 75/76 and 99/100. The rice ball change holds from 35 to
    // 99, while values such as chr39AD2 go up at 52 and 76 and keep their last value on 100.
    const Case cases[] = {
        {34, 10, 246, 3, 0x94, kGameRiceBall, 30, 37, 3, false, {4, 4, 4, 4}},
        {35, 10, 246, 3, 0x96, kRiceBall, 30, 37, 3, false, {4, 4, 4, 4}},
        {51, 10, 246, 3, 0x96, kRiceBall, 30, 37, 3, false, {4, 4, 4, 4}},
        {52, 15, 236, 3, 0x96, kRiceBall, 30, 37, 3, false, {4, 4, 4, 4}},
        {75, 15, 236, 3, 0x96, kRiceBall, 30, 37, 3, false, {4, 4, 4, 4}},
        {76, 20, 226, 4, 0x96, kRiceBall, 60, 116, 4, true, {3, 2, 3, 2}},
        {99, 20, 226, 4, 0x96, kRiceBall, 60, 116, 4, true, {3, 2, 3, 2}},
        {100, 20, 226, 4, 0x94, kGameRiceBall, 60, 116, 4, false, {3, 2, 3, 2}},
    };
    // Routine 3418 as its writer links it, then blanked so that each floor start must write it again.
    const std::vector<Write> routine = Run([] { game::WriteChrRoutine3418(3418); });
    // With no writes recorded, the loops over the routine would compare nothing and the test would
    // pass without checking it.
    ASSERT_FALSE(routine.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        for (const auto& [address, bytes] : routine) Mem().SetBytes(address, std::vector<std::uint8_t>(bytes.size()));
        // Zeroed for the same reason as the routine: the 10 expected below must come from this
        // floor start and not from an earlier one.
        Mem().SetBytes(Block() + 0x21A5E, std::vector<std::uint8_t>{0});
        StartOn(c.floor);
        for (const auto& [address, bytes] : routine) {
            EXPECT_EQ(Mem().Bytes(address, static_cast<std::uint32_t>(bytes.size())), bytes) << std::hex << address;
        }
        EXPECT_EQ(ByteAt(0x21A5E), 10);
        // Three places take the one value, so they are checked together.
        for (const std::uint32_t site : {0x39AD2u, 0x39AEAu, 0x39AF8u}) EXPECT_EQ(ByteAt(site), c.chr39AD2);
        // The site's first byte stays as it was; the changed value lies 107 bytes further in.
        EXPECT_EQ(BytesAt(0x243B2, 1), Pristine(0x243B2, 1));
        EXPECT_EQ(ByteAt(0x2441D), c.chr2441D);
        EXPECT_EQ(ByteAt(0x4B9A1), c.chr4B9A1);
        EXPECT_EQ(BytesAt(0x2189B, 2), (std::vector<std::uint8_t>{0x00, c.riceBallKind}));
        std::vector<std::uint8_t> text(c.riceBallText.begin(), c.riceBallText.end());
        text.push_back(0);
        // Guards the literals in the table: a text of another length, or one compiled to an
        // encoding without two-byte characters, stops the test here before the 34 bytes are
        // compared.
        ASSERT_EQ(text.size(), 34u);
        EXPECT_EQ(BytesAt(0x21865, 34), text);
        EXPECT_EQ(BytesAt(0x39061, 1), std::vector<std::uint8_t>{255});
        EXPECT_EQ(ByteAt(0x39073), 255);
        EXPECT_EQ(ByteAt(0x3907B), c.chr3907B);
        EXPECT_EQ(ByteAt(0x34C3A), c.chr34C3A);
        EXPECT_EQ(ByteAt(0x239C2), c.chr239C2);
        EXPECT_EQ(BytesAt(0x27B31, 10), c.staffBlanked ? kBlanked : Pristine(0x27B31, 10));
        // Four separate bytes gathered into one vector, so that a failure prints them side by
        // side.
        EXPECT_EQ((std::vector<std::uint8_t>{ByteAt(0x39D05), ByteAt(0x39D16), ByteAt(0x3A40F), ByteAt(0x3A420)}),
                  c.chr39D05);
        // Every floor alike.
        EXPECT_EQ(BytesAt(0x3824B, 117), std::vector<std::uint8_t>(117, 0x06));
        EXPECT_EQ(BytesAt(0x382CA, 56), std::vector<std::uint8_t>(56, 0x06));
        // These filler runs lie close around bytes the status attack uses. This one starts right
        // after the level byte at 0x3836B, and the one at 0x382CA ends at 0x38301, shortly before
        // the command at 0x38308. A longer run would write over them.
        EXPECT_EQ(BytesAt(0x3836C, 34), std::vector<std::uint8_t>(34, 0x06));
        EXPECT_EQ(BytesAt(0x38396, 57), std::vector<std::uint8_t>(57, 0x06));
        EXPECT_EQ(BytesAt(0x24C4B, 3), (std::vector<std::uint8_t>{0x12, 0xD9, 0x01}));
        EXPECT_EQ(ByteAt(0x48025), 100);
        EXPECT_EQ(ByteAt(0x37090), 0);
        EXPECT_EQ(ByteAt(0x26963), 10);
        EXPECT_EQ(ByteAt(0x26957), 10);
    }
}

// --- Per turn.

TEST_F(GinnekoHardStatus, TheLevelTrapByteFollowsTheHeroLevel) {
    StartOn(20);
    // 139: a level above the table's last takes its last value.
    for (const auto& [level, byte] : {std::pair{1, 30}, {50, 59}, {99, 88}, {139, 88}, {3, 31}}) {
        SCOPED_TRACE(level);
        // The level is set before the turn, whose hook turns it into the byte. Level 3 comes last,
        // after 139, so the byte must also fall, from 88 to 31.
        SetHero(game::CharaRecord::kLevel, level);
        TurnWith({});
        EXPECT_EQ(ByteAt(0x8E32E), byte);
    }
}

// The draws of a new turn, in order: six trap values, four item values, the
// status attack's chance, its staff and its row.
struct TurnDraws {
    std::vector<int> trap;
    std::vector<int> item;
    std::vector<int> attack;
    // Joins the three lists into the single queue that TurnWith takes. The order must be the order
    // of drawing, since answers are handed out from the front; a full turn is 6 + 4 + 3 = 13
    // draws.
    std::vector<int> All() const {
        std::vector<int> all = trap;
        all.insert(all.end(), item.begin(), item.end());
        all.insert(all.end(), attack.begin(), attack.end());
        return all;
    }
};

TEST_F(GinnekoHardestStatus, TrapAndItemValuesAreDrawnEachTurn) {
    // Level 50 gives 59 at 0x8E32E, as in the test of the level byte, which shows that Hardest
    // sets it in the same turn as the drawn values.
    SetHero(game::CharaRecord::kLevel, 50);
    StartOn(51);
    struct Case {
        TurnDraws draws;
        std::vector<std::uint8_t> trap;
        std::vector<std::uint8_t> item;
    };
    // The lowest values first, then the highest: each turn's bytes differ from the last's.
    const Case cases[] = {
        {{{6, 3, 11, 91, 11, 3}, {11, 6, 26, 4}, {0, 0, 0}}, {5, 5, 3, 10, 10, 10, 5}, {20, 15, 25, 7}},
        {{{5, 2, 10, 90, 10, 2}, {10, 5, 25, 3}, {0, 0, 0}}, {10, 10, 5, 20, 100, 20, 7}, {30, 20, 50, 10}},
    };
    // Each trap and item draw of the first case is one above that of the second, so the pairs
    // straddle the limits: for the first trap byte a draw of 6 gives 5 and a draw of 5 gives 10.
    for (const Case& c : cases) {
        TurnWith(c.draws.All());
        // All 13 answers must be used up. One left over would mean that a rule did not draw, and
        // the later bytes would then rest on the wrong answers.
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ByteAt(0x8E32E), 59);
        EXPECT_EQ((std::vector<std::uint8_t>{ByteAt(0x8BD4B), ByteAt(0x8BD5A), ByteAt(0x8BEFC), ByteAt(0x8DFB3),
                                             ByteAt(0x8CECF), ByteAt(0x8E0F4), ByteAt(0x8D66E)}),
                  c.trap);
        EXPECT_EQ((std::vector<std::uint8_t>{ByteAt(0x78247), ByteAt(0x76DA7), ByteAt(0x882E4), ByteAt(0x8824B)}),
                  c.item);
        // The starts of the two patch sites before 0x78247 must stay as they were; the drawn value
        // lies 23 bytes after the first and 4 after the second.
        EXPECT_EQ(BytesAt(0x78230, 1), Pristine(0x78230, 1));
        EXPECT_EQ(BytesAt(0x78243, 1), Pristine(0x78243, 1));
    }
}

TEST_F(GinnekoHardestStatus, MainSiteIsFastOnFloorNumbers51To99) {
    const std::vector<std::uint8_t> kFast{0x1F, 0xB0, 0x0A, 0x00, 0x01, 0x06, 0x06, 0x06};
    const std::vector<std::uint8_t> kGame{0x33, 0x00, 0x56, 0x66, 0x10, 0x01, 0x00, 0x5C};
    // Floor 100 follows 99, so the game's own bytes must come back after the fast ones. The floor
    // is deduced as an int in these pairs, hence the cast below.
    for (const auto& [floor, bytes] : {std::pair{50, kGame}, {51, kFast}, {99, kFast}, {100, kGame}}) {
        SCOPED_TRACE(floor);
        StartOn(static_cast<std::uint16_t>(floor));
        TurnWith({});
        EXPECT_EQ(BytesAt(0xA8B2, 8), bytes);
    }
}

// The status attack of a turn: its command, operands, both messages and the
// three levels, byte for byte.
TEST_F(GinnekoHardestStatus, TheStatusAttackIsDrawnEachTurn) {
    struct Case {
        std::uint16_t floor;
        // The last draw of the turn, which picks the row of the attack table and with it command,
        // operand, message and levels.
        int row;
        std::uint8_t command;
        std::uint8_t operand;
        std::string message;
        std::vector<std::uint8_t> levels;
    };
    // The third level depends on the floor as well as on the row: row 0 ends in 10 on floor 50 and
    // 20 on 75, row 1 in 20 on 51 and 30 on 99. On 100 it is 0, even for row 2, whose other two
    // levels stay 255.
    const Case cases[] = {
        {50, 0, 0xAD, 2, "鈍足状態になってしまった。　 ", {4, 7, 10}},
        {51, 1, 0x46, 5, "目潰し状態になってしまった。 ", {7, 10, 20}},
        {74, 3, 0xA4, 2, "混乱状態になってしまった。　 ", {4, 7, 15}},
        {75, 0, 0xAD, 2, "鈍足状態になってしまった。　 ", {4, 7, 20}},
        {99, 1, 0x46, 5, "目潰し状態になってしまった。 ", {7, 10, 30}},
        {100, 3, 0xA4, 2, "混乱状態になってしまった。　 ", {4, 7, 0}},
        {1, 2, 0x9B, 255, "金縛り状態になってしまった。 ", {255, 255, 255}},
        {99, 2, 0x9B, 255, "金縛り状態になってしまった。 ", {255, 255, 255}},
        {100, 2, 0x9B, 255, "金縛り状態になってしまった。 ", {255, 255, 0}},
    };
    // Stands directly behind the closing zero of either message: 0x38316 + 30 is 0x38334, and
    // 0x383E3 + 38 is 0x38409.
    const std::vector<std::uint8_t> kTail{0x00, 0x06, 0x06};
    const std::string kSpaces = "　　　　";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " row " << c.row);
        StartOn(c.floor);
        // Zeros answer the ten trap and item draws, which do not matter here. Then 5 is the
        // chance, seen as 15 at 0x21A5E where a floor start leaves 10, 1 is the staff, and c.row
        // the row.
        TurnWith(TurnDraws{std::vector<int>(6, 0), std::vector<int>(4, 0), {5, 1, c.row}}.All());
        EXPECT_EQ(ByteAt(0x21A5E), 15);
        // Staff 360 is the second of the three kinds of 75-99; elsewhere 361 alone.
        EXPECT_EQ(BytesAt(0x27551, 2), (c.floor >= 75 && c.floor <= 99 ? std::vector<std::uint8_t>{0x01, 0x68}
                                                                         : std::vector<std::uint8_t>{0x01, 0x69}));
        std::vector<std::uint8_t> first(c.message.begin(), c.message.end());
        // 14 characters of two bytes and a half-width space. The messages carry their own padding
        // to reach this length, so that a shorter one leaves no rest of a longer one behind.
        ASSERT_EQ(first.size(), 29u);
        std::vector<std::uint8_t> second = first;
        // Four full-width spaces are 8 bytes, so the second message is 29 + 8 = 37 bytes before
        // its closing zero.
        second.insert(second.end(), kSpaces.begin(), kSpaces.end());
        ASSERT_EQ(second.size(), 37u);
        first.push_back(0);
        second.push_back(0);
        // The two bytes after the command stay as the game has them, so they are read from the
        // unchanged data. The second command below has the same form but ends in 0xB0, 0x02
        // instead of the operand.
        EXPECT_EQ(BytesAt(0x38308, 5), (std::vector<std::uint8_t>{c.command, Pristine(0x38309, 1)[0],
                                                                   Pristine(0x3830A, 1)[0], 0, c.operand}));
        EXPECT_EQ(BytesAt(0x38316, 30), first);
        EXPECT_EQ(BytesAt(0x38334, 3), kTail);
        EXPECT_EQ(BytesAt(0x383D5, 5), (std::vector<std::uint8_t>{c.command, Pristine(0x383D6, 1)[0],
                                                                   Pristine(0x383D7, 1)[0], 0xB0, 0x02}));
        EXPECT_EQ(BytesAt(0x383E3, 38), second);
        EXPECT_EQ(BytesAt(0x38409, 3), kTail);
        EXPECT_EQ((std::vector<std::uint8_t>{ByteAt(0x38351), ByteAt(0x38363), ByteAt(0x3836B)}), c.levels);
    }
}

}  // namespace
