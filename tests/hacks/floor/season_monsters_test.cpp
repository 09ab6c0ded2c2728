// Season's monster statuses of a floor start: the table's rows by season and
// floor, the generic changes every status passes, and the statuses as the
// game's table holds them.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hack/pop_control.h"
#include "season_fixture.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::Monster;
using game::MonsterStatusAll;
using Rec = game::MonsterStatusRecord;
using Expect = ExpectedStatus;

class SeasonMonstersTest : public SeasonTest {
protected:
    // The hack on `floor` in `season`, its statuses of the floor start made.
    Season& Statuses(int season, std::uint16_t floor) {
        Season& hack = Play(floor);
        hack.season = season;
        Run(&hack::VeyraHack::Cds1MonsterStatus);
        return hack;
    }
    const MonsterStatusAll& Stored(const Monster& key) { return Hack().monsterStatus.Statuses().at(key); }
    const MonsterStatusAll& Stored(int type) { return Stored(Monster(type)); }
    // The store into the game's status table, as the tick writes it.
    void WriteStatuses() {
        Run([&] { Hack().monsterStatus.WriteToGame(); });
    }
    game::MonsterStatusBuffer InGame(int type) { return StatusRecordInGame(game, Monster(type)); }
    // One status through the hack's ChangeMonsterStatusAll; the stored result.
    MonsterStatusAll Changed(int season, std::uint16_t floor, const Monster& key, const MonsterStatusAll& status) {
        Season& hack = Play(floor);
        hack.season = season;
        Run([&] { hack.ChangeMonsterStatusAll(key, status); });
        return Stored(key);
    }
    MonsterStatusAll Changed(int season, std::uint16_t floor, int type, const MonsterStatusAll& status) {
        return Changed(season, floor, Monster(type), status);
    }
    // A pristine status with the season's flag bytes +28 and +29 as given.
    static MonsterStatusAll Flagged(int type, std::uint8_t byte28, std::uint8_t byte29) {
        MonsterStatusAll status = PristineStatus(Monster(type));
        status.Status().Set(Rec::kByte28, byte28);
        status.Status().Set(Rec::kByte29, byte29);
        return status;
    }
    static std::uint16_t Truncated(double value) { return static_cast<std::uint16_t>(value); }
};

// Type 294 keeps its sleep value in summer on the deep floors while the others
// move halfway to 255; winter's floors 80, 81, 84-90 and 94-96 sleep at 255.
TEST_F(SeasonMonstersTest, DeepFloorsMoveTheSleepValueHalfwayOrTo255) {
    constexpr int kOther = 175;
    const std::uint8_t other = PristineStatus(Monster(kOther)).Status()[Rec::kSleep];
    const std::uint8_t king = PristineStatus(Monster(294)).Status()[Rec::kSleep];
    ASSERT_LT(other, 250);
    ASSERT_LT(king, 250);
    const auto halfway = [](std::uint8_t b) { return static_cast<std::uint8_t>(b + (255 - b) / 2); };
    struct Case {
        int season;
        std::uint16_t floor;
        std::uint8_t king;
        std::uint8_t other;
    };
    const Case cases[] = {
        {Season::kSummer, 85, 0, halfway(other)},
        {Season::kSummer, 79, king, other},
        {Season::kSpring, 85, halfway(king), halfway(other)},
        {Season::kWinter, 85, 255, 255},
        {Season::kWinter, 82, halfway(king), halfway(other)},
        {Season::kWinter, 96, 255, 255},
        {Season::kWinter, 97, halfway(king), halfway(other)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << " floor " << c.floor);
        Statuses(c.season, c.floor);
        EXPECT_EQ(Stored(294).Status()[Rec::kSleep], c.king);
        EXPECT_EQ(Stored(kOther).Status()[Rec::kSleep], c.other);
    }
}

// Bit 3 of +28: raised by the floor's band, then in winter x0.7 and half the
// experience; bit 1 in spring and winter by the deep bands; every value at
// most 0x7FFF.
TEST_F(SeasonMonstersTest, FlaggedStatusesFollowFloorAndSeason) {
    constexpr int kType = 175;
    const MonsterStatusAll base = Flagged(kType, 0x08, 0);
    const std::uint16_t hp = base.Status()[Rec::kMaxHp];
    const std::uint16_t attack = base.Status()[Rec::kAttack];
    const std::uint16_t exp = base.Status()[Rec::kExp];

    MonsterStatusAll winter = Changed(Season::kWinter, 95, kType, base);
    EXPECT_EQ(winter.Status()[Rec::kMaxHp], Truncated((hp + 100) * 0.7));
    EXPECT_EQ(winter.Status()[Rec::kAttack], Truncated((attack + 50) * 0.7));
    EXPECT_EQ(winter.Status()[Rec::kExp], exp / 2);

    MonsterStatusAll autumn = Changed(Season::kAutumn, 30, kType, base);
    EXPECT_EQ(autumn.Status()[Rec::kMaxHp], hp + 10);
    EXPECT_EQ(autumn.Status()[Rec::kAttack], attack + 5);
    EXPECT_EQ(autumn.Status()[Rec::kExp], exp);
    EXPECT_EQ(Changed(Season::kAutumn, 23, kType, base).statusRecord, base.statusRecord);

    MonsterStatusAll strong = Flagged(kType, 0x02, 0);
    strong.Status().Set(Rec::kMaxHp, 20000);
    strong.Status().Set(Rec::kAttack, 100);
    MonsterStatusAll deep = Changed(Season::kSpring, 95, kType, strong);
    EXPECT_EQ(deep.Status()[Rec::kMaxHp], 0x7FFF);
    EXPECT_EQ(deep.Status()[Rec::kAttack], 150);
    deep = Changed(Season::kWinter, 85, kType, strong);
    EXPECT_EQ(deep.Status()[Rec::kAttack], 130);
    EXPECT_EQ(Changed(Season::kSummer, 95, kType, strong).Status()[Rec::kMaxHp], 20000);
}

// Winter takes every drop and gives words +20 and +22 routine 2358; a type the
// table does not name gets it from the remaining ids, which end empty.
TEST_F(SeasonMonstersTest, WinterClearsDropsOfTheRemainingTypesToo) {
    const int types[] = {175, 301, 328};
    std::vector<Expect> expected;
    for (const int type : types) {
        const MonsterStatusAll& changed = Changed(Season::kWinter, 30, type, PristineStatus(Monster(type)));
        expected.push_back(Expect(type).Drop(0, 0).W(Rec::kRoutines[10], 2358).W(Rec::kRoutines[11], 2358));
        for (const game::StatusWord word : {Rec::kMaxHp, Rec::kAttack, Rec::kExp}) {
            expected.back().W(word, changed.Status()[word]);
        }
    }
    Season& hack = Statuses(Season::kWinter, 30);
    EXPECT_TRUE(hack.remainingMonsterIds.empty());
    WriteStatuses();
    for (std::size_t at = 0; at < std::size(types); ++at) {
        EXPECT_EQ(InGame(types[at]), expected[at].record) << types[at];
    }
}

// Type 200 is loaded for itself and as the template of 348 and 342: three
// records, each under its own key, byte for byte in the game.
TEST_F(SeasonMonstersTest, Type200IsTheTemplateOfThreeKeys) {
    // Its bit 3 of +28 adds 40 / 20 on floor 60 to all three.
    ASSERT_NE(PristineStatus(Monster(200)).Status()[Rec::kByte28] & 0x08, 0);
    Statuses(Season::kAutumn, 60);
    EXPECT_EQ(Stored(200).name, "おしべ");
    EXPECT_EQ(Stored(348).name, "大シマリス");
    EXPECT_EQ(Stored(348).nameColour, 176);
    EXPECT_EQ(Stored(342).name, "オオカミ");
    WriteStatuses();
    EXPECT_EQ(InGame(200), Expect(200)
                               .S(120, 60, 15, 2, 500)
                               .W(Rec::kRoutine2, 3459)
                               .W(Rec::kRoutine8, 3474)
                               .W(Rec::kRoutine12, 3494)
                               .W(Rec::kRoutine16, 3452)
                               .W(Rec::kRoutine18, 2348)
                               .record);
    EXPECT_EQ(InGame(348), Expect(200)
                               .S(180, 110, 10, 4, 2000)
                               .From({Rec::kRoutine16, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 181)
                               .From({Rec::kRoutine2}, 2)
                               .W(Rec::kRoutine18, 2348)
                               .B(Rec::kSleep, 0xFF)
                               .B(Rec::kWake46, 0xFF)
                               .B(Rec::kWake47, 0xFF)
                               .record);
    EXPECT_EQ(InGame(342), Expect(200)
                               .S(120, 65, 9, 4, 1500)
                               .W(Rec::kRoutine2, 3372)
                               .W(Rec::kRoutine8, 3474)
                               .W(Rec::kRoutine12, 2623)
                               .W(Rec::kRoutine16, 3475)
                               .W(Rec::kRoutine18, 2348)
                               .record);
    for (const int type : {200, 348, 342}) {
        EXPECT_EQ(StatusHeaderInGame(game, Monster(type))[game::MonsterStatusHeader::kLevelCount.Offset()], 1)
            << type;
    }
}

// Family 91 in autumn on floor 75: every level from level 70's record with
// 250 / 75 / 75 (its bit 3 of +28 adds 40 / 20), and its level rows so in the
// game; in summer and on floor 69 each level keeps its own record.
TEST_F(SeasonMonstersTest, Family91TakesLevel70InAutumnFromFloor70) {
    MonsterStatusAll source = PristineStatus(Monster(91, 70));
    ASSERT_EQ(source.Status()[Rec::kByte28] & 0x08, 0x08);
    source.Status().Set(Rec::kMaxHp, 290);
    source.Status().Set(Rec::kAttack, 95);
    source.Status().Set(Rec::kAttack2, 75);
    Statuses(Season::kAutumn, 75);
    for (const std::uint16_t level : {1, 42, 70, 99}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Stored(Monster(91, level)).statusRecord, source.statusRecord);
    }
    WriteStatuses();
    const game::ConstMonsterStatusView v = source.Status();
    const StatusLevelRow row{v[Rec::kExp], 290, 95, 75, v[Rec::kDefence]};
    EXPECT_EQ(LevelRowInGame(game, game::kNdobaLevelRows, 12), row);

    const Monster level12(91, 12);
    for (const auto& [season, floor] : {std::pair{Season::kSummer, 75}, std::pair{Season::kAutumn, 69}}) {
        SCOPED_TRACE(testing::Message() << "season " << season << " floor " << floor);
        const auto floorNumber = static_cast<std::uint16_t>(floor);
        const MonsterStatusAll own = Changed(season, floorNumber, level12, PristineStatus(level12));
        Statuses(season, floorNumber);
        EXPECT_EQ(Stored(level12).statusRecord, own.statusRecord);
        EXPECT_NE(Stored(level12).statusRecord, Stored(Monster(91, 70)).statusRecord);
    }
}

// 281 carries "オトトサマー" (Shift-JIS) in summer from floor 66; otherwise the
// name of its record.
TEST_F(SeasonMonstersTest, SummerNamesType281FromFloor66) {
    const std::string summer{'\x83', '\x49', '\x83', '\x67', '\x83', '\x67', '\x83', '\x54', '\x83', '\x7D', '\x81', '\x5B'};
    const std::string raw = PristineStatus(Monster(281)).RawName();
    struct Case {
        int season;
        std::uint16_t floor;
        std::string name;
    };
    for (const Case& c : {Case{Season::kSummer, 80, summer}, Case{Season::kSummer, 66, summer},
                          Case{Season::kSummer, 65, raw}, Case{Season::kSpring, 80, raw}}) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << " floor " << c.floor);
        Statuses(c.season, c.floor);
        EXPECT_EQ(Stored(281).name, c.name);
        EXPECT_EQ(Stored(281).nameColour, c.name == summer ? 117 : 0);
    }
}

// Summer's flagged types: x1.2 and speed 3 (class 1) up to floor 49; from
// floor 50 a speed of 3 or less becomes 4 (class 2).
TEST_F(SeasonMonstersTest, SummerStrengthensAndSpeedsTheSummerTypes) {
    Statuses(Season::kSummer, 30);
    EXPECT_EQ(Stored(236).Status()[Rec::kMaxHp], 72);
    EXPECT_EQ(Stored(236).Status()[Rec::kAttack], 12);
    EXPECT_EQ(Stored(236).GetSpeed(), 3);
    EXPECT_EQ(Stored(236).Status()[Rec::kSpeedClass], 1);
    Statuses(Season::kSummer, 60);
    EXPECT_EQ(Stored(236).GetSpeed(), 4);
    EXPECT_EQ(Stored(236).Status()[Rec::kSpeedClass], 2);
}

// The listed lines by floor, weakened in summer with routine word +6 2561.
TEST_F(SeasonMonstersTest, ListedTypesByFloorAndSummer) {
    constexpr int kType = 182;
    const MonsterStatusAll base = Flagged(kType, 0, 0);
    const std::uint16_t hp = base.Status()[Rec::kMaxHp];
    const MonsterStatusAll summer = Changed(Season::kSummer, 85, kType, base);
    EXPECT_EQ(summer.Status()[Rec::kMaxHp], Truncated(Truncated(hp * 1.3) * 0.7));
    EXPECT_EQ(summer.Status()[Rec::kRoutine6], 2561);
    const MonsterStatusAll autumn = Changed(Season::kAutumn, 30, kType, base);
    EXPECT_EQ(autumn.Status()[Rec::kMaxHp], Truncated(hp * 1.1));
    EXPECT_EQ(autumn.Status()[Rec::kRoutine6], base.Status()[Rec::kRoutine6]);
}

// 344's drop is drawn from the hack's item table 6 on the floor; 0 from an
// empty table.
TEST_F(SeasonMonstersTest, JellyfishDropsAGrassOfTable6) {
    Season& hack = Play(40);
    hack.season = Season::kAutumn;
    hack::PopTable& grasses = *hack.itemPop.GetTable(6);
    grasses.clear();
    Run(&hack::VeyraHack::Cds1MonsterStatus);
    EXPECT_EQ(Stored(344).Status()[Rec::kDropItem], 0);
    grasses.push_back({.firstFloor = 50, .floorCount = 10, .popNumber = 5, .id = 111});
    grasses.push_back({.firstFloor = 30, .floorCount = 20, .popNumber = 5, .id = 123});
    Run(&hack::VeyraHack::Cds1MonsterStatus);
    EXPECT_EQ(Stored(344).Status()[Rec::kDropItem], 123);
    EXPECT_EQ(Stored(344).Status()[Rec::kDropRate], 0xFF);
    EXPECT_EQ(Stored(346).Status()[Rec::kDropRate], 16);
}

}  // namespace
}  // namespace sim
