/*
 * Holds the family's species rows as a constexpr token table and applies them to a monster record.
 * RunSpeciesFirstVisit hands the table to the shared row runner together with the record, the
 * floor, a chance column and an SmpiRows object. The runner knows nothing of this family's
 * difficulties: it calls back into SmpiRows for the experience value and for storing the status
 * numbers. Experience in turn relies on the SelectByDifficulty functions of the monster rules. The
 * table is constant and SmpiRows lives for one call, so no state is kept here between monsters.
 */
#include "hacks/monster/shinsou_mpi/smpi_species_table.h"

#include "hacks/common/monster_rows.h"
#include "hacks/monster/shinsou_mpi/smpi_monster_rules.h"

// The table's names are the notation's, in a namespace of its own.
namespace hacks::monster_rows::shinsou_mpi_table {

// clang-format off
constexpr Token kTable[] = {
    Species(73),
    Row().L(1), S(500, 500, 50, 2, 5000), Hold(594).IfHoldsNothing().Chance(65),
    Row().L(2), S(700, 700, 70, 4, 10000), Hold(594).IfHoldsNothing().Chance(33),
    Row().L(3), S(900, 900, 90, 6, 30000), SetBits(kByte343, 0x20), B(kByte482, 44),
        Hold(594).IfHoldsNothing().Chance(17),

    Species(74),
    Row().F(1, 33), S(100, 100, 40, 4, 0), T1(),
    Row().F(34, 66), S(200, 200, 40, 6, 0), T2(),
    Row().From(67), S(300, 300, 40, 6, 0), T3(), Pk(),

    Species(75),
    Row().F(1, 33), S(250, 250, 40, 2, 0), T1(),
    Row().F(34, 66), S(500, 500, 40, 2, 0), T2(),
    Row().From(67), S2(750, 750, 750, 40, 2, 0), T3(), Ap(255, 2), Ap(255, 3), Ap(310, 13),

    Species(76),
    Row().L(1), S(8, 0, 8, 4, 10), Pair(),
    Row().L(2), S(50, 0, 15, 2, 50),
    Row().L(3).F(1, 43), S(100, 35, 20, 2, 100), T1(),
    Row().L(3).F(44, 65), S(110, 40, 25, 2, E2(200, 100)), T2(),
    Row().L(3).From(66), S(150, 50, 30, 8, E2(400, 100)), T3(), Ap(268, 2),
    Every().L(3), Ap(268, 3), Ap(200, 10), Ap(173, 4),

    Species(77),
    Row().F(1, 33), S(45, 25, 13, 2, 200), T1(),
    Row().F(34, 66), S(100, 45, 15, 2, E2(1500, 200)), T2(), Ap(291, 4),
    Row().From(67), S(150, 55, 18, 4, E2(2000, 200)), T3(), Ap(223, 4),

    Species(78),
    Row().L(1), S(20, 11, 5, 2, 20),
    Row().L(2), S(72, 32, 20, 2, 200),
    Row().L(3).F(1, 81), S(200, 65, 20, 2, 2000), T1(),
    Row().L(3).F(82, 93), S(200, 65, 20, 2, E4(2500, 3000, 2500, 2000)), T2(), Ap(291, 4),
    Row().L(3).From(94), S(800, 65, 20, 2, E4(3000, 4000, 3000, 2000)), T3(), Ap(300, 2), Ap(300, 3), Ap(291, 4),
        SetBits(kByte343, 0x08),

    Species(79),
    Row().L(1), S(53, 22, 10, 2, 58),
    Row().L(2), S(70, 30, 15, 2, 103),
    Row().L(3).F(1, 81), S(200, 55, 15, 4, 1500), T1(),
    Row().L(3).F(82, 93), S(200, 60, 15, 4, E2(2000, 1500)), T2(), Ap(291, 4),
    Row().L(3).From(94), S(200, 65, 15, 4, E4(2500, 3000, 2500, 1500)), T3(), Ap(291, 4),
    Every(), W(kWord480, 2562),

    Species(80),
    Row().L(1), S(95, 35, 2, 2, 120),
    Row().L(2).F(1, 35), S(120, 55, 5, 2, 450), T1(),
    Row().L(2).From(36), S(140, 60, 5, 2, E4(700, 700, 700, 450)), T2(),
    Row().L(3).F(1, 81), S(500, 140, 6, 2, E4(5500, 6000, 5500, 5500)), T1(),
    Row().L(3).F(82, 93), S(700, 150, 6, 2, E4(6000, 7000, 6000, 5500)), T2(),
    Row().L(3).From(94), S(800, 160, 6, 2, E4(6500, 8000, 6500, 5500)), T3(),
        EquipSealed(43, 12).IfPlain().IfHolding(), B(kByte480, 1),

    Species(81),
    Row().L(1), S2(70, 20, 20, 8, 2, 80),
    Row().L(2).F(1, 35), S2(75, 40, 40, 12, 2, 800), T1(),
    Row().L(2).From(36), S2(120, 45, 45, 12, 2, 1050), T2(),
    Row().L(3).F(1, 70), S2(300, 70, 70, 15, 2, 2500), T1(),
    Row().L(3).F(71, 93), S2(350, 70, 70, 15, 4, E4(3000, 3500, 3000, 2500)), T2(),
    Row().L(3).From(94), S2(400, 100, 100, 15, 4, E4(3500, 5000, 3500, 2500)), T3(), Rt(4),
    Every().L(3), Ap(334, 2),

    Species(82),
    Row().L(1), S(70, 35, 15, 2, 200),
    Row().L(2).F(1, 52), S(105, 55, 20, 2, E4(1000, 1200, 1000, 1000)), T1(),
    Row().L(2).F(53, 60), S(120, 65, 25, 2, E2(1500, 1000)), T2(),
    Row().L(2).From(61), S(150, 65, 30, 2, E2(2000, 1000)), T3(),
    Row().L(3).F(1, 93), S(900, 300, 30, 2, 10000), T1(),
    Row().L(3).From(94), S(999, 300, 30, 2, E4(15000, 20000, 15000, 10000)), T2(), Rt(4),

    Species(83),
    Row().L(1), S(25, 0, 6, 2, 12),
    Row().L(2), S(60, 0, 10, 2, 79), Rt(0),
    Row().L(3).F(1, 65), S(80, 30, 10, 2, 200), T1(),
    Row().L(3).F(66, 86), S(120, 40, 10, 2, E2(400, 200)), T2(),
    Row().L(3).From(87), S(150, 60, 10, 2, E2(800, 200)), T3(), B(kByte488, 61),
    Every().L(3), Ap(268, 3), Ap(200, 10), Ap(192, 4), W(kWord486, 2358),

    Species(84),
    Row().L(1), S(40, 23, 6, 3, 50),
    Row().L(2), S(80, 45, 10, 3, 180),
    Row().L(3).F(1, 81), S(150, 80, 12, 3, E4(1500, 2000, 1500, 1500)), T1(), State(4),
    Row().L(3).From(82), S(150, 90, 12, 3, E4(2000, 3000, 2000, 1500)), T2(), State(0),

    Species(85), Row(), S(18, 3, 5, 2, 14),
    Species(86), Row(), S(30, 5, 11, 2, 28),

    Species(87),
    Row().L(1), S(40, 12, 15, 2, E4(100, 150, 100, 100)),
    Row().L(2).F(1, 35), S(80, 20, 15, 4, 800), T1(),
    Row().L(2).From(36), S(100, 20, 15, 4, E2(1200, 800)), T2(),

    Species(88),
    Row().L(1), S(1, 2, 2, 2, 3),
    Row().L(2), S(1, 3, 2, 2, 4),
    Row().L(3).F(1, 46), S(5, 50, 99, 2, 1000), T1(),
    Row().L(3).From(47), S(5, 50, 99, 4, E4(1500, 2000, 1500, 1000)), T2(),
    Every().L(1, 3), SetBits(kByte343, 0x10),

    Species(89),
    Row().L(1).F(1, 38), S(10, 60, 99, 2, E4(2500, 5000, 2500, 2500)), T1(),
    Row().L(1).From(39),
        Special(0, 0, 0), S(300, 100, 99, 2, 12500), Name("コットンマムル+"),
            Ap(282, 2), Ap(282, 3), Ap(282, 17), W(kWord497, 423),
        Else(), S(10, 60, 99, 4, E3(3000, 7500, 2500)), T2(),
    Row().L(2).F(1, 74), S(10, 80, 99, 4, E4(7777, 10000, 7777, 7777)), T1(),
    Row().L(2).F(75, 93), S(10, 95, 99, 6, E4(8888, 15000, 8888, 7777)), T2(),
    Row().L(2).From(94),
        Special(32, 16, 32), S(500, 150, 99, 2, 25000), Name("ゴッドマムル+"),
            Ap(282, 2), Ap(282, 3), Ap(282, 17), W(kWord497, 423),
        Else(), S(10, 105, 99, 6, E3(9999, 20000, 7777)), T3(),

    Species(90),
    Row().L(1), S(11, 6, 6, 2, 10),
    Row().L(2), S(23, 10, 10, 2, 25),
    Row().L(3), S(80, 40, 15, 2, 108),
    Row().L(4).F(1, 50), S(150, 60, 15, 2, 2000), T1(),
    Row().L(4).From(51), S(175, 70, 20, 2, E2(2500, 2000)), T2(),

    Species(91),
    Row().L(1, 8).F(1, 8), FloorHp(), Speed(4), Ap(171, 10), Ap(171, 12), Ap(171, 2), Ap(171, 3), Pair(),
    Row().L(17, 24), ScaleHp(125),
    Row().L(25, 35), ScaleHp(150),
    Row().L(36, 47), ScaleHp(175),
    Row().L(48, 60), ScaleHp(200),
    Row().L(61, 70), ScaleHp(200), ScaleDefence(125),
    Row().L(71, 76), ScaleHp(200), ScaleDefence(125), ScaleAttacks(125),
    Row().L(77, 81), S(380, 77, 15, 4, 2112),
    Row().L(82, 0xFFFF), S(380, 77, 15, 6, 2112),

    Species(92),
    Row().L(1), S(50, 30, 15, 3, 95),
    Row().L(2).F(1, 40), S(100, 50, 15, 5, 1000), T1(),
    Row().L(2).F(41, 52), S(110, 55, 15, 5, E2(1500, 1000)), T2(),
    Row().L(2).From(53), S(120, 60, 15, 5, E2(2000, 1000)), T3(),
    Row().L(3), S(150, 76, 20, 7, 3000),
    Every().L(1, 3), Ap(200, 10),
    Row().L(4).F(1, 81), S(200, 85, 20, 7, 5000), T1(),
    Row().L(4).F(82, 93), S(250, 95, 20, 9, E4(5500, 7500, 5500, 5000)), T2(),
    Row().L(4).From(94),
        Special(32, 16, 32), S(500, 135, 20, 9, E3(9999, 15000, 9999)), Name("シャドウ+"),
            SetBits(kByte343, 0x40), State(3), W(kWord497, 416),
        Else(), S(300, 105, 20, 9, E3(6000, 9999, 5000)), T3(),
    Every().L(4), ApStar(193, 10),

    Species(93),
    Row().L(1), S(38, 20, 11, 2, 51),
    Row().L(2), S(64, 23, 13, 2, 105),
    Row().L(3).F(1, 81), S(150, 50, 10, 2, 1500), T1(),
    Row().L(3).F(82, 93), S(150, 50, 10, 4, E2(2000, 1500)), T2(),
    Row().L(3).From(94), S(150, 50, 10, 4, E4(3000, 4000, 3000, 1500)), T3(), Ap(186, 2), Ap(186, 6),
    Every().L(2, 3), ClearBits(kByte342, 0x01),

    Species(94),
    Row().L(10), Name("火炎入道+"), Colour(172),
    Row().L(15), Name("火炎入道+"), Colour(175),
    Row().L(17), S(258, 77, 30, 2, 2025), Name("火炎入道+"), Colour(180),
    Every(), B(kByte482, 44),

    Species(95), Every(), W(kWord480, 2563),

    Species(96),
    Row().L(1), S(35, 23, 10, 2, 30),
    Row().L(2), S(57, 26, 11, 2, 92),
    Row().L(3).F(1, 43), S(150, 45, 20, 2, 600), T1(),
    Row().L(3).F(44, 52), S(175, 50, 20, 2, E2(900, 600)), T2(),
    Row().L(3).From(53), S(200, 55, 20, 2, E2(1200, 600)), T3(),

    Species(97),
    Row().F(1, 40), S(4, 0, 0, 2, 300), T1(),
    Row().F(41, 52), S(5, 10, 0, 4, 600), T2(),
    Row().From(53), S(10, 20, 0, 6, 900), T3(),

    Species(98),
    Row().L(1), S(85, 25, 12, 2, 82),
    Row().L(2), S(100, 30, 15, 2, 160),
    Row().L(3).F(1, 40), S(130, 40, 20, 2, 500), T1(),
    Row().L(3).From(41), S(150, 50, 25, 2, E2(750, 500)), T2(),

    Species(99),
    Row().L(1), S(50, 21, 8, 2, 60),
    Row().L(2).F(1, 35), S(90, 45, 10, 2, 300), T1(),
    Row().L(2).From(36), S(90, 60, 10, 2, E2(550, 300)), T2(),
    Row().L(3).F(1, 60), S(150, 80, 15, 2, 1000), T1(),
    Row().L(3).From(61), S(175, 90, 20, 2, E4(1500, 1500, 1500, 1000)), T2(),

    Species(100),
    Row().L(1), S(58, 28, 8, 2, 65),
    Row().L(2), S(90, 45, 20, 2, 650),
    Row().L(3).F(1, 65), S(175, 55, 20, 4, 2450), T1(),
    Row().L(3).From(66), S(200, 60, 20, 6, E4(2950, 2950, 2950, 2450)), T2(),

    Species(101),
    Row().L(1), S(16, 9, 8, 2, 18),
    Row().L(2), S(53, 22, 12, 2, 68),
    Row().L(3), S(65, 30, 20, 2, 115),
    Row().L(4).F(1, 81), S(175, 50, 20, 2, E4(1300, 1500, 1300, 1300)), T1(),
    Row().L(4).F(82, 93), S(200, 55, 20, 2, E4(1800, 2000, 1800, 1300)), T2(), Rt(1),
    Row().L(4).From(94), S(200, 55, 20, 2, E3(2300, 3000, 1300)), T3(), Ap(336, 13), Rt(1),

    Species(102),
    Row().L(1), S(60, 10, 15, 2, 50),
    Row().L(2).F(1, 35), S(100, 20, 20, 2, 100), T1(),
    Row().L(2).From(36), S(105, 25, 20, 2, E4(150, 150, 150, 100)), T2(),
    Row().L(3).F(1, 52), S(135, 35, 20, 2, 200), T1(),
    Row().L(3).From(53), S(135, 50, 25, 2, E4(250, 250, 250, 200)), T2(),
    Row().L(4).F(1, 70), S(175, 100, 25, 2, 2000), T1(),
    Row().L(4).From(71), S(175, 130, 30, 2, E4(2500, 4000, 2500, 2000)), T2(), Ap(291, 4),

    Species(103),
    Row().L(1), S(6, 2, 3, 1, 3),
    Row().L(2), S(25, 14, 7, 1, 22),
    Row().L(3).F(1, 35), S(80, 45, 12, 2, 300),
    Row().L(3).From(36), S(100, 50, 12, 2, E4(550, 550, 550, 300)), Name("特大チンタラ+"), Colour(181, 177),

    Species(104),
    Row().L(1), S(16, 5, 8, 2, 12),
    Row().L(2), S(50, 15, 10, 2, 60),
    Row().L(3).F(1, 65), S(130, 50, 20, 2, 300), T1(),
    Row().L(3).From(66), S(150, 60, 20, 2, E4(600, 600, 600, 300)), T2(),

    Species(105),
    Row().L(1), S(80, 31, 30, 2, E4(1000, 3000, 1000, 1000)),
    Row().L(2).F(1, 38), S(150, 35, 30, 2, E4(3000, 5000, 3000, 3000)), T1(),
    Row().L(2).From(39), S(175, 40, 30, 2, E4(5000, 7500, 5000, 3000)), T2(),
    Every().L(2), Ap(246, 13), Rt(6),
    Row().L(3).F(1, 62), S(250, 50, 35, 2, E4(10000, 15000, 10000, 10000)), T1(),
    Row().L(3).F(63, 70), S(250, 60, 35, 2, E4(20000, 22500, 20000, 10000)), T2(), Ap(246, 11),
    Row().L(3).From(71), S(250, 70, 35, 2, E2(30000, 10000)), T3(), Ap(254, 2), Ap(254, 3), Ap(246, 11),
    Every().L(3), ApStar(246, 13), Rt(6),

    Species(106),
    Row().L(1), S(30, 15, 6, 4, 35),
    Row().L(2), S(90, 45, 6, 2, 150),
    Row().L(3).F(1, 62), S(200, 55, 10, 6, E4(1500, 2000, 1500, 1500)), T1(),
    Row().L(3).F(63, 70), S(225, 60, 10, 6, E4(2000, 2500, 2000, 1500)), T2(),
    Row().L(3).From(71), S(250, 65, 10, 6, E2(2500, 1500)), T3(),

    Species(107),
    Row().L(1), S(32, 19, 7, 2, 32),
    Row().L(2), S(49, 24, 7, 2, 120),
    Row().L(3).F(1, 60), S(120, 30, 10, 8, 1500), T1(),
    Row().L(3).F(61, 93), S(120, 30, 10, 8, E2(2000, 1500)), T2(), SetBits(kByte343, 0x04),
    Row().L(3).From(94), S(120, 30, 10, 8, E2(3000, 1500)), T3(), SetBits(kByte343, 0x04), Ap(189, 6),

    Species(108),
    Row().L(1), S(40, 16, 12, 2, 42),
    Row().L(2), S(65, 27, 20, 2, 110),
    Row().L(3), S2(68, 35, 35, 22, 4, 165),
    Row().L(4).F(1, 93),
        Special(128, 64, 128), S2(150, 60, 170, 22, 2, E4(3100, 4000, 3100, 3100)), Name("馬王1+"),
            Ap(350, 2), Ap(350, 3), W(kWord497, 418),
        Else(), S2(200, 80, 80, 22, 6, 3100), T1(),
    Row().L(4).From(94),
        Special(128, 64, 128), S2(200, 70, 200, 22, 2, E4(3600, 5000, 3600, 3100)), Name("馬王2+"), Rt(4),
            Ap(350, 2), Ap(350, 3), W(kWord497, 418),
        Else(), S2(250, 90, 90, 22, 8, E2(3600, 3100)), T2(),

    Species(109),
    Row().L(1), S(60, 25, 12, 2, 47),
    Row().L(2).F(1, 35), S(120, 40, 15, 2, 155), T1(),
    Row().L(2).From(36), S(125, 40, 15, 2, E4(500, 500, 500, 155)), T2(),
    Row().L(3).F(1, 81), S(130, 48, 18, 2, 3500), T1(),
    Row().L(3).F(82, 93), S(130, 48, 18, 2, E4(4000, 4000, 4000, 3500)), T2(),
    Row().L(3).From(94), S(150, 50, 20, 4, E3(4500, 5000, 3500)), T3(),
    Every().L(3), Ap(197, 2),

    Species(110),
    Row().L(1), S(70, 28, 10, 2, 80),
    Row().L(2).F(1, 47), S(95, 32, 21, 2, 250), T1(),
    Row().L(2).From(48), S(95, 32, 21, 4, E2(500, 250)), T2(),
    Row().L(3).F(1, 81), S(105, 37, 15, 4, 800), T1(),
    Row().L(3).F(82, 93), S(105, 37, 15, 4, E2(1300, 800)), T2(),
    Row().L(3).From(94), S(105, 37, 15, 4, E2(1800, 800)), T3(),
    Every().L(3), Hold(377, 6, 4).IfHolding(),

    Species(111),
    Row().L(1), S(39, 24, 8, 2, 40),
    Row().L(2).F(1, 40), S(120, 45, 10, 2, 420), T1(),
    Row().L(2).From(41), S(150, 50, 10, 2, E4(920, 920, 920, 420)), T2(),
    Row().L(3).F(1, 65), S(250, 60, 15, 2, 3000), T1(),
    Row().L(3).F(66, 93), S(300, 70, 15, 2, E2(3500, 3000)), T2(),
    Row().L(3).From(94), S(400, 85, 15, 2, E2(4000, 3000)), T3(), Ap(222, 2), Ap(222, 6),

    Species(112),
    Row().L(1), S(14, 6, 5, 2, 8), Name("しおいいやん+"),
    Row().L(2), S(40, 20, 8, 2, 60),
    Row().L(3).F(1, 35), S(88, 35, 12, 2, 127), T1(),
    Row().L(3).From(36), S(100, 35, 14, 2, E4(300, 300, 300, 127)), T2(),
    Row().L(4).F(1, 60), S(150, 70, 20, 2, 1200), T1(),
    Row().L(4).From(61), S(150, 70, 20, 2, E4(1500, 1500, 1500, 1200)), T2(), Ap(173, 4),

    Species(113),
    Every(), ClearBits(kByte103, 0x04),
    Row().L(1), S(55, 28, 13, 2, 80),
    Row().L(2), S(120, 45, 20, 2, 500),
    Row().L(3).F(1, 81), S(350, 95, 35, 2, E4(3800, 5000, 3800, 3800)), T1(),
    Row().L(3).F(82, 93), S(400, 105, 40, 2, E4(4300, 6500, 4300, 3800)), T2(), W(kWord478, 3338),
    Row().L(3).From(94), S(450, 120, 45, 2, E4(4800, 8000, 4800, 3800)), T3(), SetBits(kByte103, 0x04),
        W(kWord478, 3338),
    Every().L(1, 3), SetBits(kByte342, 0x02),

    Species(114),
    Row().L(1), S(63, 30, 12, 2, 95),
    Row().L(2).F(1, 35), S(86, 35, 15, 2, 300), T1(),
    Row().L(2).From(36), S(100, 40, 15, 4, E2(550, 300)), T2(), Ap(200, 10), Ap(200, 12),
    Row().L(3), S(300, 115, 20, 6, 3500), Ap(200, 10), Ap(200, 12),

    Species(115),
    Row().L(1), S(24, 15, 6, 2, 24),
    Row().L(2), S(35, 20, 12, 2, 50),
    Row().L(3), S(80, 38, 18, 2, 116),
    Row().L(4).F(1, 46), S(130, 60, 18, 2, 1200), T1(),
    Row().L(4).From(47), S(150, 65, 20, 2, E4(1700, 1700, 1700, 1200)), T2(),

    Species(116),
    Row().F(1, 46), S(5, 10, 99, 2, 350), T1(),
    Row().F(47, 72), S(10, 30, 99, 4, E2(777, 350)), T2(),
    Row().From(73), S(10, 40, 99, 4, E2(1111, 350)), T3(), SetBits(kByte343, 0x10),

    Species(117),
    Row().L(1), S(52, 23, 12, 2, 64),
    Row().L(2).F(1, 35), S(100, 48, 30, 2, 800), T1(),
    Row().L(2).From(36), S(100, 53, 35, 2, E4(1300, 1300, 1300, 800)), T2(),
    Row().L(3), S(100, 85, 65, 2, 3500),

    Species(118),
    Row().L(1), S(80, 32, 12, 2, 200), W(kWord480, 2563),
    Row().L(2).F(1, 35), S(150, 38, 17, 2, 400), T1(), W(kWord480, 2563),
    Row().L(2).From(36), S(150, 43, 21, 2, E4(900, 900, 900, 400)), T2(), W(kWord480, 2563),
    Row().L(3).F(1, 93), S(500, 110, 30, 2, E4(3500, 5000, 3500, 3500)), T1(), W(kWord480, 2563),
    Row().L(3).From(94), S(600, 120, 30, 2, E4(4000, 7000, 4000, 3500)), T2(),
        EquipSealed(38, 12).IfPlain().IfHolding(),

    Species(119),
    Row().L(1), S(55, 20, 5, 2, 62),
    Row().L(2), S(99, 35, 10, 2, 120),
    Row().L(3).F(1, 93), S(150, 40, 14, 8, 3500), T1(), Ap(223, 4),
    Row().L(3).From(94), S(150, 40, 14, 8, E4(4000, 4000, 4000, 3500)), T2(), Ap(232, 2), Ap(223, 4),
        Ap(350, 17),

    Species(120),
    Row().L(1), S(36, 15, 16, 2, 66),
    Row().L(2), S(80, 30, 17, 2, 99),
    Row().L(3).F(1, 52), S(140, 40, 30, 2, 666), T1(),
    Row().L(3).F(53, 93), S(150, 45, 35, 2, E2(999, 666)), T2(),
    Row().L(3).From(94), S(666, 55, 35, 8, E2(4444, 666)), T3(), Pk(),

    Species(121),
    Row().L(1).F(1, 8), S(35, 0, 8, 4, 27), Name("プリン+"), Ap(171, 10), Ap(171, 12), Ap(171, 2), Ap(171, 3),
        Pair(),
    Row().L(1).From(9), S(35, 17, 8, 2, 27),
    Row().L(2), S(43, 20, 11, 2, 63),
    Row().L(3).F(1, 62), S(120, 50, 15, 4, 800), T1(),
    Row().L(3).From(63), S(120, 55, 15, 6, E4(1300, 1300, 1300, 800)), T2(),
    Every().L(3), Hold(0).IfHolding().Chance(0, 0, 128),

    Species(122),
    Row().L(1), S(10, 5, 3, 2, 5),
    Row().L(2), S(41, 23, 13, 2, 48),
    Row().L(3).F(1, 66), S(60, 33, 15, 2, 90), T1(),
    Row().L(3).F(67, 93), S(90, 60, 15, 2, E2(1200, 90)), T2(), Ap(332, 2), Ap(223, 4),
    Row().L(3).From(94), S(120, 90, 15, 4, E2(1700, 90)), T3(), Ap(189, 2), Ap(189, 6),
    Every().L(3).From(67), ClearBits(kByte343, 0x06), SetBits(kByte343, 0x08),

    Species(123),
    Row().L(1), S(28, 8, 11, 2, 15),
    Row().L(2), S(50, 25, 12, 2, 30),
    Row().L(3), S(75, 30, 15, 4, 70),
    Row().L(4).F(1, 60), S(100, 45, 18, 6, 500),
    Row().L(4).F(61, 75), S(150, 50, 18, 6, E2(1000, 500)),
    Row().L(4).F(76, 93), S(150, 50, 18, 8, E2(1500, 500)),
    Row().L(4).From(94), S(999, 85, 18, 8, E2(9000, 500)), Ap(192, 13),
    Every().L(4).F(61, 75), Name("怪盗ペリカン５世+"),
    Every().L(4).F(76, 93), Name("怪盗ペリカン６世+"),
    Every().L(4).From(94), Name("怪盗ペリカン７世+"),
    Every().L(4).From(61), Rt(4),

    Species(124),
    Row().L(1), S(21, 10, 6, 2, 18),
    Row().L(2), S(55, 25, 7, 2, 85),
    Row().L(3).F(1, 93), S2(250, 75, 150, 12, 2, E4(2500, 3000, 2500, 2500)), T1(),
    Row().L(3).From(94), S2(300, 80, 160, 12, 2, E4(3000, 4000, 3000, 2500)), T2(), State(0),
    Every().L(3), Ap(255, 2), Ap(255, 3), Ap(307, 11), Rt(0),

    Species(126),
    Row().F(1, 52), S(50, 20, 6, 4, 91), T1(),
    Row().F(53, 86), S(91, 35, 10, 6, E2(901, 91)), T2(),
    Row().From(87), S(140, 50, 12, 8, E2(1901, 91)), T3(),
    Every(), Ap(226, 9), B(kByte482, 44),

    Species(128),
    Row().L(1), S(10, 5, 4, 2, 6),
    Row().L(2), S(43, 22, 10, 2, 55),
    Row().L(3).F(1, 40), S(85, 35, 12, 2, 121), T1(),
    Row().L(3).F(41, 93), S(150, 55, 14, 2, E2(1200, 121)), T2(),
    Row().L(3).From(94), S(500, 110, 20, 2, E2(3500, 121)), T3(),

    Species(129),
    Row().L(1), S(27, 20, 10, 2, 60),
    Row().L(2), S(50, 20, 15, 4, 240),
    Row().L(3).F(1, 60), S(150, 50, 18, 6, 4800), T1(),
    Row().L(3).From(61), S(150, 50, 18, 6, E4(5800, 5800, 5800, 4800)), T2(), Pk(),

    Species(130),
    Row().L(1), S(27, 20, 10, 2, 30),
    Row().L(2), S(50, 20, 15, 4, 120),
    Row().L(3).F(1, 60), S(150, 50, 18, 6, 2400), T1(),
    Row().L(3).From(61), S(150, 50, 18, 6, E4(2900, 2900, 2900, 2400)), T2(),

    Species(131),
    Every(), ClearBits(kByte343, 0x10), ClearBits(kByte103, 0x01),
    Row().L(1), S(48, 30, 0, 2, 52),
    Row().L(2).F(1, 35), S(200, 45, 0, 2, 700), T1(),
    Row().L(2).F(36, 47), S(225, 50, 0, 2, E2(1200, 700)), T2(),
    Row().L(2).From(48), S(250, 55, 0, 2, E2(1700, 700)), T3(),
    Row().L(3).F(1, 70), S(300, 60, 0, 2, 2580), T1(),
    Row().L(3).From(71), S(300, 65, 0, 2, E2(3080, 2580)), T2(),

    Species(132),
    Every(), ClearBits(kByte343, 0x10), ClearBits(kByte103, 0x01),
    Row().L(1), S(48, 25, 14, 2, 52),
    Row().L(2).F(1, 35), S(200, 40, 20, 2, 700), T1(),
    Row().L(2).F(36, 47), S(225, 45, 25, 2, E2(1200, 700)), T2(),
    Row().L(2).From(48), S(250, 50, 30, 2, E2(1700, 700)), T3(),
    Row().L(3).F(1, 70), S(300, 55, 30, 2, 2580), T1(), SetBits(kByte343, 0x10),
    Row().L(3).From(71), S(300, 60, 30, 2, E4(3080, 3080, 3080, 2580)), T2(), SetBits(kByte103, 0x01),

    Species(137),
    Row().F(1, 33), S(250, 45, 20, 2, E4(5000, 6000, 5000, 5000)), T1(),
    Row().From(34), S(500, 80, 20, 2, E4(5500, 8000, 5500, 5000)), T2(),
    Every(), ClearBits(kByte343, 0x40), Chance2362(),

    Species(139),
    Row().F(1, 33), S(80, 20, 5, 4, 3000), T1(),
    Row().F(34, 66), S(80, 20, 5, 6, E4(3500, 4000, 3500, 3000)), T2(),
    Row().From(67), S(80, 20, 5, 8, E4(4000, 5000, 4000, 3000)), T3(),
    Every(), ClearBits(kByte343, 0x40), Chance2362(),

    Species(141),
    Row().F(1, 33), S(130, 30, 15, 2, 3000), T1(),
    Row().F(34, 66), S(130, 40, 15, 2, E4(3500, 4000, 3500, 3000)), T2(), Ap(232, 2),
    Row().From(67), S(130, 50, 15, 2, E4(4000, 5000, 4000, 3000)), T3(), Ap(232, 2), Ap(223, 4),
    Every(), Ap(200, 10), ClearBits(kByte343, 0x40), Rt(4), Hold(598),

    Species(143),
    Row().F(1, 33), S(150, 40, 12, 2, 3000), T1(),
    Row().F(34, 66), S(350, 65, 12, 2, E4(3500, 4000, 3500, 3000)), T2(),
    Row().From(67), S(550, 90, 12, 4, E3(4000, 5000, 3000)), T3(),
    Every(), Ap(200, 10), ClearBits(kByte343, 0x40), Rt(4),

    Species(147),
    Row().F(1, 33), S(150, 45, 10, 2, 3000), T1(),
    Row().F(34, 66), S(350, 70, 10, 2, E4(3500, 4000, 3500, 3000)), T2(),
    Row().From(67), S(550, 95, 10, 2, E3(4000, 5000, 3000)), T3(),
    Every(), ClearBits(kByte343, 0x40), Ap(200, 10),
        Equip(55, 0, 16, 0).IfPlain().IfHoldsNothing().Chance(1, 4, 1),

    Species(149, 151), Row(), S(1, 1, 1, 10, 1), TrapItems(), Ap(200, 10),

    Species(153), Row(), S(1, 1, 1, 20, 1), ApStar(171, 10), ApStar(171, 13), ApStar(171, 2), ApStar(171, 3),
        Pair(), Hold(5).IfPlain().IfHoldsNothing(),

    Species(155),
    Row().F(1, 33), S(80, 30, 15, 2, 3000), T1(),
    Row().F(34, 66), S(120, 30, 15, 4, E4(3500, 4000, 3500, 3000)), T2(),
    Row().From(67), S(160, 30, 15, 6, E3(4000, 5000, 3000)), T3(),
    Every(), Chance2362(),

    Species(157, 159),
    Row().F(1, 33), S(40, 35, 5, 2, E4(500, 5000, 500, 500)), T1(),
    Row().From(34), S(80, 55, 5, 4, E2(1000, 500)), T2(),
    Every(), ApStar(200, 10), ClearBits(kByte343, 0x40), Chance2362(),

    Species(165),
    Row().F(1, 33), S(200, 45, 16, 2, 3000), T1(),
    Row().F(34, 66), S(450, 75, 16, 2, E4(3500, 4000, 3500, 3000)), T2(),
    Row().From(67), S(700, 105, 16, 2, E3(4000, 5000, 3000)), T3(),
    Every(), Rt(0), Hold(397, 5).IfPlain().IfHoldsNothing().Chance(1, 4, 1), W(kWord480, 2563),

    Species(167), Row(), S(999, 110, 20, 2, E4(9999, 15000, 9999, 9999)), ClearBits(kByte343, 0x40), Chance2362(),

    Species(168, 170), Row(), S(120, 75, 5, 6, 1500), ApStar(200, 10), ClearBits(kByte343, 0x40), Chance2362(),
};
// clang-format on

constexpr RowTable kRows{kTable};

}  // namespace hacks::monster_rows::shinsou_mpi_table

namespace hacks::shinsou_mpi {

// Named apart from the family's other files, which share one unity batch.
namespace species_table {

namespace {

// Experience by variant; chances by the variant's column.
class SmpiRows final : public monster_rows::RowFamily {
public:
    // Explicit, so that a bare SmpiVariant is not silently turned into a row family. The object
    // carries nothing but the variant, which makes it cheap to build anew for each monster.
    explicit SmpiRows(SmpiVariant variant) : variant_(variant) {}

    // Turns the experience entry of a row into the single number for this variant. The form tells
    // how many of the values count and what each one means: one for kFixed, two for kE2, three for
    // kE3, four for kE4. On Hard and 106F every form except kFixed draws a random number, so two
    // monsters on the same row can end with different experience, and calling this twice for one
    // monster may give two answers.
    std::uint16_t Experience(const monster_rows::Exp& exp) override {
        const auto& v = exp.values;
        switch (exp.form) {
        // One value for all variants and no random draw. Rewriting a fixed 1500 as four equal
        // values would give the same experience, but on Hard it would use up a random number and
        // shift the draws that follow.
        case monster_rows::ExpForm::kFixed: return v[0];
        // The order is normal, then hard. The pair 2000 and 200 gives 2000 on Normal and Easy; on
        // Hard it gives 200 seven times in eight and 2000 otherwise. The selector returns int,
        // hence the cast; the largest experience in the table is 30000, well within 16 bits, so
        // nothing is cut off. A new row must stay at or below 65535 to keep that true.
        case monster_rows::ExpForm::kE2: return static_cast<std::uint16_t>(SelectByDifficulty2(variant_, v[0], v[1]));
        // The order is normal, easy, hard. The values 3000, 7500 and 2500 of species 89 give 3000
        // on Normal and 7500 on Easy; Hard gives 2500 on draws 0 to 6 and 3000 on draw 7. Use this
        // form when the rare Hard result equals the normal one.
        case monster_rows::ExpForm::kE3:
            return static_cast<std::uint16_t>(SelectByDifficulty3(variant_, v[0], v[1], v[2]));
        // The order is normal, easy, rare hard, usual hard, matching the parameters of
        // SelectByDifficulty. The values 2500, 3000, 2500 and 2000 of species 78 give 2500 on
        // Normal, 3000 on Easy, and on Hard 2000 for draws 0 to 6 or 2500 for draw 7. Swapping the
        // last two would still compile but would make the rare value the common one.
        case monster_rows::ExpForm::kE4:
            return static_cast<std::uint16_t>(SelectByDifficulty(variant_, v[0], v[1], v[2], v[3]));
        }
        // Reached only when the form is none of the four above. The switch has no default, so
        // compilers that check enum switches can point out a form added later; until it gets a
        // case, such a form yields 0 experience.
        return 0;
    }
    // The row runner leaves the choice of setter to the family, and this family uses the marked
    // one. SetStatusWithAttack2 must stay with the matching marked setter, or rows with and
    // without a second attack number would be stored by different routines.
    void SetStatus(game::ObjView record, const game::CharaStatusValues& values) override {
        game::SetCharaStatusMarked(record, values);
    }
    // Counterpart of SetStatus for rows that give a second attack number. It arrives beside the
    // status values and is passed on unchanged; no variant is consulted, because the only status
    // number that depends on difficulty comes from Experience.
    void SetStatusWithAttack2(game::ObjView record, const game::CharaStatusValues& values,
                              std::uint16_t attack2) override {
        game::SetCharaStatusWithAttack2Marked(record, values, attack2);
    }

private:
    // Set once by the constructor and read only by Experience; no method changes it, so one object
    // answers for the same difficulty throughout a run.
    SmpiVariant variant_;
};

// Chooses which column of a row's chances applies. Unlike Experience this draws nothing: the
// column is fixed by the variant alone, and any roll against the chance happens later in the row
// runner.
monster_rows::ChanceColumn ColumnOf(SmpiVariant variant) {
    // Tests the same two predicates as SelectByDifficulty, so that a variant counted as easy for
    // experience is also easy for chances. A variant added later must be sorted in IsEasyVariant
    // or IsHardVariant, otherwise it falls through to the normal column here and to the normal
    // experience there.
    if (IsEasyVariant(variant)) return monster_rows::kEasyColumn;
    // k106F has no column of its own and reads the hard one, because IsHardVariant covers it.
    return IsHardVariant(variant) ? monster_rows::kHardColumn : monster_rows::kNormalColumn;
}

}  // namespace

}  // namespace species_table

// Applies the species row to a monster and returns the mask of what was written. The floor comes
// from the caller rather than from the snapshot, so that the row, the counter rule and the
// per-tick rules all judge the same floor within one hook call. For example, species 139 on floor
// 40 falls in the band from 34 to 66, whose experience values are 3500, 4000, 3500 and 3000:
// Normal gets 3500, Easy 4000, and Hard 3000 or, on a draw of 7, 3500.
game::WriteBackMask RunSpeciesFirstVisit(game::ObjView record, game::ObjExtView ext, std::uint16_t currentFloor,
                                         SmpiVariant variant) {
    // A named local, since the runner calls back into it through the RowFamily interface while the
    // rows are applied. It needs to live only until RunFirstVisit returns.
    species_table::SmpiRows family(variant);
    // The variant reaches the runner in two ways: as a column for the chances and inside the
    // family object for experience. Both must come from the same variant, or a monster would mix
    // the odds of one difficulty with the rewards of another. Species 113 and 132 list a bit clear
    // ahead of the rows that set the same bit, which only works out if tokens are applied in
    // listed order, so keep that order when editing the table.
    return monster_rows::RunFirstVisit(monster_rows::shinsou_mpi_table::kRows, record, ext, currentFloor,
                                       species_table::ColumnOf(variant), family);
}

// Tells whether the table names the species at all, without reading a record or changing anything.
// Level and floor play no part, so true does not promise that some row fits a given monster:
// species 87 has rows for levels 1 and 2 only, yet it counts as present at any level.
bool HasSpeciesEntry(std::uint16_t species) {
    // A species that is not listed yields an empty entry. Species 73 gives true; 125, which the
    // table skips between 124 and 126, gives false.
    return !monster_rows::shinsou_mpi_table::kRows.EntryOf(species).empty();
}

}  // namespace hacks::shinsou_mpi
