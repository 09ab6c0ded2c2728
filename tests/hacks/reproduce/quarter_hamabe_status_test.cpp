// The QuarterHamabe chain's monster statuses as the game's status table and
// level rows hold them after a floor start through the driver, the floor
// bytes and patches of the floor start, and the pop mode, night patch and
// redrawn drop of the new turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hack/monster_pop_control.h"
#include "hacks/common/monster_status_edits.h"
#include "quarter_hamabe_fixture.h"
#include "support/status_in_game.h"

namespace {

using game::DataSource;
using game::Monster;
using game::MonsterStatusAll;
using Rec = game::MonsterStatusRecord;
using Header = game::MonsterStatusHeader;

using sim::PristineStatus;

using Expect = sim::ExpectedStatus;

// The name follows the range, but routine words 4 and 6 are not in the list. Records that need
// those set them separately, as the rows for 305 do.
constexpr std::initializer_list<game::StatusWord> k2To12{Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10,
                                                         Rec::kRoutine12};
// Used in the table of floor setting bytes for a byte that must stay as it was. It is wider than a
// byte, so it cannot collide with a real expected value, which is why that column is 16 bits wide.
constexpr std::uint16_t kNoFloor = 0xFFFF;

// The tests compare three views of one monster: the record and header in the simulated game after
// the driver ran, the same data decoded from the pristine block, and an expectation built by
// applying the hack's intended edits to the pristine record.
class QuarterHamabeStatus : public sim::QuarterHamabeTest {
protected:
    // The entry offset is signed and is cast before the addition. Unsigned arithmetic wraps, so a
    // negative offset still lands in front of the table's start as it should.
    static std::uint32_t TableOffset(std::int32_t offset) {
        return game::kMonsterStatusTable.Value() + static_cast<std::uint32_t>(offset);
    }
    game::MonsterStatusBuffer InGame(const Monster& key) { return sim::StatusRecordInGame(game, key); }
    game::MonsterStatusBuffer InGame(int type) { return InGame(Monster(type)); }
    std::vector<std::uint8_t> HeaderInGame(int type) { return sim::StatusHeaderInGame(game, Monster(type)); }
    // Experience, max HP, attack, second attack, defence of a level row.
    std::array<std::uint16_t, 5> LevelRowInGame(game::DataOffset rows, std::uint16_t level) {
        return sim::LevelRowInGame(game, rows, level);
    }
    // Goes through the decoded status and returns the same five values in the same order as
    // LevelRowInGame, so whole rows can be compared. Index 1 is the maximum HP and index 2 the
    // attack, which the scaling test relies on.
    static std::array<std::uint16_t, 5> PristineLevelRow(std::uint16_t family, std::uint16_t level) {
        const MonsterStatusAll status = PristineStatus(Monster(family, level));
        const game::ConstMonsterStatusView v = status.Status();
        return {v[Rec::kExp], v[Rec::kMaxHp], v[Rec::kAttack], v[Rec::kAttack2], v[Rec::kDefence]};
    }
    // A level row as the pristine block holds it (bit 15 kept).
    static std::array<std::uint16_t, 5> RawLevelRow(game::DataOffset rows, std::uint16_t level) {
        // Rows are addressed by the level itself, without subtracting one, so level 1 is the
        // second row from the start of the table.
        const std::vector<std::uint8_t> bytes =
            Pristine(rows.Value() + game::MonsterLevelRowLayout::kSize * level, game::MonsterLevelRowLayout::kSize);
        std::array<std::uint16_t, 5> row{};
        for (std::size_t v = 0; v < row.size(); ++v) {
            // The values are stored low byte first: bytes 0x34, 0x12 become 0x1234. The shift
            // binds tighter than the OR, so no further brackets are needed.
            row[v] = static_cast<std::uint16_t>(bytes[2 * v] | bytes[2 * v + 1] << 8);
        }
        return row;
    }
    std::uint8_t GameByte(std::uint32_t offset) { return Mem().U8(Block() + offset); }
    game::GameAddress DungeonState() { return game.Record(game::ObjTable::kDungeonStateRecord); }

    // Play selects the class and StartFloor then runs the floor start, where the status edits
    // reach the game's table. Reading a record after Play alone would not show them. The hack is
    // returned for tests that look at its state or change it.
    hacks::VeyraHackQuarterHamabe& Started(Chain chain, std::uint16_t floor, std::uint8_t type = 16) {
        hacks::VeyraHackQuarterHamabe& hack = Play(chain, floor, type);
        StartFloor(floor);
        return hack;
    }
};

// The banded rows of 177, 199, 216 and 297 around every bound, 0 and 100
// taking the else values or nothing.
TEST_F(QuarterHamabeStatus, BandedRowsFollowTheFloorNumber) {
    using Q = Chain;
    struct Case {
        Chain chain;
        std::uint16_t floor;
        int type;
        // A function rather than a finished record, so each expectation is built only when its own
        // row runs and always from a fresh pristine copy.
        std::function<Expect()> expected;
    };
    // For rows where the hack must leave the record alone. It returns a function, like the other
    // entries in the table.
    const auto pristine = [](int type) { return [type] { return Expect(type); }; };
    // QuarterHamabe's 305 on its own record.
    static constexpr auto always305 = [](Expect& e) -> Expect& {
        // The edits shared by both bands of 305. It works on the caller's object and returns it,
        // so the band's own edits have to be applied first; static lets the two lambdas below call
        // it without a capture.
        return e.W(Rec::kRoutine6, 0x0A01)
            .From({Rec::kRoutine4}, 200)
            .B(Rec::kSleep, 0xFF)
            .B(Rec::kWake46, 0xFF)
            .B(Rec::kWake47, 0xFF)
            .W(Rec::kRoutine18, 2348);
    };
    // Takes its argument by value and returns a copy, so the reference that always305 hands back
    // does not outlive the local object.
    static constexpr auto shallow305 = [](Expect e) {
        e.S(100, 30, 10, 4, 200).From(k2To12, 200).From({Rec::kRoutine16}, 200).W(Rec::kWord28, 0x0040);
        return always305(e);
    };
    static constexpr auto deep305 = [](Expect e) {
        e.S(999, 90, 20, 6, 4000).From(k2To12, 193).From({Rec::kRoutine14}, 193).W(Rec::kWord28, 0x80C0);
        return always305(e);
    };
    // QuarterHamabe and Hard differ only in these two numbers on the deep floors: defence 10 with
    // 9000 experience against 20 with 9500.
    const auto deep216 = [](std::uint16_t defence, std::uint16_t exp) {
        return Expect(216).S(180, 60, defence, 2, exp).Drop(162, 9).From(k2To12, 186).W(Rec::kRoutine18, 2348);
    };
    // The rows sit on both sides of each bound, for example 89 and 90 for QuarterHamabe's 177.
    // Floors 0 and 100 lie outside all bands: 177 then stays pristine, while 199, 216 and 305 take
    // the values of the last branch, so 305 on floor 0 equals its deep form.
    const Case cases[] = {
        {Q::kQuarterHamabe, 89, 177, pristine(177)},
        {Q::kQuarterHamabe, 90, 177, [] { return Expect(177).S(130, 50, 25, 2, 3800).Drop(167, 63); }},
        {Q::kQuarterHamabe, 100, 177, pristine(177)},
        {Q::kHard, 75, 177, pristine(177)},
        {Q::kHard, 76, 177, [] { return Expect(177).S(130, 50, 25, 2, 2800); }},
        {Q::kHard, 99, 177, [] { return Expect(177).S(160, 50, 25, 2, 4500).Drop(167, 63); }},
        {Q::kFrightNight, 0, 177, pristine(177)},
        {Q::kFrightNight, 75, 177, [] { return Expect(177).S(150, 50, 25, 2, 2000); }},
        {Q::kFrightNight, 89, 177, [] { return Expect(177).S(200, 60, 25, 2, 2800); }},
        {Q::kFrightNight, 90, 177, [] { return Expect(177).S(220, 68, 25, 2, 4500).Drop(167, 63); }},
        {Q::kFrightNight, 100, 177, pristine(177)},
        {Q::kQuarterHamabe, 0, 199, [] { return Expect(199).S(160, 80, 11, 4, 4800); }},
        {Q::kQuarterHamabe, 75, 199, [] { return Expect(199).S(80, 15, 11, 2, 800); }},
        {Q::kHard, 76, 199, [] { return Expect(199).S(200, 100, 11, 4, 5400); }},
        {Q::kFrightNight, 100, 199, [] { return Expect(199).S(220, 255, 25, 4, 5400); }},
        {Q::kQuarterHamabe, 89, 216,
         [] { return Expect(216).S(150, 45, 10, 2, 2500).From(k2To12, 186).W(Rec::kRoutine18, 2348); }},
        {Q::kQuarterHamabe, 90, 216, [&] { return deep216(10, 9000); }},
        {Q::kHard, 99, 216, [&] { return deep216(20, 9500); }},
        {Q::kFrightNight, 89, 216,
         [] {
             return Expect(216).S(150, 45, 10, 2, 2500).Drop(175, 11).From(k2To12, 186).W(Rec::kRoutine18, 2348);
         }},
        {Q::kFrightNight, 90, 216,
         [] {
             return Expect(216).S(180, 60, 20, 2, 9500).Drop(162, 11).From(k2To12, 186).W(Rec::kRoutine18, 2348);
         }},
        {Q::kQuarterHamabe, 75, 297, pristine(297)},
        {Q::kQuarterHamabe, 76, 297,
         [] {
             return Expect(297).S(180, 72, 15, 4, 6400).B(Rec::kByte28, 0xC2).From({Rec::kRoutine2}, 232).From(
                 {Rec::kRoutine4}, 326);
         }},
        {Q::kHard, 0, 297,
         [] {
             return Expect(297).S(260, 95, 15, 4, 8000).W(Rec::kWord28, 0x40E2).From({Rec::kRoutine4}, 326).From(
                 {Rec::kRoutine2}, 232);
         }},
        {Q::kHard, 75, 297,
         [] { return Expect(297).S(140, 55, 15, 4, 1800).B(Rec::kByte28, 0xE0).From({Rec::kRoutine2}, 232); }},
        {Q::kFrightNight, 76, 297,
         [] {
             return Expect(297).S(260, 120, 15, 4, 8000).B(Rec::kByte28, 0xE2).From({Rec::kRoutine2}, 232).From(
                 {Rec::kRoutine4}, 326);
         }},
        {Q::kHard, 100, 216,
         [] { return Expect(216).S(150, 45, 10, 2, 2500).From(k2To12, 186).W(Rec::kRoutine18, 2348); }},
        {Q::kQuarterHamabe, 75, 305, [] { return shallow305(Expect(305)); }},
        {Q::kQuarterHamabe, 0, 305, [] { return deep305(Expect(305)); }},
        {Q::kQuarterHamabe, 100, 305, [] { return deep305(Expect(305)); }},
        // Speed value 5: speed class 2.
        {Q::kFrightNight, 89, 195, [] { return Expect(195).S(120, 65, 12, 4, 1400); }},
        {Q::kFrightNight, 90, 195, [] { return Expect(195).S(180, 100, 12, 5, 2500); }},
        {Q::kFrightNight, 93, 183, [] { return Expect(183).S(300, 130, 35, 2, 6000); }},
        {Q::kFrightNight, 94, 183, [] { return Expect(183).S(500, 140, 35, 2, 7000).W(Rec::kRoutine6, 0x0A01); }},
        {Q::kFrightNight, 100, 183, pristine(183)},
        {Q::kFrightNight, 50, 319, [] { return Expect(319).S(130, 35, 18, 6, 2400); }},
        {Q::kFrightNight, 51, 319,
         [] {
             return Expect(319)
                 .S(150, 50, 18, 6, 3000)
                 .From({Rec::kRoutine2, Rec::kRoutine10, Rec::kRoutine14}, 193)
                 .W(Rec::kWord28, 0x80E2)
                 .B(Rec::kSleep, 0xFF)
                 .B(Rec::kWake46, 0xFF)
                 .B(Rec::kWake47, 0xFF);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(c.chain) << " floor " << c.floor << " type "
                                        << c.type);
        Started(c.chain, c.floor);
        // The whole record is compared, not just the edited fields, so a stray write to any other
        // word fails as well.
        EXPECT_EQ(InGame(c.type), c.expected().record);
    }
    // 195's odd speed is kept for its monsters beside the record's class 2.
    EXPECT_EQ(Started(Chain::kFrightNight, 90).monsterStatus.Statuses().at(Monster(195)).GetSpeed(), 5);
}

// One status built on 200 under the three keys of 305-307 (Hard) and 326-328
// (QHFrightNight), with the look of 390 and the header's level count 3.
TEST_F(QuarterHamabeStatus, BuiltTriplesShareOneRecordAndTheirHeader) {
    struct Case {
        Chain chain;
        int first;
        // The one difference between the two triples. Hard leaves the byte as monster 200 has it,
        // and QHFrightNight sets 0x41.
        std::uint8_t byte28;
    };
    const std::uint8_t pristine28 = PristineStatus(Monster(200)).Status()[Rec::kByte28];
    for (const Case& c : {Case{Chain::kHard, 305, pristine28}, Case{Chain::kFrightNight, 326, 0x41}}) {
        SCOPED_TRACE(c.first);
        Started(c.chain, 40);
        // The order of the copies matters. The group copy from 178 also fills routine 8, and the
        // copy from 291 after it replaces that word. The other way round, 178's routine would win.
        Expect expected = Expect(200)
                              .S(130, 38, 20, 4, 2800)
                              .From(k2To12, 178)
                              .From({Rec::kRoutine8}, 291)
                              .From({Rec::kRoutine16}, 178)
                              .B(Rec::kByte28, c.byte28)
                              .B(Rec::kWake46, 0xE6)
                              .B(Rec::kWake47, 0xE6)
                              .Drop(0, 0x1D)
                              .B(Rec::kSleep, 0xE6)
                              .W(Rec::kRoutines[10], 2358)
                              .W(Rec::kRoutines[11], 2360)
                              .W(Rec::kRoutine18, 2348);
        // All three keys must read back the same record, while the header is looked at once, under
        // the first key.
        for (int type = c.first; type < c.first + 3; ++type) EXPECT_EQ(InGame(type), expected.record) << type;
        MonsterStatusAll header = PristineStatus(Monster(200));
        const MonsterStatusAll look = PristineStatus(Monster(390));
        // The header starts as monster 200's own. Only the look, the word at 4 and the level count
        // are replaced, so the remaining bytes must still be those of 200.
        header.Header().Set(Header::kLook, look.Header()[Header::kLook]);
        header.Header().Set(Header::kWord4, look.Header()[Header::kWord4]);
        header.Header().Set(Header::kLevelCount, 3);
        const std::vector<std::uint8_t> expectedHeader(header.entryHeader.begin(), header.entryHeader.end());
        EXPECT_EQ(HeaderInGame(c.first), expectedHeader);
    }
}

// The banded built monsters: 348 of the Hard hack and 334 of QHFrightNight
// on both sides of 25/26 and 75/76; 346 of the Hard hack.
TEST_F(QuarterHamabeStatus, BuiltMonstersByBand) {
    // Stats are given only for floors 25, 26 and the deep band, because those are the floors the
    // loop visits. Another floor up to 75 would need its own line here, or the expectation would
    // keep monster 200's stats.
    const auto hard348 = [](std::uint16_t floor) {
        Expect e(200);
        if (floor == 25) e.S(100, 30, 10, 4, 200);
        if (floor == 26) e.S(200, 50, 15, 4, 600);
        if (floor <= 75) {
            e.From(k2To12, 200).From({Rec::kRoutine16}, 200).W(Rec::kWord28, 0x0040).W(Rec::kRoutine6, 0x0A01);
            e.From({Rec::kRoutine4}, 200).B(Rec::kDropRate, 0x1D);
        } else {
            e.S(999, 90, 20, 6, 4000).From(k2To12, 193).From({Rec::kRoutine14}, 193).W(Rec::kWord28, 0x80C0);
            e.W(Rec::kRoutine6, 0x0A01).From({Rec::kRoutine4}, 200).B(Rec::kDropRate, 0x59);
        }
        return e.W(Rec::kDropItem, 0).B(Rec::kSleep, 0xFF).B(Rec::kWake46, 0xFF).B(Rec::kWake47, 0xFF).W(
            Rec::kRoutine18, 2348);
    };
    // Up to floor 75 the group copy from 314 comes first and routine 8 is then taken from 360.
    // Above 75 the whole group comes from 360, so no second copy is needed. Routine 14 is copied
    // from 334 on floor 26 and on the deep floor, not on 25.
    const auto night334 = [](std::uint16_t floor) {
        Expect e(200);
        if (floor == 25) e.S(20, 15, 5, 2, 25);
        if (floor == 26) e.S(100, 55, 12, 2, 450).From({Rec::kRoutine14}, 334);
        if (floor <= 75) {
            e.From(k2To12, 314).From({Rec::kRoutine8}, 360);
        } else {
            e.S(250, 110, 20, 4, 3000).From({Rec::kRoutine14}, 334).From(k2To12, 360);
        }
        e.From({Rec::kRoutine16}, 360).W(Rec::kWord28, 0x0040).W(Rec::kDropItem, 0).B(Rec::kSleep, 0x64);
        return e.B(Rec::kDropRate, 0).B(Rec::kWake46, 0x64).B(Rec::kWake47, 0x64).W(Rec::kRoutine18, 2348);
    };
    // 25 and 26 are the two sides of the first bound, and 76 is the first floor past the second.
    for (const std::uint16_t floor : {25, 26, 76}) {
        SCOPED_TRACE(floor);
        Started(Chain::kHard, floor);
        EXPECT_EQ(InGame(348), hard348(floor).record);
        Started(Chain::kFrightNight, floor);
        EXPECT_EQ(InGame(334), night334(floor).record);
    }
    Started(Chain::kHard, 10);
    const Expect hard346 = Expect(200)
                               .S(160, 65, 15, 2, 1900)
                               .From({Rec::kRoutine2}, 252)
                               .From({Rec::kRoutine10, Rec::kRoutine12}, 252)
                               .From({Rec::kRoutine8, Rec::kRoutine16}, 190)
                               .From({Rec::kRoutine14}, 193)
                               .W(Rec::kWord28, 0x0040)
                               .B(Rec::kWake46, 0x80)
                               .B(Rec::kWake47, 0x80)
                               .Drop(0, 0x03)
                               .B(Rec::kSleep, 0x80)
                               .W(Rec::kRoutines[10], 2358)
                               .W(Rec::kRoutines[11], 2360)
                               .W(Rec::kRoutine18, 2348);
    EXPECT_EQ(InGame(346), hard346.record);
    // Only the first header byte is compared, with the low byte of 408's look.
    EXPECT_EQ(HeaderInGame(346)[0], PristineStatus(Monster(408)).Header()[Header::kLook] & 0xFF);
}

// The looks copied into the header the game takes: QuarterHamabe's 305 on
// its own record, and QHFrightNight's built 348 (source 187's header, its
// own look plus 0, 1 or 2 by band, none on 1-25), 342 and 358.
TEST_F(QuarterHamabeStatus, LooksReachTheHeaderInTheGame) {
    struct Case {
        Chain chain;
        std::uint16_t floor;
        int type;
        int source;  // whose header the game takes
        int look;    // 0: the source's header as it is
        // Added to the look's number before it is stored. Monster 348 uses it to change its
        // appearance by band: 1 on floor 26, 2 on floor 51, and 2 on floor 0 as well, which falls
        // into the last branch.
        int add;
    };
    const Case cases[] = {
        {Chain::kQuarterHamabe, 40, 305, 305, 342, 0}, {Chain::kFrightNight, 25, 348, 187, 0, 0},
        {Chain::kFrightNight, 26, 348, 187, 187, 1},    {Chain::kFrightNight, 51, 348, 187, 187, 2},
        {Chain::kFrightNight, 0, 348, 187, 187, 2},     {Chain::kFrightNight, 40, 342, 200, 342, 0},
        {Chain::kFrightNight, 40, 358, 204, 203, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(c.chain) << " floor " << c.floor << " type "
                                        << c.type);
        Started(c.chain, c.floor);
        MonsterStatusAll header = PristineStatus(Monster(c.source));
        // Skips the edit for 348 on floor 25, where the game must still hold the source's header
        // unchanged.
        if (c.look != 0) {
            const MonsterStatusAll look = PristineStatus(Monster(c.look));
            header.Header().Set(Header::kLook, look.Header()[Header::kLook] + c.add);
            // The word at 4 goes along with the look only for kinds up to the last family with
            // level rows. For the others the source's own word is expected to stay.
            if (header.kind <= game::kLastFamilyWithLevels) {
                header.Header().Set(Header::kWord4, look.Header()[Header::kWord4]);
            }
        }
        const std::vector<std::uint8_t> expected(header.entryHeader.begin(), header.entryHeader.end());
        EXPECT_EQ(HeaderInGame(c.type), expected);
    }
}

// Family 91's level rows by band in each class; 94's max HP and 95's attack
// x1.3 truncated in the Hard hack and QHFrightNight, untouched in
// QuarterHamabe.
TEST_F(QuarterHamabeStatus, LevelFamiliesByBandAndScaled) {
    using Row = std::array<std::uint16_t, 5>;
    struct Case {
        Chain chain;
        std::uint16_t floor;
        std::uint16_t sourceLevel;  // 0: each level its own, stored again
        // Applied to the pristine source row to get the expected one. Some entries replace the
        // whole row and ignore their input; others keep experience and defence from r[0] and r[4].
        std::function<Row(Row)> change;
    };
    const auto same = [](Row r) { return r; };
    // On Hard's floor 26 every sampled level of the family holds the pristine row of level 35, so
    // the monster's own level no longer matters. QHFrightNight's bands use one fixed row for all
    // of them, and floors outside the bands keep each level's own row.
    const Case cases[] = {
        {Chain::kQuarterHamabe, 75, 0, same},
        {Chain::kQuarterHamabe, 76, 76, [](Row r) { return Row{r[0], 110, 90, 90, r[4]}; }},
        {Chain::kHard, 25, 0, same},
        {Chain::kHard, 26, 35, same},
        {Chain::kHard, 75, 61, [](Row) { return Row{1200, 120, 65, 65, 12}; }},
        {Chain::kHard, 99, 76, [](Row r) { return Row{r[0], 140, 95, 90, r[4]}; }},
        {Chain::kHard, 100, 0, same},
        {Chain::kFrightNight, 26, 0, [](Row) { return Row{672, 60, 60, 60, 12}; }},
        {Chain::kFrightNight, 51, 0, [](Row) { return Row{1200, 100, 100, 100, 12}; }},
        {Chain::kFrightNight, 76, 0, [](Row) { return Row{2112, 150, 150, 150, 12}; }},
        {Chain::kFrightNight, 0, 0, same},
    };
    // The cast cuts off the fraction, so 33 gives 42.9 and is stored as 42. The limit of 32767
    // keeps bit 15 clear, which matters because the raw rows can carry that bit.
    const auto scaled = [](std::uint16_t v) {
        return static_cast<std::uint16_t>(std::min(32767.0, static_cast<double>(v) * 1.3));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(c.chain) << " floor " << c.floor);
        Started(c.chain, c.floor);
        // Three levels are enough here, as one rule covers the whole family. Families 94 and 95
        // are scaled row by row and are checked for all 99 levels below.
        for (const std::uint16_t level : {1, 50, 99}) {
            const Row source = PristineLevelRow(91, c.sourceLevel != 0 ? c.sourceLevel : level);
            EXPECT_EQ(LevelRowInGame(game::kNdobaLevelRows, level), c.change(source)) << "level " << level;
        }
        for (std::uint16_t level = 1; level <= 99; ++level) {
            Row kaen = RawLevelRow(game::kKaenLevelRows, level);
            Row kiguni = RawLevelRow(game::kKiguniLevelRows, level);
            // QuarterHamabe never stores these families, so its rows must match the raw bytes, bit
            // 15 included. The other two write them back from the decoded status, so their
            // expectation starts from the decoded row.
            if (c.chain != Chain::kQuarterHamabe) {
                kaen = PristineLevelRow(94, level);
                kiguni = PristineLevelRow(95, level);
                kaen[1] = scaled(kaen[1]);
                kiguni[2] = scaled(kiguni[2]);
            }
            // Fatal, so a wrong factor stops at the first level instead of reporting all 99.
            ASSERT_EQ(LevelRowInGame(game::kKaenLevelRows, level), kaen) << "level " << level;
            ASSERT_EQ(LevelRowInGame(game::kKiguniLevelRows, level), kiguni) << "level " << level;
        }
    }
}

// A copy or look from a monster without data changes nothing; the other
// edits are still stored and written.
TEST_F(QuarterHamabeStatus, CopyFromMonsterWithoutDataStillStores) {
    namespace qs = hacks::monster_status_edits;
    hacks::VeyraHackQuarterHamabe& hack = Started(Chain::kQuarterHamabe, 40);
    constexpr std::uint16_t kNoSuchMonster = 600;
    // Guards the premise of the test: if 600 ever resolved to a real monster, the copy and the
    // look would change something and the expectations below would mean nothing.
    ASSERT_EQ(Monster(kNoSuchMonster).kind, 0);
    // The target comes first because the edits after it apply to it. The stats stand last, so they
    // show that the list goes on after a copy and a look that found nothing.
    constexpr qs::Edit kEdits[] = {
        qs::Target(184), qs::Copy(qs::Words::k2To12, kNoSuchMonster), qs::Look(kNoSuchMonster),
        qs::S(77, 66, 55, 2, 44),
    };
    qs::RunStatusEdits(hack, kEdits);
    // Running the edits only stores the status; the new turn makes the driver write it to the
    // game.
    NewTurn(5);
    EXPECT_EQ(InGame(184), Expect(184).S(77, 66, 55, 2, 44).record);
    // The look was the only edit aimed at the header, so its 10 bytes must still be the pristine
    // ones at the entry's offset.
    EXPECT_EQ(HeaderInGame(184), Pristine(TableOffset(PristineStatus(Monster(184)).entryOffset), 10));
}

// Body T: mode 2 below 1000 turns on the floor, 0 from 1000; the written
// flag set only on the turn the mode changes.
TEST_F(QuarterHamabeStatus, PopModeByFloorTurnsSetsTheFlagOnlyOnAChange) {
    // QHFrightNight is left out because its mode also follows the night phase, which has its own
    // test below.
    for (const Chain chain : {Chain::kQuarterHamabe, Chain::kHard}) {
        hacks::VeyraHackQuarterHamabe& hack = Started(chain, 30);
        // Without rows the table's own write-out leaves the flag alone: only
        // the body sets it.
        hack.monsterPop.table.clear();
        NewTurn(998);
        EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopVariant0);
        // Cleared by hand so that the next turn shows whether the body raises it again. Turn 999
        // has the same mode and must leave it down; turn 1000 changes the mode and must raise it.
        hack.monsterPop.enabled = false;
        NewTurn(999);
        EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopVariant0);
        EXPECT_FALSE(hack.monsterPop.enabled);
        NewTurn(1000);
        EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopAll);
        EXPECT_TRUE(hack.monsterPop.enabled);
        // Turn 1001 keeps the mode reached on 1000, so the flag must stay down in the upper range
        // too.
        hack.monsterPop.enabled = false;
        NewTurn(1001);
        EXPECT_FALSE(hack.monsterPop.enabled);
    }
}

// Body F3: night from t = 501 (251 in type 27) on floors 11-99, with the
// main module's two operands; floor 10 stays day.
TEST_F(QuarterHamabeStatus, NightPhaseByTotalTurns) {
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        std::uint32_t total;
        bool night;
        std::uint8_t test, value;
    };
    // By day the operands are 40 and 10. At night the first falls to 30, and on floor 90 the pair
    // becomes 20 and 2. Floor 10 stays day at 1501 turns, and type 27 turns to night between 1250
    // and 1251.
    const Case cases[] = {
        {16, 50, 1500, false, 40, 10}, {16, 50, 1501, true, 30, 10}, {16, 89, 2999, true, 30, 10},
        {16, 90, 1501, true, 20, 2},   {16, 10, 1501, false, 40, 10}, {27, 50, 1250, false, 40, 10},
        {27, 50, 1251, true, 30, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int{c.type} << " floor " << c.floor << " turns " << c.total);
        hacks::VeyraHackQuarterHamabe& hack = Started(Chain::kFrightNight, c.floor, c.type);
        SetTotalTurns(c.total);
        NewTurn(20);
        // The floor itself is only at turn 20, where the day gives variant 0, so kMonsterPopAll
        // can come only from the night.
        EXPECT_EQ(hack.monsterPop.mode, c.night ? hack::kMonsterPopAll : hack::kMonsterPopVariant0);
        EXPECT_EQ(GameByte(0x1000E), c.test);
        EXPECT_EQ(GameByte(0x10018), c.value);
        // The same phase on the next turn writes nothing of the patch.
        for (const auto& [at, bytes] : NewTurn(21)) {
            // An overlap test for the bytes 0x10009 to 0x10018, a span that holds both operands.
            // Writing the same values again would count as a failure too.
            const std::uint32_t block = Block().Value();
            EXPECT_FALSE(at + bytes.size() > block + 0x10009u && at < block + 0x10019u) << std::hex << at;
        }
    }
}

// Body F4: 216's drop redrawn on each new turn of floors 90-99, drop byte 7.
TEST_F(QuarterHamabeStatus, DeepDropOfTwoSixteenRedrawnEachTurn) {
    Started(Chain::kFrightNight, 95);
    // The low byte of the draw decides: below 0x80 gives item 179, from 0x80 on item 162. 0x17F
    // has the low byte 0x7F and so gives 179 although the whole number is larger. The turn is
    // derived from the draw and comes out as 25, 22 and 21, a change each time.
    for (const auto& [draw, item] : {std::pair{0x17F, 179}, std::pair{0x80, 162}, std::pair{0x7F, 179}}) {
        // The support staff draws its operand on every tick first.
        NewTurn(static_cast<std::uint16_t>(20 + draw % 7), {0, draw});
        const game::MonsterStatusBuffer record = InGame(216);
        EXPECT_EQ(game::ConstMonsterStatusView(record)[Rec::kDropItem], item) << draw;
        EXPECT_EQ(game::ConstMonsterStatusView(record)[Rec::kDropRate], 7) << draw;
    }
    // The draw 0x80 would pick item 162 on a deep floor. On 89 the fixed drop 175 has to survive
    // it.
    Started(Chain::kFrightNight, 89);
    NewTurn(21, {0, 0x80});
    EXPECT_EQ(InGame(216), Expect(216)
                               .S(150, 45, 10, 2, 2500)
                               .Drop(175, 11)
                               .From(k2To12, 186)
                               .W(Rec::kRoutine18, 2348)
                               .record);
}

// Bodies H1 and F1: bytes +446 and +450 of the dungeon state, and the three
// operands of MAIN 0xFF79 in QHFrightNight.
TEST_F(QuarterHamabeStatus, FloorSettingBytesAndPatch) {
    struct Case {
        Chain chain;
        std::uint16_t floor;
        std::uint8_t byte446;
        std::uint16_t byte450;  // kNoFloor: as the dungeon left it
        std::uint8_t ff79;      // 0: not a QHFrightNight case
    };
    // The values at +446 for Hard match the source levels of family 91's rows: 35 from floor 26,
    // 61 at 75 and 76 on the deep floors. Byte +450 is set to 50 only in the 76 to 99 rows.
    // QHFrightNight's operand is 50 on floor 90 and 25 on 89 and 100.
    const Case cases[] = {
        {Chain::kHard, 25, 25, kNoFloor, 0},       {Chain::kHard, 26, 35, kNoFloor, 0},
        {Chain::kHard, 75, 61, kNoFloor, 0},       {Chain::kHard, 76, 76, 50, 0},
        {Chain::kHard, 100, 99, kNoFloor, 0},      {Chain::kFrightNight, 89, 76, 50, 25},
        {Chain::kFrightNight, 90, 76, 50, 50},     {Chain::kFrightNight, 100, 99, kNoFloor, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(c.chain) << " floor " << c.floor);
        Play(c.chain, c.floor);
        // The floor is entered by hand instead of through Started, because the 7 at +450 has to be
        // planted after the dungeon has set up its state and before the driver sees turn 0. A 7
        // found afterwards proves that the hack left the byte alone.
        Dungeon().Enter(c.floor);
        Mem().SetU8(DungeonState() + 450, 7);
        SetTurns(0);
        Tick();
        DriverTick();
        EXPECT_EQ(Mem().U8(DungeonState() + 446), c.byte446);
        EXPECT_EQ(Mem().U8(DungeonState() + 450), c.byte450 == kNoFloor ? 7 : c.byte450);
        // Hard has no such patch, so its rows end here and the three script bytes are not looked
        // at.
        if (c.ff79 == 0) continue;
        // The three sites carry the same operand and must change together.
        for (const std::uint32_t site : {0xFF79u, 0x11F79u, 0x1246Eu}) EXPECT_EQ(GameByte(site), c.ff79) << site;
    }
}

}  // namespace
