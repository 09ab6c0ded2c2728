// The Freezer hacks' ice monsters against the simulated game: the statuses
// the driver writes at a floor start and the per-monster hook in its pass.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/special_attack/freezer.h"
#include "hacks/special_attack/freezer2.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace {

using game::CharaRecord;
using game::DataSource;
using game::Monster;
using game::MonsterStatusAll;
using Rec = game::MonsterStatusRecord;

// Fixture for both Freezer classes. A status test builds its expectation by changing a pristine
// record and compares that with what InGame reads after a floor start. A hook test places one
// monster, ticks the driver and reads the same record back through Chara.
template <typename Hack>
class IceTest : public sim::UraHakujaHackTest<Hack> {
protected:
    // The status of `type` as the game holds it, and a pristine one.
    MonsterStatusAll InGame(int type) {
        // The status leaves the lambda through the captured reference, since nothing is taken from
        // Run's own result.
        MonsterStatusAll status;
        this->Run([&] { status = MonsterStatusAll(Monster(type), DataSource::kGame); });
        return status;
    }
    MonsterStatusAll Pristine(int type) {
        MonsterStatusAll status;
        this->Run([&] { status = MonsterStatusAll(Monster(type), DataSource::kPristine); });
        return status;
    }
    // Takes a ready key, so a test can name a family and level directly, such as Monster(94, 40),
    // where Pristine needs a type number.
    MonsterStatusAll PristineOf(const Monster& key) {
        MonsterStatusAll status;
        this->Run([&] { status = MonsterStatusAll(key, DataSource::kPristine); });
        return status;
    }
    // The words of `source`'s pristine status into `status`.
    void CopyWords(MonsterStatusAll& status, int source, std::span<const game::StatusWord> words) {
        // Reads the pristine source, never the in-game one, so a source type that the hack also
        // rewrites, such as 217, still lends its untouched words. Words not listed keep the value
        // already in the target.
        const MonsterStatusAll from = Pristine(source);
        for (const game::StatusWord word : words) status.Status().Set(word, from.Status()[word]);
    }
    void CopyWords(MonsterStatusAll& status, int source, std::initializer_list<game::StatusWord> words) {
        // The span only views the list's backing array, which lives until the caller's full
        // expression ends, so it must not be kept past this call.
        CopyWords(status, source, std::span<const game::StatusWord>(words.begin(), words.size()));
    }
    std::uint16_t LookOf(int type) { return Pristine(type).Header()[game::MonsterStatusHeader::kLook]; }

    // A monster of `type` at record kRecord.
    sim::CharaBuilder PlaceType(int type, std::uint16_t hp = 20, std::uint16_t maxHp = 20,
                                const std::string& name = "ケルナ") {
        // A type number stands for a kind and level pair, and PlaceMonster wants the two apart.
        // The default name carries no "+", so the hook meets the monster as unmarked.
        const Monster key(type);
        return this->PlaceMonster(key.kind, key.level, hp, maxHp, name);
    }
    template <game::GameScalar T>
    T Chara(game::ObjField<T> field) {
        return this->Mem().Get(this->game.Record(sim::HackPassTest::kRecord) + field);
    }
    std::vector<std::uint8_t> NameField() {
        return this->Mem().Bytes(this->game.Record(sim::HackPassTest::kRecord) + CharaRecord::kName.Offset(),
                                 CharaRecord::kName.kCount);
    }
    // The name field holds `text`, the mark and a zero.
    void ExpectName(const std::string& text) {
        const std::vector<std::uint8_t> field = NameField();
        const std::string marked = text + "+";
        // Strictly less, because the zero after the mark must also lie inside the field; with
        // equality the last check would read past the end. Sizes count bytes, not characters.
        ASSERT_LT(marked.size(), field.size());
        EXPECT_EQ(std::string(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(marked.size())), marked);
        EXPECT_EQ(field[marked.size()], 0);
    }
};

// An array rather than a braced list, so several tests can hand the same words to the span
// overload of CopyWords.
constexpr game::StatusWord kGroup2To12[] = {Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12};

using FreezerIceTest = IceTest<hacks::VeyraHackFreezer>;
using Freezer2IceTest = IceTest<hacks::VeyraHackFreezer2>;

// --- Statuses.

TEST_F(FreezerIceTest, TheFloorStartWritesTheTableRowsOverTheEnemyRule) {
    Play(30);
    StartFloor(30);
    struct Case {
        int type;
        std::function<void(MonsterStatusAll&)> change;
    };
    // Each change lists the row's whole effect: the records are compared in full, so a word that
    // is not named here must still hold its pristine value.
    const Case cases[] = {
        {217, [&](MonsterStatusAll& s) {
             // Stored again from the pristine record: bit 0x01 of +29 as the game's.
             CopyWords(s, 282, {Rec::kRoutine4});
             s.Status().Set(Rec::kRoutine6, 2562);
             s.Status().Set(Rec::kDropItem, 15);
             s.Status().Set(Rec::kDropRate, 4);
         }},
        {360, [&](MonsterStatusAll& s) {
             CopyWords(s, 217, {Rec::kRoutine14});
             s.Status().Set(Rec::kDropItem, 160);
             s.Status().Set(Rec::kDropRate, 255);
             s.Status().Set(Rec::kRoutine18, 2348);
             s.Status().Set(Rec::kRoutine6, 2562);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MonsterStatusAll expected = Pristine(c.type);
        c.change(expected);
        EXPECT_EQ(InGame(c.type).statusRecord, expected.statusRecord);
    }
}

TEST_F(FreezerIceTest, ABuiltMonsterTakesItsLookValuesAndRoutines) {
    Play(30);
    StartFloor(30);
    // Type 342 is built on type 200's pristine record. It therefore keeps that record's kRoutine6,
    // not the 2562 that the enemy rule writes into type 200 itself.
    MonsterStatusAll expected = Pristine(200);
    expected.SetStatus(140, 80, 25, 4, 3150);
    CopyWords(expected, 268, kGroup2To12);
    expected.Status().Set(Rec::kRoutine16, 3402);
    expected.Status().Set(Rec::kRoutine18, 2348);
    // 5 includes bit 0x01, the one enemies outside the tables lose, so this fails if the enemy
    // rule runs over a built row.
    expected.Status().Set(Rec::kByte29, 5);
    const MonsterStatusAll written = InGame(342);
    EXPECT_EQ(written.statusRecord, expected.statusRecord);
    // The look sits in the header, which is checked apart from the status record.
    EXPECT_EQ(written.Header()[game::MonsterStatusHeader::kLook], LookOf(229) + 1);
}

TEST_F(FreezerIceTest, AnEnemyOutsideTheTablesLosesItsFlagAndTakesItsRoutine) {
    Play(30);
    StartFloor(30);
    MonsterStatusAll expected = Pristine(200);
    // Clears the one bit and leaves the rest of +29 as it was, unlike the built rows, which set
    // the whole byte.
    expected.ClearRecordFlags(Rec::kByte29, 0x01);
    expected.Status().Set(Rec::kRoutine6, 2562);
    EXPECT_EQ(InGame(200).statusRecord, expected.statusRecord);
}

TEST_F(FreezerIceTest, TheBlizzardTakesFamily94sValuesByFloorNumber) {
    Play(30);
    struct Case {
        std::uint16_t floor;
        std::uint16_t level;
    };
    // The floors sit on both sides of each step: 75 still gives level 30 and 76 gives 40, 93 still
    // gives 40 and 94 gives 60. The floors start one after another in the same game, so each start
    // has to replace the values of the one before.
    for (const Case c : {Case{75, 30}, Case{76, 40}, Case{93, 40}, Case{94, 60}}) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor);
        const MonsterStatusAll source = PristineOf(Monster(94, c.level));
        const MonsterStatusAll written = InGame(336);
        // Just these five words follow the floor. The routine checked below is the same on every
        // floor tried.
        for (const game::StatusWord word : {Rec::kMaxHp, Rec::kAttack, Rec::kAttack2, Rec::kDefence, Rec::kExp}) {
            EXPECT_EQ(written.Status()[word], source.Status()[word]) << word.Offset();
        }
        EXPECT_EQ(written.Status()[Rec::kRoutine16], 3402);
    }
}

TEST_F(Freezer2IceTest, OwnRowsCarryTheExperienceMarkAndSleepBytes) {
    Play(30);
    StartFloor(30);
    struct Case {
        int type;
        // The type whose pristine record the row starts from, which differs from the type written:
        // 311, for one, is built on 315.
        int load;
        std::function<void(MonsterStatusAll&)> change;
    };
    const Case cases[] = {
        {342, 200, [&](MonsterStatusAll& s) {
             s.SetStatus(140, 80, 25, 4, 3150);
             CopyWords(s, 268, kGroup2To12);
             s.Status().Set(Rec::kRoutine16, 3402);
             s.Status().Set(Rec::kRoutine18, 2348);
             s.Status().Set(Rec::kByte29, 5);
             // These three bytes are all that separates this record from the one the Freezer test
             // expects for type 342.
             for (const auto byte : {Rec::kSleep, Rec::kWake46, Rec::kWake47}) s.Status().Set(byte, 255);
         }},
        {354, 264, [&](MonsterStatusAll& s) {
             s.Status().Set(Rec::kByte29, 1);
             s.Status().Set(Rec::kRoutine16, 3495);
             s.Status().Set(Rec::kRoutine18, 2348);
             s.Status().Set(Rec::kDropItem, 360);
             s.Status().Set(Rec::kSleep, 255);
             s.Status().Set(Rec::kDropRate, 20);
             s.Status().Set(Rec::kWake46, 128);
             s.Status().Set(Rec::kWake47, 128);
         }},
        {311, 315, [&](MonsterStatusAll& s) {
             s.SetStatus(43, 22, 10, 6, 55);
             CopyWords(s, 217, {Rec::kRoutine14});
             s.Status().Set(Rec::kByte29, 0);
             s.Status().Set(Rec::kDropItem, 607);
             s.Status().Set(Rec::kDropRate, 255);
             s.Status().Set(Rec::kRoutine18, 2348);
         }},
        // A Freezer row repeated.
        {352, 170, [&](MonsterStatusAll& s) {
             CopyWords(s, 268, kGroup2To12);
             s.Status().Set(Rec::kRoutine16, 3402);
             s.Status().Set(Rec::kRoutine18, 2348);
             s.Status().Set(Rec::kByte29, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MonsterStatusAll expected = Pristine(c.load);
        c.change(expected);
        EXPECT_EQ(InGame(c.type).statusRecord, expected.statusRecord);
    }
    // Here the look is type 169's own, where Freezer takes type 229's plus one. Type 169 is also
    // the kind the hook turns into 342's family.
    EXPECT_EQ(InGame(342).Header()[game::MonsterStatusHeader::kLook], LookOf(169));
}

// --- The monster hook.

TEST_F(FreezerIceTest, AFrozenMonsterIsMadeHelplessAnIceMonsterNever) {
    Play(30);
    DriverTick();
    struct Case {
        const char* what;
        std::uint16_t species;
        std::uint16_t hp;
        std::uint16_t sealed, sleep, counter410;
        std::uint8_t flags101;
        bool helpless;
    };
    // Sleep or a seal alone is enough, but a nonzero +410 cancels the seal, and the ice bit or 0
    // HP rules the change out. Species 73 and 74 differ in nothing else, which pins the boundary
    // between them. The boss already has 1 HP and full counters, so only its experience shows the
    // change.
    const Case cases[] = {
        {"boss at 1 HP", 140, 1, 0xFFFF, 0xFFFF, 0, 0, true},
        {"asleep", 100, 20, 0, 5, 0, 0, true},
        {"sealed", 100, 20, 5, 0, 0, 0, true},
        {"sealed with +410", 100, 20, 5, 0, 3, 0, false},
        {"ice monster", 100, 20, 0, 5, 0, 0x01, false},
        {"dead", 100, 0, 0, 5, 0, 0, false},
        {"species 73", 73, 20, 0, 5, 0, 0, false},
        {"species 74", 74, 20, 0, 5, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceMonster(c.species, 1, c.hp, 20, "ケルナ+")
            .Set(CharaRecord::kSealedCounter, c.sealed)
            .Set(CharaRecord::kSleepCounter, c.sleep)
            .Set(CharaRecord::StatusCounterAt(410), c.counter410)
            .Set(CharaRecord::kFlagByte101, c.flags101);
        DriverTick();
        // A helpless monster gets both counters at 0xFFFF, whichever one was running. Otherwise
        // all four fields stay as placed, 9 being the experience the placed monster starts with.
        EXPECT_EQ(Chara(CharaRecord::kHp), c.helpless ? 1 : c.hp);
        EXPECT_EQ(Chara(CharaRecord::kExperienceGiven), c.helpless ? 0 : 9);
        EXPECT_EQ(Chara(CharaRecord::kSealedCounter), c.helpless ? 0xFFFF : c.sealed);
        EXPECT_EQ(Chara(CharaRecord::kSleepCounter), c.helpless ? 0xFFFF : c.sleep);
    }
}

TEST_F(FreezerIceTest, IceMonstersAreMarkedDoubledAndNamed) {
    Play(60);
    DriverTick();
    // HP starts below the maximum to show how it is doubled: the maximum goes from 40 to 80 and HP
    // is filled to 80, not raised from 30 to 60.
    PlaceType(342, 30, 40);
    DriverTick();
    EXPECT_EQ(Chara(CharaRecord::kMove2) & 0x01, 0x01);
    // This is the bit that exempts a monster from being made helpless.
    EXPECT_EQ(Chara(CharaRecord::kFlagByte101) & 0x01, 0x01);
    EXPECT_EQ(Chara(CharaRecord::kHp), 80);
    EXPECT_EQ(Chara(CharaRecord::kMaxHp), 80);
    EXPECT_EQ(Chara(CharaRecord::kTierByte498), 1);
    EXPECT_EQ(Chara(CharaRecord::kByte497), 127);
    ExpectName("ギアッチョ");
    // Marked: a later tick doubles nothing again.
    DriverTick();
    EXPECT_EQ(Chara(CharaRecord::kMaxHp), 80);
}

TEST_F(FreezerIceTest, TheBlizzardsNameFollowsTheCurrentFloor) {
    struct Case {
        std::uint16_t floor;
        const char* name;
    };
    // The names change at the same floors as the level of the borrowed values. No floor start is
    // run here, so the name must come from the floor being played.
    for (const Case c : {Case{75, "ブリザード"}, Case{76, "ブリザード2"}, Case{94, "ブリザード3"}}) {
        SCOPED_TRACE(c.floor);
        Play(c.floor);
        DriverTick();
        PlaceType(336);
        DriverTick();
        ExpectName(c.name);
    }
}

TEST_F(FreezerIceTest, ThePelicanFreezesOrThawsByItsDraws) {
    Play(30);
    DriverTick();
    PlaceType(304);
    // The list supplies the random draws for this tick. A first draw of 1 freezes, 0 thaws, and 7
    // does neither.
    DriverTick({1, 200});
    EXPECT_EQ(Chara(CharaRecord::kTierByte498), 1);
    EXPECT_EQ(Chara(CharaRecord::kRoutineWords[6]), 3402);
    EXPECT_EQ(Chara(CharaRecord::kRoutineWords[9]), 44);
    EXPECT_EQ(Chara(CharaRecord::kByte497), 127);
    ExpectName("冷凍ペリカン４世");

    // Placing it again gives the record an unmarked name, so the hook draws anew instead of
    // passing over a monster it has already handled.
    PlaceType(304);
    DriverTick({0, 5});
    EXPECT_EQ(Chara(CharaRecord::kTierByte498), 2);
    EXPECT_EQ(Chara(CharaRecord::kByte497), 146);
    ExpectName("解凍ペリカン４世");

    PlaceType(304);
    DriverTick({7});
    EXPECT_EQ(Chara(CharaRecord::kTierByte498), 0);
    // The name itself is kept, yet the mark is still added, although the monster was neither
    // frozen nor thawed.
    ExpectName("ケルナ");
}

TEST_F(Freezer2IceTest, TheMarkedKindBecomesLevelOneOfType342sFamily) {
    Play(30);
    DriverTick();
    // 3150 is the experience given in type 342's row, and it must match exactly: with 3149, below,
    // the monster stays type 169.
    PlaceType(169).Set(CharaRecord::kExperienceGiven, 3150);
    DriverTick();
    EXPECT_EQ(Chara(CharaRecord::kSpecies), Monster(342).kind);
    EXPECT_EQ(Chara(CharaRecord::kLevel), 1);

    PlaceType(169).Set(CharaRecord::kExperienceGiven, 3149);
    DriverTick();
    EXPECT_EQ(Chara(CharaRecord::kSpecies), Monster(169).kind);
}

TEST_F(Freezer2IceTest, AChangedMonstersHpScalesByItsIceMark) {
    Play(60);
    DriverTick();
    struct Case {
        std::uint8_t move2;
        std::uint16_t hp;
    };
    // From 100 HP the ice mark gives 150, a factor of 1.5, and without it 120, a factor of 1.2.
    // The monster counts as changed because its species, 100, differs from the 101 it was created
    // with.
    for (const Case c : {Case{0x01, 150}, Case{0x00, 120}}) {
        SCOPED_TRACE(c.hp);
        PlaceMonster(100, 1, 100, 100).Set(CharaRecord::kMove2, c.move2).Set(CharaRecord::kSpeciesAtCreation, 101);
        DriverTick();
        EXPECT_EQ(Chara(CharaRecord::kHp), c.hp);
        EXPECT_EQ(Chara(CharaRecord::kMaxHp), c.hp);
    }
}

TEST_F(Freezer2IceTest, OwnNamesSitInsideTheNameField) {
    Play(30);
    DriverTick();
    PlaceType(354);
    DriverTick();
    // The longest name checked here, so the length assertion in ExpectName matters most for it.
    ExpectName("氷っぽいカンガルー");
    EXPECT_EQ(Chara(CharaRecord::kByte497), 127);
}

}  // namespace
