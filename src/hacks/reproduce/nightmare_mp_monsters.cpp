// NightmareMP's monsters: the status table with the levels of families 91,
// 94 and 95, the floor rules every stored status takes, the special-attack
// values by floor, the staffs drawn on each new turn and the pop set chosen
// by the floor's turns.

#include <algorithm>
#include <cstdint>

#include "game/memory/staged_writes.h"
#include "game/patches/chr_patches.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/monster_pop_control.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/reproduce/nightmare_mp.h"

namespace hacks {

namespace monster_status_edits::nightmare_mp {
namespace {

// Used as the upper end of the floor ranges in the table that have no real upper limit.
constexpr std::uint16_t kNightmareLastFloor = 9999;

// In id order; the levels of 91 stand for 209, those of 94 and 95 for 217 and 218.
constexpr Edit kNightmareStatusRows[] = {
    Target(166), S(250, 200, 50, 3, 5000), Drop(594, 63), GitanWords(),
    Target(167), S(350, 300, 70, 5, 7000), Drop(108, 63), GitanWords(),
    Target(168), S(450, 500, 90, 7, 9000), Drop(567, 191), GitanWords(),
    Target(169), S(100, 50, 40, 4, 0),
    Target(170), S(150, 150, 40, 2, 0),
    Target(171), S(22, 0, 8, 2, 10),
    Target(172), S(50, 0, 15, 2, 50),
    Target(173), S(100, 0, 20, 2, 300),
    Target(174), S(32, 20, 13, 2, 200),
    Target(175), S(23, 11, 5, 2, 20),
    Target(176), S(72, 32, 16, 2, 200),
    Target(177), S(100, 50, 25, 2, 2000),
    Target(178), S(53, 22, 10, 2, 58),
    Target(179), S(64, 28, 11, 2, 103),
    Target(180), S(200, 50, 15, 3, 1500),
    Target(181), S(95, 30, 2, 2, 120),
    Target(182), S(120, 50, 5, 2, 450),
    Target(183), S(200, 100, 10, 2, 5000),
    Target(184), S(70, 25, 8, 2, 80), A2(25),
    Target(185), S(75, 40, 12, 2, 800), A2(40),
    Target(186), S(130, 60, 15, 2, 2150), A2(60),
    Target(187), S(70, 35, 15, 2, 450),
    Target(188), S(100, 50, 20, 2, 1200),
    Target(189), S(300, 130, 30, 2, 9999),
    Target(190), S(25, 0, 6, 2, 12),
    Target(191), S(60, 0, 10, 2, 78),
    Target(192), S(80, 0, 8, 2, 200),
    Target(193), S(45, 28, 8, 2, 50),
    Target(194), S(80, 45, 10, 2, 180),
    Target(195), S(120, 60, 12, 2, 950),
    Target(196), S(20, 3, 5, 2, 14), A2(8),
    Target(197), S(30, 5, 11, 2, 28), A2(15),
    Target(198), S(40, 12, 15, 2, 150),
    Target(199), S(80, 15, 11, 4, 800),
    Target(200), S(5, 2, 2, 1, 2),
    Target(201), S(7, 3, 2, 1, 4),
    Target(202), S(5, 50, 99, 2, 500),
    Target(203), S(10, 50, 99, 2, 5000),
    Target(204), S(10, 70, 99, 4, 7777),
    Target(205), S(11, 7, 6, 2, 9),
    Target(206), S(24, 11, 10, 2, 25),
    Target(207), S(68, 25, 15, 2, 108), Copy(Words::k2, 193), Copy(Words::k10, 193), Copy(Words::k14, 193),
                 W(Rec::kWord28, 0x80C0),
    Target(208), S(120, 50, 15, 2, 1600), Copy(Words::k2, 193), Copy(Words::k10, 193), Copy(Words::k14, 193),
                 W(Rec::kWord28, 0x80C0),
    Levels(91),
    Target(210), S(50, 30, 15, 2, 95),
    Target(211), S(75, 45, 15, 4, 500),
    Target(212), S(100, 50, 20, 6, 1000),
    Target(213), S(150, 60, 20, 6, 3600),
    Target(214), S(38, 20, 11, 2, 51),
    Target(215), S(64, 23, 13, 2, 105),
    Target(216), S(150, 45, 10, 2, 1500),
    Levels(94),
    Levels(95),
    Target(219), S(35, 23, 10, 2, 30),
    Target(220), S(57, 26, 11, 2, 92),
    Target(221), S(120, 35, 15, 2, 600),
    Target(222), S(4, 0, 0, 2, 10),
    Target(223), S(65, 25, 12, 2, 85),
    Target(224), S(77, 30, 15, 2, 160),
    Target(225), S(110, 36, 10, 2, 500),
    Target(226), S(50, 21, 8, 2, 80),
    Target(227), S(90, 36, 10, 2, 300),
    Target(228), S(150, 40, 15, 2, 500),
    Target(229), S(58, 28, 8, 2, 65),
    Target(230), S(90, 40, 10, 2, 650),
    Target(231), S(150, 50, 15, 4, 2450),
    Target(232), S(18, 10, 9, 2, 18),
    Target(233), S(53, 22, 12, 2, 68),
    Target(234), S(62, 30, 24, 2, 115),
    Target(235), S(150, 40, 20, 2, 2800),
    Target(236), S(60, 0, 15, 2, 50),
    Target(237), S(100, 0, 20, 2, 100),
    Target(238), S(135, 0, 20, 2, 200),
    Target(239), S(145, 0, 25, 2, 400),
    Target(240), S(6, 2, 3, 2, 3),
    Target(241), S(25, 14, 7, 2, 22),
    Target(242), S(80, 35, 10, 2, 300), In(36, 38), Name("チンタラ・ザ・ジャイアント", 181),
    Target(243), S(16, 9, 8, 2, 12),
    Target(244), S(50, 15, 10, 2, 60),
    Target(245), S(100, 40, 15, 2, 300),
    Target(246), S(50, 31, 25, 2, 2000),
    Target(247), S(80, 30, 15, 2, 4000),
    Target(248), S(150, 50, 25, 2, 6000),
    Target(249), S(33, 21, 11, 2, 35),
    Target(250), S(85, 35, 5, 2, 135),
    Target(251), S(150, 60, 20, 2, 800),
    Target(252), S(32, 19, 7, 2, 32),
    Target(253), S(49, 24, 7, 2, 120),
    Target(254), S(120, 35, 10, 2, 1500),
    Target(255), S(40, 16, 12, 2, 42), A2(16),
    Target(256), S(65, 27, 12, 2, 110), A2(27),
    Target(257), S(68, 25, 15, 4, 165), A2(25),
    Target(258), S(200, 45, 12, 4, 3100), A2(45),
    Target(259), S(55, 20, 12, 2, 47),
    Target(260), S(108, 32, 5, 2, 155),
    Target(261), S(130, 48, 18, 3, 3500),
    Target(262), S(62, 24, 10, 2, 80),
    Target(263), S(95, 32, 13, 2, 250),
    Target(264), S(105, 37, 15, 5, 800),
    Target(265), S(39, 24, 8, 2, 40),
    Target(266), S(80, 35, 12, 2, 420),
    Target(267), S(160, 50, 15, 2, 4200),
    Target(268), S(14, 6, 5, 2, 8),
    Target(269), S(40, 20, 8, 2, 60),
    Target(270), S(88, 27, 12, 2, 127),
    Target(271), S(120, 58, 15, 2, 1200),
    Target(272), S(55, 28, 13, 2, 80),
    Target(273), S(90, 40, 20, 2, 380),
    Target(274), S(160, 70, 15, 2, 3800),
    Target(275), S(63, 30, 12, 2, 95),
    Target(276), S(86, 30, 15, 2, 300),
    Target(277), S(200, 55, 20, 2, 3500),
    Target(278), S(24, 15, 8, 2, 24),
    Target(279), S(35, 20, 12, 2, 50),
    Target(280), S(65, 26, 23, 2, 116),
    Target(281), S(98, 50, 18, 2, 1200),
    Target(282), S(75, 23, 11, 2, 350),
    Target(283), S(52, 23, 12, 2, 64),
    Target(284), S(80, 48, 20, 2, 800),
    Target(285), S(100, 70, 35, 2, 3500),
    Target(286), S(75, 32, 8, 2, 200),
    Target(287), S(110, 38, 13, 2, 400),
    Target(288), S(140, 80, 25, 2, 3150),
    Target(289), S(55, 20, 5, 2, 62),
    Target(290), S(80, 35, 10, 2, 120),
    Target(291), S(150, 40, 14, 3, 1500), In(70, kNightmareLastFloor), Copy(Words::k2, 232),
    Target(292), S(36, 15, 16, 2, 66),
    Target(293), S(70, 30, 17, 2, 99),
    Target(294), S(120, 45, 25, 2, 666),
    Target(295), S(35, 17, 8, 2, 27),
    Target(296), S(43, 20, 11, 3, 63),
    Target(297), S(120, 45, 15, 3, 800),
    Target(298), S(10, 5, 4, 2, 5),
    Target(299), S(41, 23, 13, 2, 48),
    Target(300), S(60, 25, 15, 2, 90),
                 In(51, kNightmareLastFloor), Speed(5), B(Rec::kByte29, 0), Copy(Words::k2, 189),
                                              Copy(Words::k12, 189),
    Target(301), S(28, 10, 11, 2, 15),
    Target(302), S(50, 20, 12, 2, 30),
    Target(303), S(62, 20, 15, 4, 70),
    Target(304), S(200, 30, 18, 1, 500), In(70, kNightmareLastFloor), Speed(5),
    Target(311), S(100, 30, 10, 3, 1800), Routine18(),
    Target(314), S(11, 5, 5, 2, 6),
    Target(315), S(43, 22, 10, 2, 55),
    Target(316), S(82, 27, 12, 2, 121),
    Target(317), S(27, 20, 12, 2, 30),
    Target(318), S(50, 20, 15, 2, 120),
    Target(319), S(100, 35, 18, 2, 2400),
                 In(51, kNightmareLastFloor), Copy(Words::k2, 193), Copy(Words::k10, 193), Copy(Words::k14, 193),
                                              W(Rec::kWord28, 0x80C2),
    Target(320), S(27, 20, 12, 2, 30),
    Target(321), S(50, 20, 15, 4, 120),
    Target(322), S(100, 35, 18, 6, 2400),
                 In(51, kNightmareLastFloor), Copy(Words::k2, 193), Copy(Words::k10, 193), Copy(Words::k14, 193),
                                              B(Rec::kByte29, 0x80),
    Target(323), S(48, 25, 12, 2, 52),
    Target(324), S(150, 40, 15, 2, 700),
    Target(325), S(160, 50, 15, 2, 2080),
    Target(326), S(48, 20, 15, 2, 52),
    Target(327), S(150, 30, 15, 2, 700),
    Target(328), S(160, 40, 15, 2, 2080),
    Target(329), S(5, 3, 1, 3, 6),
    Target(336), S(200, 40, 20, 3, 2000), B(Rec::kByte29, 0), Copy(Words::k4, 200),
    Target(338), S(150, 30, 20, 3, 2000), B(Rec::kByte29, 0), Copy(Words::k4, 200),
    Target(342), S(200, 50, 30, 3, 3000), B(Rec::kByte29, 0), Copy(Words::k4, 200),
    Target(350), S(150, 0, 0, 5, 3000), B(Rec::kByte29, 0x68), Copy(Words::k4, 200),
};
// Evaluated while compiling, so a badly formed row list stops the build and never reaches the
// game.
static_assert(IsWellFormed(kNightmareStatusRows));

// The staffs' drops, after the table; 218 covers every level of family 95.
struct NightmareDrop {
    // A monster type, the item it is to drop and the rate, handed to ChangeDropItem in this order.
    int type;
    std::uint16_t item;
    std::uint8_t rate;
};
constexpr NightmareDrop kNightmareDrops[] = {
    {214, 385, 3}, {215, 383, 3}, {218, 384, 3}, {296, 180, 16}, {297, 161, 8},
};

// Family 91's speeds: the fast one and the slow one.
constexpr int kNdobaFastSite = 60;
// Speeds 5 and 2 go to two separate sites in Cds1MonsterStatus, apart from the speeds in the
// status table.
constexpr int kNdobaFastSpeed = 5;
constexpr int kNdobaSlowSite = 99;
constexpr int kNdobaSlowSpeed = 2;

// The first floor on which maximum HP is doubled. It is also where the bonus table leaves 0, so
// floors up to 9 get neither.
constexpr std::uint16_t kFloorRulesFirstFloor = 10;
// Applied on every floor, unlike the doubled HP: 50 experience becomes 75 on floor 1 too.
constexpr double kExpFactor = 1.5;
// 32767, the largest value a signed 16-bit word can hold, so a capped number stays positive even
// where it is read as signed.
constexpr std::uint16_t kNightmareValueCap = 0x7FFF;
constexpr std::uint16_t kSpeedStep = 1;
// The step of 1 does not go past this: speed 7 becomes 8.
constexpr std::uint16_t kNightmareTopSpeed = 8;
// Matched by kind alone, so these two keep their table speed at all levels.
constexpr std::uint16_t kSteadySpeedKinds[] = {85, 86};
// Kind 83 at every level and kind 121 at level 1 keep their sleep and wake bytes.
constexpr std::uint16_t kAwakeKind = 83;
// A kind and a level together; the other levels of kind 121 do get the sleep and wake bytes.
constexpr game::Monster kAwakeLevel{121, 1};
constexpr std::uint8_t kSleepsSound = 0xFF;

// Each row holds the last floor it covers and the bonus there: floor 9 gives 0, floor 10 gives 5
// and floor 50 gives 25. The 0xFFFF row catches all higher floors, so a lookup always finds a row.
constexpr FloorStep kNightmareFloorBonus[] = {
    {9, 0}, {19, 5}, {29, 10}, {39, 15}, {49, 20}, {69, 25}, {89, 35}, {0xFFFF, 45},
};
// x of the special attacks by the current floor.
constexpr FloorStep kNightmareAttackValue[] = {
    {9, 40}, {19, 45}, {29, 50}, {39, 55}, {49, 60}, {69, 65}, {89, 75}, {0xFFFF, 85},
};
// This value and the two after it are the same on all floors, unlike the values derived from x.
constexpr int kChr3AB95Value = 70;
constexpr int kChr3AB99Value = 50;
constexpr int kChr39097Value = 20;

// The chance in 120 of the second pop set by the floor's turns.
constexpr FloorStep kNightmareLateSetChance[] = {
    {2, 0}, {200, 10}, {400, 12}, {600, 15}, {800, 20}, {1000, 30}, {1100, 40}, {1200, 60}, {1300, 90}, {0xFFFF, 120},
};
// The draw gives 0 to 119 and is compared with "less than", so a chance of 0 never succeeds and
// one of 120 always does.
constexpr std::uint32_t kLateSetDraw = 120;
// Outside these floors the early set is used, however many turns have passed.
constexpr game::FloorRange kLateSetFloors{20, 85};
constexpr auto kNightmareEarlySet = hack::kMonsterPopVariant0;
// Taken as the mode right after variant 0, so the two sets must stay neighbours in the mode
// numbering.
constexpr auto kNightmareLateSet = static_cast<hack::MonsterPopMode>(hack::kMonsterPopVariant0 + 1);

}  // namespace
}  // namespace monster_status_edits::nightmare_mp

int VeyraHackNightmareMP::GetFloorBonus(int floor) {
    namespace rows = monster_status_edits::nightmare_mp;
    // The clamp comes before the cast to 16 bits. Without it, floor 65536 would wrap to 0 and get
    // no bonus, and a negative floor would turn into a very high one; as it is, they give 45 and
    // 0.
    return ValueOnFloor(rows::kNightmareFloorBonus, static_cast<std::uint16_t>(std::clamp(floor, 0, 0xFFFF)));
}

// Rules are applied once for each store, to values that do not carry them yet; a status read back
// and stored again would take them twice. On floor 25, a status of HP 23, attack 11, defence 5,
// speed 2 and experience 20 becomes HP 46, attack 21, defence 15, speed 3 and experience 30.
void VeyraHackNightmareMP::ChangeMonsterStatusAll(const game::Monster& key, const game::MonsterStatusAll& status) {
    namespace rows = monster_status_edits::nightmare_mp;
    using Rec = game::MonsterStatusRecord;
    // The floor is read at the moment of storing, so a status stored on floor 9 shows nothing of
    // floor 10's rules until it is stored again.
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    game::MonsterStatusAll& ruled = ruledStatus;
    // The caller's status is const and stays as it was; every change below is made on this copy.
    ruled = status;
    // Sums and products held at the cap rather than wrapped in 16 bits.
    if (floor >= rows::kFloorRulesFirstFloor) ruled.MultiplyMaxHp(2, rows::kNightmareValueCap);
    // One bonus serves both attacks and defence. It is 0 up to floor 9, where the three additions
    // change nothing.
    const auto bonus = static_cast<std::uint16_t>(GetFloorBonus(floor));
    ruled.AddAttack(bonus, rows::kNightmareValueCap);
    ruled.AddAttack2(bonus, rows::kNightmareValueCap);
    ruled.AddDefence(bonus, rows::kNightmareValueCap);
    ruled.MultiplyExp(rows::kExpFactor, rows::kNightmareValueCap);
    // Searches by kind and ignores the level; reaching the end of the list means the kind is not
    // exempt.
    if (std::ranges::find(rows::kSteadySpeedKinds, key.kind) == std::end(rows::kSteadySpeedKinds)) {
        ruled.AddSpeed(rows::kSpeedStep, rows::kNightmareTopSpeed);
    }
    // The first test looks at the kind alone, the second at kind and level together. A monster has
    // to pass both to get the three bytes.
    if (key.kind != rows::kAwakeKind && key != rows::kAwakeLevel) {
        // A view into ruled, not a copy, so what is set through it is part of the status stored
        // below.
        const game::MonsterStatusView record = ruled.Status();
        record.Set(Rec::kSleep, rows::kSleepsSound);
        record.Set(Rec::kWake46, rows::kSleepsSound);
        record.Set(Rec::kWake47, rows::kSleepsSound);
    }
    // The qualified name calls the base version directly. An unqualified call would come back to
    // this override, add the rules again and never end.
    hack::VeyraHack::ChangeMonsterStatusAll(key, ruled);
}

void VeyraHackNightmareMP::Cds1MonsterStatus() {
    namespace rows = monster_status_edits::nightmare_mp;
    // Takes the hack itself, so its rows can be stored through the override above and pick up the
    // floor rules on the way.
    monster_status_edits::RunStatusEdits(*this, rows::kNightmareStatusRows);
    game::PatchChr21C1C(rows::kNdobaFastSite, rows::kNdobaFastSpeed);
    game::PatchChr21C1C(rows::kNdobaSlowSite, rows::kNdobaSlowSpeed);
    for (const rows::NightmareDrop& drop : rows::kNightmareDrops) {
        // Goes straight to monsterStatus and not through ChangeMonsterStatusAll, so the floor
        // rules are not run a second time on these types. It follows the table so that the rows
        // above cannot replace the drops.
        monsterStatus.ChangeDropItem(drop.type, drop.item, drop.rate);
    }
}

void VeyraHackNightmareMP::Cds1MonsterAttack() {
    namespace rows = monster_status_edits::nightmare_mp;
    game::PatchChr3AB95(rows::kChr3AB95Value);
    game::PatchChr3AB99(rows::kChr3AB99Value);
    // Everything derived from the floor follows from this one number. On floor 25 x is 50, which
    // gives 30, 40, 50 for the first patch below and 20, 30, 40 for the second. The smallest x is
    // 40, so the lowest argument is 10 and none turns negative.
    const int x = ValueOnFloor(rows::kNightmareAttackValue, game::TheGameSnapshot().currentFloor);
    game::PatchChr4C8B1(x - 20, x - 10, x);
    game::PatchChr39061(x - 30, x - 20, x - 10);
    game::PatchChr39097(rows::kChr39097Value);
}

// Draws again on each call, so the three staffs can change from one call to the next.
void VeyraHackNightmareMP::Cds3MonsterAttack() {
    // The staffs of the three levels of the staff-giving family, one drawn per list.
    static const Data::Array<int> kNightmareStaffsOfLevel1{357, 385, 366, 356};
    // The lists are static, so they are built on the first call and reused afterwards.
    static const Data::Array<int> kNightmareStaffsOfLevel2{360, 378, 382, 372};
    // Shares 356 with the list of level 1, so these two levels can end up with the same staff.
    static const Data::Array<int> kNightmareStaffsOfLevel3{361, 374, 370, 356};
    // A drawn kind the game holds already costs no write.
    const game::StagedWrites staged;
    // Runs while staged is alive. That object needs its name: an unnamed temporary would be
    // destroyed at the end of its own statement, before this call.
    game::PatchChr27525Random(kNightmareStaffsOfLevel1, kNightmareStaffsOfLevel2, kNightmareStaffsOfLevel3);
}

// Chooses between the two prepared pop sets afresh on each call, so a floor can change to the late
// set and back again while the chance is below 120.
void VeyraHackNightmareMP::Cds3MonsterSetting() {
    namespace rows = monster_status_edits::nightmare_mp;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // The floor lookup is used here with the floor's turns as its key. At turn 500 the row ending
    // at 600 applies and gives 15 in 120, or one in eight; from turn 1301 on it is 120 in 120.
    const std::uint16_t chance = ValueOnFloor(rows::kNightmareLateSetChance, snapshot.floorTurns);
    // The floor range is tested first, so no random number is drawn outside floors 20 to 85.
    const bool late =
        rows::kLateSetFloors.Holds(snapshot.floorIndex) && game::GetRandomBelow(rows::kLateSetDraw) < chance;
    // Switches on both outcomes, so a late set chosen earlier does not stay in force after a
    // failed draw or on a floor outside the range.
    monsterPop.SwitchMode(late ? rows::kNightmareLateSet : rows::kNightmareEarlySet);
}

}  // namespace hacks
