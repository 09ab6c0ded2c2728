// MonsterPlusAllstar's order of work as data: its entries in order, the
// recast rows, and every id of it known to the monster index.

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <set>
#include <vector>

#include "game/records/monster.h"
#include "hacks/monster/monster_plus_allstar/allstar_rows_first.h"
#include "hacks/monster/monster_plus_allstar/allstar_rows_second.h"
#include "support/attached_game.h"

namespace {

namespace as = hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status;

// An entry: a row's id, a step's number or a level family.
struct Entry {
    as::Op op;
    std::uint16_t value;
    // Comparing the two vectors of entries needs this operator; both the op and the value must
    // agree, so row 1 and step 1 differ.
    bool operator==(const Entry&) const = default;
};
// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Entry. A mismatch then prints as "row 166" or "S1" instead of raw bytes.
void PrintTo(const Entry& e, std::ostream* out) {
    *out << (e.op == as::Op::kRow ? "row " : e.op == as::Op::kStep ? "S" : "family ") << e.value;
}

constexpr Entry R(std::uint16_t id) { return {as::Op::kRow, id}; }
constexpr Entry S(std::uint16_t number) { return {as::Op::kStep, number}; }
constexpr Entry L(std::uint16_t family) { return {as::Op::kLevels, family}; }

// Steps run from 1 to 40 without a gap. The level families 91 and 95 sit where ids 209 and 218
// would come, and row 311 appears late, between steps 34 and 35, instead of after 310. Any move in
// the work lists has to be repeated here.
const std::vector<Entry> kExpectedOrder = {
    R(166), R(167), R(168), R(169), R(170), R(171), R(172), R(173), S(1), R(174), R(175), R(176), R(177), S(2),
    S(3), S(4), S(5), S(6), R(178), R(179), R(180), S(7), R(181), R(182), R(183), R(184), R(185), R(186), R(187),
    R(188), R(189), S(8), R(190), R(191), R(192), R(193), R(194), R(195), R(196), R(197), S(9), R(198), R(199),
    S(10), R(200), R(201), R(202), R(203), R(204), R(205), R(206), R(207), R(208), S(11), S(12), S(13), L(91),
    S(14), S(15), R(210), R(211), R(212), R(213), R(214), R(215), R(216), R(217), L(95), R(219), R(220), R(221),
    R(222), R(223), R(224), R(225), S(16), R(226), R(227), R(228), R(229), R(230), R(231), R(232), R(233),
    R(234), R(235), R(236), R(237), R(238), R(239), R(240), R(241), R(242), R(243), R(244), R(245), R(246),
    R(247), R(248), R(249), R(250), R(251), S(17), R(252), R(253), R(254), S(18), R(255), R(256), R(257), R(258),
    R(259), R(260), R(261), R(262), R(263), R(264), R(265), R(266), R(267), S(19), R(268), R(269), R(270),
    R(271), R(272), R(273), R(274), R(275), R(276), R(277), S(20), R(278), R(279), R(280), R(281), R(282), S(21),
    R(283), R(284), R(285), R(286), R(287), R(288), R(289), R(290), R(291), S(22), S(23), S(24), S(25), R(292),
    R(293), R(294), S(26), R(295), R(296), R(297), S(27), S(28), R(298), R(299), R(300), S(29), R(301), R(302),
    R(303), R(304), S(30), R(305), R(306), R(307), R(308), R(309), R(310), R(314), R(315), R(316), R(317),
    R(318), R(319), R(320), R(321), R(322), R(323), R(324), R(325), S(31), R(326), R(327), R(328), R(334),
    R(336), R(338), R(362), R(342), R(344), R(350), S(32), R(332), R(365), S(33), S(34), R(311), S(35), S(36),
    S(37), R(346), R(348), S(38), S(39), R(352), R(354), S(40), R(363), R(360),
};

// The second list follows the first, as one sequence. The pointers lead into the constant lists
// themselves, so they stay valid after the return.
std::vector<const as::Token*> Entries() {
    std::vector<const as::Token*> entries;
    // Going through std::data gives both lists one pointer type whatever their lengths. The length
    // is lost that way, so the pointer is compared below to get it back.
    for (const auto* list : {std::data(as::kAllstarWorkFirst), std::data(as::kAllstarWorkSecond)}) {
        const std::size_t size = list == std::data(as::kAllstarWorkFirst) ? std::size(as::kAllstarWorkFirst)
                                                                           : std::size(as::kAllstarWorkSecond);
        for (std::size_t at = 0; at < size; ++at) {
            // Tokens that IsEntry rejects are passed over, so the tests see only the entries and
            // not what stands between them.
            if (as::IsEntry(list[at].op)) entries.push_back(&list[at]);
        }
    }
    return entries;
}

class AllstarOrderOfWork : public sim::AttachedGameTest {};

TEST_F(AllstarOrderOfWork, EntriesComeInTheirOrder) {
    std::vector<Entry> order;
    for (const as::Token* entry : Entries()) {
        // A level entry names its family in sub, which is turned into 91 or 95 here; rows and
        // steps carry their number in values[0].
        const std::uint16_t value = entry->op == as::Op::kLevels
                                        ? (entry->sub == static_cast<std::uint8_t>(as::LevelFamily::k91) ? 91 : 95)
                                        : entry->values[0];
        order.push_back({entry->op, value});
    }
    EXPECT_EQ(order, kExpectedOrder);
}

TEST_F(AllstarOrderOfWork, RecastRowsLoadMamuruAndEveryIdResolves) {
    const std::set<std::uint16_t> recast{311, 332, 334, 336, 338, 342, 344, 346, 348, 350, 352, 354, 360, 362, 363, 365};
    std::set<std::uint16_t> rows;
    for (const as::Token* entry : Entries()) {
        if (entry->op != as::Op::kRow) continue;
        const std::uint16_t id = entry->values[0];
        // Inserting reports false for an id already in the set, so a row listed twice fails by
        // name.
        EXPECT_TRUE(rows.insert(id).second) << "row " << id << " twice";
        // A row carries two ids, its own and the one it loads. Row 200 must hold 200 twice, while
        // row 311 must pair 311 with kRecastBase.
        EXPECT_EQ(entry->values[1], recast.contains(id) ? as::kRecastBase : id) << id;
        EXPECT_NE(game::Monster(id).kind, 0) << id;
    }
    // The check works both ways: an id in this range must be a row, and the four exceptions must
    // not be. That makes 163 - 4 = 159 rows. The 15 recast ids above 328 are held in place by the
    // order test instead.
    for (std::uint16_t id = 166; id <= 328; ++id) {
        const bool levelFamily = id == 209 || id == 218;
        EXPECT_EQ(rows.contains(id), !levelFamily && id != 312 && id != 313) << id;
    }
}

}  // namespace
