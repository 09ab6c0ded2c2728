/*
 * Holds a constant table of monster values chosen by species, level and floor, and wraps it as
 * kRows. The table is one flat token list: Species opens an entry, Row or Every opens a group with
 * its conditions, and the value tokens behind it belong to that group. Rows of an entry are
 * alternatives in order, so a floor-limited row has to stand before the general row of the same
 * level, while Every adds its values beside the row taken. A draw token supplies one number which
 * the gated tokens after it compare with their ranges, so the draw comes first.
 */
#pragma once

// VeyraLoid's monster table in the rows' own notation: fixed values by
// species and level through the marked setters, some with draws on the
// current floor's bands. Species without an entry, and levels without a
// row, get no values.

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "hacks/common/monster_rows.h"

namespace hacks::monster_rows::veyra_loid_table {

// A random Ereki circuit kind for a held item.
std::uint16_t PickCircuit();

// Rows split at these current floors.
inline constexpr std::uint16_t kDeepFloor = 91;
// Evaluates to 90 and serves as the inclusive end of the shallow rows of species 84, 91, 92 and
// 113. Deriving it from kDeepFloor keeps the bands adjacent: if the two were set apart by hand, a
// floor between them could match neither band, or both. For species 91 the shallow band starts at
// 5, so floors 1 to 4 give it nothing.
inline constexpr std::uint16_t kLastShallowFloor = kDeepFloor - 1;
// Level 3 of species 101 and 122 takes its second row from this floor.
inline constexpr std::uint16_t kLevel3SplitFloor = 68;
// Level 3 of species 88 takes its second row from this floor.
inline constexpr std::uint16_t kSpecies88SplitFloor = 94;
// The last ten floors, and those of them past the shallow rows.
inline constexpr game::FloorRange kDeepFloors{90, 99};
// Covers floors 91 to 99, one floor less than kDeepFloors. On floor 90 a level 3 monster of
// species 79 therefore already gets its byte 482 value, while species 116 still takes its general
// row, S(7, 25, 99, 4, 777). On floor 91 species 116 changes to S(999, 77, 99, 1, 7777). This band
// also has a last floor, whereas rows written with From(kDeepFloor) name none.
inline constexpr game::FloorRange kDeepRowFloors{kDeepFloor, kDeepFloors.last};

// Level 3 of species 93 sets bit 0x01 here. The change goes through SetBits rather than B because
// the byte holds separate flags and the others must survive.
inline constexpr ObjField<std::uint8_t> kFlags101 = CharaRecord::kFlagByte101;
// The routine words start at offset 464 and are two bytes wide, so index 6 lies at 464 + 6 * 2 =
// 476. A different index would put the 2933 of species 79, level 3, into another routine word.
inline constexpr ObjField<std::uint16_t> kWord476 = CharaRecord::kRoutineWords[6];
// Some rows write the level as well as being chosen by it. In the shallow level 4 row of species
// 92, draw 0 gives the same S(150, 76, 30, 8, 3600) as the level 3 row and then sets the level to
// 3, so level and values agree. Species 91 from floor 91 and species 115 at level 4 on floors 90
// to 99 are set to level 1 but take the values of their own rows. An Every with a level condition
// added to these entries would need care, since the level may have changed by then.
inline constexpr ObjField<std::uint16_t> kLevel = CharaRecord::kLevel;
// Takes game::kCounterHeld for species 77 at whatever level, and for species 122 only in the
// second level 3 row, from floor 68. That second row differs from the first also in its fourth S
// value, 8 instead of 2, and in the bits it clears in byte 343.
inline constexpr ObjField<std::uint16_t> kAnger = CharaRecord::kAngerCounter;
// Shared by five entries, so changing it affects them all: species 94 and 105 without a floor
// condition, species 79 and 109 on floors 90 to 99, and species 115 in its level 4 row for those
// same floors.
inline constexpr std::uint8_t kByte482Value = 0x2C;
// Goes into the colour byte in one row only, level 4 of species 115 on floors 90 to 99, together
// with the fixed name and the level change. The general level 4 row leaves the colour as it is.
inline constexpr std::uint8_t kBossColour = 160;
// ChangeCharaStateByType's type that sets +2 bit 0x20, +38 = 9 and the
// extension's bit 0x10, and clears +100 bit 0x04.
inline constexpr std::uint16_t kDisguisedState = 4;

// Given at level 2 of species 89 when the byte draw is under 64, that is 64 values in 256 or one
// monster in four.
inline constexpr game::FixedCharaName kGodMamul{"ゴッドマムル+"};
// Given at level 3 of species 101 from floor 68 on, without a draw. Up to floor 67 the earlier row
// matches first, and the name stays unchanged.
inline constexpr game::FixedCharaName kShoutingPolygon{"さけぶポリゴン+"};
// Belongs to draw 0 of the four in the shallow level 4 row of species 92, a chance of one in four
// up to floor 90. The row from floor 91 draws from four as well but names none of its results.
inline constexpr game::FixedCharaName kMirageDevil{"ミラージュデビル+"};
// Used by the floor 90 to 99 row of species 115, level 4. That row must stay above the plain level
// 4 row, which has no floor condition and would otherwise match first.
inline constexpr game::FixedCharaName kOtotoMarshal{"オトト大元帥+"};

// r < 96 and r < 64 of a byte draw, and the rest.
constexpr Token Under96(Token t) { return t.IfDrawn(0, 95); }
// The complement of Under96, passing on 160 of 256 values. The bounds are inclusive and meet
// without a gap: at level 3 of species 78 a draw of 95 gives S(800, 68, 30, 2, 4000) and a draw of
// 96 gives S(600, 72, 25, 2, 2800). Changing one bound without the other would leave some draws
// with no values or with both.
constexpr Token From96(Token t) { return t.IfDrawn(96, 255); }
// Passes on 64 of 256 values, one in four. It makes no draw itself but only adds the condition to
// the token, so a ByteDraw has to stand earlier in the same row. Several tokens gated this way
// share that one number and succeed or fail together.
constexpr Token Under64(Token t) { return t.IfDrawn(0, 63); }
// Passes on the remaining 192 values, three in four. At level 3 of species 80 a draw of 63 gives
// S(800, 135, 10, 2, 7000), and a draw of 64 gives S(350, 130, 10, 2, 5000).
constexpr Token From64(Token t) { return t.IfDrawn(64, 255); }
// Gives 0 to 255, the span the gates above divide between them. They don't suit the Draw(4) rows,
// where 0 to 3 would always count as under 64. Other splits state their range directly: IfDrawn(0,
// 50) at level 1 of species 73 passes on 51 of 256 values, and IfDrawn(0, 31) at level 4 of
// species 123 on 32, one in eight.
constexpr Token ByteDraw() { return Draw(256); }

// clang-format off
inline constexpr Token kTable[] = {
    Species(73),
    Row().L(1), S(500, 300, 50, 4, 10000), ByteDraw().IfHoldsNothing(), HoldPicked(PickCircuit, 0).IfDrawn(0, 50),
    Row().L(2), S(700, 500, 70, 6, 20000), ByteDraw().IfHoldsNothing(), HoldPicked(PickCircuit, 0).IfDrawn(0, 127),
    Row().L(3), S(900, 900, 90, 8, 32767), HoldPicked(PickCircuit, 0).IfHoldsNothing(),

    Species(74),
    Row().L(1, 4), S(100, 100, 40, 6, 200),

    Species(75),
    Row().L(1, 4), S(200, 150, 40, 4, 200),

    Species(76),
    Row().L(1), S(22, 100, 8, 4, 10),
    Row().L(2), S(50, 200, 15, 4, 50),
    Row().L(3), S(100, 300, 15, 4, 500),

    Species(77),
    Row().L(1, 4), S(250, 100, 20, 8, 32767),
    Every(), ApStar(232, 2), W(kAnger, game::kCounterHeld),

    Species(78),
    Row().L(1), S(20, 11, 6, 2, 20),
    Row().L(2), S(100, 40, 22, 2, 200),
    Row().L(3), ByteDraw(), Under96(S(800, 68, 30, 2, 4000)), Under96(SetBits(kByte343, 0x08)),
        From96(S(600, 72, 25, 2, 2800)),

    Species(79),
    Row().L(1), S(88, 22, 12, 3, 0),
    Row().L(2), S(120, 28, 11, 3, 0),
    Row().L(3), S(300, 50, 15, 3, 0), W(kWord476, 2933),
    Every().F(kDeepFloors.first, kDeepFloors.last), B(kByte482, kByte482Value),

    Species(80),
    Row().L(1), S(95, 35, 2, 2, 120),
    Row().L(2), S(120, 60, 5, 2, 450),
    Row().L(3), ByteDraw(), Under64(S(800, 135, 10, 2, 7000)), From64(S(350, 130, 10, 2, 5000)),

    Species(81),
    Row().L(1), S(110, 25, 8, 2, 80),
    Row().L(2), S(120, 40, 12, 3, 800),
    Row().L(3), ByteDraw(), Under96(S2(130, 80, 75, 15, 4, 2150)), From96(S2(180, 65, 65, 15, 2, 1450)),
    Every(), SetBits(kByte342, 0x10),

    Species(82),
    Row().L(1), S(70, 40, 15, 2, 450),
    Row().L(2), S(100, 64, 20, 2, 1000),
    Row().L(3), S(999, 270, 30, 2, 9999),

    Species(83),
    Row().L(1), S(50, 100, 6, 2, 10),
    Row().L(2), S(101, 200, 10, 2, 50),
    Row().L(3), S(129, 300, 8, 3, 100),

    Species(84),
    Row().L(1), S(45, 28, 8, 3, 50),
    Row().L(2), S(80, 50, 10, 3, 240),
    Row().L(3).F(1, kLastShallowFloor), ByteDraw(), Under96(S(120, 90, 12, 3, 3600)), From96(S(120, 90, 12, 3, 950)),
        Under96(ApStar(213, 9)), Under96(State(kDisguisedState)),
    Row().L(3).From(kDeepFloor), ByteDraw(), Under96(S(120, 99, 12, 5, 3600)), From96(S(120, 99, 12, 3, 950)),
        ApStar(213, 9), State(kDisguisedState), Under96(ApStar(232, 2)),

    Species(85),
    Row().L(1, 4), S(20, 3, 5, 2, 14),

    Species(86),
    Row().L(1, 4), S(30, 5, 11, 2, 28),

    Species(87),
    Row().L(1), S(41, 40, 15, 2, 151),
    Row().L(2), S(81, 120, 20, 6, 801),

    Species(88),
    Row().L(1), S(1, 2, 99, 4, 3),
    Row().L(2), S(1, 3, 99, 4, 5),
    Row().L(3).F(1, kSpecies88SplitFloor - 1), S(6, 60, 99, 6, 1000),
    Row().L(3), S(397, 120, 99, 2, 9999),

    Species(89),
    Row().L(1), ByteDraw(), Under96(S(10, 60, 99, 4, 2500)), From96(S(10, 70, 99, 2, 2500)),
    Row().L(2), ByteDraw(), Under64(S(500, 150, 99, 2, 25000)), Under64(Named(kGodMamul)),
        From64(ByteDraw()), S(7, 100, 99, 6, 5000).IfDrawn(128, 255), S(10, 100, 99, 4, 5000).IfDrawn(0, 127),

    Species(90),
    Row().L(1), S(11, 7, 6, 2, 9),
    Row().L(2), S(20, 15, 12, 2, 25),
    Row().L(3), S(77, 40, 15, 2, 108),
    Row().L(4), S(200, 55, 15, 2, 2400), Pk(),
    Every().L(2, 4), SetBits(kByte342, 0x01),

    Species(91),
    Row().F(5, kLastShallowFloor), Enhance(game::EnhanceFlag::kHpDouble),
    Row().From(kDeepFloor), Enhance(game::EnhanceFlag::kSpeedUp), ApStar(190, 13), ApStar(190, 2), ApStar(190, 3),
        W(kLevel, 1),
    Every().From(5), W(kWord486, 2362).ChanceIn(1, 16),

    Species(92),
    Row().L(1), S(80, 35, 15, 3, 95),
    Row().L(2), S(100, 55, 15, 5, 1000),
    Row().L(3), S(150, 76, 30, 8, 3600), ByteDraw(), Under96(ApStar(200, 2)),
    Row().L(4).F(1, kLastShallowFloor), Draw(4),
        S(150, 76, 30, 8, 3600).IfDrawn(0), Named(kMirageDevil).IfDrawn(0), W(kLevel, 3).IfDrawn(0),
            ClearBits(kByte343, 0x80).IfDrawn(0),
        S(250, 200, 0, 2, 9999).IfDrawn(1), ApStar(200, 2).IfDrawn(1),
        S(200, 86, 10, 7, 7000).IfDrawn(2), ApStar(232, 2).IfDrawn(2),
        S(200, 86, 10, 7, 7000).IfDrawn(3),
    Row().L(4), Draw(4),
        S(250, 206, 0, 2, 9999).IfDrawn(0), ApStar(232, 2).IfDrawn(0),
        S(500, 116, 0, 5, 9999).IfDrawn(1), ApStar(232, 2).IfDrawn(1),
        S(250, 106, 10, 7, 7000).IfDrawn(2), ApStar(200, 2).IfDrawn(2),
        S(250, 96, 10, 9, 7000).IfDrawn(3),

    Species(93),
    Row().L(1), S(50, 20, 11, 2, 51),
    Row().L(2), S(101, 27, 13, 2, 105),
    Row().L(3), S(250, 55, 10, 2, 1500), SetBits(kFlags101, 0x01),

    Species(94),
    Row().L(1, 4), Enhance(game::EnhanceFlag::kAttack15),
    Every(), B(kByte482, kByte482Value),

    Species(95),
    Row().L(1, 4), Enhance(game::EnhanceFlag::kAttack15),

    Species(96),
    Row().L(1), S(35, 28, 10, 2, 30),
    Row().L(2), S(77, 32, 11, 2, 92),
    Row().L(3), S(150, 41, 15, 2, 600),

    Species(97),
    Row().IfSpecial(0).ChanceIn(8192, 65536), S(5, 20, 99, 6, 600),
    Row(), S(4, 20, 10, 4, 250),

    Species(98),
    Row().L(1), S(85, 30, 15, 2, 95),
    Row().L(2), S(99, 30, 15, 2, 160),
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
    Row().L(1), ByteDraw(), Under96(S(16, 10, 9, 4, 18)), Under96(ApStar(200, 2)), From96(S(18, 13, 9, 2, 18)),
    Row().L(2), S(60, 28, 12, 2, 68),
    Row().L(3).F(1, kLevel3SplitFloor - 1), S(62, 40, 24, 4, 115),
    Row().L(3), S(444, 75, 24, 6, 4444), Named(kShoutingPolygon),
    Row().L(4), ByteDraw(), Under64(S(444, 55, 44, 2, 4444)), From64(S(200, 65, 44, 2, 2800)), W(kWord478, 3129),

    Species(102),
    Row().L(1), S(70, 20, 15, 2, 50),
    Row().L(2), S(120, 30, 20, 2, 100),
    Row().L(3), ByteDraw(), Under64(S(150, 75, 25, 2, 200)), From64(S(170, 35, 25, 2, 200)),
    Row().L(4), ByteDraw(), Under64(S(145, 145, 30, 2, 4000)), From64(S(170, 115, 30, 2, 2400)),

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
    Row().L(1), S(150, 31, 25, 2, 10000),
    Row().L(2), S(240, 41, 15, 2, 20000),
    Row().L(3), S(450, 50, 25, 2, 32767),
    Every(), B(kByte482, kByte482Value),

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
    Every(), SetBits(kByte342, 0x10),

    Species(109),
    Row().L(1), S(55, 30, 12, 2, 47),
    Row().L(2), S(108, 35, 5, 3, 155),
    Row().L(3), S(150, 55, 18, 4, 3500),
    Every().F(kDeepFloors.first, kDeepFloors.last), B(kByte482, kByte482Value),

    Species(110),
    Row().L(1), S(62, 33, 10, 2, 80),
    Row().L(2), S(95, 32, 21, 2, 250),
    Row().L(3), S(105, 57, 15, 4, 1000),

    Species(111),
    Row().L(1), S(50, 30, 8, 2, 40),
    Row().L(2), S(100, 42, 15, 2, 420),
    Row().L(3), S(250, 60, 30, 2, 4200),

    Species(112),
    Row().L(1), S(14, 6, 5, 2, 8),
    Row().L(2), S(40, 24, 9, 2, 60),
    Row().L(3), S(130, 35, 12, 2, 127),
    Row().L(4), ByteDraw(), Under96(S(120, 90, 15, 2, 1200)), From96(S(200, 70, 15, 2, 1200)),

    Species(113),
    Row().L(1), S(75, 28, 15, 2, 80),
    Row().L(2), S(120, 40, 20, 2, 380),
    Row().L(3).F(1, kLastShallowFloor), ByteDraw(), Under64(S(420, 95, 30, 2, 5000)),
        From64(S(230, 90, 30, 2, 3800)),
    Row().L(3), ByteDraw(), Under64(S(930, 120, 15, 2, 8800)), From64(S(420, 105, 30, 2, 3800)),
    Every(), SetBits(kByte342, 0x02),

    Species(114),
    Row().L(1), S(99, 25, 12, 3, 95),
    Row().L(2), S(122, 31, 15, 4, 300),
    Row().L(3), S(300, 115, 20, 2, 3500),

    Species(115),
    Row().L(1), S(24, 17, 8, 2, 24),
    Row().L(2), S(35, 22, 12, 2, 50),
    Row().L(3), S(65, 35, 23, 2, 116),
    Row().L(4).F(kDeepFloors.first, kDeepFloors.last), S(200, 70, 30, 2, 5000), ApStar(259, 2), ApStar(259, 3),
        ApStar(259, 13), Named(kOtotoMarshal), W(kLevel, 1), B(kByte482, kByte482Value), B(kColourByte, kBossColour),
    Row().L(4), S(130, 60, 21, 2, 1800),

    Species(116),
    Row().F(kDeepRowFloors.first, kDeepRowFloors.last), S(999, 77, 99, 1, 7777),
    Row(), S(7, 25, 99, 4, 777),

    Species(117),
    Row().L(1), S(100, 23, 12, 2, 64),
    Row().L(2), S(100, 57, 25, 2, 800),
    Row().L(3), ByteDraw(), Under64(S(101, 105, 70, 2, 4001)), From64(S(101, 95, 60, 2, 3001)),
        SetBits(kByte342, 0x1E),

    Species(118),
    Row().L(1), S(80, 32, 12, 2, 200),
    Row().L(2), S(110, 50, 21, 2, 400),
    Row().L(3), ByteDraw(), Under64(S(320, 120, 45, 2, 6500)), From64(S(270, 115, 30, 2, 4500)),
    Every(), W(kWord480, 2563),

    Species(119),
    Row().L(1), S(70, 20, 5, 2, 62),
    Row().L(2), S(120, 35, 10, 2, 120),
    Row().L(3), S(150, 50, 14, 4, 3500),

    Species(120),
    Row().L(1), S(45, 15, 16, 2, 66),
    Row().L(2), S(80, 30, 17, 3, 99),
    Row().L(3), S(666, 45, 25, 2, 667),

    Species(121),
    Row().L(1), S(35, 30, 8, 2, 27),
    Row().L(2), S(43, 45, 11, 4, 93),
    Row().L(3), S(120, 80, 15, 8, 800),
    Every(), ApStar(311, 4),

    Species(122),
    Row().L(1), S(10, 5, 4, 2, 5),
    Row().L(2), S(51, 23, 13, 2, 48),
    Row().L(3).F(1, kLevel3SplitFloor - 1), S(90, 33, 15, 2, 90),
    Row().L(3), S(90, 33, 15, 8, 90), W(kAnger, game::kCounterHeld), ClearBits(kByte343, 0x06),

    Species(123),
    Row().L(1), ByteDraw(), Under64(S(40, 8, 11, 4, 15)), From64(S(40, 10, 11, 2, 15)),
    Row().L(2), S(180, 30, 12, 2, 30),
    Row().L(3), ByteDraw(), Under64(S(100, 40, 15, 6, 70)), From64(S(300, 65, 15, 2, 70)),
    Row().L(4), ByteDraw(), S(999, 45, 18, 8, 9000).IfDrawn(0, 31), S(500, 85, 18, 2, 900).IfDrawn(32, 255),

    Species(128),
    Row().L(1), S(11, 5, 5, 2, 6),
    Row().L(2), S(55, 25, 10, 2, 55),
    Row().L(3), S(100, 40, 12, 2, 121),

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
};
// clang-format on

inline constexpr RowTable kRows{kTable};

}  // namespace hacks::monster_rows::veyra_loid_table
