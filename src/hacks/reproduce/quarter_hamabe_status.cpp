// Monster status and monster settings of the QuarterHamabe chain: the status
// tables at each floor start, the floor bytes, and the pop mode and drop
// drawn on each new turn.

#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/memory/staged_writes.h"
#include "game/patches/main_module_patches.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/monster_pop_control.h"
#include "hack/monster_status_rows.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "hacks/reproduce/quarter_hamabe_status_rows.h"

namespace hacks {

namespace monster_status_edits::quarter_hamabe {

namespace {

// Families 95 and 94, the Hard hack's and QHFrightNight's: attack and max HP
// x1.3 at every level.
constexpr double kStrongerFactor = 1.3;
// The two families do not share the boost: 95 is scaled in attack and 94 in max HP, each in that
// one field. An attack of 100 becomes 130. The second attack field, kAttack2, has no entry here.
constexpr Edit kStrongerFamilies[] = {
    Levels(95), Scale(Rec::kAttack, kStrongerFactor),
    Levels(94), Scale(Rec::kMaxHp, kStrongerFactor),
};

// The rows both QuarterHamabe and the Hard hack set alike.
constexpr Edit kSharedRows[] = {
    Target(184), Drop(142, 3),
    Target(185), Drop(142, 7),
    Target(196), Drop(129, 11),
    Target(197), Drop(130, 15), Copy(Words::k2, 196),
    Target(205), Drop(147, 3),
    Target(207), Drop(147, 11),
    Targets(246, 248), Copy(Words::k2, 200), Copy(Words::k8To12, 200), Copy(Words::k4, 246),
    Targets(252, 253), B(Rec::kByte29, 5),
    Target(280), S(97, 39, 23, 2, 464), B(Rec::kByte29, 109), Copy(Words::k2, 200), Copy(Words::k8To12, 200),
    Targets(286, 287), Drop(0, 4),
    Target(325), In(76, 99), S(180, 90, 20, 2, 5200), Copy(Words::k2To12, 200), Copy(Words::k14, 200),
                 Copy(Words::k16, 200), B(Rec::kByte28, 0x44),
};
// Checked while compiling, so a table that fails the check stops the build instead of being
// applied at a floor start.
static_assert(IsWellFormed(kSharedRows));

// The entries after a Target belong to it until the next Target, so their order carries meaning.
// In gates what follows by floor, Else takes the floors outside it, and Always ends the gating.
// Type 199, for example, gets S(80, 15, 11, 2, 800) on floors 1-75 and S(160, 80, 11, 4, 4800) on
// the others. Type 186 keeps its drop outside the gate, so Drop(142, 15) holds on every floor. No
// target here also appears in kSharedRows.
constexpr Edit kQuarterHamabeRows[] = {
    Target(177), In(90, 99), S(130, 50, 25, 2, 3800), Drop(167, 63),
    Target(180), In(76, 99), S(200, 60, 15, 2, 3200),
    Target(183), In(76, 99), S(220, 100, 30, 2, 5800),
    Target(186), In(76, 99), S(160, 60, 15, 2, 2850), A2(75), Always(), Drop(142, 15),
    Target(189), In(76, 99), S(400, 130, 30, 2, 11500),
    Target(195), In(76, 99), S(160, 90, 10, 2, 1700),
    Target(199), In(1, 75), S(80, 15, 11, 2, 800), Else(), S(160, 80, 11, 4, 4800),
    Target(204), In(90, 99), S(10, 85, 99, 4, 7777),
    Target(206), Drop(147, 15),
    Target(208), Drop(147, 7),
    Target(216), In(90, 99), S(180, 60, 10, 2, 9000), Drop(162, 9), Else(), S(150, 45, 10, 2, 2500),
                 Always(), Copy(Words::k2To12, 186), Routine18(),
    Target(235), In(90, 99), S(150, 60, 20, 2, 3500),
    Target(239), In(76, 99), S(170, 30, 25, 2, 1100), W(Rec::kWord28, 0x0140),
    Target(242), In(76, 99), S(160, 105, 20, 2, 1600),
    Target(245), In(76, 99), S(140, 62, 15, 2, 1200),
    Target(254), In(76, 99), S(120, 35, 10, 2, 2500), W(Rec::kRoutine12, 3418), Always(), B(Rec::kByte29, 5),
    Target(261), In(76, 99), S(195, 48, 18, 2, 5500),
    Target(267), In(76, 99), S(190, 65, 25, 2, 4800),
    Target(274), In(76, 99), S(240, 80, 25, 2, 4800),
    Target(281), In(76, 99), S(196, 120, 36, 2, 7200), Else(), S(147, 65, 27, 2, 2400),
                 Always(), B(Rec::kByte29, 109), Copy(Words::k2, 200), Copy(Words::k8To12, 200),
    Target(282), In(76, 99), S(112, 57, 25, 2, 1400), W(Rec::kRoutine6, 0x0A01), Copy(Words::k4, 217),
    Target(288), In(90, 99), S(190, 110, 30, 2, 4600), Always(), Drop(0, 4),
    Target(291), In(76, 99), S(150, 40, 14, 4, 2300),
    Target(297), In(76, 99), S(180, 72, 15, 4, 6400), B(Rec::kByte28, 0xC2), Copy(Words::k2, 232), Copy(Words::k4, 326),
    Target(305), Look(342),
                 In(1, 75), S(100, 30, 10, 4, 200), Copy(Words::k2To12, 200), Copy(Words::k16, 200),
                            W(Rec::kWord28, 0x0040),
                 Else(), S(999, 90, 20, 6, 4000), Copy(Words::k2To12, 193), Copy(Words::k14, 193),
                         W(Rec::kWord28, 0x80C0),
                 Always(), W(Rec::kRoutine6, 0x0A01), Copy(Words::k4, 200), B(Rec::kSleep, 0xFF),
                           W(kWakeWord, kNeverWakes), Routine18(),
    Levels(91), In(76, 99), FromLevel(76), W(Rec::kMaxHp, 110), W(Rec::kAttack, 90), W(Rec::kAttack2, 90),
};
static_assert(IsWellFormed(kQuarterHamabeRows));

// Same notation as the table above, with full rows of its own rather than differences from it: a
// change to a type in kQuarterHamabeRows does not carry over. The closing entries for family 91
// use floors 26-50, 51-75 and 76-99 with levels 35, 61 and 76, the same numbers as kLevelBands, so
// the two must be changed together. The rows opened by Built carry more copies than the others,
// since they set up a type from another one, such as 348 from 200.
constexpr Edit kHardRows[] = {
    Target(177), In(76, 89), S(130, 50, 25, 2, 2800), In(90, 99), S(160, 50, 25, 2, 4500), Drop(167, 63),
    Target(180), In(76, 99), S(240, 60, 15, 2, 2300), Always(), Routine18(),
    Target(183), In(76, 99), S(220, 120, 30, 2, 6100),
    Target(186), In(76, 99), S(160, 70, 15, 2, 3200), A2(80), Always(), Drop(142, 15),
    Target(189), In(76, 99), S(500, 130, 30, 2, 11500),
    Target(192), In(76, 99), S(120, 80, 8, 2, 500),
    Targets(193, 194), B(Rec::kByte28, 0xE1),
    Target(195), In(76, 99), S(150, 80, 10, 4, 2500),
    Target(198), In(76, 99), S(100, 50, 15, 2, 1800),
    Target(199), In(1, 75), S(80, 30, 11, 2, 800), Else(), S(200, 100, 11, 4, 5400),
    Target(204), In(90, 99), S(12, 85, 99, 4, 8888),
    Target(206), Drop(147, 7),
    Target(208), S(180, 50, 15, 2, 2200), Drop(147, 15),
    Targets(210, 212), B(Rec::kByte28, 0xE1),
    Target(213), In(76, 99), S(150, 70, 20, 6, 4500), Always(), B(Rec::kByte28, 0xE1),
    Target(216), In(90, 99), S(180, 60, 20, 2, 9500), Drop(162, 9), Else(), S(150, 45, 10, 2, 2500),
                 Always(), Copy(Words::k2To12, 186), Routine18(),
    Target(222), S(4, 0, 0, 4, 200),
    Target(235), In(90, 99), S(170, 68, 28, 2, 3500),
    Target(236), S(60, 10, 15, 2, 50),
    Target(237), S(100, 15, 20, 2, 100),
    Target(238), S(135, 20, 20, 2, 200),
    Target(239), In(76, 99), S(170, 70, 25, 2, 1400), W(Rec::kWord28, 0x0140), Else(), S(145, 40, 25, 2, 800),
    Target(242), In(76, 99), S(190, 105, 20, 2, 1800),
    Target(245), In(76, 99), S(170, 77, 15, 2, 1500),
    Target(251), In(76, 99), S(180, 60, 35, 2, 1100),
    Target(254), In(76, 99), S(155, 50, 10, 2, 3200), W(Rec::kRoutine12, 3418), Always(), B(Rec::kByte29, 5),
    Target(258), In(76, 99), S(200, 52, 12, 4, 3100), A2(65),
    Target(261), In(76, 99), S(195, 58, 18, 2, 5800), Else(), S(130, 48, 18, 2, 4200),
    Target(264), In(76, 99), S(145, 56, 15, 2, 1300),
    Target(267), In(76, 99), S(225, 65, 25, 2, 4800),
    Target(274), In(76, 99), S(240, 80, 25, 2, 4800),
    Target(277), In(76, 99), S(200, 70, 20, 2, 3500),
    Target(281), In(76, 99), S(210, 120, 42, 2, 7200), Else(), S(147, 65, 27, 2, 2400),
                 Always(), B(Rec::kByte29, 109), Copy(Words::k2, 200), Copy(Words::k8To12, 200),
    Target(282), In(76, 99), S(120, 57, 43, 2, 1800), W(Rec::kRoutine6, 0x0A02), Copy(Words::k4, 217),
                 Always(), B(Rec::kByte28, 0xE0),
    Target(288), In(90, 99), S(250, 125, 30, 2, 6200), Always(), Drop(0, 4),
    Targets(289, 290), B(Rec::kByte28, 0xE8),
    Target(291), In(76, 99), S(150, 52, 14, 4, 2300), Always(), B(Rec::kByte28, 0xE8),
    Target(295), In(76, 99), S(180, 68, 15, 4, 5500), B(Rec::kByte28, 0xE2), Copy(Words::k2, 232), Copy(Words::k4, 326),
                            Drop(172, 11),
                 Else(), B(Rec::kByte28, 0xE0),
    Target(296), In(76, 99), S(200, 80, 15, 4, 6500), B(Rec::kByte28, 0xE2), Copy(Words::k2, 232), Copy(Words::k4, 326),
                            Drop(166, 13),
                 Else(), B(Rec::kByte28, 0xE0),
    Target(297), In(1, 75), S(140, 55, 15, 4, 1800), B(Rec::kByte28, 0xE0),
                 Else(), S(260, 95, 15, 4, 8000), W(Rec::kWord28, 0x40E2), Copy(Words::k4, 326),
                 Always(), Copy(Words::k2, 232),
    Target(300), B(Rec::kByte29, 12),
    Target(304), In(76, 99), S(150, 50, 18, 6, 1500),
    Target(316), In(76, 99), S(164, 40, 12, 2, 700),
    Targets(320, 322), B(Rec::kByte28, 0xE2),
    Targets(326, 328), B(Rec::kByte28, 0xE8),
    Built(348, 200), Look(342),
                 In(1, 25), S(100, 30, 10, 4, 200),
                 In(26, 50), S(200, 50, 15, 4, 600),
                 In(51, 75), S(300, 82, 20, 4, 1200),
                 In(1, 75), Copy(Words::k2To12, 200), Copy(Words::k16, 200), W(Rec::kWord28, 0x0040),
                            W(Rec::kRoutine6, 0x0A01), Copy(Words::k4, 200), B(Rec::kDropRate, 0x1D),
                 Else(), S(999, 90, 20, 6, 4000), Copy(Words::k2To12, 193), Copy(Words::k14, 193),
                         W(Rec::kWord28, 0x80C0), W(Rec::kRoutine6, 0x0A01), Copy(Words::k4, 200),
                         B(Rec::kDropRate, 0x59),
                 Always(), DropItem(0), B(Rec::kSleep, 0xFF), W(kWakeWord, kNeverWakes), Routine18(),
    Built(346, 200), Look(408), S(160, 65, 15, 2, 1900), Copy(Words::k2, 252), Copy(Words::k8To12, 252),
                 Copy(Words::k8, 190), Copy(Words::k14, 193), Copy(Words::k16, 190), W(Rec::kWord28, 0x0040),
                 B(Rec::kWake46, 0x80), B(Rec::kWake47, 0x80), DropItem(0), B(Rec::kSleep, 0x80),
                 B(Rec::kDropRate, 0x03), GitanWords(), Routine18(),
    Built(305, 307, 200), Look(390), S(130, 38, 20, 4, 2800), Copy(Words::k2To12, 178), Copy(Words::k8, 291),
                 Copy(Words::k16, 178), B(Rec::kWake46, 0xE6), B(Rec::kWake47, 0xE6), DropItem(0),
                 B(Rec::kSleep, 0xE6), B(Rec::kDropRate, 0x1D), GitanWords(), Routine18(), LevelCount(3),
    Levels(91), In(26, 50), FromLevel(35),
                In(51, 75), FromLevel(61), W(Rec::kExp, 1200), W(Rec::kMaxHp, 120), W(Rec::kAttack, 65),
                            W(Rec::kAttack2, 65), W(Rec::kDefence, 12),
                In(76, 99), FromLevel(76), W(Rec::kMaxHp, 140), W(Rec::kAttack, 95), W(Rec::kAttack2, 90),
};
static_assert(IsWellFormed(kHardRows));

// The floor-setting bytes of the Hard hack: +450 on the deep floors, +446 the
// level family 91 takes on the floor (the floor itself outside the bands).
constexpr std::uint16_t kDeepFloorByte = 50;
// Both ends belong to the band: one band ends at 50 and the next begins at 51.
struct LevelBand {
    std::uint16_t first, last, level;
};
// The bands must not overlap, because SetFloorBytes lets a later match replace an earlier one.
// Floors 1-25 are left out on purpose of the lookup and keep their own number.
constexpr LevelBand kLevelBands[] = {{26, 50, 35}, {51, 75, 61}, {76, 99, 76}};

// Shared by the Hard hack and QHFrightNight. On floor 10 it sets level 10 and nothing else; on
// floor 60 it sets level 61; on floor 80 it sets the deep-floor byte to 50 and the level to 76.
void SetFloorBytes() {
    // Floors outside 76-99 get no write to this byte from here, not even a default.
    if (hack::IsFloorNumberInRange(76, 99)) game::SetFloorByte15C2(kDeepFloorByte);
    // The fallback has to be in place before the loop, which changes it only when a band matches.
    std::uint16_t level = game::TheGameSnapshot().floorIndex;
    for (const LevelBand& band : kLevelBands) {
        // At most one band matches a floor, so the loop needs no early exit.
        if (hack::IsFloorNumberInRange(band.first, band.last)) level = band.level;
    }
    // Written on every call, band or not, so a level set for an earlier floor does not linger.
    game::SetFloorByte15BE(level);
}

// Body T: the late rows join after this many turns on the floor.
constexpr std::uint16_t kLateRowsTurn = 1000;

// The two operands travel as one pair, so that a choice by time and floor can never mix the test
// of one case with the value of another.
struct NightOperands {
    std::uint8_t test, value;
};
constexpr NightOperands kDayOperands{40, 10};
// Differs from the day pair in the test alone, 30 against 40; the deep night pair below changes
// both operands.
constexpr NightOperands kNightOperands{30, 10};
constexpr NightOperands kDeepNightOperands{20, 2};
constexpr std::uint8_t kDeepFF79 = 50;
// Written back on floors outside 90-99, so the deep value does not outlast those floors.
constexpr std::uint8_t kPristineFF79 = 25;

// F4: monster 216's drop on floors 90-99, redrawn each new turn.
constexpr int kRedrawnDropType = 216;
constexpr std::uint16_t kLowDrawItem = 179;
// The item for the upper half of the draw; kLowDrawItem goes with the lower half.
constexpr std::uint16_t kHighDrawItem = 162;
constexpr std::uint8_t kRedrawnDropRate = 7;

}  // namespace

}  // namespace monster_status_edits::quarter_hamabe

void VeyraHackQuarterHamabe::Cds1MonsterStatus() {
    using namespace monster_status_edits::quarter_hamabe;
    // The shared table goes first, so a row added later to the class's own table for the same type
    // has the last word.
    RunStatusEdits(*this, kSharedRows);
    RunStatusEdits(*this, kQuarterHamabeRows);
}

void VeyraHackQuarterHamabe::Cds3MonsterSetting() {
    using namespace monster_status_edits::quarter_hamabe;
    // The limit itself counts as late: 999 turns still give variant 0, and 1000 give the full
    // mode.
    const bool late = game::TheGameSnapshot().floorTurns >= kLateRowsTurn;
    // The mode is set on both outcomes, so a new floor with a low turn count goes back to variant
    // 0 without a separate reset.
    monsterPop.SwitchMode(late ? hack::kMonsterPopAll : hack::kMonsterPopVariant0);
}

void VeyraHackQuarterHamabeHard::Cds1MonsterStatus() {
    using namespace monster_status_edits::quarter_hamabe;
    RunStatusEdits(*this, kSharedRows);
    // Takes the place of kQuarterHamabeRows; the base class's own table is not run here.
    RunStatusEdits(*this, kHardRows);
    // Last on purpose: a row run afterwards that sets the same field would overwrite the scaled
    // value.
    RunStatusEdits(*this, kStrongerFamilies);
}

void VeyraHackQuarterHamabeHard::Cds1MonsterSetting() { monster_status_edits::quarter_hamabe::SetFloorBytes(); }

void VeyraHackQHFrightNight::Cds1MonsterStatus() {
    using namespace monster_status_edits::quarter_hamabe;
    // This class runs neither kSharedRows nor kHardRows, so an edit to those tables does not reach
    // it. A row meant for all three classes has to be entered in its own table too.
    RunStatusEdits(*this, FrightNightEdits());
    RunStatusEdits(*this, kStrongerFamilies);
}

void VeyraHackQHFrightNight::Cds1MonsterSetting() {
    using namespace monster_status_edits::quarter_hamabe;
    SetFloorBytes();
    // Both branches write, which makes the result depend on the current floor alone and not on the
    // one visited before.
    game::PatchMainFF79(hack::IsFloorNumberInRange(90, 99) ? kDeepFF79 : kPristineFF79);
}

// Night and day steer two things here: the operands patched into the game and the pop mode. Unlike
// the base class, the turn count plays no part in this method.
void VeyraHackQHFrightNight::Cds3MonsterSetting() {
    using namespace monster_status_edits::quarter_hamabe;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const bool night = IsNight(s);
    // Day is tested first, so the floor matters only at night: floor 95 gives {40, 10} by day and
    // {20, 2} by night, while floor 50 gives {30, 10} by night.
    const NightOperands operands =
        !night ? kDayOperands : (hack::IsFloorNumberInRange(90, 99) ? kDeepNightOperands : kNightOperands);
    {
        // The patch restores its sites before it writes them: only a change reaches the game.
        const game::StagedWrites staged;
        // The staging object must be alive during this call, and the surrounding braces end its
        // life right after it, before the pop mode is switched.
        game::PatchMain1000E(operands.test, operands.value);
    }
    // Set every time, so the return of day also brings back variant 0.
    monsterPop.SwitchMode(night ? hack::kMonsterPopAll : hack::kMonsterPopVariant0);
}

void VeyraHackQHFrightNight::Cds3MonsterStatus() {
    using namespace monster_status_edits::quarter_hamabe;
    // Leaves before the draw, so other floors neither use up a random number nor change the drop.
    if (!hack::IsFloorNumberInRange(90, 99)) return;
    // The cast makes the remainder below run from 0 to 255 even for a negative result. A draw of
    // -1 becomes 4294967295 and leaves 255; kept signed, it would leave -1 and count as the lower
    // half.
    const auto draw = static_cast<std::uint32_t>(game::GetRandom());
    // An even split: remainders 0-127 give item 179 and 128-255 give item 162.
    const std::uint16_t item = draw % 256 < 128 ? kLowDrawItem : kHighDrawItem;
    // The rate is 7 for either item, so the draw decides what is dropped and not how often.
    monsterStatus.ChangeDropItem(kRedrawnDropType, item, kRedrawnDropRate);
}

}  // namespace hacks
