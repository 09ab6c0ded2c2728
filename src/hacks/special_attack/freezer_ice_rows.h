/*
 * Lays out, as compile-time constants, the status edits, names and name colours that make ice and
 * warm monsters for Freezer and Freezer2. Each row is an array that opens with Target or Built and
 * the monster's type; the edits after it are ordered, since a later one can replace part of an
 * earlier copy. Each hack has a table of spans over these rows, and Freezer2's table shares eleven
 * rows with Freezer's, replaces five and adds ten. kEnemyEdits belongs before either table,
 * because it clears a flag bit that many rows set again. Names stand apart, chosen by type, form
 * and floor, with their length checked at compile time.
 */
#pragma once

// Monster statuses and names of the Freezer hacks' ice monsters, as rows.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/records/chara_records.h"
#include "game/records/monster_status.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/special_attack/freezer_hero_rows.h"

namespace hacks::freezer_ice_rows {

using Rec = game::MonsterStatusRecord;
using Words = monster_status_edits::Words;
using monster_status_edits::Always;
using monster_status_edits::B;
using monster_status_edits::BattleValues;
using monster_status_edits::Built;
using monster_status_edits::ClearBits;
using monster_status_edits::Copy;
using monster_status_edits::Drop;
using monster_status_edits::DropItem;
using monster_status_edits::Edit;
using monster_status_edits::Else;
using monster_status_edits::In;
using monster_status_edits::Look;
using monster_status_edits::Routine18;
using monster_status_edits::S;
using monster_status_edits::Target;
using monster_status_edits::W;

// Routine words the ice monsters share.
inline constexpr std::uint16_t kFreezeAttackRoutine = freezer_hero_rows::kAttackRoutine;
// Given to every enemy by kEnemyEdits; rows 217 and 360 write it again after their copies.
inline constexpr std::uint16_t kEnemyRoutine6 = 2562;
// Freezer2's rows 338, 348 and 350 write this into routine 16, where Freezer's rows for the same
// types copy word 16 from monster 216.
inline constexpr std::uint16_t kIceShotRoutine = freezer_hero_rows::kIceShotRoutine;

// Gives the whole byte, not single bits, so a row must name every bit it wants. Bit 0x01, which
// kEnemyEdits clears for all enemies, is part of each value used here but one: 5 is 0x04 + 0x01, 9
// is 0x08 + 0x01 and 0x81 is 0x80 + 0x01. Only row 311 passes 0.
constexpr Edit Flags29(std::uint8_t value) { return B(Rec::kByte29, value); }
constexpr Edit FreezeAttack() { return W(Rec::kRoutine16, kFreezeAttackRoutine); }

// Every enemy's status before the tables.
inline constexpr Edit kEnemyEdits[] = {ClearBits(Rec::kByte29, 0x01), W(Rec::kRoutine6, kEnemyRoutine6)};

// Freezer's rows, each on its own so that Freezer2 repeats them.
inline constexpr Edit kRow217[] = {Target(217), Copy(Words::k4, 282), W(Rec::kRoutine6, kEnemyRoutine6), Drop(15, 4)};
inline constexpr Edit kRow216[] = {Target(216), Copy(Words::k2, 186), Copy(Words::k12, 186), Flags29(1), Routine18()};
inline constexpr Edit kRow362[] = {Built(362, 272), S(110, 28, 26, 2, 1200), Routine18(), Flags29(1)};
// Item 403 is the refrigerator pot that the set-up registers as kReizoukoKind; row 261 drops the
// same kind with 7 in place of 3.
inline constexpr Edit kRow260[] = {Target(260), Flags29(1), Routine18(), Drop(403, 3)};
inline constexpr Edit kRow261[] = {Target(261), S(130, 48, 18, 4, 3500), Flags29(1), Routine18(), Drop(403, 7)};
inline constexpr Edit kRow338[] = {Built(338, 200),         Look(190, 2), S(110, 40, 45, 1, 1000),
                                   Copy(Words::k2To12, 216), Copy(Words::k16, 216), Flags29(1), Routine18()};
inline constexpr Edit kRow342[] = {Built(342, 200),          Look(229, 1),   S(140, 80, 25, 4, 3150),
                                   Copy(Words::k2To12, 268), FreezeAttack(), Routine18(), Flags29(5)};
inline constexpr Edit kRow344[] = {Built(344, 200),          Look(205, 2),   S(11, 7, 6, 2, 9),
                                   Copy(Words::k2To12, 268), FreezeAttack(), Routine18(), Flags29(1)};
inline constexpr Edit kRow346[] = {Built(346, 200),          Look(219, 1),   S(120, 90, 0, 2, 1200),
                                   Copy(Words::k2To12, 268), FreezeAttack(), Routine18(), Flags29(1)};
// The copy of word 4 has to follow the copy of words 2 to 12: the range takes all of them from
// 186, then word 4 alone is replaced by that of 222. Swapped, the value from 222 would be lost.
inline constexpr Edit kRow348[] = {Built(348, 200),       Look(334),  S(200, 50, 15, 2, 4800), Copy(Words::k2To12, 186),
                                   Copy(Words::k16, 216), Flags29(1), Copy(Words::k4, 222),    Routine18()};
// Same layering as row 348: words 2 to 12 come from 216, then word 12 is replaced by that of 188.
inline constexpr Edit kRow350[] = {Built(350, 200),          Look(187, 2),          S(300, 130, 30, 2, 9999),
                                   Copy(Words::k2To12, 216), Copy(Words::k12, 188), Copy(Words::k16, 216),
                                   Flags29(1),               Routine18()};
inline constexpr Edit kRow332[] = {Built(332, 200), Look(236),           S(145, 0, 30, 2, 800), Copy(Words::k2To12, 268),
                                   FreezeAttack(),  Flags29(9),          Copy(Words::k4, 191),  Routine18()};
inline constexpr Edit kRow334[] = {Built(334, 200),          S(100, 20, 5, 2, 3000), Copy(Words::k2To12, 268),
                                   Copy(Words::k14, 334),    FreezeAttack(),         Routine18(),
                                   Flags29(1),               Drop(175, 63)};
// Family 94's battle values by floor number.
inline constexpr std::uint16_t kBlizzardFamily = 94;
// In and Else pick one battle value by floor: floor 75 gives 30, floor 76 gives 40 and floor 94
// gives 60. Always ends the choice, so the copy, the routines and the flags below it hold on every
// floor. Without it they would belong to the Else branch alone. The same limits, 75 and 93, split
// this monster's names in kFreezerNames; change both together.
inline constexpr Edit kRow336[] = {Built(336, 200),
                                   Look(217, 3),
                                   In(1, 75),
                                   BattleValues(kBlizzardFamily, 30),
                                   In(76, 93),
                                   BattleValues(kBlizzardFamily, 40),
                                   Else(),
                                   BattleValues(kBlizzardFamily, 60),
                                   Always(),
                                   Copy(Words::k2To12, 268),
                                   FreezeAttack(),
                                   Routine18(),
                                   Flags29(1)};
// Item 160 is one of the kinds the set-up renames to a warm grass. The row asks for no flag, so
// bit 0x01 stays as kEnemyEdits left it.
inline constexpr Edit kRow360[] = {Target(360), Copy(Words::k14, 217), Drop(160, 255), Routine18(),
                                   W(Rec::kRoutine6, kEnemyRoutine6)};
inline constexpr Edit kRow352[] = {Built(352, 170), Copy(Words::k2To12, 268), FreezeAttack(), Routine18(), Flags29(1)};

using Rows = std::span<const Edit>;
// The spans point at the row arrays above, which last for the whole program. The size is written
// by hand: a row too many does not compile, but a size larger than the list leaves empty spans at
// the end without any error.
inline constexpr std::array<Rows, 16> kFreezerTable{kRow217, kRow216, kRow362, kRow260, kRow261, kRow338,
                                                    kRow342, kRow344, kRow346, kRow348, kRow350, kRow332,
                                                    kRow334, kRow336, kRow360, kRow352};

// Freezer2's own rows.
inline constexpr Edit kF2Row166[] = {Target(166), S(300, 200, 50, 2, 5000), Routine18()};
inline constexpr Edit kF2Row167[] = {Target(167), S(400, 300, 70, 4, 10000), Routine18()};
inline constexpr Edit kF2Row168[] = {Target(168), S(500, 400, 90, 6, 30000), Routine18()};
inline constexpr Edit kF2Row195[] = {Target(195), Copy(Words::k8To12, 268), FreezeAttack(), Routine18(), Flags29(0x81)};
// Freezer's row 362 with words 2 to 12 and word 16 taken from 360 as well.
inline constexpr Edit kF2Row362[] = {Built(362, 272), S(110, 28, 26, 2, 1200), Routine18(), Flags29(1),
                                     Copy(Words::k2To12, 360), Copy(Words::k16, 360)};
inline constexpr Edit kF2Row324[] = {Target(324), Copy(Words::k2To12, 268), FreezeAttack(), Flags29(1), Routine18()};
inline constexpr Edit kF2Row327[] = {Target(327), Copy(Words::k2To12, 268), FreezeAttack(), Flags29(1), Routine18()};
inline constexpr Edit kF2Row338[] = {Built(338, 200),          Look(190, 2),
                                     S(110, 40, 45, 1, 1000),  Copy(Words::k2To12, 216),
                                     W(Rec::kRoutine16, kIceShotRoutine), Routine18(),
                                     Flags29(1)};
// The experience of its S edit is the hack's experience mark.
inline constexpr std::size_t kF2MarkedStatusAt = 2;
// Freezer's row 342 with another look, 0 for its experience, and 255 for sleep and both wake
// values. Built is edit 0, Look is 1 and S is 2, which is what kF2MarkedStatusAt counts on, so an
// edit put in before S must move that constant too.
inline constexpr Edit kF2Row342[] = {Built(342, 200),          Look(169, 0),          S(140, 80, 25, 4, 0),
                                     Copy(Words::k2To12, 268), FreezeAttack(),        Routine18(),
                                     Flags29(5),               B(Rec::kSleep, 255),   B(Rec::kWake46, 255),
                                     B(Rec::kWake47, 255)};
inline constexpr Edit kF2Row348[] = {Built(348, 200),          Look(334),
                                     S(200, 50, 15, 2, 4800),  Copy(Words::k2To12, 216),
                                     W(Rec::kRoutine16, kIceShotRoutine), Flags29(1),
                                     Copy(Words::k4, 222),     Routine18()};
// Unlike Freezer's row 350, this copies single words: 2 from 289, and 8, 10 and 12 from 216. Words
// 4 and 6 therefore stay as Built gives them.
inline constexpr Edit kF2Row350[] = {Built(350, 200),       Look(187, 2),          S(300, 130, 30, 2, 9999),
                                     Copy(Words::k2, 289),  Copy(Words::k8, 216),  Copy(Words::k10, 216),
                                     Copy(Words::k12, 216), W(Rec::kRoutine16, kIceShotRoutine),
                                     Routine18(),           Flags29(1)};
// Item 360 is the staff that the set-up registers as kFuuinStaffKind. DropItem names only the item
// here, and the rate of 20 is a separate edit.
inline constexpr Edit kF2Row354[] = {Built(354, 264),     Look(264, 2),          Flags29(1),
                                     W(Rec::kRoutine16, freezer_hero_rows::kIceAttackRoutineB),
                                     Routine18(),         DropItem(360),
                                     B(Rec::kSleep, 255), B(Rec::kDropRate, 20), B(Rec::kWake46, 128),
                                     B(Rec::kWake47, 128)};
inline constexpr Edit kF2Row363[] = {Built(363, 227),          Look(227, 1), Copy(Words::k2To12, 268),
                                     FreezeAttack(),           Routine18(),  Flags29(1)};
inline constexpr Edit kF2Row365[] = {Built(365, 227),          Look(227, 2), Copy(Words::k2To12, 268),
                                     FreezeAttack(),           Routine18(),  Flags29(1)};
// The warm one among Freezer2's own rows: its flag byte is 0, and it drops the kind under which
// the set-up registers the warming circuit.
inline constexpr Edit kF2Row311[] = {Built(311, 315), S(43, 22, 10, 6, 55), Copy(Words::k14, 217), Flags29(0),
                                     Drop(freezer_hero_rows::kWarmerKind, 255), Routine18()};

// Freezer2's table in order; the marked row is taken by place.
inline constexpr std::size_t kF2MarkedRowAt = 12;
// Counting from 0, kF2Row342 stands at place 12, as kF2MarkedRowAt says. A row added or removed
// before it has to change that constant along with the array size.
inline constexpr std::array<Rows, 26> kFreezer2Table{
    kF2Row166, kF2Row167, kF2Row168, kRow217,   kRow216,   kF2Row195, kF2Row362, kRow260,   kRow261,
    kF2Row324, kF2Row327, kF2Row338, kF2Row342, kRow344,   kRow346,   kF2Row348, kF2Row350, kRow332,
    kRow334,   kRow336,   kRow360,   kRow352,   kF2Row354, kF2Row363, kF2Row365, kF2Row311};

// --- Names.
// The ice-monster form a row asks for.
enum class IceForm : std::uint8_t { kAny, kIce, kThawed };
// Default of IceName::colour, for rows that give only a name; a row therefore cannot ask for
// colour 0 itself.
inline constexpr std::uint8_t kKeepColour = 0;
// Type alone need not be unique: 304 has one row for each form and 336 one for each floor range.
// Left at their defaults, form and floors set no limit. The names view string literals, so nothing
// has to own them.
struct IceName {
    std::uint16_t type;
    std::string_view name;
    std::uint8_t colour = kKeepColour;
    IceForm form = IceForm::kAny;
    // Current floors.
    std::uint16_t first = 0, last = 0xFFFF;
};
inline constexpr std::uint8_t kIceColour = 127;
inline constexpr std::uint8_t kWarmColour = 146;
inline constexpr std::uint8_t kSealColour = 190;

// The three ranges of 336 meet without a gap or overlap, 1 to 75, 76 to 93 and 94 upward, so both
// ends count as inside.
inline constexpr IceName kFreezerNames[] = {
    {304, "解凍ペリカン４世", kWarmColour, IceForm::kThawed},
    {304, "冷凍ペリカン４世", kIceColour, IceForm::kIce},
    {352, "凍賊番", kIceColour},
    {216, "冷凍大根", kIceColour},
    {260, "冷象パ王", kIceColour},
    {261, "冷象王パオパ", kIceColour},
    {360, "あったかマムル", kWarmColour},
    {362, "カッチーン", kIceColour},
    {329, "北風"},
    {338, "トドゼルガ", kSealColour},
    {342, "ギアッチョ", kIceColour},
    {344, "ヘタレ変化", kIceColour},
    {346, "冬将軍", kIceColour},
    {348, "フリーザー", kSealColour},
    {350, "ブリューナク", kIceColour},
    {334, "ホークブリザード", kIceColour},
    {332, "ドドローズン", kIceColour},
    {336, "ブリザード", kIceColour, IceForm::kAny, 1, 75},
    {336, "ブリザード2", kIceColour, IceForm::kAny, 76, 93},
    {336, "ブリザード3", kIceColour, IceForm::kAny, 94, 0xFFFF},
};
// Shares no type with kFreezerNames, so the two lists can be used together without one name hiding
// another.
inline constexpr IceName kFreezer2Names[] = {
    {166, "スイカバーおじさん"},
    {167, "メロンバーおじさん"},
    {168, "あずきバーおじさん"},
    {311, "あったカエル", kWarmColour},
    {195, "パ凍れ！プキング", kIceColour},
    {324, "アイスニードル", kIceColour, IceForm::kAny, 41, 99},
    {327, "アイスニードル", kIceColour, IceForm::kAny, 41, 99},
    {365, "雪女", kIceColour},
    {363, "雪の女王", kIceColour},
    {354, "氷っぽいカンガルー", kIceColour},
};

// Every name leaves room for the mark.
constexpr bool NamesFit(std::span<const IceName> names) {
    for (const IceName& row : names) {
        // size() counts bytes, not characters, and a Japanese character takes more than one. A
        // name of exactly kCharaNameMax bytes is refused, since nothing would be left for the
        // mark.
        if (row.name.size() >= game::kCharaNameMax) return false;
    }
    return true;
}
// A name that is too long stops the build here. A new name list needs its own call in this check.
static_assert(NamesFit(kFreezerNames) && NamesFit(kFreezer2Names));

}  // namespace hacks::freezer_ice_rows
