// Meien1/10's monster strengths against the simulated game: the cells by
// species and level from floor 100, the drawn notes on both sides of their
// draws, the floor bonus from floor 200, the handled mark on every floor and
// the speed rule of species 101 on every monster.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/record_field.h"
#include "meien_fixture.h"

namespace sim {
namespace {

using game::CharaChangeMode;
using game::CharaRecord;

// A monster record as a case expects it: the record before the pass and the
// changes the case names.
class ExpectedMonster {
public:
    explicit ExpectedMonster(const game::ObjRecordBuffer& before) : record(before) {}

    game::ObjView View() { return game::ObjView(record); }
    // The status of a cell: HP follows a full maximum HP; the speed words
    // (all three equal before) take the speed.
    ExpectedMonster& S(std::uint16_t hp, std::uint16_t attack, std::uint16_t defence, std::uint16_t speed,
                       std::uint16_t exp) {
        if (View()[CharaRecord::kHp] == View()[CharaRecord::kMaxHp]) View().Set(CharaRecord::kHp, hp);
        View().Set(CharaRecord::kMaxHp, hp);
        View().Set(CharaRecord::kStrength, attack);
        View().Set(CharaRecord::kMaxStrength, attack);
        View().Set(CharaRecord::kDefence, defence);
        for (std::size_t k = 0; k < 3; ++k) View().Set(CharaRecord::kSpeeds[k], speed);
        View().Set(CharaRecord::kExperienceGiven, exp);
        return *this;
    }
    ExpectedMonster& S2(std::uint16_t hp, std::uint16_t attack, std::uint16_t attack2, std::uint16_t defence,
                        std::uint16_t speed, std::uint16_t exp) {
        View().Set(CharaRecord::kAttack2, attack2);
        return S(hp, attack, defence, speed, exp);
    }
    template <game::GameScalar T>
    ExpectedMonster& Set(game::ObjField<T> field, std::int64_t value) {
        View().Set(field, value);
        return *this;
    }
    ExpectedMonster& Counter(std::uint16_t value) { return Set(CharaRecord::kAngerCounter, value); }
    ExpectedMonster& Colour(std::uint8_t colour) { return Set(CharaRecord::kByte497, colour); }
    ExpectedMonster& Name(std::string_view name) {
        game::SetCharaName(View(), name);
        return *this;
    }
    ExpectedMonster& Applied(int monsterId, std::initializer_list<CharaChangeMode> modes) {
        for (const CharaChangeMode mode : modes) game::ApplyMonsterToChara(View(), monsterId, mode);
        return *this;
    }
    ExpectedMonster& Pakorepu() {
        game::SetCharaMovePakorepu(View());
        return *this;
    }
    // The floor bonus: attack to both attack values and the second, defence.
    ExpectedMonster& Bonus(std::uint16_t attack, std::uint16_t defence) {
        Set(CharaRecord::kStrength, View()[CharaRecord::kStrength] + attack);
        Set(CharaRecord::kMaxStrength, View()[CharaRecord::kMaxStrength] + attack);
        Set(CharaRecord::kAttack2, View()[CharaRecord::kAttack2] + attack);
        return Set(CharaRecord::kDefence, View()[CharaRecord::kDefence] + defence);
    }

    game::ObjRecordBuffer record;
};

using Expectation = std::function<void(ExpectedMonster&)>;

constexpr std::string_view kMarked = "ケルナ+";
constexpr game::ObjField<std::uint16_t> kRoutine476{476};

class MeienStrengthsTest : public MeienTest<hacks::VeyraHackMeien1_10> {
protected:
    // The monster PlaceMonster lays, its second attack 3, on `floor`.
    CharaBuilder Monster(std::uint16_t floor, std::uint16_t species, std::uint16_t level, std::uint16_t hp = 20) {
        Play(floor);
        return PlaceMonster(species, level, hp).Set(CharaRecord::kAttack2, 3);
    }
    // The pass with the draws; the record after it against the expectation
    // applied to the record before it.
    void ExpectPass(const std::vector<int>& draws, const Expectation& expect) {
        ExpectedMonster expected(ReadRecord());
        expect(expected);
        Pass(draws);
        EXPECT_EQ(ReadRecord(), expected.record);
        EXPECT_EQ(drawsLeft, 0u);
    }
    std::uint16_t Word(game::ObjField<std::uint16_t> field) { return game::ConstObjView(ReadRecord())[field]; }
};

// Below floor 100 no cell applies; from 100 a species or level without one
// keeps its status: the name alone gets the mark, through the driver.
TEST_F(MeienStrengthsTest, WithoutACellOnlyTheMarkIsAdded) {
    struct Case {
        std::uint16_t floor, species, level;
    };
    const Case cases[] = {{99, 80, 1}, {99, 91, 1}, {1, 74, 1}, {100, 76, 1}, {100, 87, 3}, {100, 78, 4},
                          {100, 140, 1}, {199, 103, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " species " << c.species << " level " << c.level);
        Monster(c.floor, c.species, c.level);
        ExpectedMonster expected(ReadRecord());
        expected.Name(kMarked);
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected.record);
    }
}

// Cells byte for byte: status, second attack, counter +442, pakorepu moves;
// HP below its maximum stays; deeper floors add their bonus.
TEST_F(MeienStrengthsTest, CellsBySpeciesLevelAndFloor) {
    struct Case {
        std::uint16_t floor, species, level, hp;
        Expectation expect;
    };
    const Case cases[] = {
        {100, 74, 3, 20, [](ExpectedMonster& e) { e.S(200, 100, 50, 4, 0); }},
        {100, 75, 4, 20, [](ExpectedMonster& e) { e.S(500, 200, 75, 2, 0); }},
        {100, 77, 4, 20, [](ExpectedMonster& e) { e.S(180, 70, 30, 2, 200).Counter(0xFFFF); }},
        {100, 81, 2, 20, [](ExpectedMonster& e) { e.S2(415, 68, 100, 20, 2, 800); }},
        {100, 82, 3, 11, [](ExpectedMonster& e) { e.S(400, 135, 32, 2, 9999); }},
        {100, 85, 2, 20, [](ExpectedMonster& e) { e.S(20, 3, 5, 1, 14); }},
        {100, 88, 3, 20, [](ExpectedMonster& e) { e.S(10, 55, 99, 2, 500).Counter(0xFFFF); }},
        {100, 92, 1, 20, [](ExpectedMonster& e) { e.S(277, 70, 27, 2, 95).Pakorepu(); }},
        {100, 92, 2, 20, [](ExpectedMonster& e) { e.S(220, 60, 27, 4, 500); }},
        {100, 97, 2, 20, [](ExpectedMonster& e) { e.S(4, 0, 0, 2, 10); }},
        {100, 106, 4, 20, [](ExpectedMonster&) {}},
        {100, 108, 4, 20, [](ExpectedMonster& e) { e.S2(180, 60, 80, 24, 2, 3100); }},
        {100, 114, 1, 20, [](ExpectedMonster& e) { e.S(440, 66, 2, 2, 95); }},
        {600, 114, 2, 20, [](ExpectedMonster& e) { e.S(330, 50, 5, 2, 300).Counter(0xFFFF).Bonus(20, 15); }},
        {100, 117, 1, 20,
         [](ExpectedMonster& e) {
             e.S(651, 80, 59, 2, 64)
                 .Name("ボーンプルン+")
                 .Applied(295, {CharaChangeMode::kRoutine476From16, CharaChangeMode::kRoutine466,
                                CharaChangeMode::kRoutines468To472})
                 .Colour(156)
                 .Counter(0xFFFF);
         }},
        {100, 117, 3, 20,
         [](ExpectedMonster& e) {
             e.S(111, 70, 40, 2, 3500)
                 .Name("ガルムプリン+")
                 .Applied(297, {CharaChangeMode::kRoutine476From16, CharaChangeMode::kRoutine466,
                                CharaChangeMode::kRoutines468To472})
                 .Colour(122);
         }},
        {100, 119, 1, 20, [](ExpectedMonster& e) { e.S(320, 95, 11, 2, 62).Pakorepu(); }},
        {100, 121, 2, 20, [](ExpectedMonster& e) { e.S(380, 43, 39, 2, 63).Counter(0xFFFF); }},
        {100, 121, 3, 20, [](ExpectedMonster& e) { e.S(240, 45, 29, 2, 800); }},
        {100, 130, 3, 20, [](ExpectedMonster& e) { e.S(220, 45, 18, 6, 2400); }},
        {100, 132, 2, 20, [](ExpectedMonster& e) { e.S(360, 75, 35, 2, 700); }},
        {599, 110, 1, 20, [](ExpectedMonster& e) { e.S(135, 52, 28, 2, 80).Bonus(15, 15); }},
        {600, 110, 3, 20, [](ExpectedMonster& e) { e.S(125, 42, 20, 4, 800).Bonus(20, 15); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " species " << c.species << " level " << c.level);
        Monster(c.floor, c.species, c.level, c.hp);
        ExpectPass({}, [&](ExpectedMonster& e) {
            c.expect(e);
            if (c.species != 117) e.Name(kMarked);
        });
        Pass();
        EXPECT_FALSE(RecordWritten()) << "changed twice";
    }
}

// Each drawn note on both sides of its draw (a draw is GetRandom() % 256).
TEST_F(MeienStrengthsTest, DrawnNotesOnBothSidesOfTheDraw) {
    using M = CharaChangeMode;
    struct Case {
        std::uint16_t floor, species, level;
        int draw;
        Expectation expect;
    };
    const Case cases[] = {
        {100, 78, 1, 31,
         [](ExpectedMonster& e) {
             e.S(240, 64, 35, 2, 20).Name("ノロージョの夫+").Applied(226, {M::kRoutine476From16}).Counter(50).Colour(134);
         }},
        {100, 78, 1, 256 + 32, [](ExpectedMonster& e) { e.S(240, 65, 25, 2, 20).Name(kMarked); }},
        {100, 78, 3, 0,
         [](ExpectedMonster& e) {
             e.S(120, 44, 25, 2, 2000).Name("ノロージョの父+").Applied(228, {M::kRoutine476From16}).Counter(50).Colour(141);
         }},
        {100, 89, 1, 127,
         [](ExpectedMonster& e) {
             e.S(14, 60, 99, 2, 5000)
                 .Name("らいとにんぐマムル+")
                 .Applied(295, {M::kRoutine476From16, M::kRoutines468To472})
                 .Colour(153);
         }},
        {100, 89, 2, 100,
         [](ExpectedMonster& e) {
             e.S(16, 125, 99, 4, 7777)
                 .Name("さんだぁマムル+")
                 .Applied(296, {M::kRoutine474From16, M::kRoutine476From16, M::kRoutines468To472})
                 .Colour(153);
         }},
        {100, 89, 2, 128, [](ExpectedMonster& e) { e.S(10, 125, 99, 4, 7777).Name(kMarked); }},
        {100, 101, 1, 31,
         [](ExpectedMonster& e) {
             e.S(300, 15, 1, 2, 18).Name("わらうくねくね+").Applied(174, {M::kRoutine476From16}).Colour(153);
         }},
        {100, 101, 4, 5,
         [](ExpectedMonster& e) {
             e.S(150, 15, 1, 2, 2800).Name("うたうもとじめ+").Applied(208, {M::kRoutine476From16}).Colour(144);
         }},
        {100, 101, 4, 32, [](ExpectedMonster& e) { e.S(170, 45, 9, 2, 2800).Name(kMarked); }},
        // Pakorepkin's names whatever the draw; the counter in 32 (64 from floor 600).
        {100, 84, 1, 31,
         [](ExpectedMonster& e) {
             e.S(280, 75, 24, 2, 50)
                 .Name("パコレプシューベル+")
                 .Applied(178, {M::kRoutine476From16, M::kRoutines468To472})
                 .Colour(149)
                 .Counter(0xFFFF);
         }},
        {100, 84, 2, 32,
         [](ExpectedMonster& e) {
             e.S(210, 70, 20, 2, 180)
                 .Name("パコレプベルス+")
                 .Applied(179, {M::kRoutine476From16, M::kRoutines468To472})
                 .Colour(149);
         }},
        {600, 84, 2, 63,
         [](ExpectedMonster& e) {
             e.S(210, 70, 20, 2, 180)
                 .Name("パコレプベルス+")
                 .Applied(179, {M::kRoutine476From16, M::kRoutines468To472})
                 .Colour(149)
                 .Counter(0xFFFF)
                 .Bonus(20, 15);
         }},
        {600, 84, 1, 64,
         [](ExpectedMonster& e) {
             e.S(280, 75, 24, 2, 50)
                 .Name("パコレプシューベル+")
                 .Applied(178, {M::kRoutine476From16, M::kRoutines468To472})
                 .Colour(149)
                 .Bonus(20, 15);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " species " << c.species << " level " << c.level
                                        << " draw " << c.draw);
        Monster(c.floor, c.species, c.level);
        ExpectPass({c.draw}, c.expect);
    }
    // The monster types' own routines are what tells them apart.
    Monster(100, 78, 1);
    Pass({31});
    EXPECT_NE(Word(kRoutine476), 0);
}

// Notes without a draw: level 3 of Pakorepkin and every level from floor
// 1000 draw nothing; a Gaze of level 4 has no cell and draws nothing.
TEST_F(MeienStrengthsTest, UndrawnLevelsTakeNoDraw) {
    Monster(100, 84, 3);
    Pass({0});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(Word(CharaRecord::kAngerCounter), 0);
    Monster(1000, 84, 1);
    Pass({0});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(Word(CharaRecord::kAngerCounter), 0);
    Monster(100, 78, 4);
    Pass({0});
    EXPECT_EQ(drawsLeft, 1u);
}

// Ndoba's strength is the floor's: 350 on floor 350 (HP only when full) and
// attack 70, then the bonus of 10; the two flame families gain 30 and 40,
// saturating.
TEST_F(MeienStrengthsTest, FloorStrengthAndRaisedAttacks) {
    Monster(350, 91, 2);
    ExpectPass({}, [](ExpectedMonster& e) {
        e.Set(CharaRecord::kHp, 350).Set(CharaRecord::kMaxHp, 350);
        e.Set(CharaRecord::kStrength, 80).Set(CharaRecord::kMaxStrength, 80).Set(CharaRecord::kAttack2, 13);
        e.Set(CharaRecord::kDefence, 15).Name(kMarked);
    });
    Monster(350, 91, 1, 12);
    Pass();
    EXPECT_EQ(Word(CharaRecord::kHp), 12);
    EXPECT_EQ(Word(CharaRecord::kMaxHp), 350);

    Monster(100, 94, 3);
    ExpectPass({}, [](ExpectedMonster& e) {
        e.Set(CharaRecord::kStrength, 37).Set(CharaRecord::kMaxStrength, 37).Name(kMarked);
    });
    Monster(100, 95, 1).Set(CharaRecord::kStrength, 0xFFF0);
    ExpectPass({}, [](ExpectedMonster& e) {
        e.Set(CharaRecord::kStrength, 0xFFFF).Set(CharaRecord::kMaxStrength, 47).Name(kMarked);
    });
}

// The floor bonus by band, on a species without a cell, saturating; through the driver.
TEST_F(MeienStrengthsTest, FloorBonusByBand) {
    struct Case {
        std::uint16_t floor, attack, defence;
    };
    const Case cases[] = {{199, 0, 0}, {200, 10, 0}, {399, 10, 10}, {989, 30, 25}, {990, 40, 35}, {9999, 40, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor);
        Monster(c.floor, 140, 1);
        ExpectedMonster expected(ReadRecord());
        expected.Bonus(c.attack, c.defence).Name(kMarked);
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected.record);
    }
    Monster(990, 76, 1).Set(CharaRecord::kDefence, 0xFFF0);
    Pass();
    EXPECT_EQ(Word(CharaRecord::kDefence), 0xFFFF);
}

// A marked monster keeps its status on every floor; species 101 of variant
// byte 1 from floor 100 falls to speed 4 when +382 or +384 is 5 or more,
// marked or not.
TEST_F(MeienStrengthsTest, MarkedMonstersKeepTheirStatusButNotTheirSpeed) {
    struct Case {
        std::uint16_t floor, species;
        std::uint8_t variant;
        std::uint16_t speed382, speed384;
        bool slowed;
    };
    const Case cases[] = {
        {100, 101, 1, 6, 6, true},  {100, 101, 1, 2, 5, true},  {9999, 101, 1, 8, 2, true},
        {100, 101, 1, 4, 4, false}, {99, 101, 1, 6, 6, false},  {100, 101, 0, 6, 6, false},
        {100, 102, 1, 6, 6, false}, {600, 80, 0, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " species " << c.species << " speeds "
                                        << c.speed382 << "/" << c.speed384);
        Play(c.floor);
        PlaceMonster(c.species, 1, 20, 20, std::string(kMarked))
            .Set(CharaRecord::kTierByte498, c.variant)
            .Set(CharaRecord::kSpeeds[0], c.speed382)
            .Set(CharaRecord::kSpeeds[1], c.speed384)
            .Set(CharaRecord::kSpeeds[2], c.speed382);
        ExpectedMonster expected(ReadRecord());
        if (c.slowed) {
            for (std::size_t k = 0; k < 3; ++k) expected.Set(CharaRecord::kSpeeds[k], 4);
        }
        Pass({0});
        EXPECT_EQ(ReadRecord(), expected.record);
        EXPECT_EQ(drawsLeft, 1u);
    }
    // Unmarked and without a cell (level 5), it is marked and slowed.
    Monster(100, 101, 5)
        .Set(CharaRecord::kTierByte498, 1)
        .Set(CharaRecord::kSpeeds[0], 6)
        .Set(CharaRecord::kSpeeds[1], 6)
        .Set(CharaRecord::kSpeeds[2], 6);
    ExpectPass({}, [](ExpectedMonster& e) {
        for (std::size_t k = 0; k < 3; ++k) e.Set(CharaRecord::kSpeeds[k], 4);
        e.Name(kMarked);
    });
}

}  // namespace
}  // namespace sim
