// The MonsterPlus2020 group's monster statuses: the status rows, then every
// level of ンドゥバ stronger with the current floor.

#include <algorithm>
#include <cstdint>

#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/share_weapon_shield2020.h"

namespace hacks {

namespace {

using Rec = game::MonsterStatusRecord;
using monster_status_edits::A2;
using monster_status_edits::Always;
using monster_status_edits::B;
using monster_status_edits::Copy;
using monster_status_edits::DropItem;
using monster_status_edits::Edit;
using monster_status_edits::Else;
using monster_status_edits::GitanWords;
using monster_status_edits::In;
using monster_status_edits::Routine18;
using monster_status_edits::S;
using monster_status_edits::S2;
using monster_status_edits::Target;
using monster_status_edits::W;
using monster_status_edits::Words;
using monster_status_edits::kNeverWakes;
using monster_status_edits::kWakeWord;

// The deep floors' values from the floor number after these on.
constexpr std::uint16_t kDragonLastFloor = 86;
// Types 282 and 316 switch on this floor: type 282 has 50 as its second S value up to floor 69 and
// 430 from floor 70 on.
constexpr std::uint16_t kPhoenixLastFloor = 69;

// Sleep byte +44; wake bytes +46 and +47.
constexpr Edit SoundSleep() { return B(Rec::kSleep, 0xFF); }
// One word write covers both wake bytes, so neither keeps an old value. The rows pair it with
// SoundSleep, except type 311, which sets the wake word alone and leaves its sleep byte as it was.
constexpr Edit NeverWakes() { return W(kWakeWord, kNeverWakes); }
// Used by types 305 to 307 and 311, all with the same id. Their rows place it between two Copy
// edits from type 193, so keep that order when editing them.
constexpr Edit Routine2(std::uint16_t id) { return W(Rec::kRoutine2, id); }
// Type 328 is the one row with this edit; the other types get no explicit id for this field here.
constexpr Edit Routine4(std::uint16_t id) { return W(Rec::kRoutine4, id); }
// Types 285 and 288 set this. In the row of 285 it stands before the copy from type 268, next to
// Routine16.
constexpr Edit Routine14(std::uint16_t id) { return W(Rec::kRoutine14, id); }
// Types 285, 291, 297 and 350 give an id here, while type 258 fills its words with
// Copy(Words::k16, 310) instead.
constexpr Edit Routine16(std::uint16_t id) { return W(Rec::kRoutine16, id); }

// In table order.
constexpr Edit k2020StatusRows[] = {
    Target(166), S(200, 700, 50, 2, 13000),
    Target(167), S(400, 700, 70, 4, 20000),
    Target(168), S(900, 700, 90, 4, 30000),
    Target(169), S(100, 500, 40, 4, 0),
    Target(170), S(200, 700, 40, 4, 0),
    Target(171), S(10, 0, 20, 2, 7000),
    Target(172), S(20, 0, 30, 2, 12000),
    Target(173), S(60, 0, 50, 2, 22000),
    Target(174), S(200, 150, 44, 2, 10000),
    Target(175), S(20, 11, 5, 2, 20),
    Target(176), S(72, 32, 16, 2, 200),
    Target(177), S(220, 120, 42, 2, 13330),
    Target(178), S(53, 15, 10, 2, 58),
    Target(179), S(64, 22, 11, 2, 103),
    Target(180), S(200, 140, 36, 2, 11500),
    Target(181), S(95, 30, 2, 2, 120),
    Target(182), S(120, 50, 5, 2, 450),
    Target(183), S(300, 290, 25, 2, 28000),
    Target(184), S(70, 25, 8, 2, 80), A2(25),
    Target(185), S(75, 40, 12, 2, 800), A2(40),
    Target(186), S(220, 70, 36, 2, 2150), A2(100),
    Target(187), S(70, 35, 15, 2, 450),
    Target(188), In(1, kDragonLastFloor), S(100, 50, 20, 2, 1200),
                 Else(), S(300, 350, 70, 2, 29999), SoundSleep(), NeverWakes(),
    Target(189), S(500, 400, 100, 2, 29999),
    Target(193), S(45, 20, 8, 2, 50),
    Target(194), S(80, 35, 10, 2, 180),
    Target(195), S(90, 231, 20, 3, 4440),
    Target(196), S(20, 3, 5, 2, 14), A2(8),
    Target(197), S(30, 5, 11, 2, 28), A2(15),
    Target(198), S(40, 12, 15, 2, 150),
    Target(199), S(80, 15, 11, 2, 800),
    Target(200), S(1, 2, 0, 2, 2),
    Target(201), S(7, 3, 0, 2, 4),
    Target(202), S(5, 150, 999, 2, 1500),
    Target(203), S(7, 83, 99, 2, 20000),
    Target(204), S(7, 210, 99, 4, 30000),
    Target(205), S(11, 7, 6, 2, 9),
    Target(206), S(20, 8, 10, 2, 25), DropItem(164),
    Target(207), S(68, 25, 15, 2, 108),
    Target(208), S(120, 60, 15, 2, 2600),
    Target(210), S(50, 30, 15, 2, 95),
    Target(211), S(75, 45, 15, 2, 500),
    Target(212), S(120, 160, 33, 2, 8000),
    Target(213), S(150, 190, 25, 4, 17000),
    Target(214), S(38, 20, 11, 2, 51),
    Target(215), S(64, 23, 13, 2, 105),
    Target(216), S(200, 76, 50, 2, 6100),
    Target(219), S(35, 23, 10, 2, 30),
    Target(220), S(57, 26, 11, 2, 92),
    Target(221), S(120, 50, 15, 2, 600),
    Target(222), S(4, 5, 0, 2, 10),
    Target(223), S(65, 25, 12, 2, 85),
    Target(224), S(77, 30, 15, 2, 160),
    Target(225), S(140, 75, 40, 2, 2500),
    Target(226), S(40, 34, 4, 2, 80),
    Target(227), S(70, 55, 7, 2, 300),
    Target(228), S(100, 264, 30, 2, 10000),
    Target(229), S(58, 28, 8, 2, 65),
    Target(230), S(90, 40, 10, 2, 650),
    Target(231), S(200, 95, 50, 2, 2450),
    Target(232), S(18, 10, 9, 2, 18),
    Target(233), S(53, 22, 12, 2, 68),
    Target(234), S(62, 30, 24, 2, 115),
    Target(235), S(200, 103, 52, 2, 11800),
    Target(236), S(60, 0, 15, 2, 50),
    Target(237), S(100, 0, 20, 2, 100),
    Target(238), S(135, 10, 20, 2, 200),
    Target(239), S(145, 120, 30, 2, 400),
    Target(240), S(6, 2, 3, 2, 3),
    Target(241), S(25, 14, 7, 2, 22),
    Target(242), S(80, 35, 10, 2, 300),
    Target(243), S(16, 9, 8, 2, 12),
    Target(244), S(50, 15, 10, 2, 60),
    Target(245), In(1, kDragonLastFloor), S(100, 140, 60, 2, 5000),
                 Else(), S(150, 250, 70, 2, 7000),
                 Always(), Copy(Words::k4, 238),
    Target(246), S(150, 35, 30, 2, 12000),
    Target(247), S(240, 44, 40, 2, 22000),
    Target(248), S(450, 70, 50, 2, 32000),
    Target(249), S(33, 21, 11, 2, 35),
    Target(250), S(85, 35, 5, 2, 135),
    Target(251), S(175, 60, 35, 2, 4000), Copy(Words::k4, 238),
    Target(252), S(25, 19, 7, 2, 32),
    Target(253), S(32, 24, 7, 2, 120),
    Target(254), S(50, 60, 0, 2, 2400),
    Target(255), S2(40, 16, 16, 12, 2, 42), DropItem(131),
    Target(256), S2(65, 27, 27, 12, 2, 110),
    Target(257), S2(68, 35, 40, 15, 2, 165),
    Target(258), S2(200, 240, 200, 60, 2, 16900), Copy(Words::k16, 310),
    Target(259), S(55, 20, 12, 2, 47),
    Target(260), S(108, 32, 5, 2, 155), DropItem(361),
    Target(261), S(200, 85, 50, 2, 14000), DropItem(369),
    Target(262), S(62, 24, 10, 2, 80),
    Target(263), S(95, 32, 13, 2, 250),
    Target(264), S(105, 37, 15, 2, 800), DropItem(184),
    Target(265), S(39, 24, 8, 2, 40),
    Target(266), S(80, 35, 12, 2, 420),
    Target(267), S(230, 101, 32, 4, 16000),
    Target(268), S(14, 6, 0, 2, 8), DropItem(134),
    Target(269), S(40, 20, 8, 2, 60),
    Target(270), S(88, 27, 12, 2, 127),
    Target(271), S(130, 120, 32, 2, 3500),
    Target(272), S(45, 28, 13, 2, 80),
    Target(273), S(70, 40, 20, 2, 380),
    Target(274), S(190, 120, 70, 2, 18800),
    Target(275), S(63, 30, 12, 2, 95),
    Target(276), S(86, 30, 15, 2, 300),
    Target(277), S(240, 220, 80, 2, 15600),
    Target(278), S(24, 15, 8, 2, 24),
    Target(279), S(35, 20, 12, 2, 50),
    Target(280), S(65, 26, 23, 2, 116),
    Target(281), S(98, 88, 25, 2, 1200),
    Target(282), In(1, kPhoenixLastFloor), S(35, 50, 11, 2, 1500),
                 Else(), S(35, 430, 52, 2, 23500),
    Target(283), S(52, 23, 12, 2, 64),
    Target(284), S(80, 48, 20, 2, 800),
    Target(285), S(100, 150, 110, 2, 7500), Routine14(3411), Routine16(2675), Copy(Words::k2To12, 268),
    Target(286), S(75, 32, 8, 2, 200), DropItem(23),
    Target(287), S(110, 38, 13, 2, 400), DropItem(23),
    Target(288), S(200, 200, 46, 2, 15550), Routine14(2644), DropItem(23),
    Target(289), S(55, 20, 5, 2, 62),
    Target(290), S(80, 35, 10, 2, 120),
    Target(291), S(200, 111, 44, 2, 7500), Routine16(3495),
    Target(292), S(36, 15, 16, 2, 666),
    Target(293), S(70, 30, 17, 2, 6666),
    Target(294), S(200, 90, 60, 2, 25000),
    Target(295), S(35, 17, 8, 2, 27),
    Target(296), S(43, 20, 11, 2, 63), DropItem(167),
    Target(297), S(300, 235, 30, 2, 800), Routine16(2838),
    Target(298), S(10, 5, 4, 2, 5),
    Target(299), S(41, 23, 13, 2, 48),
    Target(300), S(120, 40, 15, 2, 90),
    Target(301), S(10, 10, 10, 1, 10),
    Target(302), S(10, 10, 10, 1, 10),
    Target(303), S(10, 10, 10, 1, 10),
    Target(304), S(10, 10, 10, 1, 10),
    Target(305), S(300, 400, 100, 4, 20000), Copy(Words::k14, 193), Routine2(3419), Copy(Words::k8To12, 193),
                 DropItem(0), Copy(Words::k4, 200),
    Target(306), S(300, 400, 100, 4, 20000), Copy(Words::k14, 193), Routine2(3419), Copy(Words::k8To12, 193),
                 DropItem(0), Copy(Words::k4, 200),
    Target(307), S(300, 400, 100, 4, 20000), Copy(Words::k14, 193), Routine2(3419), Copy(Words::k8To12, 193),
                 DropItem(0), Copy(Words::k4, 200),
    Target(311), S(220, 300, 80, 4, 11000), Routine18(), Copy(Words::k14, 193), Routine2(3419),
                 Copy(Words::k8To12, 193), DropItem(0), NeverWakes(),
    Target(314), S(11, 5, 5, 2, 6),
    Target(315), S(43, 22, 10, 2, 55),
    Target(316), In(1, kPhoenixLastFloor), S(82, 27, 12, 2, 121),
                 Else(), SoundSleep(), NeverWakes(), S(250, 340, 61, 2, 25040),
    Target(317), S(27, 20, 12, 2, 5000),
    Target(318), S(50, 60, 15, 2, 10000),
    Target(319), S(200, 300, 99, 2, 30000),
    Target(320), S(27, 20, 12, 2, 5000),
    Target(321), S(50, 60, 15, 2, 10000),
    Target(322), S(200, 200, 55, 2, 30000),
    Target(323), S(48, 25, 12, 2, 52),
    Target(324), S(150, 40, 15, 2, 700),
    Target(325), S(160, 333, 40, 2, 11210), SoundSleep(), NeverWakes(),
    Target(326), S(48, 20, 15, 2, 52),
    Target(327), S(150, 30, 15, 2, 700),
    Target(328), S(160, 100, 70, 2, 11210), Routine4(3452),
    Target(336), S(290, 190, 80, 2, 20000), Copy(Words::k4, 200), GitanWords(),
                 SoundSleep(), NeverWakes(),
    Target(338), S(240, 190, 50, 2, 20000), Copy(Words::k4, 200), SoundSleep(), NeverWakes(),
    Target(342), S(300, 80, 54, 4, 20000), Copy(Words::k4, 200), GitanWords(),
                 SoundSleep(), NeverWakes(),
    Target(350), S(300, 300, 50, 2, 30000), Routine16(2859), Copy(Words::k4, 200), GitanWords(),
                 SoundSleep(), NeverWakes(),
    Target(360), S(240, 200, 67, 4, 25200), Copy(Words::k4, 200), GitanWords(),
                 SoundSleep(), NeverWakes(),
};
// Checked while compiling, so a badly formed row list stops the build and never reaches a floor
// start.
static_assert(monster_status_edits::IsWellFormed(k2020StatusRows));
// 157 types, each once, ascending.
static_assert([] {
    // Counts the Target entries, not the edits: a type with two floor cases, such as 188, still
    // counts once.
    int types = 0;
    // Starting at 0 means the first target must be at least 1, so a target of type 0 would fail
    // the check.
    std::uint16_t last = 0;
    for (const Edit& edit : k2020StatusRows) {
        // Value edits carry no type number of their own, as they belong to the Target before them;
        // comparing their v[0] would mix status values into the order check.
        if (edit.op != monster_status_edits::Op::kTargets) continue;
        // The first half rejects a repeated or out-of-order type: 193 after 189 passes and leaves
        // a gap, a second 193 fails. The second half rejects a target whose two ends differ, so
        // each row names a single type.
        if (edit.v[0] <= last || edit.v[1] != edit.v[0]) return false;
        last = edit.v[0];
        ++types;
    }
    // Guards against a row lost or added by accident. Whoever adds or removes a type on purpose
    // must change this number too, or the build stops.
    return types == 157;
}());

// ンドゥバ's levels: attack + 2 x current floor + 10, at most 0x7FFF.
constexpr std::uint16_t kNdobaFamily = 91;
// Inclusive: the loop below runs levels 1 to 99, and a higher level would keep its attack.
constexpr std::uint16_t kNdobaLastLevel = 99;
// The raise is the same for every level, so this is growth per floor and not per level.
constexpr int kNdobaAttackPerFloor = 2;
// The part that doesn't depend on the floor: floor 1 gives 2 x 1 + 10 = 12, floor 50 gives 110 and
// floor 99 gives 208.
constexpr int kNdobaAttackBase = 10;
// 32767, the largest value that stays positive when read as a signed 16-bit number. It bounds both
// the raise itself and the attack after adding it.
constexpr std::uint16_t kStatusValueCap = 0x7FFF;

}  // namespace

// Runs the fixed rows first and then the raise that depends on the floor. Both parts read the
// floor at the time of the call, so it has to run again for each new floor.
void VeyraHackShareWeaponShield2020::Cds1MonsterStatusCommon() {
    monster_status_edits::RunStatusEdits(*this, k2020StatusRows);
    // Read once before the loop, so all 99 levels get the same raise.
    const int floor = game::TheGameSnapshot().currentFloor;
    // The sum and the minimum are worked out as int and narrowed afterwards; narrowing first could
    // wrap a large sum to a small raise. On floor 30 the raise is 2 x 30 + 10 = 70, and the cap
    // takes hold from floor 16379, where the sum is 32768. The explicit <int> is needed because
    // the two arguments have different types.
    const auto raise =
        static_cast<std::uint16_t>(std::min<int>(kStatusValueCap, kNdobaAttackPerFloor * floor + kNdobaAttackBase));
    // One buffer serves all levels, so each pass has to load its own level before changing
    // anything.
    game::MonsterStatusAll work;
    for (std::uint16_t level = 1; level <= kNdobaLastLevel; ++level) {
        // The key joins the family with the level of this pass; the same key is used to load and
        // to write, which keeps each result with its own level.
        const game::Monster key(kNdobaFamily, level);
        // Starts from the pristine data and not from values written on an earlier floor, so raises
        // don't pile up: after floors 10 and 11 a level carries the raise of 32 alone, not 30 +
        // 32.
        work.Load(key, game::DataSource::kPristine);
        // Changes the attack in the buffer alone, with the cap as its limit: on floor 30 an attack
        // of 100 becomes 170.
        work.AddAttack(raise, kStatusValueCap);
        // The raised attack takes effect through this write; without it the change would be lost
        // at the next Load.
        ChangeMonsterStatusAll(key, work);
    }
}

}  // namespace hacks
