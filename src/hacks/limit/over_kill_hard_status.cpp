// OverKillHard's monster statuses at each floor start: fragile monsters with
// five times their experience, fixed values by generation floor, borrowed
// routines, and in 骨心魔天の挑戦 every enemy's own Ereki box as its drop.

#include <cstdint>

#include "game/data/dungeon_types.h"
#include "game/records/ereki_box.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hack/monster_status_rows.h"
#include "hack/pop_control.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/limit/over_kill_hard.h"

namespace hacks {

namespace monster_status_edits::over_kill_hard {
namespace {

// Maximum HP 1 and five times the experience, at most 0x7FFF.
constexpr Edit kFragile[] = {W(Rec::kMaxHp, 1), Scale(Rec::kExp, 5)};

// The list names targets only; the edits come from kFragile, which the caller passes beside it.
// None of these ids is a target of kFixedRows, so the first two runs don't edit the same monster.
// An id entered in both would be edited twice, with the fixed values coming last.
constexpr Edit kFragileRows[] = {
    Targets(175, 180), Targets(198, 199), Targets(229, 231), Targets(236, 239), Targets(243, 244),
    Targets(249, 251), Target(259),       Target(260),       Targets(262, 264), Targets(278, 281),
    Targets(286, 287), Targets(289, 291), Targets(301, 303), Targets(317, 318), Targets(320, 322),
};

// Routine ids 3402, 3418, 3452, 3475 and 3495 are the monster attacks that
// the floor start writes into the game.
constexpr Edit kFixedRows[] = {
    Target(166), S(2, 200, 50, 4, 3000),
    Target(167), S(2, 300, 70, 4, 10000),
    Target(168), S(2, 400, 90, 4, 30000),
    Target(169), S(1, 100, 40, 4, 1000),
    Target(170), S(1, 200, 40, 2, 2000),
    Target(174), S(1, 20, 13, 4, 1000),
    Target(181), S(1, 60, 2, 2, 600),
    Target(182), S(1, 90, 5, 2, 2250),
    Target(183), S(1, 180, 10, 2, 25000),
    Target(187), S(1, 70, 15, 2, 2250),
    Target(189), S(1, 300, 30, 2, 32767),
    Target(190), S(1, 0, 6, 4, 60),
    Target(191), S(1, 0, 10, 4, 390),
    Target(193), S(1, 55, 8, 2, 250),
    Target(194), S(1, 90, 10, 2, 900),
    Target(200), S(1, 1, 2, 2, 10),
    Target(201), S(1, 2, 2, 2, 20),
    Target(205), S(1, 5, 6, 2, 45),
    Target(206), S(1, 18, 10, 2, 125),
    Target(210), S(1, 40, 15, 4, 475),
    Target(211), S(1, 60, 15, 6, 2500),
    Target(212), S(1, 100, 20, 6, 5000),
    Target(214), S(1, 22, 11, 2, 255),
    Target(215), S(1, 37, 13, 2, 525),
    Target(216), S(1, 83, 10, 2, 7500),
    Target(219), S(1, 28, 10, 2, 150),
    Target(220), S(1, 38, 11, 2, 460),
    Target(222), S(1, 0, 0, 4, 50),
    Target(223), S(1, 44, 12, 2, 425),
    Target(224), S(1, 52, 15, 2, 800),
    Target(225), S(1, 80, 10, 2, 2500),
    Target(226), S(1, 31, 8, 2, 400),
    Target(227), S(1, 81, 10, 2, 1500),
    Target(228), S(1, 131, 15, 2, 2500),
    Target(232), S(1, 10, 9, 2, 90),
    Target(233), S(1, 22, 12, 2, 340),
    Target(240), S(1, 5, 3, 2, 15),
    Target(241), S(1, 20, 7, 2, 110),
    Target(252), S(1, 37, 7, 2, 160),
    Target(253), S(1, 47, 7, 2, 600),
    Target(265), S(1, 35, 8, 2, 200),
    Target(266), S(1, 95, 12, 2, 2100),
    Target(275), S(1, 30, 12, 2, 475),
    Target(276), S(1, 60, 15, 2, 1500),
    Target(277), S(1, 120, 20, 2, 17500),
    Target(298), S(1, 3, 4, 2, 25),
    Target(299), S(1, 10, 13, 2, 240),
    Target(314), S(1, 4, 5, 2, 30),
    Target(315), S(1, 32, 10, 2, 275),
    Target(316), S(1, 55, 12, 2, 605),
    Target(319), S(1, 35, 18, 4, 12000),
    Target(323), S(1, 30, 12, 2, 260),
    Target(325), S(1, 120, 15, 2, 10400),
    Target(326), S(1, 30, 15, 2, 260),
    Target(328), S(1, 120, 15, 2, 10400),

    Target(184), S(1, 30, 8, 2, 400), W(Rec::kAttack2, 30),
    Target(185), S(1, 50, 12, 2, 4000), W(Rec::kAttack2, 50),
    Target(186), In(1, 75), S2(1, 70, 70, 15, 2, 10750), Else(), S2(1, 90, 90, 15, 2, 10750),
    Target(192), In(1, 75), S(1, 0, 8, 4, 1000), Else(), S(1, 0, 8, 6, 1000),
    Target(195), In(1, 90), S(1, 145, 12, 2, 4750), Else(), S(1, 165, 12, 2, 4750),
    Target(196), S(1, 3, 5, 2, 70), W(Rec::kAttack2, 6),
    Target(197), S(1, 5, 11, 2, 140), W(Rec::kAttack2, 12),
    Target(283), S(1, 41, 12, 2, 320), B(Rec::kByte29, 0x40),
    Target(284), In(1, 35), S(1, 71, 20, 2, 4000), Else(), S(1, 111, 20, 2, 4000),
                 Always(), B(Rec::kByte29, 0x40),
    Target(285), S(1, 171, 35, 2, 17500), B(Rec::kByte29, 0x40),
    Target(213), S(1, 100, 20, 6, 18000), In(91, hack::kLastFloorOfAll), B(Rec::kSleep, 255), W(kWakeWord, kNeverWakes),
    Target(188), In(1, 50), S(1, 100, 20, 2, 6000), Else(), S(1, 150, 20, 2, 6000),
    Target(221), In(1, 50), S(1, 90, 15, 2, 3000), In(51, 75), S(1, 110, 15, 2, 3000),
                 Else(), S(1, 130, 15, 2, 3000),
    Target(242), In(1, 50), S(1, 110, 10, 2, 1500), Else(), S(1, 220, 10, 2, 1500),
    Target(254), S(1, 93, 10, 2, 7500), In(76, hack::kLastFloorOfAll), W(Rec::kRoutine12, 3418),
    Target(267), In(1, 86), S(1, 175, 15, 2, 21000), Else(), S(1, 195, 15, 2, 21000),
    Target(288), In(1, 86), S(1, 80, 25, 2, 15750), Else(), S(1, 90, 25, 2, 15750),
    Target(207), S(1, 41, 15, 2, 540), W(Rec::kRoutine16, 3402),
    Target(208), In(1, 75), S(1, 82, 15, 2, 8000), Else(), S(1, 142, 15, 2, 8000),
                 Always(), W(Rec::kRoutine16, 3402),
    Target(234), S(1, 30, 24, 2, 575), B(Rec::kSleep, 127), W(kWakeWord, kNeverWakes),
    Target(235), In(1, 90), S(1, 40, 20, 2, 14000), B(Rec::kSleep, 127),
                 Else(), S(1, 40, 20, 4, 14000), B(Rec::kSleep, 159),
                 Always(), W(kWakeWord, kNeverWakes),
    Target(300), S(1, 20, 15, 2, 450), In(68, hack::kLastFloorOfAll), W(Rec::kRoutine16, 3452),
    Target(268), S(1, 3, 5, 2, 40), Copy(Words::k2, 350), Copy(Words::k8, 173), W(Rec::kRoutine16, 3495),
    Target(269), S(1, 28, 8, 4, 300), Copy(Words::k2, 350), Copy(Words::k8, 173), W(Rec::kRoutine16, 3495),
    Target(270), S(1, 55, 12, 6, 635), Copy(Words::k2, 350), Copy(Words::k8, 173), W(Rec::kRoutine16, 3495),
    Target(271), S(1, 83, 15, 6, 6000), B(Rec::kByte29, 0x20), Copy(Words::k2, 350), W(Rec::kRoutine16, 3495),
    Target(292), S(1, 15, 16, 4, 330), B(Rec::kSleep, 0), W(kWakeWord, 0xFF00),
    Target(293), S(1, 30, 17, 4, 495), B(Rec::kSleep, 0), W(kWakeWord, 0xFF00),
    Target(294), S(1, 45, 25, 4, 3330), B(Rec::kSleep, 0), W(kWakeWord, 0xFF00),
    Target(272), S(1, 40, 13, 2, 400), B(Rec::kByte28, 0x42),
    Target(273), S(1, 70, 20, 2, 1900), B(Rec::kByte28, 0x42),
    Target(274), In(1, 90), S(1, 140, 15, 2, 19000),
                 Else(), S(1, 160, 15, 2, 19000), Copy(Words::k2, 291), Copy(Words::k8To12, 291),
                         Copy(Words::k16, 360),
                 Always(), B(Rec::kByte28, 0x42),
    Target(245), In(1, 86), S(1, 50, 15, 2, 1500), Else(), S(1, 100, 15, 2, 1500),
    Target(261), In(1, 90), S(1, 48, 18, 2, 17500), Else(), S(1, 48, 18, 4, 17500),
                 Always(), B(Rec::kByte29, 8), Drop(0, 0),
    Target(282), In(1, 75), S(1, 23, 11, 2, 1750), Else(), S(1, 88, 11, 4, 1750),
    Target(295), S(1, 17, 8, 2, 135), Drop(167, 63),
    Target(296), S(1, 20, 11, 2, 315), Drop(167, 127),
    Target(297), S(1, 45, 15, 2, 4000), Drop(162, 5),
    Target(202), In(1, 50), S(1, 120, 99, 2, 2500), Else(), S(1, 210, 99, 2, 2500),
    Target(203), S(1, 100, 99, 4, 25000), B(Rec::kSleep, 255), W(kWakeWord, kNeverWakes),
    Target(204), In(1, 89), S(1, 100, 99, 6, 32767), Else(), S(1, 150, 99, 6, 32767),
                 Always(), B(Rec::kSleep, 255), W(kWakeWord, kNeverWakes),
    Target(255), S2(1, 16, 80, 12, 2, 210),
    Target(256), S2(1, 27, 80, 12, 2, 550),
    Target(257), S2(1, 25, 80, 15, 4, 825),
    Target(258), S2(1, 100, 160, 12, 4, 15500),
    Target(324), In(1, 35), S(1, 60, 15, 2, 3500), Else(), S(1, 90, 15, 2, 3500),
    Target(327), In(1, 35), S(1, 60, 15, 2, 3500), Else(), S(1, 90, 15, 2, 3500),
    Target(305), S2(1, 10, 55, 6, 2, 90), Copy(Words::k2, 255), Copy(Words::k8To12, 255),
    Target(306), S2(1, 25, 110, 7, 2, 425), Copy(Words::k2, 255), Copy(Words::k8To12, 255),
    Target(307), S2(1, 24, 220, 12, 2, 500), Copy(Words::k2, 255), Copy(Words::k8To12, 255),
    Target(311), In(1, 75), S2(1, 4, 8, 4, 2, 150), Else(), S2(1, 4, 8, 4, 4, 150),
                 Always(), W(Rec::kRoutine16, 3475), Copy(Words::k2, 268), Copy(Words::k8To12, 268), Routine18(),
    Target(329), In(1, 50), S(1, 3, 1, 2, 30), Else(), S(1, 3, 1, 4, 30),
                 Always(), W(Rec::kWord28, 0x50C0),
    Target(246), S(1, 31, 25, 2, 750), Copy(Words::k8To12, 175), W(Rec::kWord28, 0x0152), Copy(Words::k4, 246),
    Target(247), S(1, 30, 15, 2, 2750), Copy(Words::k16To14, 246), B(Rec::kByte28, 0x52), Copy(Words::k4, 246),
    Target(248), In(1, 75), S(1, 50, 25, 4, 6000), Else(), S(1, 50, 25, 6, 6000),
                 Always(), Copy(Words::k16To14, 246), B(Rec::kByte28, 0x52), Copy(Words::k4, 246),
    Target(304), In(1, 75), S(1, 30, 18, 4, 2500), Else(), S(1, 30, 18, 6, 2500),
    Target(209), In(1, 25), Drop(594, 255), In(26, 50), Drop(594, 127), Else(), Drop(0, 0),
};

// Fragile again, replacing the entries of the fragile list where they meet.
constexpr Edit kFragileReplacedRows[] = {
    Target(260), Drop(0, 0),
    Targets(262, 264), Drop(0, 0),
    Targets(171, 173), Copy(Words::k14To16, 171), Drop(594, 255), GitanWords(), Copy(Words::k0, hack::kMamulType),
                       B(Rec::kSleep, 255), W(kWakeWord, kNeverWakes),
};

// The three lists are checked while compiling, so a malformed row stops the build instead of
// showing up at a floor start. A further list needs an assertion of its own.
static_assert(IsWellFormed(kFragileRows));
static_assert(IsWellFormed(kFixedRows));
static_assert(IsWellFormed(kFragileReplacedRows));

// In 骨心魔天の挑戦 every enemy drops its own Ereki box, but the toads and,
// up to floor 50, ンドゥバ.
constexpr std::uint8_t kEnemyBoxDropRate = 25;
// These bounds must match the Targets(171, 173) row of kFragileReplacedRows, which gives the three
// ids item 594 as their drop. The box loop skips them so that this drop survives; an id left out
// of the span could get a box instead.
constexpr int kFirstToad = 171;
constexpr int kLastToad = 173;
// The row for this id in kFixedRows sets item 594 with 255 up to floor 25 and with 127 from 26 to
// 50, then Drop(0, 0) from 51 on. Only in the last span does the box loop take over.
constexpr int kNduba = 209;
// Kept equal to the end of the second span, In(26, 50), in the row of 209. A lower value would let
// the box replace the 594 drop on floors where the row still sets it; a higher one would leave
// Drop(0, 0) in force past floor 50.
constexpr std::uint16_t kLastNdubaKeepingDrop = 50;

}  // namespace
}  // namespace monster_status_edits::over_kill_hard

// Runs the three edit lists in a fixed order and then, in one dungeon type, overwrites drops. A
// later stage wins over an earlier one: 260 first becomes fragile, then gets the third list's
// entry with Drop(0, 0), and in that dungeon its drop can still end as a box.
void VeyraHackOverKillHard::Cds1MonsterStatus() {
    namespace rows = monster_status_edits::over_kill_hard;
    // The targets get maximum HP 1 and five times their experience: 100 becomes 500, while 7000
    // would make 35000 and is held at 32767.
    monster_status_edits::RunStatusEdits(*this, rows::kFragileRows, rows::kFragile);
    // No shared edits are passed here, because the targets in this list are followed by their own.
    // Floor spans choose between them: 186 gets 70 in two of its values up to floor 75 and 90 from
    // floor 76.
    monster_status_edits::RunStatusEdits(*this, rows::kFixedRows);
    // Must come after the first run: 260 and 262 to 264 are in both lists, and here they get
    // Drop(0, 0) besides the shared fragile edits. 171 to 173 are fragile through this list alone,
    // so without this run they would have neither HP 1 nor their drop of 594.
    monster_status_edits::RunStatusEdits(*this, rows::kFragileReplacedRows, rows::kFragile);
    // From here on only drops change, so other dungeon types keep the ones the lists set, such as
    // item 167 with 63 for monster 295.
    if (game::TheGameSnapshot().dungeonType != game::kDungeonKotsushin) return;
    // Asked once before the loop, since the answer depends on the floor and not on the id. Floor
    // 50 still keeps the drop, floor 51 does not.
    const bool ndubaKeepsDrop = hack::IsFloorNumberInRange(1, rows::kLastNdubaKeepingDrop);
    // The loop has to follow the lists, because it replaces drops they set. Run before them, it
    // would lose its boxes again wherever a row has a Drop edit.
    for (const int id : game::GetEnemyMonsterIds()) {
        if (id >= rows::kFirstToad && id <= rows::kLastToad) continue;
        if (id == rows::kNduba && ndubaKeepsDrop) continue;
        // A negative result stands for a monster without a box kind; the signed type is needed to
        // tell it apart.
        const std::int16_t box =
            game::ErekiBoxKindOfMonster(static_cast<std::uint16_t>(id), game::ErekiLookup::kBoxKindOfMonster);
        // Without the test a result of -1 would become 65535 in the unsigned cast. It is turned
        // into item 0 instead, and the drop is still rewritten with rate 25, so what the lists set
        // for that id is replaced as well.
        monsterStatus.ChangeDropItem(id, static_cast<std::uint16_t>(box < 0 ? 0 : box), rows::kEnemyBoxDropRate);
    }
}

}  // namespace hacks
