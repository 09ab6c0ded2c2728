// The Extreme hacks' monster appearance tables. Each class has a main table
// for its dungeon types and a table for dungeon type 16; both are one list of
// rows {monster type id, first floor, last floor, pop number}, a row carrying
// its type-16 values beside the main ones.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "game/snapshot/game_snapshot.h"
#include "game/records/monster.h"
#include "hack/monster_pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "hacks/common/strengthen_rows.h"

namespace hacks {

namespace extreme_pop {

// Turns constant rows of monster id, floor range and pop number into the appearance tables of
// three hacks. A class's SetMonsterPopControlData goes through FillTable, which resets the class's
// monsterPop, reads the dungeon type from the game snapshot and calls back at most one of the
// class's two table setters. The setter names its row lists and its class bit, and AppendRows
// tests each row against class, table and dungeon type before adding it. The setters only append,
// so the reset has to come first. PopTableKind carries the choice of table down that path.
enum class PopTableKind : std::uint8_t { kMain, kType16 };

// The tables a row belongs to.
enum class PopRowUse : std::uint8_t {
    // In the main table whatever the dungeon type, and in the type-16 table. PopRow starts with
    // this value, so a row built without a WithUse wrapper has it.
    kBothTables,
    // Both, but the main table leaves it out in dungeon type 28.
    kBothButMainInType28,
    // Kept out of the type-16 table altogether. ExtremeInsane pairs such rows with kType16Only
    // rows for the same monster, because there the two tables differ in more than one window and
    // number.
    kMainButNotInType28,
    // The row's main floors and pop number are filled in by the builder but never reach a control,
    // since InTable refuses the row for the main table.
    kType16Only,
};

// The classes that take a row.
enum PopRowClass : std::uint8_t { kExtremeRow = 1, kExtreme2Row = 2, kInsaneRow = 4, kEveryClass = 7 };

// One row serves both tables, so a monster's two sets of numbers stay side by side. Window16 fills
// the fields by position, and all but the id share one integer type there, so reordering the
// fields would still compile and silently mix up floors and pop numbers.
struct PopRow {
    // Sixteen bits because the ids go past 255, as 360 does; the floors and pop numbers in these
    // lists stay at 100 or below and fit eight. An id may recur with other floors: 171 has one
    // shared row for floors 1-4 and another for 22-27.
    std::uint16_t monsterId = 0;
    std::uint8_t firstFloor = 0;
    std::uint8_t lastFloor = 0;
    // Given to the control for the main table only; the type-16 table takes popNumber16 instead.
    std::uint8_t popNumber = 0;
    // Start of the window for the type-16 table. It equals firstFloor unless the row was built by
    // Window16 directly, as in ExtremeInsane's row for 301, which starts at 5 in the main table
    // and at 6 here.
    std::uint8_t firstFloor16 = 0;
    std::uint8_t lastFloor16 = 0;
    std::uint8_t popNumber16 = 0;
    // Narrows the row by table and dungeon type; AppendRows passes it to InTable. It is
    // independent of classes, and a row has to pass both tests.
    PopRowUse use = PopRowUse::kBothTables;
    // A bit mask of PopRowClass values. It matters for kSharedRows, which two classes read; the
    // other lists are each read by one class, and their rows keep the full mask.
    std::uint8_t classes = kEveryClass;
    // Chosen sets kChosen. The wrappers work on a copy of the whole row and leave this field as
    // they found it.
    RowOrigin origin = RowOrigin::kFixed;
};

// The builder that the others end in. The braces give the first seven fields in declaration order,
// and the remaining three take their defaults: both tables, every class, kFixed.
constexpr PopRow Window16(std::uint16_t id, std::uint8_t first, std::uint8_t last, std::uint8_t pop,
                          std::uint8_t first16, std::uint8_t last16, std::uint8_t pop16) {
    return {id, first, last, pop, first16, last16, pop16};
}
// For a row whose floors agree in both tables while the pop number differs. Fixed16(302, 15, 19,
// 10, 7) gives floors 15-19 twice, with 10 for the main table and 7 for type 16.
constexpr PopRow Fixed16(std::uint16_t id, std::uint8_t first, std::uint8_t last, std::uint8_t pop,
                         std::uint8_t pop16) {
    return Window16(id, first, last, pop, first, last, pop16);
}
// Same floors and same pop number in both tables: Fixed(217, 1, 90, 1) becomes Window16(217, 1,
// 90, 1, 1, 90, 1).
constexpr PopRow Fixed(std::uint16_t id, std::uint8_t first, std::uint8_t last, std::uint8_t pop) {
    return Fixed16(id, first, last, pop, pop);
}
// Gives the same floors and numbers as Fixed and differs only in the origin mark, so swapping one
// for the other leaves what AppendRows adds unchanged.
constexpr PopRow Chosen(std::uint16_t id, std::uint8_t first, std::uint8_t last, std::uint8_t pop) {
    PopRow row = Fixed(id, first, last, pop);
    // Has to be set after the row is built, because Window16 leaves origin at its default.
    row.origin = RowOrigin::kChosen;
    return row;
}
// Takes the row by value and returns the changed copy, which lets the wrappers nest around a
// builder inside a constexpr array. If two use wrappers are nested, the outer one wins.
constexpr PopRow WithUse(PopRow row, PopRowUse use) {
    row.use = use;
    return row;
}
// With this around Fixed16(263, 70, 99, 3, 7), Extreme2 gets pop number 3 in its main table, 7 in
// dungeon type 16, and no such row in type 28.
constexpr PopRow NotInType28Main(PopRow row) { return WithUse(row, PopRowUse::kBothButMainInType28); }
// The wrapped row is normally a plain Fixed, whose type-16 fields are then just copies that go
// unread.
constexpr PopRow MainOnlyNotInType28(PopRow row) { return WithUse(row, PopRowUse::kMainButNotInType28); }
// Wrapping a plain Fixed works because Fixed copies its floors and pop number into the type-16
// fields, and those are the ones read for that table. Fixed(264, 72, 72, 2) thus gives pop number
// 2 on floor 72.
constexpr PopRow Type16Only(PopRow row) { return WithUse(row, PopRowUse::kType16Only); }
// Used in kSharedRows where Extreme and Extreme2 need different numbers at the same place in the
// list. For monster 301, Extreme has floors 5-8 with 10 and 8, while Extreme2 has floors 5-9 with
// 10 and 7. Dropping the wrapper would give Extreme2 both rows.
constexpr PopRow ExtremeOnly(PopRow row) {
    row.classes = kExtremeRow;
    return row;
}
// Replaces the mask and does not add to it: wrapped around ExtremeOnly, the result is 2, not 3,
// and Extreme would lose the row. A row meant for both classes takes neither wrapper.
constexpr PopRow Extreme2Only(PopRow row) {
    row.classes = kExtreme2Row;
    return row;
}

// Extreme2: the two weakest on nearly every floor.
constexpr PopRow kExtreme2HeadRows[] = {
    Fixed(217, 1, 90, 1),
    Fixed(218, 1, 90, 1),
};

// Extreme: the three weakest up to floor 69.
constexpr PopRow kExtremeHeadRows[] = {
    Fixed(209, 1, 69, 1),
    Fixed(217, 1, 69, 1),
    Fixed(218, 1, 69, 1),
};

// Floors 1-69 of Extreme and Extreme2.
constexpr PopRow kSharedRows[] = {
    Fixed(278, 1, 2, 30),
    Fixed(205, 1, 3, 30),
    Chosen(171, 1, 4, 20),
    Chosen(174, 1, 5, 20),
    Chosen(175, 1, 3, 20),
    Chosen(178, 2, 7, 20),
    Chosen(181, 2, 3, 20),
    Chosen(184, 3, 6, 20),
    Chosen(187, 3, 7, 20),
    Chosen(193, 4, 6, 20),
    Chosen(196, 4, 9, 10),
    Extreme2Only(Fixed16(301, 5, 9, 10, 7)),
    ExtremeOnly(Fixed16(301, 5, 8, 10, 8)),
    Chosen(197, 5, 8, 10),
    Chosen(198, 5, 9, 10),
    Chosen(200, 6, 7, 10),
    Chosen(203, 6, 9, 10),
    Extreme2Only(Fixed(190, 7, 8, 10)),
    ExtremeOnly(Fixed16(190, 7, 8, 20, 10)),
    Chosen(210, 7, 11, 20),
    Chosen(214, 7, 9, 20),
    Chosen(219, 8, 13, 20),
    Chosen(223, 8, 9, 20),
    Chosen(226, 9, 12, 20),
    Chosen(229, 9, 13, 20),
    Chosen(232, 10, 12, 20),
    Chosen(236, 10, 15, 20),
    Chosen(240, 11, 14, 20),
    Chosen(243, 11, 15, 20),
    Chosen(246, 12, 13, 20),
    Chosen(249, 12, 15, 20),
    Chosen(252, 13, 17, 20),
    Chosen(255, 13, 15, 20),
    Chosen(259, 14, 19, 20),
    Chosen(265, 14, 15, 20),
    Fixed16(302, 15, 19, 10, 7),
    Chosen(268, 15, 18, 20),
    Chosen(272, 15, 19, 20),
    Chosen(275, 16, 18, 20),
    Chosen(282, 16, 21, 20),
    Chosen(283, 17, 20, 20),
    Chosen(286, 17, 21, 20),
    Chosen(289, 18, 19, 20),
    Chosen(292, 18, 21, 20),
    Chosen(295, 19, 23, 20),
    Chosen(298, 19, 21, 20),
    ExtremeOnly(Fixed16(262, 20, 23, 6, 10)),
    Chosen(305, 20, 25, 20),
    Chosen(311, 20, 21, 10),
    Chosen(314, 21, 24, 20),
    Chosen(317, 21, 25, 20),
    Chosen(323, 22, 24, 20),
    Chosen(171, 22, 27, 20),
    Chosen(175, 22, 25, 20),
    Chosen(172, 23, 27, 20),
    Chosen(176, 23, 24, 20),
    Chosen(179, 24, 27, 20),
    Chosen(182, 24, 28, 20),
    Fixed16(302, 25, 29, 10, 7),
    Chosen(185, 25, 27, 14),
    Chosen(188, 25, 30, 20),
    Chosen(194, 26, 27, 15),
    Chosen(199, 26, 29, 10),
    Chosen(201, 27, 31, 10),
    Chosen(204, 27, 29, 10),
    Extreme2Only(Fixed(191, 28, 29, 10)),
    ExtremeOnly(Fixed16(191, 28, 29, 20, 10)),
    Chosen(206, 28, 33, 10),
    Chosen(211, 28, 31, 20),
    Chosen(215, 29, 33, 20),
    Chosen(220, 29, 30, 20),
    Chosen(224, 30, 33, 20),
    Chosen(227, 30, 34, 20),
    Chosen(230, 31, 33, 20),
    Chosen(233, 31, 36, 20),
    Chosen(237, 32, 33, 20),
    Chosen(241, 32, 35, 20),
    Chosen(244, 33, 37, 14),
    Chosen(247, 33, 35, 20),
    Chosen(250, 34, 39, 20),
    Chosen(253, 34, 37, 15),
    Fixed16(303, 35, 39, 10, 7),
    Chosen(256, 35, 39, 20),
    Chosen(260, 35, 36, 20),
    Chosen(266, 36, 39, 20),
    Chosen(269, 36, 40, 20),
    Chosen(273, 37, 39, 20),
    Chosen(276, 37, 42, 20),
    Chosen(279, 38, 39, 20),
    Chosen(284, 38, 41, 20),
    Chosen(287, 39, 43, 20),
    Chosen(290, 39, 41, 20),
    Fixed16(191, 40, 41, 10, 5),
    Chosen(293, 40, 45, 20),
    Chosen(296, 40, 43, 20),
    Chosen(299, 41, 45, 20),
    Chosen(306, 41, 42, 20),
    Chosen(315, 42, 45, 20),
    Chosen(318, 42, 46, 20),
    Chosen(324, 43, 45, 20),
    Chosen(173, 43, 48, 20),
    Chosen(177, 44, 45, 20),
    Chosen(180, 44, 47, 20),
    Chosen(183, 44, 48, 20),
    Fixed16(303, 45, 49, 10, 7),
    Chosen(186, 45, 47, 20),
    Chosen(189, 45, 50, 20),
    Chosen(192, 46, 49, 20),
    Chosen(195, 46, 50, 20),
    Chosen(202, 47, 48, 10),
    Chosen(207, 47, 50, 10),
    Chosen(212, 48, 52, 20),
    Chosen(216, 48, 50, 20),
    Chosen(221, 49, 54, 20),
    Chosen(225, 49, 50, 20),
    ExtremeOnly(Fixed16(263, 50, 59, 5, 10)),
    Chosen(228, 50, 53, 20),
    Chosen(231, 50, 54, 20),
    Extreme2Only(Fixed16(262, 51, 53, 5, 10)),
    Chosen(234, 51, 53, 20),
    Chosen(238, 51, 56, 20),
    Chosen(242, 52, 55, 20),
    Chosen(245, 52, 56, 20),
    Chosen(248, 53, 54, 20),
    Chosen(251, 53, 56, 20),
    Chosen(254, 54, 58, 20),
    Chosen(257, 54, 56, 20),
    Fixed16(303, 55, 59, 10, 7),
    Chosen(261, 55, 60, 20),
    Chosen(267, 55, 56, 20),
    Chosen(270, 56, 59, 20),
    Chosen(274, 56, 60, 20),
    Extreme2Only(Fixed16(262, 57, 60, 5, 10)),
    Chosen(277, 57, 59, 20),
    Chosen(280, 57, 62, 20),
    Chosen(285, 58, 61, 20),
    Chosen(288, 58, 62, 20),
    Chosen(291, 59, 60, 20),
    Chosen(294, 59, 62, 20),
    ExtremeOnly(Fixed16(263, 60, 69, 7, 14)),
    Chosen(297, 60, 64, 20),
    Chosen(300, 60, 62, 20),
    Chosen(307, 61, 66, 20),
    Chosen(316, 61, 62, 20),
    Extreme2Only(Fixed16(263, 62, 63, 2, 10)),
    Chosen(319, 62, 65, 20),
    Chosen(325, 62, 66, 20),
    Fixed16(191, 63, 64, 10, 5),
    Chosen(208, 63, 65, 10),
    Chosen(213, 63, 68, 20),
    Chosen(235, 64, 67, 20),
    Chosen(239, 64, 68, 20),
    Fixed16(303, 65, 69, 10, 7),
    Chosen(258, 65, 66, 20),
    Chosen(271, 65, 68, 20),
    Extreme2Only(Fixed16(263, 66, 69, 5, 14)),
    Chosen(281, 66, 69, 20),
};

// Extreme2: floors 70-99.
constexpr PopRow kExtreme2LateRows[] = {
    Fixed16(173, 70, 89, 10, 20),
    NotInType28Main(Fixed16(263, 70, 99, 3, 7)),
    NotInType28Main(Fixed16(262, 80, 89, 5, 8)),
    NotInType28Main(Fixed16(264, 80, 89, 1, 5)),
    NotInType28Main(Fixed16(264, 90, 99, 8, 13)),
    Chosen(282, 70, 79, 10),
    Chosen(334, 70, 77, 10),
    Chosen(336, 70, 81, 10),
    Chosen(338, 71, 76, 10),
    Chosen(342, 71, 85, 10),
    Chosen(344, 71, 79, 10),
    Chosen(346, 72, 76, 10),
    Chosen(348, 72, 82, 10),
    Chosen(350, 73, 79, 10),
    Chosen(192, 73, 85, 10),
    Chosen(202, 73, 82, 20),
    Chosen(207, 74, 81, 20),
    Chosen(212, 74, 85, 20),
    Chosen(216, 75, 80, 20),
    Chosen(221, 75, 89, 20),
    Chosen(225, 75, 83, 20),
    Chosen(228, 76, 80, 10),
    Chosen(231, 76, 86, 20),
    Chosen(234, 77, 83, 20),
    Chosen(238, 77, 89, 20),
    Chosen(242, 77, 86, 20),
    Chosen(245, 78, 85, 10),
    Chosen(248, 78, 89, 20),
    Chosen(251, 79, 84, 20),
    Chosen(254, 79, 93, 20),
    Chosen(257, 79, 87, 20),
    Fixed16(203, 80, 89, 1, 5),
    Fixed16(204, 80, 89, 1, 5),
    Chosen(261, 80, 84, 20),
    Chosen(270, 80, 90, 20),
    Chosen(274, 81, 87, 20),
    Chosen(277, 81, 93, 20),
    Chosen(280, 81, 90, 20),
    Chosen(285, 82, 89, 20),
    Chosen(288, 82, 93, 20),
    Chosen(291, 83, 88, 20),
    Chosen(294, 83, 97, 20),
    Chosen(297, 83, 91, 20),
    Chosen(300, 84, 88, 20),
    Chosen(307, 84, 94, 20),
    Chosen(316, 85, 91, 20),
    Chosen(319, 85, 97, 20),
    Chosen(325, 85, 94, 20),
    Chosen(208, 86, 93, 20),
    Chosen(213, 86, 90, 10),
    Chosen(235, 87, 92, 20),
    Chosen(239, 87, 99, 20),
    Chosen(258, 87, 95, 20),
    Chosen(271, 88, 92, 20),
    Chosen(281, 88, 98, 20),
    Fixed16(267, 89, 97, 5, 20),
    Chosen(304, 89, 95, 10),
    Fixed(360, 90, 98, 20),
    Fixed(228, 90, 99, 20),
    Fixed(334, 91, 99, 10),
    Fixed(213, 91, 99, 20),
    Fixed(203, 91, 99, 20),
    Fixed(204, 91, 99, 20),
    Fixed(189, 91, 99, 20),
};

// Extreme: the theme floors 70-75, then floors 76-99 in bands of eight floors.
constexpr PopRow kExtremeLateRows[] = {
    Fixed(232, 70, 70, 10),
    Fixed(233, 70, 70, 10),
    Fixed(234, 70, 70, 10),
    Fixed(235, 70, 70, 10),
    Fixed(236, 70, 70, 10),
    Fixed(237, 70, 70, 10),
    Fixed(238, 70, 70, 10),
    Fixed(239, 70, 70, 10),
    Fixed(268, 70, 70, 10),
    Fixed(269, 70, 70, 10),
    Fixed(270, 70, 70, 10),
    Fixed(271, 70, 70, 10),
    Fixed(174, 70, 70, 10),
    Fixed(336, 70, 70, 5),
    Fixed(252, 71, 71, 10),
    Fixed(253, 71, 71, 10),
    Fixed(254, 71, 71, 10),
    Fixed(314, 71, 71, 10),
    Fixed(315, 71, 71, 10),
    Fixed(316, 71, 71, 10),
    Fixed(278, 71, 71, 10),
    Fixed(279, 71, 71, 10),
    Fixed(280, 71, 71, 10),
    Fixed(281, 71, 71, 10),
    Fixed(190, 71, 71, 5),
    Fixed(191, 71, 71, 5),
    Fixed(192, 71, 71, 5),
    Fixed(338, 71, 71, 5),
    Fixed(295, 72, 72, 10),
    Fixed(296, 72, 72, 10),
    Fixed(297, 72, 72, 10),
    Fixed(289, 72, 72, 10),
    Fixed(290, 72, 72, 10),
    Fixed(291, 72, 72, 10),
    Fixed(198, 72, 72, 10),
    Fixed(199, 72, 72, 10),
    Fixed(350, 72, 72, 5),
    Fixed(214, 73, 73, 10),
    Fixed(215, 73, 73, 10),
    Fixed(216, 73, 73, 10),
    Fixed(196, 73, 73, 10),
    Fixed(197, 73, 73, 10),
    Fixed(198, 73, 73, 10),
    Fixed(199, 73, 73, 10),
    Fixed(184, 73, 73, 10),
    Fixed(185, 73, 73, 10),
    Fixed(186, 73, 73, 10),
    Fixed(255, 73, 73, 10),
    Fixed(256, 73, 73, 10),
    Fixed(257, 73, 73, 10),
    Fixed(258, 73, 73, 10),
    Fixed(265, 73, 73, 10),
    Fixed(266, 73, 73, 10),
    Fixed(267, 73, 73, 10),
    Fixed(252, 73, 73, 10),
    Fixed(253, 73, 73, 10),
    Fixed(254, 73, 73, 10),
    Fixed(342, 73, 73, 5),
    Fixed(181, 74, 74, 10),
    Fixed(182, 74, 74, 10),
    Fixed(183, 74, 74, 10),
    Fixed(229, 74, 74, 10),
    Fixed(230, 74, 74, 10),
    Fixed(231, 74, 74, 10),
    Fixed(272, 74, 74, 10),
    Fixed(273, 74, 74, 10),
    Fixed(274, 74, 74, 10),
    Fixed(275, 74, 74, 10),
    Fixed(276, 74, 74, 10),
    Fixed(277, 74, 74, 10),
    Fixed(219, 74, 74, 10),
    Fixed(220, 74, 74, 10),
    Fixed(221, 74, 74, 10),
    Fixed(305, 74, 74, 10),
    Fixed(306, 74, 74, 10),
    Fixed(307, 74, 74, 10),
    Fixed16(301, 75, 75, 60, 10),
    Fixed16(302, 75, 75, 90, 10),
    Fixed16(303, 75, 75, 5, 10),
    Fixed16(304, 75, 75, 1, 20),
    Fixed(209, 76, 99, 1),
    Fixed(217, 76, 99, 1),
    Fixed(218, 76, 99, 1),
    Fixed(173, 76, 95, 20),
    Chosen(336, 76, 83, 10),
    Chosen(281, 76, 83, 20),
    Chosen(271, 76, 83, 20),
    Chosen(258, 76, 83, 20),
    Chosen(239, 76, 83, 20),
    Chosen(235, 76, 83, 20),
    Chosen(208, 76, 83, 20),
    Chosen(325, 76, 83, 20),
    Chosen(319, 76, 83, 20),
    Chosen(338, 79, 86, 10),
    Chosen(316, 79, 86, 20),
    Chosen(307, 79, 86, 20),
    Chosen(300, 79, 86, 20),
    Chosen(297, 79, 86, 20),
    Chosen(294, 79, 86, 20),
    Chosen(291, 79, 86, 20),
    Chosen(288, 79, 86, 20),
    Fixed(192, 82, 89, 10),
    Fixed(282, 82, 89, 10),
    Chosen(285, 82, 89, 20),
    Chosen(280, 82, 89, 20),
    Chosen(277, 82, 89, 20),
    Chosen(274, 82, 89, 20),
    Chosen(270, 82, 89, 20),
    Chosen(261, 82, 89, 20),
    Chosen(342, 85, 92, 10),
    Chosen(257, 85, 92, 20),
    Chosen(254, 85, 92, 20),
    Chosen(251, 85, 92, 20),
    Chosen(248, 85, 92, 20),
    Chosen(245, 85, 92, 20),
    Chosen(242, 85, 92, 20),
    Chosen(238, 85, 92, 20),
    Fixed16(267, 88, 95, 10, 20),
    Fixed16(348, 88, 95, 20, 10),
    Chosen(344, 88, 95, 10),
    Chosen(234, 88, 95, 20),
    Chosen(231, 88, 95, 20),
    Chosen(225, 88, 95, 20),
    Chosen(221, 88, 95, 20),
    Fixed(189, 90, 99, 20),
    Fixed16(264, 90, 99, 5, 20),
    Fixed(213, 90, 99, 20),
    Fixed(228, 90, 99, 20),
    Fixed(203, 90, 99, 20),
    Fixed16(204, 90, 99, 10, 20),
    Fixed16(350, 90, 99, 5, 10),
    Fixed(360, 90, 99, 10),
    Fixed16(334, 91, 98, 1, 10),
    Chosen(346, 91, 98, 10),
    Chosen(216, 91, 98, 20),
    Chosen(212, 91, 98, 20),
    Chosen(207, 91, 98, 20),
    Chosen(202, 91, 98, 20),
    Chosen(195, 91, 98, 20),
};

// ExtremeInsane, both tables.
constexpr PopRow kInsaneRows[] = {
    Fixed(209, 1, 90, 1),
    Fixed(217, 1, 70, 1),
    Fixed(218, 1, 90, 1),
    Fixed(278, 1, 2, 30),
    Fixed(205, 1, 3, 30),
    Chosen(171, 1, 5, 20),
    Chosen(174, 1, 7, 20),
    Chosen(175, 1, 3, 20),
    Chosen(178, 2, 10, 20),
    Chosen(181, 2, 5, 20),
    Chosen(184, 3, 8, 20),
    Chosen(187, 3, 3, 10),
    Chosen(193, 4, 11, 10),
    Chosen(196, 4, 5, 10),
    Window16(301, 5, 9, 9, 6, 9, 7),
    Chosen(197, 5, 9, 10),
    Chosen(198, 5, 9, 10),
    Chosen(200, 6, 12, 10),
    Chosen(203, 6, 8, 10),
    Fixed16(190, 7, 7, 20, 5),
    Chosen(210, 7, 15, 10),
    Chosen(214, 7, 10, 20),
    Chosen(219, 8, 13, 20),
    Chosen(223, 8, 8, 20),
    Chosen(226, 9, 16, 20),
    Chosen(229, 9, 10, 20),
    Chosen(232, 10, 14, 20),
    Chosen(236, 10, 14, 20),
    Chosen(240, 11, 17, 20),
    Chosen(243, 11, 13, 20),
    Chosen(246, 12, 20, 20),
    Chosen(249, 12, 15, 20),
    Chosen(252, 12, 17, 20),
    Chosen(255, 13, 13, 20),
    Chosen(259, 13, 20, 20),
    Chosen(265, 14, 15, 20),
    Chosen(268, 14, 18, 20),
    Window16(302, 15, 19, 9, 16, 19, 7),
    Chosen(272, 15, 19, 20),
    Chosen(275, 15, 21, 20),
    Chosen(282, 16, 18, 20),
    Chosen(283, 16, 24, 20),
    Chosen(286, 17, 20, 20),
    Chosen(289, 17, 22, 20),
    Chosen(292, 18, 18, 20),
    Chosen(295, 18, 25, 20),
    Chosen(298, 19, 20, 20),
    Chosen(305, 19, 23, 20),
    Chosen(311, 20, 24, 10),
    Chosen(314, 20, 26, 20),
    Chosen(317, 21, 23, 20),
    Chosen(323, 21, 29, 20),
    Chosen(172, 22, 25, 20),
    Chosen(176, 22, 27, 20),
    Chosen(179, 23, 23, 20),
    Chosen(182, 23, 30, 20),
    Chosen(185, 23, 24, 14),
    Chosen(188, 24, 28, 10),
    Chosen(191, 24, 28, 10),
    Window16(303, 25, 29, 9, 26, 29, 7),
    Chosen(194, 25, 31, 20),
    Chosen(199, 25, 27, 10),
    Chosen(201, 26, 34, 10),
    Chosen(204, 26, 29, 10),
    Chosen(206, 27, 32, 10),
    Chosen(211, 27, 27, 10),
    Chosen(215, 28, 35, 20),
    Chosen(220, 28, 29, 20),
    Fixed(262, 29, 31, 3),
    Chosen(224, 29, 33, 20),
    Chosen(227, 29, 33, 20),
    Chosen(230, 30, 36, 20),
    Chosen(233, 30, 32, 20),
    Chosen(237, 31, 39, 20),
    Chosen(241, 31, 34, 20),
    Chosen(244, 32, 37, 14),
    Chosen(247, 32, 32, 20),
    Chosen(250, 33, 40, 20),
    Chosen(253, 33, 34, 20),
    Chosen(256, 34, 38, 20),
    Chosen(260, 34, 38, 20),
    Window16(303, 35, 39, 9, 36, 39, 6),
    Chosen(266, 35, 41, 20),
    Chosen(269, 35, 37, 20),
    Chosen(273, 35, 43, 20),
    Chosen(276, 36, 39, 20),
    Chosen(279, 36, 41, 20),
    Chosen(284, 37, 37, 20),
    Chosen(287, 37, 44, 20),
    Chosen(290, 38, 39, 20),
    Chosen(293, 38, 42, 20),
    Fixed16(262, 39, 41, 3, 4),
    Chosen(296, 39, 43, 20),
    Chosen(299, 39, 45, 20),
    Chosen(306, 40, 42, 20),
    Chosen(315, 40, 48, 20),
    Chosen(318, 41, 44, 20),
    Chosen(324, 41, 46, 20),
    Chosen(173, 42, 42, 20),
    Chosen(177, 42, 49, 20),
    Chosen(180, 43, 44, 20),
    Chosen(183, 43, 47, 20),
    Chosen(186, 44, 48, 20),
    Chosen(189, 44, 50, 20),
    Window16(303, 45, 49, 5, 46, 49, 7),
    Chosen(192, 45, 47, 10),
    Chosen(195, 45, 53, 20),
    Chosen(202, 46, 49, 10),
    Chosen(207, 46, 51, 10),
    Chosen(212, 46, 46, 10),
    Chosen(216, 47, 54, 20),
    Chosen(221, 47, 48, 20),
    Chosen(225, 48, 52, 20),
    Chosen(228, 48, 52, 20),
    Fixed16(262, 49, 51, 3, 5),
    Chosen(231, 49, 49, 20),
    Chosen(234, 49, 51, 20),
    Chosen(238, 50, 58, 20),
    Chosen(242, 50, 53, 20),
    Chosen(245, 51, 52, 20),
    Chosen(248, 51, 51, 20),
    Chosen(251, 52, 59, 20),
    Chosen(254, 52, 53, 20),
    Chosen(261, 52, 52, 20),
    Chosen(257, 53, 57, 20),
    Chosen(267, 54, 60, 20),
    Chosen(270, 54, 56, 20),
    Window16(303, 55, 63, 9, 56, 59, 7),
    Chosen(274, 55, 63, 20),
    Chosen(277, 55, 57, 20),
    Chosen(291, 55, 55, 20),
    Chosen(280, 56, 61, 20),
    Chosen(285, 56, 56, 20),
    Chosen(288, 57, 57, 20),
    Chosen(294, 58, 62, 20),
    Fixed(348, 50, 51, 5),
    Fixed(231, 50, 52, 10),
    Fixed(199, 50, 52, 10),
    Fixed(307, 50, 52, 10),
    Fixed(274, 51, 52, 5),
    Fixed(294, 51, 53, 10),
    Fixed(316, 51, 54, 10),
    Fixed(271, 52, 55, 10),
    Fixed(202, 52, 54, 10),
    Fixed(245, 53, 59, 10),
    Fixed(261, 53, 55, 10),
    Fixed(300, 54, 58, 10),
    Fixed(311, 54, 57, 10),
    Fixed(360, 55, 56, 10),
    Fixed(291, 56, 58, 10),
    Fixed(208, 56, 56, 10),
    Window16(304, 55, 58, 6, 56, 59, 6),
    Fixed(228, 56, 58, 10),
    Fixed(174, 57, 58, 10),
    Fixed(180, 57, 57, 10),
    Fixed(336, 57, 59, 10),
    Fixed(277, 58, 59, 10),
    Fixed(258, 58, 58, 5),
    Fixed(203, 58, 59, 5),
    Fixed(288, 58, 62, 10),
    Fixed(216, 59, 59, 5),
    MainOnlyNotInType28(Fixed(263, 60, 62, 2)),
    MainOnlyNotInType28(Fixed(263, 66, 68, 2)),
    MainOnlyNotInType28(Fixed(263, 72, 74, 2)),
    MainOnlyNotInType28(Fixed(263, 78, 80, 3)),
    MainOnlyNotInType28(Fixed(263, 84, 86, 3)),
    MainOnlyNotInType28(Fixed(263, 90, 97, 3)),
    MainOnlyNotInType28(Fixed(264, 90, 90, 5)),
    MainOnlyNotInType28(Fixed(264, 93, 93, 5)),
    MainOnlyNotInType28(Fixed(264, 96, 96, 5)),
    Type16Only(Fixed(263, 60, 62, 4)),
    Type16Only(Fixed(263, 66, 68, 5)),
    Type16Only(Fixed(263, 72, 74, 6)),
    Type16Only(Fixed(263, 78, 80, 7)),
    Type16Only(Fixed(263, 84, 86, 7)),
    Type16Only(Fixed(263, 90, 97, 2)),
    Type16Only(Fixed(264, 72, 72, 2)),
    Type16Only(Fixed(264, 75, 75, 3)),
    Type16Only(Fixed(264, 78, 78, 4)),
    Type16Only(Fixed(264, 81, 81, 5)),
    Type16Only(Fixed(264, 84, 84, 6)),
    Type16Only(Fixed(264, 87, 87, 7)),
    Type16Only(Fixed(264, 90, 90, 8)),
    Type16Only(Fixed(264, 93, 93, 9)),
    Type16Only(Fixed(264, 96, 96, 10)),
    Chosen(336, 60, 71, 10),
    Chosen(338, 60, 67, 10),
    Chosen(342, 60, 74, 10),
    Chosen(344, 61, 65, 10),
    Chosen(346, 61, 70, 10),
    Chosen(348, 62, 80, 10),
    Chosen(350, 62, 68, 10),
    Chosen(241, 62, 64, 20),
    Chosen(244, 63, 71, 20),
    Chosen(247, 63, 76, 20),
    Fixed(189, 64, 68, 5),
    Chosen(250, 64, 69, 20),
    Chosen(253, 64, 74, 20),
    Chosen(256, 64, 75, 20),
    Chosen(260, 65, 72, 20),
    Chosen(266, 65, 79, 20),
    Chosen(269, 66, 70, 20),
    Chosen(273, 66, 75, 20),
    Chosen(276, 66, 84, 20),
    Fixed(282, 67, 75, 5),
    Chosen(279, 67, 73, 20),
    Chosen(284, 67, 69, 20),
    Chosen(287, 68, 76, 20),
    Chosen(290, 68, 81, 20),
    Chosen(293, 68, 73, 20),
    Chosen(296, 69, 79, 20),
    Chosen(299, 69, 80, 20),
    Fixed(203, 70, 79, 5),
    Fixed(204, 70, 79, 5),
    Chosen(306, 70, 77, 20),
    Chosen(315, 70, 84, 20),
    Chosen(318, 70, 74, 20),
    Chosen(324, 71, 80, 20),
    Chosen(173, 71, 89, 20),
    Fixed(189, 72, 76, 5),
    Chosen(177, 72, 78, 20),
    Chosen(180, 72, 74, 20),
    Chosen(183, 72, 80, 20),
    Chosen(186, 73, 86, 20),
    Chosen(192, 73, 78, 10),
    Chosen(195, 74, 84, 20),
    Chosen(202, 74, 85, 20),
    Chosen(207, 75, 82, 10),
    Chosen(212, 75, 89, 20),
    Chosen(216, 75, 79, 20),
    Chosen(221, 76, 85, 20),
    Chosen(225, 76, 94, 20),
    Chosen(228, 77, 83, 10),
    Chosen(231, 77, 79, 10),
    Chosen(234, 77, 85, 20),
    Chosen(238, 78, 91, 20),
    Chosen(242, 78, 83, 20),
    Fixed(267, 79, 93, 3),
    Chosen(245, 79, 89, 10),
    Chosen(248, 79, 90, 20),
    Chosen(251, 79, 86, 20),
    Chosen(254, 80, 94, 20),
    Chosen(257, 80, 84, 20),
    Fixed(334, 81, 94, 5),
    Chosen(261, 81, 90, 10),
    Chosen(270, 81, 98, 20),
    Chosen(274, 81, 87, 20),
    Chosen(277, 82, 84, 20),
    Chosen(280, 82, 90, 20),
    Chosen(285, 83, 96, 20),
    Chosen(288, 83, 88, 20),
    Chosen(291, 83, 93, 20),
    Chosen(294, 84, 95, 10),
    Chosen(297, 84, 91, 20),
    Chosen(300, 85, 98, 10),
    Chosen(307, 85, 89, 20),
    Chosen(316, 85, 94, 10),
    Chosen(319, 86, 98, 20),
    Chosen(325, 86, 92, 20),
    Chosen(208, 87, 89, 10),
    Chosen(213, 87, 95, 10),
    Chosen(235, 87, 98, 10),
    Chosen(239, 88, 93, 10),
    Chosen(258, 88, 98, 10),
    Chosen(271, 89, 98, 10),
    Chosen(281, 89, 96, 20),
    Fixed(282, 90, 93, 5),
    Chosen(304, 90, 98, 10),
    Fixed(334, 96, 98, 5),
    Fixed(203, 99, 99, 20),
    Fixed(200, 99, 99, 100),
    Fixed(201, 99, 99, 100),
    Fixed(202, 99, 99, 70),
};

// FillTable compares the snapshot's dungeon type with this to pick the type-16 table.
constexpr std::uint8_t kType16 = 16;
// There is no separate table for this type. It uses the main table, if the hack plays it, and
// InTable then leaves out the rows marked for that.
constexpr std::uint8_t kType28 = 28;

// Decides by table and dungeon type alone; the class mask is tested by the caller. The argument
// type28 describes the dungeon being played, not the table, so it only counts for the main table.
constexpr bool InTable(PopRowUse use, PopTableKind table, bool type28) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a new PopRowUse is added.
    switch (use) {
    case PopRowUse::kBothTables:
        return true;
    case PopRowUse::kBothButMainInType28:
        // The table is tested first, so the type-16 table keeps the row whatever type28 says. The
        // main table keeps it only outside type 28.
        return table == PopTableKind::kType16 || !type28;
    case PopRowUse::kMainButNotInType28:
        // Both conditions are needed: the first keeps the row out of the type-16 table, the second
        // out of the main table in type 28.
        return table == PopTableKind::kMain && !type28;
    case PopRowUse::kType16Only:
        return table == PopTableKind::kType16;
    }
    // Reached only by a value that matches none of the enumerators; such a row goes into neither
    // table.
    return false;
}

// Walks the lists in the order given and the rows in the order written, so the order of the tables
// is the order of the calls on the control. It neither clears the control nor looks for
// duplicates, and a second run without a reset would repeat each call. rowClass should be a single
// class bit, since with several bits a row for any one of them would pass.
void AppendRows(hack::MonsterPopControl& control, std::initializer_list<std::span<const PopRow>> segments,
                PopRowClass rowClass, PopTableKind table) {
    // Read once, before the loop, so that all rows of a fill are judged by the same dungeon type.
    // The snapshot must already hold the current dungeon when a table setter runs.
    const bool type28 = game::TheGameSnapshot().dungeonType == kType28;
    // This follows the table asked for, not the snapshot's dungeon type, so the numbers used match
    // the setter that was called.
    const bool in16 = table == PopTableKind::kType16;
    for (const std::span<const PopRow> rows : segments) {
        for (const PopRow& row : rows) {
            // The mask test keeps a row if it shares the class bit: 7 & 1 is 1, so Extreme takes
            // an unrestricted row, while an Extreme2Only row gives 2 & 1, which is 0, and is
            // skipped.
            if ((row.classes & rowClass) == 0 || !InTable(row.use, table, type28)) continue;
            // All three numbers must come from the same half of the row. Monster 301 in
            // ExtremeInsane gives 5, 9, 9 for the main table and 6, 9, 7 for type 16; a mix of the
            // two would give a window or pop number that neither table lists.
            control.AddOnFloorsWithPopNum(in16 ? row.firstFloor16 : row.firstFloor,
                                          in16 ? row.lastFloor16 : row.lastFloor,
                                          in16 ? row.popNumber16 : row.popNumber, game::Monster(row.monsterId), 0);
        }
    }
}

// An empty table for the current dungeon type, then the type-16 table in
// dungeon type 16, the main table in the other types the hack plays, else
// nothing.
template <typename Main, typename Type16>
void FillTable(const hack::VeyraHack& hack, hack::MonsterPopControl& control, Main main, Type16 type16) {
    // Comes before the dungeon type is looked at, so rows from an earlier dungeon do not stay
    // behind when neither setter runs, and the setters can simply append.
    hacks::ResetAndEnable(control);
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    // Tested before CanPlayDungeon, so in type 16 the hack is not asked and the main table cannot
    // be picked.
    if (type == kType16) {
        // The callbacks take no arguments and run before FillTable returns, so the captured this
        // only has to last for the call.
        type16();
    } else if (hack.CanPlayDungeon(type)) {
        // Type 28 comes through here too, provided the hack plays it; its missing rows are dropped
        // later, in AppendRows.
        main();
    }
}

// The three lists split the floors: the head and shared rows end at 69, and the late rows start at
// 70. Monsters 209, 217 and 218 therefore pause on the theme floors and return with late rows for
// 76-99. The lists have different lengths, which spans allow in one braced list.
void AppendExtremeRows(hack::MonsterPopControl& control, PopTableKind table) {
    AppendRows(control, {kExtremeHeadRows, kSharedRows, kExtremeLateRows}, kExtremeRow, table);
}
// Shares the middle list with Extreme, so an edit to an unwrapped row there changes both classes.
// Unlike Extreme's, the head rows run on to floor 90 and overlap the late rows, which is why
// monsters 217 and 218 have no rows of their own in the late list.
void AppendExtreme2Rows(hack::MonsterPopControl& control, PopTableKind table) {
    AppendRows(control, {kExtreme2HeadRows, kSharedRows, kExtreme2LateRows}, kExtreme2Row, table);
}
// One list covers floors 1-99 and nothing is shared with the other two classes, so its rows can be
// changed without touching them.
void AppendInsaneRows(hack::MonsterPopControl& control, PopTableKind table) {
    AppendRows(control, {kInsaneRows}, kInsaneRow, table);
}

}  // namespace extreme_pop

// The lambdas are written inside the member function so that FillTable can run this class's own
// setters without knowing the class or needing access to them.
void VeyraHackMonsterPlusExtreme::SetMonsterPopControlData() {
    extreme_pop::FillTable(*this, monsterPop, [this] { SetMonsterPopTable_(); },
                           [this] { SetMonsterPopTable16_(); });
}
// Passes the main setter first and the type-16 setter second. Both have the same shape, so
// swapping them would compile and exchange the two tables.
void VeyraHackMonsterPlusExtreme2::SetMonsterPopControlData() {
    extreme_pop::FillTable(*this, monsterPop, [this] { SetMonsterPopTable_(); },
                           [this] { SetMonsterPopTable16_(); });
}
// Passes the hack itself as well, because CanPlayDungeon is asked of this object when the dungeon
// type is not 16.
void VeyraHackMonsterPlusExtremeInsane::SetMonsterPopControlData() {
    extreme_pop::FillTable(*this, monsterPop, [this] { SetMonsterPopTable_(); },
                           [this] { SetMonsterPopTable16_(); });
}

using extreme_pop::PopTableKind;

// Expects monsterPop to be reset already. On floor 75 only four rows apply, giving monsters 301 to
// 304 the pop numbers 60, 90, 5 and 1.
void VeyraHackMonsterPlusExtreme::SetMonsterPopTable_() {
    extreme_pop::AppendExtremeRows(monsterPop, PopTableKind::kMain);
}
// Goes through the same rows as the main table but reads their type-16 halves, so floor 75 gives
// monsters 301 to 304 the numbers 10, 10, 10 and 20.
void VeyraHackMonsterPlusExtreme::SetMonsterPopTable16_() {
    extreme_pop::AppendExtremeRows(monsterPop, PopTableKind::kType16);
}
// In dungeon type 28 this leaves out the four NotInType28Main rows, for monsters 262, 263 and 264
// from floor 70 up. The shared rows for 262 and 263 on lower floors carry no such mark and stay
// in.
void VeyraHackMonsterPlusExtreme2::SetMonsterPopTable_() {
    extreme_pop::AppendExtreme2Rows(monsterPop, PopTableKind::kMain);
}
// Keeps those four marked rows, with their second pop number: on floor 85, monsters 263, 262 and
// 264 get 7, 8 and 5, where the main table has 3, 5 and 1.
void VeyraHackMonsterPlusExtreme2::SetMonsterPopTable16_() {
    extreme_pop::AppendExtreme2Rows(monsterPop, PopTableKind::kType16);
}
// Takes monster 264 only on floors 90, 93 and 96, each with pop number 5, and drops those rows
// along with the marked ones for 263 in type 28.
void VeyraHackMonsterPlusExtremeInsane::SetMonsterPopTable_() {
    extreme_pop::AppendInsaneRows(monsterPop, PopTableKind::kMain);
}
// Takes the Type16Only rows in place of the main-only ones: monster 264 then appears on every
// third floor from 72 to 96, its pop number rising by one each time from 2 to 10. A change to one
// set of rows does not carry over to the other.
void VeyraHackMonsterPlusExtremeInsane::SetMonsterPopTable16_() {
    extreme_pop::AppendInsaneRows(monsterPop, PopTableKind::kType16);
}

}  // namespace hacks
