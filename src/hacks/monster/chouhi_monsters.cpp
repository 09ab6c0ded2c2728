// The Chouhi hacks' monster hooks: each unmarked monster converted once by
// its family and level through its class's table, then marked.

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/monster_rows.h"
#include "hacks/monster/chouhi_hard.h"
#include "hacks/monster/chouhi_hard2.h"

// Both tables in the rows' own notation: Hold is a held item of flags 0,
// Give one of flags 0x44; Sc(v, k) is experience v scaled on floors 25 to 50.
namespace hacks::monster_rows::chouhi_table {
namespace {

using game::CharaRecord;

// Written only together with kEnraged, by three families of kHard2Table: 77 on every floor, 122 at
// level 3 past floor 67 and 128 at level 3 past floor 50.
constexpr auto kAnger = CharaRecord::kAngerCounter;
// The seventh routine word, as the index counts from 0. Family 79 at level 3 gets 2933 here in
// kHard2Table, the same routine whose range VeyraHackChouhiHard2::Cds1MonsterAttack sets. Changing
// the number in one place only would leave the range on a routine this family no longer uses.
constexpr auto kWord476 = CharaRecord::kRoutineWords[6];
// Only bit 0x01 of this byte is touched, by SetBits for family 93 at level 3, so its other flags
// stay as they were.
constexpr auto kByte101 = CharaRecord::kFlagByte101;
// Used as a target to write: family 91 from floor 91 is set to level 1, and one variant of family
// 92 at level 4 is set to level 3. ConvertOnce reads the level into its Visit before the rows run,
// so the rows are chosen by the level the monster had on arrival.
constexpr auto kLevel = CharaRecord::kLevel;
// The largest value a 16-bit counter holds.
constexpr std::uint16_t kEnraged = 0xFFFF;
// The floor turn from which the late rows hold.
constexpr std::uint16_t kLateTurn = 800;

// Only packs the two numbers, because the floor is not known at compile time;
// ChouhiStatus::Experience works out the result when a monster is converted. Sc(2800, 4) gives
// 2800 x 4 = 11200 on floors 25 to 50 and 2800 elsewhere. The largest product in the table is
// Sc(9999, 3) with 29997, which is still below the cap of 32767.
constexpr Exp Sc(std::uint16_t value, std::uint16_t factor) { return {ExpForm::kE2, {value, factor}}; }
// Used by the friendly characters' rows for what they carry, where Hold would leave the flags at
// 0. The number is signed because Give(57, -200) passes a negative one; kinds without a number of
// their own take the default 0.
constexpr Token Give(std::uint16_t kind, std::int16_t number = 0) { return HoldFlagged(kind, 0x44, number); }
// The rest of the row for the variant a draw below n in `range` picks.
constexpr Token Below(std::uint16_t n, std::uint32_t range) { return Special(n, n, n).ChanceIn(n, range); }
// Turns a fixed name into a row token. The names given to special variants and to the friendly
// characters in kHard2Table all end in a plus sign.
constexpr Token Named(game::FixedCharaName name) { return Name(name.Text()); }

// The look of monster 213 and its hidden state.
constexpr std::array<Token, 2> CloakIfDrawn(std::uint16_t lo, std::uint16_t hi) {
    // Puts the same bounds on both tokens, so a monster gets the look and the state together or
    // neither of them. It tests a number already drawn, so a Draw has to stand before it in the
    // row. Family 84 at level 3 below floor 91 uses it with 0 to 95 out of 256, which is 96 cases
    // or 3 in 8.
    return {ApStar(213, 9).IfDrawn(lo, hi), State(4).IfDrawn(lo, hi)};
}
// The same pair without a condition. Family 84 at level 3 from floor 91 uses it for both of its
// variants, and there the draw decides only the status and one further token.
constexpr std::array<Token, 2> kCloak{ApStar(213, 9), State(4)};

// clang-format off
constexpr auto kHardTable = Steps(
    Species(73),
    Row().L(1), S(500, 200, 50, 2, 3000),
    Row().L(2), S(700, 300, 70, 3, 7000),
    Row().L(3), S(900, 400, 90, 6, 30000),

    Species(74),
    Row(), S(100, 50, 40, 4, 0),

    Species(75),
    Row().F(80, 93).FromTurn(kLateTurn), S(150, 150, 40, 6, 0),
    Row(), S(150, 150, 40, 2, 0),

    Species(76),
    Row().L(1), S(30, 0, 8, 2, 10),
    Row().L(2), S(70, 0, 15, 2, 50),
    Row().L(3), S(150, 40, 15, 2, 300),

    Species(77),
    Row().F(0, 49), S(40, 20, 13, 2, 200),
    Row(), S(100, 40, 13, 4, 1000), ApStar(249, 4),

    Species(78),
    Row().L(1), S(26, 11, 5, 2, 20),
    Row().L(2), S(100, 32, 16, 2, 200),
    Row().L(3), S(200, 50, 25, 2, 2000),

    Species(79),
    Row().L(1), S(61, 22, 10, 2, 58),
    Row().L(2), S(80, 28, 11, 2, 103),
    Row().L(3), S(300, 50, 15, 2, 2100),

    Species(80),
    Row().L(1), S(95, 35, 2, 2, 120),
    Row().L(2), S(120, 65, 5, 2, 450),
    Row().L(3), S(240, 120, 10, 2, 5000),

    Species(81),
    Row().L(1), S(110, 25, 8, 2, 80),
    Row().L(2), S(120, 40, 12, 2, 800),
    Row().L(3), S(160, 70, 15, 2, 2150),

    Species(82),
    Row().L(1), S(70, 40, 15, 2, 450),
    Row().L(2), S(110, 60, 20, 2, 1200),
    Row().L(3), S(500, 160, 30, 2, 9999),

    Species(83),
    Row().L(1), S(30, 0, 6, 2, 12),
    Row().L(2), S(80, 0, 10, 2, 78),
    Row().L(3), S(100, 0, 8, 2, 200),

    Species(84),
    Row().L(1), S(50, 30, 8, 2, 50),
    Row().L(2), S(80, 50, 10, 2, 180),
    Row().L(3), S(120, 80, 12, 2, 950),

    Species(85),
    Row(), S(20, 3, 5, 2, 14),

    Species(86),
    Row(), S(30, 5, 11, 2, 28),

    Species(87),
    Row().L(1), S(50, 12, 15, 2, 150),
    Row().L(2), S(101, 15, 11, 4, 800),

    Species(88),
    Row().L(1), S(5, 2, 2, 2, 2),
    Row().L(2), S(7, 3, 2, 2, 4),
    Row().L(3), S(5, 60, 99, 2, 500),

    Species(89),
    Row().L(1), S(11, 60, 99, 2, 5000),
    Row().L(2).From(94).FromTurn(kLateTurn), S(15, 70, 99, 8, 20000), Pk(),
    Row().L(2), S(15, 70, 99, 4, 7777),

    Species(90),
    Row().L(1), S(11, 7, 6, 2, 9),
    Row().L(2), S(24, 11, 10, 2, 25),
    Row().L(3), S(74, 31, 15, 2, 108),
    Row().L(4), S(160, 60, 15, 2, 1600),

    Species(91),
    Row().F(5, 9999), Enhance(game::EnhanceFlag::kHpDouble),

    Species(92),
    Row().L(1), S(50, 35, 15, 2, 95),
    Row().L(2), S(75, 55, 15, 4, 500),
    Row().L(3), S(150, 60, 20, 6, 1000),
    Row().L(4), S(200, 65, 20, 6, 4500),

    Species(93),
    Row().L(1), S(50, 20, 11, 2, 51),
    Row().L(2), S(94, 23, 13, 2, 105),
    Row().L(3), S(250, 45, 10, 2, 1500),

    Species(94, 95),
    Row(), Enhance(game::EnhanceFlag::kAttack15),

    Species(96),
    Row().L(1), S(35, 25, 10, 2, 30),
    Row().L(2), S(61, 28, 11, 2, 92),
    Row().L(3), S(130, 40, 15, 2, 600),

    Species(97),
    Row(), S(6, 0, 0, 3, 10),

    Species(98),
    Row().L(1), S(80, 30, 12, 2, 95),
    Row().L(2), S(99, 30, 15, 2, 160),
    Row().L(3), S(150, 50, 10, 2, 500),

    Species(99),
    Row().L(1), S(85, 21, 8, 2, 80),
    Row().L(2), S(117, 36, 10, 2, 300),
    Row().L(3), S(190, 50, 15, 2, 500),

    Species(100),
    Row().L(1), S(58, 31, 8, 2, 65),
    Row().L(2), S(90, 46, 10, 2, 650),
    Row().L(3), S(150, 60, 15, 4, 2450),

    Species(101),
    Row().L(1), S(19, 10, 9, 2, 18),
    Row().L(2), S(61, 22, 12, 2, 68),
    Row().L(3), S(80, 30, 24, 2, 115),
    Row().L(4), S(200, 40, 20, 2, 2800),

    Species(102),
    Row().L(1), S(60, 10, 15, 2, 50),
    Row().L(2), S(100, 20, 20, 2, 100),
    Row().L(3), S(135, 30, 20, 2, 300),
    Row().L(4), S(145, 45, 25, 2, 900),

    Species(103),
    Row().L(1), S(6, 2, 3, 2, 3),
    Row().L(2), S(30, 14, 7, 2, 22),
    Row().L(3), S(120, 40, 10, 2, 300),

    Species(104),
    Row().L(1), S(16, 10, 8, 2, 12),
    Row().L(2), S(50, 17, 10, 2, 60),
    Row().L(3), S(100, 50, 15, 2, 300),

    Species(105),
    Row().L(1), S(60, 31, 25, 2, 150),
    Row().L(2), S(99, 30, 15, 2, 550),
    Row().L(3), S(190, 50, 25, 2, 1200),

    Species(106),
    Row().L(1), S(33, 23, 11, 2, 35),
    Row().L(2), S(85, 40, 5, 2, 135),
    Row().L(3), S(150, 66, 20, 2, 800),

    Species(107),
    Row().L(1), S(32, 21, 7, 2, 32),
    Row().L(2), S(49, 27, 7, 2, 120),
    Row().L(3), S(120, 45, 10, 2, 1500),

    Species(108),
    Row().L(1), S(40, 18, 12, 2, 42),
    Row().L(2), S(65, 30, 12, 2, 110),
    Row().L(3), S(68, 33, 15, 4, 165),
    Row().L(4), S(200, 60, 12, 4, 3100),

    Species(109),
    Row().L(1), S(70, 20, 12, 2, 47),
    Row().L(2), S(148, 32, 5, 2, 155),
    Row().L(3), S(170, 48, 18, 2, 3500),

    Species(110),
    Row().L(1), S(80, 24, 10, 2, 80),
    Row().L(2), S(115, 32, 13, 2, 250),
    Row().L(3), S(165, 37, 15, 2, 800),

    Species(111),
    Row().L(1), S(39, 28, 8, 2, 40),
    Row().L(2), S(80, 41, 12, 2, 420),
    Row().L(3), S(160, 64, 15, 2, 4200),

    Species(112),
    Row().L(1), S(16, 6, 5, 2, 8),
    Row().L(2), S(58, 20, 8, 2, 60),
    Row().L(3), S(116, 27, 12, 2, 127),
    Row().L(4), S(170, 58, 15, 2, 1200),

    Species(113),
    Row().L(1), S(60, 30, 13, 2, 80),
    Row().L(2), S(110, 50, 20, 2, 380),
    Row().L(3), S(180, 80, 15, 2, 3800),

    Species(114),
    Row().L(1), S(63, 33, 12, 2, 95),
    Row().L(2), S(106, 33, 15, 2, 300),
    Row().L(3).F(0, 79), S(200, 64, 20, 2, 3500),
    Row().L(3), Draw(256), S(150, 60, 10, 6, 5000).IfDrawn(0, 84), ApStar(200, 10).IfDrawn(0, 84),
        ApStar(200, 12).IfDrawn(0, 84), S(200, 64, 20, 2, 3500).IfDrawn(85, 255),

    Species(115),
    Row().L(1), S(24, 17, 8, 2, 24),
    Row().L(2), S(35, 23, 12, 2, 50),
    Row().L(3), S(65, 30, 23, 2, 116),
    Row().L(4), S(98, 55, 18, 2, 1200),

    Species(116),
    Row(), S(5, 23, 99, 2, 350),

    Species(117),
    Row().L(1), S(70, 25, 12, 2, 64),
    Row().L(2), S(80, 55, 20, 2, 800),
    Row().L(3), S(101, 90, 50, 2, 3500),

    Species(118),
    Row().L(1), S(75, 36, 8, 2, 200),
    Row().L(2), S(110, 42, 13, 2, 400),
    Row().L(3), S(200, 100, 25, 2, 4200),

    Species(119),
    Row().L(1), S(60, 20, 5, 2, 62),
    Row().L(2), S(100, 35, 10, 2, 120),
    Row().L(3), S(170, 50, 14, 2, 1500),

    Species(120),
    Row().L(1), S(40, 15, 16, 2, 66),
    Row().L(2), S(80, 30, 17, 2, 99),
    Row().L(3), S(150, 45, 25, 2, 666),

    Species(121),
    Row().L(1), S(37, 19, 8, 2, 27),
    Row().L(2), S(50, 22, 11, 2, 63),
    Row().L(3), S(150, 45, 15, 2, 800),

    Species(122),
    Row().L(1), S(10, 5, 4, 2, 5),
    Row().L(2), S(46, 23, 13, 2, 48),
    Row().L(3), S(80, 25, 15, 2, 90),

    Species(123),
    Row().L(1), S(28, 10, 11, 2, 15),
    Row().L(2), S(70, 20, 12, 2, 30),
    Row().L(3), S(100, 20, 15, 4, 70),
    Row().L(4), S(120, 30, 18, 4, 500),

    Species(128),
    Row().L(1), S(11, 5, 5, 2, 6),
    Row().L(2), S(50, 25, 10, 2, 55),
    Row().L(3), S(120, 34, 12, 2, 121),

    Species(129),
    Row().L(1), S(27, 21, 12, 2, 30),
    Row().L(2), S(60, 25, 15, 2, 120),
    Row().L(3), S(130, 42, 18, 2, 2400),

    Species(130),
    Row().L(1), S(27, 21, 12, 2, 30),
    Row().L(2), S(60, 25, 15, 4, 120),
    Row().L(3), S(130, 42, 18, 6, 2400),

    Species(131, 132),
    Row().L(1), S(60, 25, 12, 2, 52),
    Row().L(2), S(199, 40, 15, 2, 700),
    Row().L(3), S(240, 50, 15, 2, 2080));

// Order matters within a family: a row limited to certain floors or turns stands before the open
// row for the same level, which covers the rest. The IfDrawn bounds split the range of a Draw, so
// 0 to 63 out of 256 is one case in four. In the friendly rows a further Draw is as wide as the
// branch that takes it: for family 147, 256 less 13 is 243, and 243 less 160 is 83. The four gifts
// thus weigh 13, 160, 57 and 26, which add up to 256. Changing one bound means changing the later
// ranges too.
constexpr auto kHard2Table = Steps(
    Species(73),
    Row().L(1).F(1, 24), S(500, 300, 50, 3, 6000),
    Row().L(1), S(500, 300, 50, 4, 10000),
    Row().L(2).F(1, 24), S(700, 500, 70, 4, 13000),
    Row().L(2), S(700, 500, 70, 6, 20000),
    Row().L(3), S(900, 900, 90, 8, 32767),
    Every().L(1), Hold(594).IfHoldsNothing().Chance(64),
    Every().L(2), Hold(130, 50).IfHoldsNothing().Chance(6),
    Every().L(3), Hold(131, 30).IfHoldsNothing().Chance(65),

    Species(74),
    Row(), S(100, 100, 40, 6, 200),

    Species(75),
    Row().F(80, 93).FromTurn(kLateTurn), S(200, 150, 40, 6, 200),
    Row(), S(200, 150, 40, 4, 200),

    Species(76),
    Row().L(1), S(22, 100, 8, 4, 10),
    Row().L(2), S(50, 200, 15, 4, 50),
    Row().L(3), S(100, 300, 15, 4, 500),

    Species(77),
    Row(), S(250, 100, 20, 8, 32767), ApStar(232, 2), W(kAnger, kEnraged),

    Species(78),
    Row().L(1), S(20, 11, 6, 2, 20),
    Row().L(2), S(100, 40, 22, 2, 200),
    Row().L(3).F(25, 50), S(600, 72, 25, 2, Sc(2800, 4)),
    Row().L(3), Draw(256), S(600, 72, 25, 2, 2800).IfDrawn(96, 255), S(800, 68, 30, 2, 4000).IfDrawn(0, 95),
        SetBits(kByte343, 0x08).IfDrawn(0, 95),

    Species(79),
    Row().L(1), S(88, 22, 12, 3, 0),
    Row().L(2), S(120, 28, 11, 3, 0),
    Row().L(3), S(300, 50, 15, 3, 0), W(kWord476, 2933),

    Species(80),
    Row().L(1), S(95, 35, 2, 2, 120),
    Row().L(2), S(120, 60, 5, 2, 450),
    Row().L(3).F(25, 50), S(350, 130, 10, 2, Sc(5000, 4)),
    Row().L(3), Draw(256), S(350, 130, 10, 2, 5000).IfDrawn(64, 255), S(800, 135, 10, 2, 7000).IfDrawn(0, 63),

    Species(81),
    Row().L(1), S(110, 25, 8, 2, 80),
    Row().L(2), S(120, 40, 12, 3, 800),
    Row().L(3), Draw(256), S2(180, 65, 65, 15, 2, 1450).IfDrawn(96, 255),
        S2(130, 80, 75, 15, 4, 2150).IfDrawn(0, 95),

    Species(82),
    Row().L(1), S(70, 40, 15, 2, 450),
    Row().L(2), S(100, 64, 20, 2, 1000),
    Row().L(3), S(999, 270, 30, 2, Sc(9999, 3)),

    Species(83),
    Row().L(1), S(50, 100, 6, 2, 10),
    Row().L(2), S(101, 200, 10, 2, 50),
    Row().L(3), S(129, 300, 8, 3, 100),

    Species(84),
    Row().L(1), S(45, 28, 8, 3, 50),
    Row().L(2), S(80, 50, 10, 3, 240),
    Row().L(3).From(91), Draw(256), S(120, 99, 12, 5, 3600).IfDrawn(0, 95), S(120, 99, 12, 3, 950).IfDrawn(96, 255),
        kCloak, ApStar(232, 2).IfDrawn(0, 95),
    Row().L(3), Draw(256), S(120, 90, 12, 3, 950).IfDrawn(96, 255), S(120, 90, 12, 3, 3600).IfDrawn(0, 95),
        CloakIfDrawn(0, 95),

    Species(85),
    Row(), S(20, 3, 5, 2, 14),

    Species(86),
    Row(), S(30, 5, 11, 2, 28),

    Species(87),
    Row().L(1), S(41, 40, 15, 2, 151),
    Row().L(2).From(25), S(121, 140, 20, 6, 2403),
    Row().L(2), S(81, 120, 20, 6, 801),

    Species(88),
    Row().L(1), S(1, 2, 99, 4, 3),
    Row().L(2), S(1, 3, 99, 4, 5),
    Row().L(3).F(0, 93), S(6, 60, 99, 6, Sc(1000, 8)),
    Row().L(3), S(397, 120, 99, 2, 9999),

    Species(89),
    Row().L(1), Draw(256), S(10, 70, 99, 2, Sc(2500, 4)).IfDrawn(96, 255),
        S(10, 60, 99, 4, Sc(2500, 4)).IfDrawn(0, 95),
    Row().L(2).From(94).FromTurn(kLateTurn), S(20, 120, 99, 8, 20000), Pk(),
        Draw(256).IfHoldsNothing(), Draw(28).IfDrawn(0, 27), Hold(3, 10).IfDrawn(0, 3),
        Draw(24).IfDrawn(4, 27), Hold(11).IfDrawn(8, 23), Hold(51, 15).IfDrawn(0, 7), Flag99(0),
    Row().L(2), Draw(256), S(500, 150, 99, 2, 25000).IfDrawn(0, 63),
        Named(game::FixedCharaName{"ゴッドマムル+"}).IfDrawn(0, 63),
        Draw(256).IfDrawn(64, 255), S(7, 100, 99, 6, 5000).IfDrawn(128, 255), S(10, 100, 99, 4, 5000).IfDrawn(0, 127),

    Species(90),
    Row().L(1), S(11, 7, 6, 2, 9),
    Row().L(2), S(20, 15, 12, 2, 25),
    Row().L(3), S(77, 40, 15, 2, 108),
    Row().L(4), S(200, 55, 15, 2, Sc(1200, 8)), Pk(),
    Every().L(2, 4), SetBits(kByte342, 0x01),

    Species(91),
    Row().F(5, 90), Enhance(game::EnhanceFlag::kHpDouble),
    Row().From(91), Enhance(game::EnhanceFlag::kSpeedUp), ApStar(190, 13), ApStar(190, 2), ApStar(190, 3),
        W(kLevel, 1),
    Every().From(5), W(kWord486, 2362).ChanceIn(1, 16),

    Species(92),
    Row().L(1), S(80, 35, 15, 3, 95),
    Row().L(2), S(100, 55, 15, 5, 1000),
    Row().L(3), Draw(256), S(150, 76, 30, 8, 3600), ApStar(200, 2).IfDrawn(0, 95),
    Row().L(4).F(0, 90), Draw(4),
        S(150, 76, 30, 8, 3600).IfDrawn(0), Named(game::FixedCharaName{"ミラージュデビル+"}).IfDrawn(0),
        W(kLevel, 3).IfDrawn(0), ClearBits(kByte343, 0x80).IfDrawn(0),
        S(250, 200, 0, 2, 9999).IfDrawn(1), ApStar(200, 2).IfDrawn(1),
        S(200, 86, 10, 7, 7000).IfDrawn(2), ApStar(232, 2).IfDrawn(2),
        S(200, 86, 10, 7, 7000).IfDrawn(3),
    Row().L(4), Draw(4),
        S(250, 206, 0, 2, 9999).IfDrawn(0), S(500, 116, 0, 5, 9999).IfDrawn(1), ApStar(232, 2).IfDrawn(0, 1),
        S(250, 106, 10, 7, 7000).IfDrawn(2), ApStar(200, 2).IfDrawn(2),
        S(250, 96, 10, 9, 7000).IfDrawn(3),

    Species(93),
    Row().L(1), S(50, 20, 11, 2, 51),
    Row().L(2), S(101, 27, 13, 2, 105),
    Row().L(3), S(250, 55, 10, 2, 1500), SetBits(kByte101, 0x01),

    Species(94, 95),
    Row(), Enhance(game::EnhanceFlag::kAttack15),

    Species(96),
    Row().L(1), S(35, 28, 10, 2, 30),
    Row().L(2), S(77, 32, 11, 2, 92),
    Row().L(3), S(150, 41, 15, 2, 600),

    Species(97),
    Row(), Below(8192, 65536), S(5, 20, 99, 6, 600), Else(), S(4, 20, 10, 4, 250),

    Species(98),
    Row().L(1), S(85, 30, 15, 2, 95),
    Row().L(2), S(99, 30, 15, 2, 160),
    Row().L(3).From(25), S(160, 60, 23, 2, 1500),
    Row().L(3), S(160, 50, 23, 2, 500),

    Species(99),
    Row().L(1), S(50, 35, 5, 2, 80),
    Row().L(2), S(90, 66, 5, 2, 300),
    Row().L(3), S(150, 88, 5, 2, 880),

    Species(100),
    Row().L(1), S(58, 28, 18, 2, 65),
    Row().L(2), S(90, 45, 20, 3, 450),
    Row().L(3), S(150, 60, 30, 4, 1450),

    Species(101),
    Row().L(1), Draw(256), S(18, 13, 9, 2, 18).IfDrawn(96, 255), S(16, 10, 9, 4, 18).IfDrawn(0, 95),
        ApStar(200, 2).IfDrawn(0, 95),
    Row().L(2), S(60, 28, 12, 2, 68),
    Row().L(3).F(0, 67), S(62, 40, 24, 4, 115),
    Row().L(3), S(444, 75, 24, 6, 4444), Named(game::FixedCharaName{"さけぶポリゴン+"}),
    Row().L(4), Draw(256), S(200, 65, 44, 2, 2800).IfDrawn(64, 255), S(444, 55, 44, 2, 4444).IfDrawn(0, 63),
        W(kWord478, 3372).IfDrawn(0, 63),

    Species(102),
    Row().L(1), S(70, 20, 15, 2, 50),
    Row().L(2), S(120, 30, 20, 2, 100),
    Row().L(3), Draw(256), S(170, 35, 25, 2, 200).IfDrawn(64, 255), S(150, 75, 25, 2, 200).IfDrawn(0, 63),
    Row().L(4), Draw(256), S(170, 115, 30, 2, 2400).IfDrawn(64, 255), S(145, 145, 30, 2, 4000).IfDrawn(0, 63),

    Species(103),
    Row().L(1), S(6, 7, 0, 2, 6),
    Row().L(2), S(40, 13, 7, 2, 22),
    Row().L(3), S(100, 45, 10, 2, 300),

    Species(104),
    Row().L(1), S(10, 15, 8, 2, 12),
    Row().L(2), S(50, 30, 10, 2, 60),
    Row().L(3), Draw(4), S(140, 60, 20, 2, 300).IfDrawn(0), S(140, 60, 20, 3, 400).IfDrawn(1),
        S(140, 60, 20, 4, 600).IfDrawn(2), S(140, 60, 20, 6, 900).IfDrawn(3),

    Species(105),
    Row().L(1), S(150, 31, 25, 2, 5000),
    Row().L(2), S(240, 41, 15, 2, 10000),
    Row().L(3), S(450, 50, 25, 2, 30000),

    Species(106),
    Row().L(1), S(33, 25, 11, 2, 35),
    Row().L(2), S(110, 45, 5, 3, 135),
    Row().L(3), S(150, 70, 20, 4, 1200),

    Species(107),
    Row().L(1), S(52, 19, 7, 2, 32),
    Row().L(2), S(76, 26, 7, 3, 120),
    Row().L(3), S(150, 53, 10, 4, 2000),

    Species(108),
    Row().L(1), S(40, 16, 17, 2, 42),
    Row().L(2), S(65, 27, 20, 4, 140),
    Row().L(3), S2(68, 35, 35, 22, 6, 195),
    Row().L(4), S2(200, 150, 160, 12, 2, 3100), ApStar(310, 13),

    Species(109),
    Row().L(1), S(55, 30, 12, 2, 47),
    Row().L(2), S(108, 35, 5, 3, 155),
    Row().L(3), S(150, 55, 18, 4, Sc(3500, 4)),

    Species(110),
    Row().L(1), S(62, 33, 10, 2, 80),
    Row().L(2), S(95, 32, 21, 2, 250),
    Row().L(3), S(105, 57, 15, 3, 1000),

    Species(111),
    Row().L(1), S(50, 30, 8, 2, 40),
    Row().L(2), S(100, 42, 15, 2, 420),
    Row().L(3), S(250, 60, 30, 2, Sc(4200, 4)),

    Species(112),
    Row().L(1), S(14, 6, 5, 2, 8),
    Row().L(2), S(40, 24, 9, 2, 60),
    Row().L(3), S(130, 35, 12, 2, 127),
    Row().L(4), Draw(256), S(120, 90, 15, 2, Sc(1200, 4)).IfDrawn(0, 95),
        S(200, 70, 15, 2, Sc(1200, 4)).IfDrawn(96, 255),

    Species(113),
    Row().L(1), S(75, 28, 15, 2, 80),
    Row().L(2), S(120, 40, 20, 2, 380),
    Row().L(3).F(0, 90), Draw(256), S(230, 90, 30, 2, 3800).IfDrawn(64, 255), S(420, 95, 30, 2, 5000).IfDrawn(0, 63),
    Row().L(3), Draw(256), S(930, 120, 15, 2, 8800).IfDrawn(0, 63), S(420, 105, 30, 2, 3800).IfDrawn(64, 255),

    Species(114),
    Row().L(1), S(99, 25, 12, 3, 95),
    Row().L(2), S(122, 31, 15, 4, 300),
    Row().L(3).F(25, 50), S(300, 115, 20, 2, Sc(3500, 4)),
    Row().L(3), Draw(256), S(200, 90, 20, 5, 3500).IfDrawn(64, 255), S(300, 115, 20, 2, 3500).IfDrawn(0, 63),

    Species(115),
    Row().L(1), S(24, 17, 8, 2, 24),
    Row().L(2), S(35, 22, 12, 2, 50),
    Row().L(3), S(65, 35, 23, 2, 116),
    Row().L(4).F(0, 50), S(130, 60, 21, 2, Sc(1800, 2)),
    Row().L(4), S(180, 80, 21, 2, 2600),

    Species(116),
    Row().F(0, 90), S(7, 25, 99, 4, 777),
    Row(), S(999, 77, 99, 1, 7777),

    Species(117),
    Row().L(1), S(100, 23, 12, 2, 64),
    Row().L(2), S(100, 57, 25, 2, 800),
    Row().L(3).F(25, 50), S(101, 95, 60, 2, Sc(3001, 4)),
    Row().L(3), Draw(256), S(101, 95, 60, 2, 3001).IfDrawn(64, 255), S(101, 105, 70, 2, 4001).IfDrawn(0, 63),

    Species(118),
    Row().L(1), S(80, 32, 12, 2, 200),
    Row().L(2), S(110, 50, 21, 2, 400),
    Row().L(3).F(25, 50), S(270, 115, 30, 2, Sc(4500, 4)),
    Row().L(3), Draw(256), S(270, 115, 30, 2, 4500).IfDrawn(64, 255), S(320, 120, 45, 2, 6500).IfDrawn(0, 63),
    Every(), W(kWord480, 2563),

    Species(119),
    Row().L(1), S(70, 20, 5, 2, 62),
    Row().L(2), S(120, 35, 10, 2, 120),
    Row().L(3), S(150, 50, 14, 8, 3500),

    Species(120),
    Row().L(1), S(45, 15, 16, 2, 66),
    Row().L(2), S(80, 30, 17, 3, 99),
    Row().L(3), S(666, 45, 25, 2, 667),

    Species(121),
    Row().L(1), S(35, 21, 8, 2, 27),
    Row().L(2), S(43, 29, 11, 4, 93),
    Row().L(3), S(120, 57, 15, 8, 800),

    Species(122),
    Row().L(1), S(10, 5, 4, 2, 5),
    Row().L(2), S(51, 23, 13, 2, 48),
    Row().L(3).F(0, 67), S(90, 33, 15, 2, 90),
    Row().L(3), S(90, 33, 15, 8, 90), W(kAnger, kEnraged),

    Species(123),
    Row().L(1), Draw(256), S(40, 10, 11, 2, 15).IfDrawn(64, 255), S(40, 8, 11, 4, 15).IfDrawn(0, 63),
    Row().L(2), S(180, 30, 12, 2, 30),
    Row().L(3), Draw(256), S(300, 65, 15, 2, 70).IfDrawn(64, 255), S(100, 40, 15, 6, 70).IfDrawn(0, 63),
    Row().L(4), Draw(256), S(500, 85, 18, 2, 900).IfDrawn(32, 255), S(999, 45, 18, 8, 9000).IfDrawn(0, 31),

    Species(124),
    Row().L(3), S2(120, 100, 130, 20, 4, 2500), Hold(295).IfHoldsNothing().Chance(10),

    Species(126),
    Row(), S(200, 80, 40, 3, 2800), Pk(), Hold(291).IfHoldsNothing().Chance(10),

    Species(128),
    Row().L(1), S(11, 5, 5, 2, 6),
    Row().L(2), S(55, 25, 10, 2, 55),
    Row().L(3).F(0, 50), S(100, 40, 12, 2, 121),
    Row().L(3), S(120, 40, 12, 2, 1100), W(kAnger, kEnraged),

    Species(129),
    Row().L(1), S(40, 20, 12, 2, 30),
    Row().L(2), S(60, 33, 15, 6, 120),
    Row().L(3), S(150, 66, 18, 8, 1800), Pk(),
    Every().L(1, 3), SetBits(kByte342, 0x01),

    Species(130),
    Row().L(1), S(40, 20, 12, 3, 30),
    Row().L(2), S(60, 33, 15, 4, 120),
    Row().L(3), S(150, 50, 18, 2, 1800),
    Every().L(1, 3), SetBits(kByte342, 0x01),

    Species(131),
    Row().L(1), S(60, 30, 0, 4, 52),
    Row().L(2), S(200, 50, 0, 6, 700),
    Row().L(3), S(300, 60, 0, 8, 2080),

    Species(132),
    Row().L(1), S(60, 20, 0, 2, 52),
    Row().L(2), S(200, 30, 0, 2, 700),
    Row().L(3), S(300, 55, 0, 2, 2080),

    // The friendly characters: a branch of each draw takes the next one.
    Species(147),
    Row(), Named(game::FixedCharaName{"ジンパチ+"}), Draw(256), Hold(51, 15).IfDrawn(0, 12),
        Draw(243).IfDrawn(13, 255), Give(57, -200).IfDrawn(0, 159),
        Draw(83).IfDrawn(160, 242), Give(328).IfDrawn(26, 82), Give(306).IfDrawn(0, 25),

    Species(149),
    Row(), Named(game::FixedCharaName{"コッパ+"}), Hold(1),

    Species(151),
    Row(), Speed(3), Named(game::FixedCharaName{"キハチ+"}), Draw(256), Hold(28).IfDrawn(128, 255),
        Hold(2).IfDrawn(0, 127),

    Species(153),
    Row(), Named(game::FixedCharaName{"ヘイジ+"}), Draw(256), Hold(11).IfDrawn(0, 12),
        Draw(243).IfDrawn(13, 255), Give(322).IfDrawn(0, 44),
        Draw(198).IfDrawn(45, 242), Give(57, -200).IfDrawn(70, 197), Give(294).IfDrawn(0, 69),

    Species(155),
    Row(), Named(game::FixedCharaName{"ミナモ+"}), Draw(256), Hold(3, 10).IfDrawn(0, 25),
        Draw(230).IfDrawn(26, 255), Give(331).IfDrawn(0, 44),
        Draw(185).IfDrawn(45, 229), Give(313).IfDrawn(0, 44),
        Draw(140).IfDrawn(45, 184), Give(319).IfDrawn(0, 69), Give(278).IfDrawn(70, 139));
// clang-format on

}  // namespace

// The table ChouhiHard hands to ConvertOnce. It has no entry for families 124 and 126 or for the
// friendly characters, which only the other table lists. A monster that no row covers, such as
// family 91 below floor 5, keeps its values but is still marked.
constexpr RowTable kHardRows{kHardTable};
// The table for ChouhiHard2. It stands alone and takes nothing from kHardTable, so a change meant
// for both classes has to be made in both tables.
constexpr RowTable kHard2Rows{kHard2Table};

}  // namespace hacks::monster_rows::chouhi_table

namespace hacks {

namespace chouhi_monsters {
namespace {

using game::CharaRecord;
using game::WriteBackMask;
using monster_rows::ExpForm;

// The band includes both its ends and matches the F(25, 50) rows of kHard2Table, where an Sc value
// is therefore scaled each time. In rows without a floor range, such as family 82 at level 3, this
// band alone decides. Moving it means moving those rows as well.
constexpr std::uint16_t kFirstScaledFloor = 25;
constexpr std::uint16_t kLastScaledFloor = 50;
// The largest signed 16-bit number, and also the highest experience written as a plain value in
// kHard2Table. It is 64 bits wide so that std::min can compare it with the 64-bit product without
// a cast.
constexpr std::int64_t kScaledCap = 32767;

// Marked statuses; the two-value form is experience through
// ScaleOnFloors25To50.
class ChouhiStatus final : public monster_rows::MarkedStatus {
public:
    // Called while a row's status is being applied, to turn the row's experience entry into the
    // number to store. This is the one place where the tables depend on the floor through a
    // calculation and not through the choice of a row.
    std::uint16_t Experience(const monster_rows::Exp& exp) override {
        // Plain entries, such as the 3000 of S(500, 200, 50, 2, 3000), carry a single value and
        // are stored as they stand on any floor.
        if (exp.form != ExpForm::kE2) return exp.values[0];
        // The cast loses nothing: inside the band the result is at most 32767, and outside it the
        // function returns the first value, which was a 16-bit number to begin with.
        return static_cast<std::uint16_t>(VeyraHackChouhiHard2::ScaleOnFloors25To50(exp.values[0], exp.values[1]));
    }
};

// An unmarked monster gets its family's rule for its level, then the one
// mark: 0x10 and the rule's own bits; 0 for a marked one.
WriteBackMask ConvertOnce(const monster_rows::RowTable& table, game::ObjView obj, game::ObjExtView ext) {
    // Makes the conversion happen once. Without this test each later visit would draw the variants
    // again, so a monster could change its strength during a fight, and its status would be
    // written anew. Returning 0 reports that nothing has to be written back.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // Gathers what a row can ask about: the level, the floor and the turns spent on it. The turn
    // count is that of the moment of conversion. A family 89 monster of level 2 on floor 94
    // converted at turn 799 takes the ordinary row and is marked, so it does not move to the late
    // row when turn 800 comes; one converted at turn 800 or after does get the late row.
    const monster_rows::Visit visit{.level = obj[CharaRecord::kLevel],
                                    .currentFloor = snapshot.currentFloor,
                                    .floorTurns = snapshot.floorTurns};
    // A new object for each monster, so nothing is carried from one conversion to the next.
    ChouhiStatus status;
    // The status object goes in by reference, so the shared row code can call back into Experience
    // above for scaled entries. The returned mask covers only what the rows changed.
    const WriteBackMask rule = monster_rows::ApplyRows(table, obj, ext, visit, status);
    // The mark comes after the rows, since a row may give the monster another name. Both masks are
    // joined, so the mark is written back even when no row applied; otherwise the monster would
    // come through here again on the next visit.
    return rule | game::AppendCharaNameText(obj, "", true);
}

}  // namespace
}  // namespace chouhi_monsters

// Differs from the ChouhiHard2 hook only in the table it passes. The address goes unused, because
// changes are made through the view and reported by the mask.
game::WriteBackMask VeyraHackChouhiHard::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    return chouhi_monsters::ConvertOnce(monster_rows::chouhi_table::kHardRows, obj, ext);
}

// Replaces the base class's hook and does not call it. Running both would not combine the tables:
// the first conversion marks the monster, and the second would then return 0.
game::WriteBackMask VeyraHackChouhiHard2::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    return chouhi_monsters::ConvertOnce(monster_rows::chouhi_table::kHard2Rows, obj, ext);
}

// Static, so that ChouhiStatus can call it without holding a hack object. It is meant for the
// experience values of Sc, but it works on plain integers and touches no monster.
int VeyraHackChouhiHard2::ScaleOnFloors25To50(int value, int factor) {
    using namespace chouhi_monsters;
    // Reads the same snapshot field that ConvertOnce puts into its Visit, so the scaling and the
    // choice of row go by the same floor number.
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    // Floors 24 and 51 already fall outside the band. The value is returned here without the cap,
    // so the limit of 32767 holds for scaled results only.
    if (floor < kFirstScaledFloor || floor > kLastScaledFloor) return value;
    // Multiplies in 64 bits, so two large integers cannot overflow before the cap is applied. For
    // example 1000 x 8 gives 8000 unchanged, while 5000 x 8 = 40000 would be cut to 32767. The
    // result then fits an int again.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{value} * factor, kScaledCap));
}

}  // namespace hacks
