// MottoGentenKaiki's monsters: the status table of each floor start, the
// monster hook's species fixes and turn rules, the changed attack and its
// texts, and the monster table mirrored around floor 50.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/write_back.h"
#include "game/util/bytes.h"
#include "hack/floor_queries.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/reproduce/motto_genten_kaiki.h"

namespace hacks {

// Named apart from the other files of the unity batch.
namespace motto_genten_kaiki_monsters {
namespace {

using game::CharaRecord;
using game::WriteBack;
using game::WriteBackMask;

// --- Statuses, in the status edits' notation.
namespace mse = monster_status_edits;
using mse::B;
using mse::Copy;
using mse::Drop;
using mse::DropItem;
using mse::GitanWords;
using mse::Look;
using mse::Rec;
using mse::S;
using mse::Target;
using mse::W;
using mse::Words;

// A new name, the colour kept.
constexpr mse::Edit MgkName(std::string_view name) { return mse::Name(name, 0); }

// Word +18 of every row, set before the row's own edits.
constexpr mse::Edit kMgkEveryStatusFirst[] = {mse::Routine18()};

// clang-format off
constexpr mse::Edit kMgkStatusRows[] = {
    Target(171), S(20, 0, 15, 2, 10),
    Target(174), S(36, 13, 15, 2, 40), Copy(Words::k8, 268), B(Rec::kSleep, 0xFF), B(Rec::kWake46, 0xFF),
                 B(Rec::kWake47, 0xFF), W(Rec::kRoutine24, 2365),
    Target(175), MgkName("おおめだま"), S(62, 32, 24, 2, 250), Copy(Words::k2To12, 188), Copy(Words::k16, 184),
                 Drop(0, 41),
    Target(182), S(75, 51, 27, 2, 750), Copy(Words::k2To12, 200), Drop(0, 41),
    Target(187), S(100, 60, 30, 2, 3000), Drop(0, 191),
    Target(190), S(40, 0, 18, 2, 20), Copy(Words::k2To12, 268), Copy(Words::k8, 190), B(Rec::kSleep, 0),
                 B(Rec::kWake46, 0), B(Rec::kWake47, 0), W(Rec::kRoutine24, 2365),
    Target(193), S(5, 3, 3, 2, 2), B(Rec::kByte29, 0), Copy(Words::k2To12, 210),
    Target(196), S(9, 5, 7, 2, 5), W(Rec::kAttack2, 5),
    Target(200), S(5, 2, 1, 2, 1),
    Target(210), S(60, 21, 18, 2, 150), B(Rec::kByte29, 0), B(Rec::kSleep, 0xFF), B(Rec::kWake46, 0xFF),
                 B(Rec::kWake47, 0xFF),
    Target(214), S(17, 6, 6, 2, 6), Copy(Words::k2To12, 268), Copy(Words::k16, 268), Drop(0, 41),
    Target(236), S(35, 0, 15, 2, 25), Copy(Words::k14, 171),
    Target(240), S(8, 4, 5, 2, 5),
    Target(243), S(80, 9, 14, 2, 20),
    Target(246), S(70, 15, 12, 2, 30),
    Target(259), S(16, 8, 10, 2, 12), Copy(Words::k2To12, 268), Copy(Words::k8, 214), B(Rec::kWake46, 0),
                 B(Rec::kWake47, 0), DropItem(0), B(Rec::kSleep, 0), B(Rec::kDropRate, 84),
    Target(262), S(23, 10, 12, 2, 15), Copy(Words::k2To12, 268), Copy(Words::k8, 214), Drop(0, 3),
    Target(268), MgkName("おおなめくじ"), S(7, 2, 4, 3, 3), Copy(Words::k2To12, 200),
    Target(272), S(35, 15, 16, 2, 40), Copy(Words::k2To12, 200), Drop(0, 41),
    Target(278), S(5, 2, 3, 4, 2),
    Target(282), S(27, 22, 12, 2, 25), Copy(Words::k4, 200), Copy(Words::k2To12, 200), Drop(0, 41),
    Target(283), S(52, 32, 20, 2, 180), B(Rec::kByte28, 0x40), Drop(0, 84),
    Target(286), S(51, 43, 24, 2, 380), Copy(Words::k2To12, 200), Drop(0, 41),
    Target(296), S(3, 30, 999, 4, 500), B(Rec::kByte29, 0x10), Copy(Words::k4, 222), Copy(Words::k2To12, 171),
                 Copy(Words::k14, 171), Copy(Words::k14To16, 171), B(Rec::kWake46, 0xFF), B(Rec::kWake47, 0xFF),
                 DropItem(166), B(Rec::kSleep, 0xFF), B(Rec::kDropRate, 0xFF),
    Target(314), S(72, 7, 20, 2, 40), Copy(Words::k2, 350),
    Target(317), S(45, 18, 20, 2, 50), Copy(Words::k4, 200), Copy(Words::k2To12, 200), Drop(0, 84),
    Target(346), MgkName("スモールグール"), S(10, 4, 10, 2, 7), B(Rec::kByte29, 0), Copy(Words::k4, 192),
                 Drop(0, 3), GitanWords(), B(Rec::kSleep, 0xA0), B(Rec::kWake46, 0xC0), B(Rec::kWake47, 0xFF),
    Target(344), MgkName("ミイラ男"), Look(381), S(16, 10, 12, 2, 15), B(Rec::kByte28, 0x41), B(Rec::kByte29, 0),
                 Copy(Words::k4, 200), Drop(0, 3), GitanWords(), B(Rec::kSleep, 0xA0), B(Rec::kWake46, 0xC0),
                 B(Rec::kWake47, 0xFF), Copy(Words::k2To12, 200), Copy(Words::k14, 200), Copy(Words::k16, 200),
    Target(338), MgkName("シルバーデビル"), S(70, 30, 20, 4, 600), B(Rec::kByte29, 0), Copy(Words::k4, 200),
                 Drop(0, 41), GitanWords(), B(Rec::kSleep, 0xA0), B(Rec::kWake46, 0xC0), B(Rec::kWake47, 0xFF),
                 Copy(Words::k2To12, 200), Copy(Words::k14, 200), Copy(Words::k16, 200),
    Target(332), MgkName("ミステリードール"), S(70, 17, 24, 2, 150), B(Rec::kByte29, 0), Copy(Words::k4, 200),
                 Drop(0, 0), GitanWords(), B(Rec::kSleep, 0xA0), B(Rec::kWake46, 0xC0), B(Rec::kWake47, 0xFF),
                 Copy(Words::k2To12, 268), Copy(Words::k14, 200), Copy(Words::k16, 232),
};
// clang-format on
static_assert(mse::IsWellFormed(kMgkStatusRows));

// --- The monster hook's first visit, by species.
namespace mr = monster_rows;
// clang-format off
constexpr mr::Token kMgkSpeciesFixTokens[] = {
    mr::Species(91), mr::Row(), mr::S(50, 24, 24, 2, 30), mr::B(mr::kByte482, 44),
    mr::Species(92), mr::Row(), mr::ClearBits(mr::kByte103, 0x04),
    mr::Species(121), mr::Row(), mr::Pair(),
    mr::Species(129), mr::Row(), mr::Name("影ぼうし+"),
};
// clang-format on
constexpr mr::RowTable kMgkSpeciesFixes{kMgkSpeciesFixTokens};

// --- Turn rules.
constexpr std::uint16_t kMgkSteadySpecies = 76;
// Compared with both speed fields and then passed to SetCharaSpeed, so the check and the change
// use the same value.
constexpr std::int16_t kMgkSteadySpeed = 2;
// Takes the routines of type 190 while it holds an item, of 268 otherwise.
constexpr std::uint16_t kMgkBorrowingSpecies = 83;
// This and the next constant are monster types, handed to ApplyMonsterToChara; the 76 and 83 above
// are compared with the species field. The two numberings must not be mixed.
constexpr int kMgkHoldingRoutinesOf = 190;
constexpr int kMgkEmptyHandedRoutinesOf = 268;
constexpr std::uint16_t kMgkCounterHeld = 0xFFFF;

// Handles one monster and returns what has to be written back, 0 for any species other than 76 and
// 83. ObjConvertMonster calls it only when the turn counter has changed, so a speed altered during
// a turn stays until the next one.
WriteBackMask MgkTurnRules(game::ObjView obj) {
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    if (species == kMgkSteadySpecies) {
        // Both speed fields must already be 2 to skip the write; if only one has changed, both are
        // set again.
        if (obj[CharaRecord::kSpeeds[0]] == kMgkSteadySpeed && obj[CharaRecord::kSpeeds[1]] == kMgkSteadySpeed) {
            return 0;
        }
        game::SetCharaSpeed(obj, kMgkSteadySpeed);
        return WriteBack::kMainFields;
    }
    // Unlike the speed rule, this one does not compare first: it applies the routines and asks for
    // a write-back on every new turn. That way a monster that gains or loses its item changes over
    // on the next turn.
    if (species == kMgkBorrowingSpecies) {
        // A zero address means the monster holds nothing, which selects type 268; otherwise type
        // 190 is used.
        const int source =
            game::GetCharaHeldItemAddress(obj).IsZero() ? kMgkEmptyHandedRoutinesOf : kMgkHoldingRoutinesOf;
        // The two calls cover different routine fields, 466 and 468 to 472. They must share one
        // source, or the monster would run a mixture of both types.
        game::ApplyMonsterToChara(obj, source, game::CharaChangeMode::kRoutine466);
        game::ApplyMonsterToChara(obj, source, game::CharaChangeMode::kRoutines468To472);
        return WriteBack::kMainFields;
    }
    return 0;
}

// --- Attack: the monster action's item kind 142 becomes 174, and its two
// messages say 草 where they said 石.
constexpr std::uint32_t kMgkThrownKindLowByte = 0x1EE5B;
// 0xAE is 174. The former kind 142 is 0x8E, and both fit in one byte, so replacing the low byte
// alone is enough. A kind above 255 would need the high byte as well.
constexpr std::uint8_t kMgkThrownKind = 0xAE;
// The middle number equals the text's length in Shift-JIS, where 草 takes two bytes. A new text
// needs its number worked out again.
constexpr game::SiteText kMgkAttackTexts[] = {
    {0x1EF9C, 2, "草"},
    {0x1EFEB, 2, "草"},
};
// Counted the same way, with one byte for each ASCII character: the first text is 2 for %s, 2 for
// の, 1 for the space and 12 for the last six characters, 17 in all. The second comes to 31,
// including its closing space.
constexpr game::SiteText kMgkDanceTexts[] = {
    {0x24253, 17, "%sの 不思議な踊り"},
    {0x243EA, 31, "最大HPが吸い取られてしまった！ "},
};
constexpr int kMgkChr1F413Value = 25;
constexpr int kMgkChr243B2Fourth = -5;
constexpr int kMgkChr243D3Second = 198;
// This kind and 355 below are the ones under which Init registers two of the custom staffs, so
// these numbers have to follow if kMottoItems changes.
constexpr int kMgkLevel1SleepStaff = 368;
constexpr int kMgkLevel1LeapStaff = 355;

// --- Monster table: {type, first floor, last floor, pop number}, each
// range followed by its mirror around floor 50 unless it is its own.
// clang-format off
constexpr MonsterPopRow kMgkMonsterRows[] = {
    {200, 1, 3, 10}, {200, 97, 99, 10},
    {278, 1, 6, 10}, {278, 94, 99, 10},
    {193, 1, 6, 10}, {193, 94, 99, 10},
    {268, 1, 6, 10}, {268, 94, 99, 10},
    {240, 2, 6, 10}, {240, 94, 98, 10},
    {259, 2, 9, 10}, {259, 91, 98, 10},
    {196, 4, 9, 10}, {196, 91, 96, 10},
    {214, 4, 12, 10}, {214, 88, 96, 10},
    {171, 7, 15, 10}, {171, 85, 93, 10},
    {262, 7, 18, 10}, {262, 82, 93, 10},
    {282, 8, 15, 10}, {282, 85, 92, 10},
    {190, 10, 18, 10}, {190, 82, 90, 10},
    {272, 10, 18, 10}, {272, 82, 90, 10},
    {236, 10, 20, 10}, {236, 80, 90, 10},
    {296, 10, 90, 1},
    {317, 13, 21, 10}, {317, 79, 87, 10},
    {246, 13, 27, 10}, {246, 73, 87, 10},
    {283, 16, 24, 10}, {283, 76, 84, 10},
    {174, 16, 25, 10}, {174, 75, 84, 10},
    {314, 16, 26, 10}, {314, 74, 84, 10},
    {209, 19, 27, 10}, {209, 73, 81, 10},
    {210, 19, 27, 10}, {210, 73, 81, 10},
    {286, 20, 27, 10}, {286, 73, 80, 10},
    {175, 21, 29, 10}, {175, 71, 79, 10},
    {243, 22, 27, 10}, {243, 73, 78, 10},
    {182, 24, 76, 10},
    {187, 25, 75, 10},
    {346, 4, 12, 10}, {346, 88, 96, 10},
    {344, 5, 12, 10}, {344, 88, 95, 10},
    {332, 22, 29, 10}, {332, 71, 78, 10},
    {338, 23, 77, 10},
};
// clang-format on

constexpr std::uint16_t kMgkMirrorSum = 100;
// True when a range reflects onto itself, such as 24-76 or 10-90. Such a range must stand once; a
// mirror row after it would list the type twice on the same floors.
constexpr bool IsOwnMirror(const MonsterPopRow& row) { return row.firstFloor + row.lastFloor == kMgkMirrorSum; }
// Reflection swaps the ends: the first floor of the mirror comes from the last floor of the row.
// For {200, 1, 3, 10} that is 100 - 3 = 97 and 100 - 1 = 99, with the same type and pop number.
constexpr bool Mirrors(const MonsterPopRow& row, const MonsterPopRow& mirror) {
    return mirror.typeId == row.typeId && mirror.weight == row.weight &&
           mirror.firstFloor == kMgkMirrorSum - row.lastFloor && mirror.lastFloor == kMgkMirrorSum - row.firstFloor;
}
// Every range is its own mirror or followed by it.
constexpr bool EveryRangeMirrored(std::span<const MonsterPopRow> rows) {
    // Walks the table in units of one or two rows: a range that is its own mirror uses one, any
    // other uses itself and the next row. The mirror must therefore follow directly; a pair split
    // by another row fails.
    for (std::size_t at = 0; at < rows.size(); ++at) {
        if (IsOwnMirror(rows[at])) continue;
        // The end test comes first, so the row after the last one is never read; a last row that
        // still lacks its mirror makes the check fail.
        if (at + 1 == rows.size() || !Mirrors(rows[at], rows[at + 1])) return false;
        // Steps over the mirror just matched. Otherwise the loop would go on to look for a mirror
        // of the mirror.
        ++at;
    }
    return true;
}
// Checked while compiling, so a floor range edited on one side only stops the build.
static_assert(EveryRangeMirrored(kMgkMonsterRows));
// 27 ranges with their mirrors make 54 rows, and the four that are their own mirror (types 296,
// 182, 187 and 338) bring it to 58. A deliberate change to the table has to change this number
// too.
static_assert(std::size(kMgkMonsterRows) == 58);

}  // namespace
}  // namespace motto_genten_kaiki_monsters

// The monster table rolls 31 types, but only 30 have a status row: type 209 appears without one,
// so no edits are listed for it here.
void VeyraHackMottoGentenKaiki::Cds1MonsterStatus() {
    using namespace motto_genten_kaiki_monsters;
    // The shared list is passed last although it applies first to each row, so a row's own edits
    // can still override it.
    monster_status_edits::RunStatusEdits(*this, kMgkStatusRows, kMgkEveryStatusFirst);
}

// Combines three steps with different timing: the species fixes and cached statuses while the name
// is unmarked, the turn rules on a new turn, and the counter check on every pass. Each step adds
// its own bits to the mask, so a monster that needs none of them returns 0 and is not written
// back.
VeyraHackMottoGentenKaiki::Mask VeyraHackMottoGentenKaiki::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                              GameAddress) {
    using namespace motto_genten_kaiki_monsters;
    Mask mask = 0;
    // Without this gate the statuses would be applied again on every pass, overwriting what has
    // happened to the monster since.
    if (game::IsCharaNameUnmarked(obj)) {
        monster_rows::MarkedStatus status;
        // Runs before the cached statuses, so where both set the same field the status is applied
        // over the species fix.
        mask |= monster_rows::ApplyRows(kMgkSpeciesFixes, obj, ext, monster_rows::Visit{}, status);
        mask |= monsterStatus.ApplyToMonster(obj, hack::StatusApply::kAll, ext);
        // Comes after the species fixes because species 129 gets a whole new name there; in the
        // other order that rename would replace the name this call had worked on.
        mask |= game::AppendCharaNameText(obj, "", true);
    }
    // Placed after the first-visit block, so on a new turn the speed of species 76 and the
    // routines of species 83 are settled over whatever the statuses have just set.
    if (hack::TurnCounterChanged()) mask |= MgkTurnRules(obj);
    const std::uint16_t counter = obj[CharaRecord::kParalysisCounter];
    // Zero is left alone, so this never starts the counter on a monster that has none running. A
    // value of 5 is raised to 0xFFFF, and one that has dropped to 0xFFFE is put back on the next
    // pass. At 0xFFFF nothing is written, which spares a write-back on each pass.
    if (counter != 0 && counter != kMgkCounterHeld) {
        obj.Set(CharaRecord::kParalysisCounter, kMgkCounterHeld);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

// Changes the thrown item's kind together with the two messages that name it; altering one without
// the other would make the text disagree with the item. The remaining calls are independent of
// that pair.
void VeyraHackMottoGentenKaiki::Cds1MonsterAttack() {
    using namespace motto_genten_kaiki_monsters;
    game::WriteGameByteList(game::DataOffsets{kMgkThrownKindLowByte}, {kMgkThrownKind});
    game::WriteSiteTexts(kMgkAttackTexts);
    // The values go to the offsets by position, so only 0x1F413 receives 25. The two KeepValue
    // entries hold the places of the other offsets and must stay if the list is edited.
    game::WriteDataValues(game::DataOffsets{0x1F413, 0x1F42A, 0x1F432},
                          {kMgkChr1F413Value, game::KeepValue, game::KeepValue}, 1, game::ByteOrder::kLittleEndian);
    game::PatchChr27525Level1({kMgkLevel1SleepStaff});
    game::PatchChr27A9ELevel1({kMgkLevel1LeapStaff});
    // Only the fourth argument changes anything; the three before it are there to reach it.
    game::PatchChr243B2(game::KeepValue, game::KeepValue, game::KeepValue, kMgkChr243B2Fourth);
    game::PatchChr243D3(game::KeepValue, kMgkChr243D3Second);
    game::WriteSiteTexts(kMgkDanceTexts);
}

// Resets before appending, so the monster table consists of these rows alone. The mirrored half is
// already written out in the rows, so nothing is reflected at run time.
void VeyraHackMottoGentenKaiki::SetMonsterPopControlData() {
    ResetAndEnable(monsterPop);
    AppendMonsterRows(monsterPop, motto_genten_kaiki_monsters::kMgkMonsterRows);
}

}  // namespace hacks
