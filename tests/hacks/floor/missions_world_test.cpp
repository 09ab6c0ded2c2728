// The missions on monsters, items and shops, played through the driver and
// judged at the next floor's start.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/chara_records.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/util/random.h"
#include "mission_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using hacks::mission::kFailed;
using hacks::mission::kSucceeded;
using hacks::mission::kSucceededSecondGrade;

// Plays one mission at a time on a simulated floor. Start draws the mission, the test then edits
// monster, item or hero records, Turn lets the driver see each edit, and Judged enters the next
// floor and returns the mission's result. The order matters: Start empties the records from 300 on
// and sets the turn counter back, so monsters and wares are placed after it. MissionsWorldResults
// runs tables of such plays, while the tests on the plain fixture also look into record bytes and
// the fields of the drawn mission.
class MissionsWorldTest : public MissionTest {
protected:
    static constexpr std::uint16_t kFloor = 10;
    // A floor that no monster row of the type covers.
    static constexpr std::uint16_t kFloorWithoutRows = 20;
    static constexpr std::uint16_t kEnemySpecies = 100;
    static constexpr std::uint32_t kFirst = 300;

    // Floor `floor` with the mission drawn, the draws of its Reset answered
    // by `draws`; records from 300 on cleared.
    void Start(std::int32_t mission, std::uint16_t floor = kFloor, const std::vector<int>& draws = {}) {
        Play(floor);
        // Kept for Judged, which needs the floor after this one: a mission started on floor 10 is
        // judged at the start of floor 11.
        floor_ = floor;
        // Check starts many rows in one fixture, so records 300 to 307 are emptied here; otherwise
        // a monster or ware of the row before could count in the next. A test that needs an index
        // above 307 has to clear it itself.
        for (std::uint32_t index = kFirst; index < kFirst + 8; ++index) ClearRecord(index);
        // The seed is set before the mission is drawn, so that choices made in its Reset, such as
        // the floor monster of mission 48, do not vary from run to run.
        game::SeedRandom(1);
        game::ScriptRandom(draws);
        Draw(mission);
        // Turn raises the counter before using it, so the first turn after Start is number 11.
        turn_ = 10;
    }
    // The next turn through the driver, `draws` first.
    std::vector<Write> Turn(const std::vector<int>& draws = {}) { return NewTurn(++turn_, draws); }
    // floor_ is not moved on here, so a second call without a new Start would name the same floor
    // again.
    std::int32_t Judged() { return NextFloor(static_cast<std::uint16_t>(floor_ + 1)); }

    // A monster standing on the floor, recorded at creation unless `recorded`
    // says otherwise.
    enum class Recorded : bool { kNo, kYes };
    // Clears the record before building it, so it must not be used to change a monster the driver
    // has already seen: what the driver keeps in the record would be lost. SetHp is there for
    // that.
    CharaBuilder Monster(std::uint32_t index, std::uint16_t species, std::uint16_t level = 1, std::uint16_t hp = 30,
                         Recorded recorded = Recorded::kYes) {
        ClearRecord(index);
        CharaBuilder monster = game.Monster(index, species);
        // Index 300 stands at x 23, since 300 % 40 is 20, and index 301 at x 24, so monsters at
        // neighbouring indexes do not share a tile. With kNo the two creation fields stay 0, the
        // state of a monster that the driver's pass has not seen yet.
        monster.Level(level)
            .Hp(hp)
            .At(static_cast<std::uint8_t>(3 + index % 40), 6)
            .Set(CharaRecord::kMaxHp, 100)
            .Set(CharaRecord::kSpeciesAtCreation, recorded == Recorded::kYes ? species : 0)
            .Set(CharaRecord::kLevelAtCreation, recorded == Recorded::kYes ? level : 0);
        return monster;
    }
    // Writes the HP field alone. Mission 7 keeps the last HP in the same record and finds the
    // damage by comparing the two, so the rest must survive.
    void SetHp(std::uint32_t index, std::uint16_t hp) { Mem().Set(game.Record(index) + CharaRecord::kHp, hp); }
    // An item with a price tag in the shop.
    ItemBuilder Ware(std::uint32_t index, std::uint16_t kind, std::uint32_t price, std::int32_t number,
                     std::uint8_t flags = 0, std::uint16_t step = 10) {
        ClearRecord(index);
        return game.Item(index)
            .Kind(kind)
            .Number(number)
            .At(4, 4)
            .PlaceState(ItemRecord::kPlaceState72)
            .Set(ItemRecord::kFlags, flags)
            .Set(ItemRecord::kBuyPrice, price)
            .Set(ItemRecord::kPriceStep, step);
    }

    // The experience the monster gives as the game's data holds it.
    static std::uint16_t ExperienceOf(int monsterId) {
        // Reads the pristine table and not the running game's memory, so the expected gain does
        // not move when a play changes the game's data.
        const game::MonsterStatusAll status(game::Monster(monsterId), game::DataSource::kPristine);
        return status.Status()[game::MonsterStatusRecord::kExp];
    }
    // One kill (or `kills` at once) on a new turn that gave the hero `gain`.
    void Kill(std::uint32_t gain, std::uint16_t kills = 1) {
        // No monster record is involved: a kill is played by raising two counters, the hero's
        // experience and the number killed. Both are added to and not overwritten, so they keep
        // running over several kills. Kill(50, 2) shows one turn with 50 more experience and two
        // more kills.
        const auto experience = game.Record(0) + CharaRecord::kExperience;
        Mem().Set(experience, Mem().Get(experience) + gain);
        const auto killed = game.ObjTable() + game::GameWorkArea::kKilledCount;
        Mem().Set(killed, Mem().Get(killed) + kills);
        // The turn comes after both counters are raised, so that the driver sees gain and kill
        // together.
        Turn();
    }

private:
    std::uint16_t floor_ = kFloor;
    std::uint16_t turn_ = 10;
};

// One mission played through ticks and judged at the next floor.
struct WorldCase {
    const char* name;
    std::int32_t mission;
    // Runs between Start and Judged, so it can read what the drawn mission has chosen. Rows may
    // capture locals of the test by reference, because Check runs them before the test body ends.
    std::function<void()> play;
    std::int32_t result;
};

class MissionsWorldResults : public MissionsWorldTest {
protected:
    // Each row gets a fresh Start, and a wrong result is reported with the row's name without
    // stopping the rows after it.
    void Check(const std::vector<WorldCase>& cases) {
        for (const WorldCase& c : cases) {
            SCOPED_TRACE(c.name);
            Start(c.mission);
            c.play();
            EXPECT_EQ(Judged(), c.result);
        }
    }
    void Damage(std::uint16_t from, std::uint16_t to) {
        Monster(kFirst, kEnemySpecies, 1, from);
        // Lets the mission note the HP it starts from. Without this turn there would be no earlier
        // value to hold `to` against.
        Turn();
        SetHp(kFirst, to);
        Turn();
    }
    // Two monsters killed in this order, each on a turn of its own.
    void KillInOrder(const std::vector<int>& monsters) {
        // The list may have any length. Rows pass a single monster when they want to put another
        // kill between two calls.
        for (const int monster : monsters) Kill(ExperienceOf(monster));
    }
    void Shop(const std::function<void()>& wares) {
        wares();
        // Two turns look at the same wares, which shows that the total is not added up over ticks:
        // 9900 seen twice must still fail.
        Turn();
        Turn();
    }
};

TEST_F(MissionsWorldResults, DamageAilmentsAndTheMamulPot) {
    constexpr std::uint16_t kMamulSpecies = 88;
    const auto mamul = [this](std::uint8_t mark, std::uint16_t letPass) {
        // Captured by copy, because the returned closure runs inside Check, long after the call
        // that received mark and letPass has returned.
        return [=, this] {
            // The mark in byte 498 tells the tasty Mamul (1) from the bad-tasting one (2), and a
            // let-pass counter of 0xFFFF is what counts as sealed; 0 does not.
            Monster(kFirst, kMamulSpecies).Set(CharaRecord::kTierByte498, mark)
                .Set(CharaRecord::kLetPassCounter, letPass);
            Turn();
        };
    };
    // The rows for mission 7 pin its limits: a loss of 5 or of exactly 40 HP succeeds, a loss of
    // 41 fails, and a rise from 25 to 30 is no damage.
    Check({
        {"7: 30 to 25", 7, [this] { Damage(30, 25); }, kSucceeded},
        {"7: a heal", 7, [this] { Damage(25, 30); }, kFailed},
        {"7: 40 from 100", 7, [this] { Damage(100, 60); }, kSucceeded},
        {"7: 41 from 100", 7, [this] { Damage(100, 59); }, kFailed},
        {"10: three ailments and the hero's pain", 10,
         [this] {
             Monster(kFirst, kEnemySpecies)
                 .Set(CharaRecord::kSleepCounter, 3)
                 .Set(CharaRecord::kConfusionCounter, 3)
                 .Set(CharaRecord::kAngerCounter, 3);
             // The hero's word 200 gets the address of the suffering monster's record. It is the
             // one difference from the next row, which has the same three counters and fails.
             Mem().Set(game.Record(0) + CharaRecord::kWord200, game.Record(kFirst).Value());
             Turn();
             // Taken back before the judgement, so success has to come from what the mission noted
             // during the turn.
             Mem().Set(game.Record(0) + CharaRecord::kWord200, 0);
         },
         kSucceeded},
        {"10: three ailments", 10,
         [this] {
             Monster(kFirst, kEnemySpecies)
                 .Set(CharaRecord::kSleepCounter, 3)
                 .Set(CharaRecord::kConfusionCounter, 3)
                 .Set(CharaRecord::kAngerCounter, 3);
             Turn();
         },
         kFailed},
        {"21: the tasty Mamul sealed", 21, mamul(1, 0xFFFF), kSucceeded},
        {"21: the bad-tasting Mamul sealed", 21, mamul(2, 0xFFFF), kSucceededSecondGrade},
        {"21: none sealed", 21, mamul(1, 0), kFailed},
    });
}

TEST_F(MissionsWorldResults, RedMonsterMarkedOrNot) {
    // The scripted draw decides the marking: 0 marks the monster, 200 does not.
    constexpr int kMark = 0;
    constexpr int kNoMark = 200;
    const auto enemy = [this] {
        // Marking happens when the pass first sees a monster, so the creation fields have to be
        // empty here.
        return Monster(kFirst, kEnemySpecies, 1, 30, Recorded::kNo);
    };
    // The two missions mirror each other: with no red monster on the floor 33 succeeds and 34
    // fails, since 34 asks for the kill that 33 forbids.
    Check({
        {"33: no monster marked", 33, [&] { enemy(); Turn({kNoMark}); }, kSucceeded},
        {"34: no monster marked", 34, [&] { enemy(); Turn({kNoMark}); }, kFailed},
        {"33: the red monster killed", 33,
         [&] {
             enemy();
             Turn({kMark});
             // A kill is played by freeing the record. The turn after it is needed for the driver
             // to find the marked monster gone.
             game.Free(kFirst);
             Turn();
         },
         kFailed},
        {"33: the red monster alive", 33, [&] { enemy(); Turn({kMark}); Turn(); },
         kSucceeded},
        {"34: killed at its top level", 34,
         [&] {
             // Byte 460 is what the monster's level is held against. The monster has level 1, so a
             // 1 here puts it at its top; the 4 of the next row leaves it below, and the same kill
             // fails.
             enemy().Set(CharaRecord::kHeaderByte460, 1);
             Turn({kMark});
             Turn();
             game.Free(kFirst);
             Turn();
         },
         kSucceeded},
        {"34: killed below its top level", 34,
         [&] {
             enemy().Set(CharaRecord::kHeaderByte460, 4);
             Turn({kMark});
             game.Free(kFirst);
             Turn();
         },
         kFailed},
    });
}

TEST_F(MissionsWorldResults, KillsToldByTheirExperience) {
    constexpr int kAnaguraMamul = 201;
    constexpr int kMamul = 200;
    // The mission recognises a kill by the experience gained. If both monsters gave the same
    // amount their order could not be told, and a gain of 0 would look like no kill, so the rows
    // mean nothing without these two checks.
    ASSERT_NE(ExperienceOf(kAnaguraMamul), ExperienceOf(kMamul));
    ASSERT_NE(ExperienceOf(kMamul), 0);
    Check({
        {"20: the Mamul first", 20, [this] { KillInOrder({kMamul, kAnaguraMamul}); }, kFailed},
        {"20: in order with another between", 20,
         [this] {
             KillInOrder({kAnaguraMamul});
             // A gain of 1 plays the kill of some other monster. It breaks the first attempt, but
             // the pair that follows without a gap still succeeds.
             Kill(1);
             KillInOrder({kAnaguraMamul, kMamul});
         },
         kSucceeded},
        {"20: another between the two", 20,
         [this] {
             KillInOrder({kAnaguraMamul});
             Kill(1);
             KillInOrder({kMamul});
         },
         kFailed},
        {"20: two kills in one turn give no gain", 20,
         [this] {
             KillInOrder({kAnaguraMamul});
             // Gain and count cover two kills at once, so the sum, the Mamul's experience plus 1,
             // fits neither monster and the order begun on the turn before is not completed.
             Kill(ExperienceOf(kMamul) + 1, 2);
         },
         kFailed},
    });
}

TEST_F(MissionsWorldResults, FloorMonsterKills) {
    // The mission called 99 in the row names and in its field of the hack is drawn under the
    // number 63.
    constexpr std::int32_t kMission99 = 63;
    // The last kill as the hero's record keeps it.
    const auto killAs = [this](std::int32_t monster) {
        // Looks up the level and family that belong to a monster number. The result is
        // dereferenced directly, so the number must be one the index table holds.
        const game::MonsterIndexEntry entry = *game::MonsterIndexEntryOf(static_cast<std::uint32_t>(monster));
        SetHeroU8(398, static_cast<std::uint8_t>(entry.level));
        SetHeroU8(399, static_cast<std::uint8_t>(entry.family));
        // Comes last, because it runs the turn in which the mission reads the two bytes set above.
        Kill(ExperienceOf(monster));
    };
    const auto killOther = [this] {
        // Level and family 0 name no monster that X could be, so this counts as a kill of
        // something else.
        SetHeroU8(398, 0);
        SetHeroU8(399, 0);
        Kill(1);
    };
    // A function and not a value, because X is chosen when Check starts the row, after this line
    // has run.
    const auto x49 = [this] { return Hack().mission49.monster; };
    const auto x99 = [this] { return static_cast<std::int32_t>(ExperienceOf(Hack().mission99.monster)); };
    Check({
        {"49: X killed second", 49,
         [&] {
             killOther();
             killAs(x49());
         },
         kSucceeded},
        {"49: X killed first", 49,
         [&] {
             killAs(x49());
             killOther();
         },
         kFailed},
        {"49: a fourth kill fails at once", 49,
         [&] {
             // Four other kills use up the chances, so the X killed as the fifth no longer helps.
             killOther();
             killOther();
             killOther();
             killOther();
             killAs(x49());
         },
         kFailed},
        {"99: two of X in one turn", kMission99, [&] { Kill(2 * x99(), 2); }, kSucceeded},
        {"99: two of X in two turns", kMission99,
         [&] {
             // The same two kills as in the row before, but each turn shows a single one, which is
             // not enough.
             Kill(x99());
             Kill(x99());
         },
         kFailed},
    });
}

TEST_F(MissionsWorldResults, ShopTotal) {
    constexpr std::uint16_t kGrass = 160;
    constexpr std::uint16_t kWeapon = 3;
    // The rows close in on the goal from both sides: 9990 fails and 10000 succeeds. Grass of
    // number 0 is used where the price alone should count.
    Check({
        {"57: blessed 1000 counts 1100", 57,
         [this] {
             // A blessing adds a tenth: 1000 becomes 1100, and 8900 + 1100 reaches 10000.
             Shop([this] {
                 Ware(kFirst, kGrass, 8900, 0);
                 Ware(kFirst + 1, kGrass, 1000, 0, ItemRecord::kFlagBlessed);
             });
         },
         kSucceeded},
        {"57: plain 1000 counts 1000", 57,
         [this] {
             Shop([this] {
                 Ware(kFirst, kGrass, 8900, 0);
                 Ware(kFirst + 1, kGrass, 1000, 0);
             });
         },
         kFailed},
        {"57: cursed 1100 counts 990", 57,
         [this] {
             // A curse takes a tenth off: 1100 becomes 990, and 9000 + 990 stops at 9990.
             Shop([this] {
                 Ware(kFirst, kGrass, 9000, 0);
                 Ware(kFirst + 1, kGrass, 1100, 0, ItemRecord::kFlagCursed);
             });
         },
         kFailed},
        {"57: step 0 leaves the number out", 57,
         [this] { Shop([this] { Ware(kFirst, kGrass, 10000, 5, 0, 0); }); },
         kSucceeded},
        {"57: step 200 leaves the number out", 57,
         [this] { Shop([this] { Ware(kFirst, kGrass, 9990, 5, 0, 200); }); },
         kFailed},
        {"57: a weapon +2 at 9000", 57,
         [this] { Shop([this] { Ware(kFirst, kWeapon, 9000, 2); }); },
         kFailed},
        {"57: a weapon +3 at 9000", 57,
         [this] { Shop([this] { Ware(kFirst, kWeapon, 9000, 3); }); },
         kSucceeded},
        {"57: a total of one tick only", 57,
         [this] {
             // The two wares are never in the shop together. Summed over the ticks they would make
             // 18000, but no single tick sees more than 9000.
             Ware(kFirst, kGrass, 9000, 0);
             Turn();
             ClearRecord(kFirst);
             Ware(kFirst + 1, kGrass, 9000, 0);
             Turn();
             Turn();
         },
         kFailed},
    });
}


TEST_F(MissionsWorldResults, Shopkeepers) {
    constexpr std::uint16_t kShopkeeper = 73;
    constexpr std::uint8_t kHostile = 4;
    // Mission 35 fails when a shopkeeper it has met is still alive at the end, so meeting none
    // succeeds. Mission 15 asks for a hostile one, told by byte 60.
    Check({
        {"35: no shopkeeper met", 35, [this] { Turn(); }, kSucceeded},
        {"35: a shopkeeper left alive", 35,
         [this] {
             Monster(kFirst, kShopkeeper);
             Turn();
             Turn();
         },
         kFailed},
        {"35: both shopkeepers killed", 35,
         [this] {
             Monster(kFirst, kShopkeeper);
             Monster(kFirst + 1, kShopkeeper, 2);
             Turn();
             // The shopkeepers go one at a time with a turn after each, so the mission has to keep
             // track of the second after the first is gone.
             game.Free(kFirst);
             Turn();
             game.Free(kFirst + 1);
             Turn();
         },
         kSucceeded},
        {"35: the second left alive", 35,
         [this] {
             Monster(kFirst, kShopkeeper);
             Monster(kFirst + 1, kShopkeeper, 2);
             Turn();
             game.Free(kFirst);
             Turn();
             Turn();
         },
         kFailed},
        {"15: a hostile shopkeeper", 15,
         [this] {
             Monster(kFirst, kShopkeeper).Set(game::ObjRecord::kByte60, kHostile);
             Turn();
         },
         kSucceeded},
        {"15: a peaceful shopkeeper", 15,
         [this] {
             Monster(kFirst, kShopkeeper);
             Turn();
         },
         kFailed},
    });
}

TEST_F(MissionsWorldTest, TheRedMonsterIsMarkedOnceAndColouredAgain) {
    constexpr int kMark = 0;
    constexpr int kNoMark = 64;
    // The pass records a monster's species and level at first sight.
    const auto recorded = [](game::ObjRecordBuffer record, std::uint8_t level) {
        record[492] = kEnemySpecies;
        record[496] = level;
        return record;
    };
    Start(33);
    Monster(kFirst, kEnemySpecies, 2, 30, Recorded::kNo);
    // Read before the turn and compared whole after it, which shows that the pass changed nothing
    // beyond the bytes named in the expectation.
    const game::ObjRecordBuffer unmarked = recorded(ReadRecord(kFirst), 2);
    Turn({kNoMark});
    EXPECT_EQ(ReadRecord(kFirst), unmarked);
    EXPECT_EQ(Hack().mission33.markedAddress, game::GameAddress{});

    Start(33);
    Monster(kFirst, kEnemySpecies, 2, 30, Recorded::kNo);
    game::ObjRecordBuffer expected = recorded(ReadRecord(kFirst), 2);
    // Byte 497 holds the colour and 498 the mark. The colour is put back later in the test, after
    // it has been wiped.
    expected[497] = 152;
    expected[498] = 1;
    Turn({kMark});
    EXPECT_EQ(ReadRecord(kFirst), expected);
    EXPECT_EQ(Hack().mission33.markedAddress, game.Record(kFirst));

    // The colour lost; a monster seen later is not marked.
    Mem().SetU8(game.Record(kFirst) + 497, 0);
    Monster(kFirst + 1, kEnemySpecies, 3, 30, Recorded::kNo);
    const game::ObjRecordBuffer second = recorded(ReadRecord(kFirst + 1), 3);
    // Both scripted draws would mark a monster, so the second stays plain because one is marked
    // already and not by luck of the draw.
    Turn({kMark, kMark});
    EXPECT_EQ(ReadRecord(kFirst), expected);
    EXPECT_EQ(ReadRecord(kFirst + 1), second);
}

TEST_F(MissionsWorldTest, TheMamulPotMissionMakesThePotAndTwoMamulsOnce) {
    constexpr std::uint16_t kMamulSpecies = 88;
    constexpr std::uint16_t kLetPassPot = 389;
    constexpr std::uint32_t kPot = kFirst + 3;
    Start(21);
    // Three monsters not yet seen stand ready for two Mamuls, so the test can show which are taken
    // and that one is left over.
    Monster(kFirst, kEnemySpecies, 1, 30, Recorded::kNo);
    Monster(kFirst + 1, kEnemySpecies + 1, 2, 30, Recorded::kNo);
    Monster(kFirst + 2, kEnemySpecies, 1, 30, Recorded::kNo);
    ClearRecord(kPot);
    game.Item(kPot).Kind(157).Number(3).At(4, 4).PlaceState(ItemRecord::kPlaceState16);
    Turn();
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kPot), kLetPassPot);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber, kPot), 1);
    // The mask looks at two flag bits and leaves the others open.
    EXPECT_EQ(ItemValue(ItemRecord::kFlags, kPot) & 0x09, 0x09);
    // Expected marks by index: the first two monsters become the tasty and the bad-tasting Mamul,
    // the third keeps its species and gets no mark.
    const std::uint8_t marks[] = {1, 2, 0};
    for (std::uint32_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const game::GameAddress record = game.Record(kFirst + k);
        EXPECT_EQ(Mem().Get(record + CharaRecord::kTierByte498), marks[k]);
        EXPECT_EQ(Mem().Get(record + CharaRecord::kSpecies), marks[k] != 0 ? kMamulSpecies : kEnemySpecies);
    }
    EXPECT_EQ(Hack().mission21.firstAddress, game.Record(kFirst));
    EXPECT_EQ(Hack().mission21.secondAddress, game.Record(kFirst + 1));

    // The next turn names them, once.
    Turn();
    const auto name = [&](std::uint32_t index) {
        const std::vector<std::uint8_t> field = Mem().Bytes(game.Record(index) + CharaRecord::kName.Offset(),
                                                            CharaRecord::kName.kCount);
        return std::string(field.begin(), field.end());
    };
    // Fills the text with zeros to the full length of the field, so that leftovers of a longer
    // name behind it would also fail the comparison.
    const auto padded = [](std::string text) {
        text.resize(CharaRecord::kName.kCount, '\0');
        return text;
    };
    EXPECT_EQ(name(kFirst), padded("美味しいマムル+"));
    EXPECT_EQ(name(kFirst + 1), padded("不味いマムル+"));
    Turn();
    EXPECT_FALSE(RecordWritten(kFirst));
}

TEST_F(MissionsWorldTest, FixedDamageKeepsTheLastHpInTheRecord) {
    Start(7);
    // Recorded at creation, so the pass has no species or level to fill in and the last HP is the
    // one change expected.
    Monster(kFirst, kEnemySpecies, 1, 30);
    game::ObjRecordBuffer expected = ReadRecord(kFirst);
    Turn();
    // The value is stored low byte first: 30 fits in byte 498, so 499 is 0.
    expected[498] = 30;
    expected[499] = 0;
    EXPECT_EQ(ReadRecord(kFirst), expected);
    // The same HP again writes nothing.
    Turn();
    EXPECT_FALSE(RecordWritten(kFirst));
}

TEST_F(MissionsWorldTest, FloorMonsterNeverFoundNamesNoneAndNoKillCounts) {
    Start(48, kFloorWithoutRows);
    EXPECT_EQ(Hack().mission48.monster, 0);
    // With no monster the name in front of the text is empty, and the sentence begins with its
    // particle.
    EXPECT_EQ(Hack().mission48.GetText(hacks::mission::TextDetail::kShort), "を1体以上倒せ！");
    // A gain of 0 is what a missing monster could match by accident; it must not count as the
    // kill.
    Kill(0);
    EXPECT_EQ(Judged(), kFailed);
}

TEST_F(MissionsWorldTest, FloorMonsterKilledOnce) {
    Start(48);
    const std::int32_t monster = Hack().mission48.monster;
    // Monster 0 means that none was found and a gain of 0 cannot tell a kill, so either would make
    // the rest of the test empty.
    ASSERT_NE(monster, 0);
    ASSERT_NE(ExperienceOf(monster), 0);
    EXPECT_EQ(Hack().mission48.GetText(hacks::mission::TextDetail::kDetailed),
              game::MonsterNameOf(game::Monster(monster)) + "を1体以上倒す");
    // One point more than X gives is another monster's kill. It neither counts nor spoils the
    // right kill on the next turn.
    Kill(ExperienceOf(monster) + 1);
    Kill(ExperienceOf(monster));
    EXPECT_EQ(Judged(), kSucceeded);
}

}  // namespace
}  // namespace sim
