/*
 * Constant tables describe the changes the Ginneko hacks make, and short routines elsewhere walk
 * them and write the results. A status table is one flat list read from top to bottom: a target
 * opens a block, band edits decide on which floors the following edits count, and later edits can
 * replace earlier ones. Attack steps pair a way of writing with offsets and values chosen by floor
 * number. Rows for the turn hold either a range to draw a byte from or a complete status attack,
 * of which one is picked. Compile-time checks guard the tables and message lengths.
 */
#pragma once

// The Ginneko hacks' monster statuses as status rows, the floor-start attack
// patches as steps, and the per-turn trap, item and attack values as rows.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "game/data/dungeon_data.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/monster_status.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/joined_arrays.h"
#include "hacks/common/monster_status_edits.h"

namespace hacks::ginneko_status_rows {

using Rec = game::MonsterStatusRecord;
using Words = monster_status_edits::Words;
using monster_status_edits::Always;
using monster_status_edits::B;
using monster_status_edits::Bytes;
using monster_status_edits::Call;
using monster_status_edits::Copy;
using monster_status_edits::Drop;
using monster_status_edits::DropItem;
using monster_status_edits::Edit;
using monster_status_edits::Else;
using monster_status_edits::FromLevel;
using monster_status_edits::GitanWords;
using monster_status_edits::In;
using monster_status_edits::Levels;
using monster_status_edits::S;
using monster_status_edits::S2;
using monster_status_edits::Target;
using monster_status_edits::Targets;
using monster_status_edits::W;

// Fills the leading arguments of a patch call when a row has a value only for a later one, as in
// PatchChr23740(kKeep, kKeep, 4).
inline constexpr int kKeep = game::KeepValue;

// --- Bands.
constexpr Edit Deep() { return In(51, 9999); }
// Floor 0 lies outside, so an Else() after this band takes it along with floors from 76 on. Target
// 251 in kTableB therefore has 200 as its first status value on floor 0 and 150 on floor 1.
constexpr Edit Shallow() { return In(1, 75); }
// The part of Shallow() that starts where Deep() does. It meets Lower() without a gap or overlap:
// 75 belongs here, 76 there.
constexpr Edit Upper() { return In(51, 75); }
// Ends at 99, while Deep() runs on to 9999. On floor 100 target 173 in kTableB still gets its
// Deep() status, but target 199, which has only a Lower() row, gets none.
constexpr Edit Lower() { return In(76, 99); }

// --- Edits.
constexpr Edit Sleep(std::uint8_t value) { return B(Rec::kSleep, value); }
// Bytes +46 and +47.
constexpr Edit Wake(std::uint8_t value) { return Bytes(Rec::kWake46, {value, value}); }
// Takes the byte's complete value, in decimal in the tables: 128 for target 329 is 0x80.
constexpr Edit Flags28(std::uint8_t value) { return B(Rec::kByte28, value); }
// Several bits can go into one value: 80 for target 208 is 64 + 16, the two values that targets
// 328 and 202 carry singly.
constexpr Edit Flags29(std::uint8_t value) { return B(Rec::kByte29, value); }
// Too large for a byte, so Routine24() has to write it as a word.
inline constexpr std::uint16_t kRoutine24Id = 2365;
constexpr Edit Routine24() { return W(Rec::kRoutine24, kRoutine24Id); }
// Used twice: as routine +12 of target 254 on floors 76-99, and as the value of the first Hardest
// attack step. Sharing the constant keeps the two equal.
inline constexpr std::uint16_t kLinkedRoutineId = 3418;

// The two CHR bytes that follow monster 316's status, both the same value.
void SetChr3AC8CPair(int value);

// The three statuses both tables begin with.
inline constexpr auto kCapRows = std::to_array<Edit>({
    Target(211), S(75, 45, 15, 4, 1000),
    Target(212), S(100, 50, 20, 6, 3000),
    Target(213), S(150, 60, 20, 6, 5000),
});

// GinnekoHard and GinnekoVeryHard.
inline constexpr auto kTableA = JoinArrays(kCapRows, std::to_array<Edit>({
    Target(173), Deep(), S(100, 0, 20, 8, 300), Copy(Words::k2To12, 268),
    Target(202), S(5, 50, 99, 2, 1000),
    Target(228), S(150, 40, 15, 2, 1000),
    Target(251), S(150, 60, 20, 2, 1500),
    Target(174), Deep(), S(80, 40, 40, 2, 200), Copy(Words::k2, 234), Sleep(230), Wake(0x80), Routine24(),
    Target(264), Drop(377, 20),
    Target(282), Deep(), S(100, 50, 11, 4, 350), Call<game::PatchChr4C0A0>(100),
                 Else(), Call<game::PatchChr4C0A0>(50),
    Target(300), Deep(), S(80, 40, 25, 2, 90), Copy(Words::k2, 189), Copy(Words::k12, 189),
    Target(316), Deep(), S(120, 65, 15, 2, 121),
    Target(221), S(120, 45, 30, 2, 600),
    Target(195), S(120, 60, 12, 2, 1500),
    Target(242), S(120, 50, 10, 2, 300),
    Target(217), Drop(0, 1), Targets(236, 239), Drop(0, 1), Targets(268, 271), Drop(0, 1),
    Targets(196, 197), Drop(0, 2),
    Target(182), Drop(0, 3), Target(286), Drop(0, 3), Target(209), Drop(0, 3), Target(222), Drop(0, 3),
    Targets(252, 254), Drop(0, 3),
}));

// +44 to +47, no drop, the gitan words.
inline constexpr auto kBlockC =
    std::to_array<Edit>({Bytes(Rec::kSleep, {255, 3, 255, 255}), DropItem(0), GitanWords()});

// GinnekoHardest.
inline constexpr auto kTableB = JoinArrays(kCapRows, std::to_array<Edit>({
    Target(202), Shallow(), S(5, 50, 99, 2, 1000),
                 Lower(), S(5, 60, 99, 2, 1000), Flags29(16), Drop(0, 3),
    Target(228), S(150, 40, 15, 2, 1000),
                 Shallow(), Call<game::PatchChr23740>(kKeep, kKeep, 4),
                 Lower(), Call<game::PatchChr23740>(kKeep, kKeep, 6),
                 Else(), Call<game::PatchChr23740>(kKeep, kKeep, 0),
    Target(251), Shallow(), S(150, 60, 20, 2, 1500), Else(), S(200, 85, 20, 2, 1500),
    Target(195), Shallow(), S(120, 60, 12, 2, 1500), Else(), S(140, 70, 12, 2, 1500),
    Target(264), Drop(377, 20),
    // Pristine on 1-50; from 76 on and on 0 also routine +4.
    Target(282), In(1, 50), Else(), S(100, 50, 11, 4, 350),
                 Always(), In(1, 75), Else(), Copy(Words::k4, 217),
                 Always(), In(1, 50), Call<game::PatchChr4C0A0>(50), Else(), Call<game::PatchChr4C0A0>(100),
    Target(173), Deep(), S(100, 0, 20, 8, 300), Copy(Words::k2To12, 268), In(76, 9999), Copy(Words::k8, 223),
    Target(174), In(51, 99), S(80, 40, 40, 2, 200), Copy(Words::k2, 234),
                 Lower(), Sleep(0), Wake(255), Routine24(),
                 Always(), Shallow(), Call<game::PatchChr1DDFD>(255),
                 Lower(), Call<game::PatchChr1DDFD>(253), Else(), Call<game::PatchChr1DDFD>(100),
    Target(199), Lower(), S(120, 15, 11, 6, 800),
    Target(180), Lower(), Drop(595, 255),
    Target(300), Upper(), S(80, 40, 25, 2, 90),
                 Lower(), S(100, 50, 25, 2, 90), Sleep(230), Wake(0x80),
                 Always(), In(51, 99), Copy(Words::k2, 189), Copy(Words::k12, 189),
    Target(316), Upper(), S(120, 65, 15, 2, 121), Lower(), S(140, 80, 15, 2, 121),
                 Always(), Upper(), Call<SetChr3AC8CPair>(10), Lower(), Call<SetChr3AC8CPair>(80),
                 In(1, 50), Call<SetChr3AC8CPair>(255), Else(), Call<SetChr3AC8CPair>(100),
    Target(222), Lower(), S(4, 0, 65281, 2, 10), Copy(Words::k2To12, 200), Copy(Words::k4, 326),
    Target(221), Upper(), S(120, 45, 30, 2, 600), Lower(), S(150, 65, 30, 2, 600),
    Target(242), Upper(), S(120, 50, 10, 2, 300), Lower(), S(150, 70, 20, 2, 300),
    Target(258), Lower(), S2(200, 65, 65, 12, 6, 3100),
    Target(285), Lower(), S(100, 70, 99, 2, 3500), Sleep(230), Wake(0x80),
    Target(267), Lower(), S(250, 60, 15, 2, 4200),
    // Replaced by its second commit below: the drop stands, this status not.
    Target(204), Lower(), S(10, 70, 99, 6, 7777),
    Target(254), Lower(), W(Rec::kRoutine12, kLinkedRoutineId),
    Target(248), Lower(), Copy(Words::k16To14, 248),
    Target(274), Lower(), Flags29(2), Copy(Words::k4, 326),
    Target(297), Lower(), Drop(0, 3),
                 Always(), Shallow(), Call<game::PatchChr4C8B1>(kKeep, kKeep, 40),
                 Lower(), Call<game::PatchChr4C8B1>(kKeep, kKeep, 80),
                 Else(), Call<game::PatchChr4C8B1>(kKeep, kKeep, 100),
    Target(186), Lower(), S2(180, 70, 70, 15, 2, 2150),
    Target(189), Lower(), S(500, 150, 30, 2, 9999), Drop(0, 3),
    Target(192), Lower(), Copy(Words::k2, 268), Copy(Words::k12, 268), Copy(Words::k16, 338), Drop(0, 0),
                 GitanWords(), Sleep(0), Wake(255), Routine24(),
    Target(288), Lower(), S(200, 80, 25, 2, 3150),
    Target(328), Lower(), S(160, 40, 99, 2, 2080), Flags29(64),
    Target(208), Lower(), S(150, 60, 15, 2, 1600), Flags29(80),
    Target(183), Lower(), S(300, 100, 10, 2, 5000), Copy(Words::k8, 175),
    Target(294), Lower(), S(120, 45, 25, 6, 666), Copy(Words::k8, 223), Sleep(64), Wake(255),
    Target(177), Lower(), S(150, 65, 25, 2, 2000), Copy(Words::k8, 234),
    Target(319), Lower(), S(100, 35, 18, 6, 2400), Copy(Words::k2, 193), Copy(Words::k10, 193),
                 Copy(Words::k14, 193), Flags29(128), Sleep(64), Wake(255),
    Target(304), Lower(), S(80, 30, 18, 6, 500),
    Target(329), Flags28(128),
    Target(334), S(80, 20, 5, 6, 5000),
}), kBlockC, std::to_array<Edit>({
    Target(336), S(100, 40, 15, 4, 5000), Copy(Words::k2, 234), Copy(Words::k4, 200),
}), kBlockC, std::to_array<Edit>({
    Target(338), S(100, 50, 12, 4, 5000), Copy(Words::k4, 200), Sleep(255), Wake(255),
    Target(342), S(300, 60, 10, 2, 5000), Copy(Words::k2, 218), Copy(Words::k12, 222),
}), kBlockC, std::to_array<Edit>({
    Target(350), S(80, 30, 15, 2, 5000),
}), kBlockC, std::to_array<Edit>({
    Target(239), Upper(), Copy(Words::k8, 234), Lower(), Copy(Words::k8, 223),
    Target(203), Drop(566, 16), GitanWords(),
    // A fresh load: it replaces the deep status of the first commit.
    Target(204), Drop(566, 16), GitanWords(),
    Targets(268, 271),
    Levels(91, 76, 99), FromLevel(76),
}));

// A badly formed table stops the build instead of failing at a floor start. In both tables the
// last patch call for a site follows an Else(), so every floor number writes some value there.
static_assert(monster_status_edits::IsWellFormed(kTableA));
// Order matters in this table. Each kBlockC has no target of its own and belongs to the block just
// before it, so 334, 336, 342 and 350 get it while 338 does not; a target slipped in between would
// take it over. Target 204 appears twice, and the later block has to stay after the earlier one.
static_assert(monster_status_edits::IsWellFormed(kTableB));

// --- The floor-start attack patches of GinnekoHardest, in order.

enum class AttackWrite : std::uint8_t {
    // Reads only the first value and no offset.
    kRoutine3418,  // WriteChrRoutine3418
    // At most four sites, each with its own value.
    kBytes,        // one-byte WriteDataValues at the offsets (-1 is 255)
    // Needs runLength, which Fixed fills in from the number of values.
    kRun,          // the values as one run at the first offset
    // The offsets stay unused, since the patch function knows its own sites.
    kPatch,        // the patch with the values
    // Has no values; only onFloors and the ranges count.
    kFill,         // the no-op ranges on the step's floors, pristine bytes elsewhere
    kText,         // the text member on the step's floors, pristine bytes elsewhere
};

using AttackValues = game::PatchValues;
using AttackPatch = void (*)(std::span<const int>);
using AttackBand = FloorBandOf<AttackValues>;

// One shape serves all kinds of steps, and `write` decides which fields are read. The others keep
// their defaults, so a builder names just the fields its kind needs.
struct AttackStep {
    AttackWrite write;
    // Unused places stay 0, which the byte writer takes as no site, so 0 cannot serve as a real
    // offset here.
    std::array<std::uint32_t, 4> offsets{};
    // The first band that holds the floor number, else `otherwise`.
    std::array<AttackBand, 2> bands{};
    // `bands` always has two places, and only this many take part in the search. A default-filled
    // band must stay out, or its range could be mistaken for a real one.
    std::size_t bandCount = 0;
    // With no bands this is the value for every floor; with bands it also covers floor 0 unless a
    // band holds it.
    AttackValues otherwise{};
    // Null for every kind but kPatch.
    AttackPatch patch = nullptr;
    // The values of a run.
    std::size_t runLength = 0;
    // Where a fill or a text is switched on.
    game::FloorRange onFloors{};
    // Only a view: the ranges must live as long as the step, which the constants below do.
    std::span<const game::NopRange> fills{};
    // Read without a null test when the step is a kText one, so such a step must point to a text.
    const game::TextMember* text = nullptr;
};

// Floor 51 is still shallow for these steps, although the status bands Deep() and Upper() already
// include it.
inline constexpr game::FloorRange kAttackShallow{1, 51};
// Continues at 52, so the two bands share no floor. Floor 0 and floors from 76 on match neither
// and take the step's `otherwise` values.
inline constexpr game::FloorRange kAttackMiddle{52, 75};
// Covers kAttackShallow and kAttackMiddle together, for steps that change just once, between 75
// and 76.
inline constexpr game::FloorRange kAttackUpToMiddle{1, 75};
// Stops at 99. On floor 100 a fill with this range is off, while the steps with values still use
// their `otherwise` set.
inline constexpr game::FloorRange kAttackDeep{76, 99};
// Independent of the other bands: it begins inside the shallow floors and runs through to 99.
inline constexpr game::FloorRange kRiceBallFloors{35, 99};
// Holds every value a 16-bit floor number can have, so a fill with this range is always switched
// on.
inline constexpr game::FloorRange kEveryFloor{0, 0xFFFF};

template <std::size_t N>
constexpr std::array<std::uint32_t, 4> AttackOffsets(const std::uint32_t (&offsets)[N]) {
    // Starts with zeros, so a shorter list leaves the remaining places marked as unused.
    std::array<std::uint32_t, 4> out{};
    // Four offsets are the limit. A fifth would be written past `out`, which the compiler rejects
    // when it builds a constant table.
    std::copy(offsets, offsets + N, out.begin());
    return out;
}
template <std::size_t N>
constexpr AttackStep Fixed(AttackWrite write, const std::uint32_t (&offsets)[N], std::initializer_list<int> values) {
    // With no bands, `otherwise` carries the values to every floor. runLength is set for byte
    // steps too, where nothing reads it.
    return {.write = write, .offsets = AttackOffsets(offsets),
            .otherwise = game::PatchValuesOf(values), .runLength = values.size()};
}
template <std::size_t N>
constexpr AttackStep ByFloor(AttackWrite write, const std::uint32_t (&offsets)[N], game::FloorRange floors,
                             std::initializer_list<int> values, std::initializer_list<int> otherwise) {
    // runLength stays 0 here, so a kRun step built this way would write no bytes; runs are built
    // with Fixed.
    return {.write = write, .offsets = AttackOffsets(offsets),
            .bands = {AttackBand{floors, game::PatchValuesOf(values)}}, .bandCount = 1,
            .otherwise = game::PatchValuesOf(otherwise)};
}
template <auto Patch>
constexpr AttackStep PatchByFloor(std::array<AttackBand, 2> bands, std::size_t bandCount,
                                  std::initializer_list<int> otherwise) {
    // The template turns each patch into a function with the same signature. Patches that take
    // one, three or four values can therefore share one pointer type and one array.
    return {.write = AttackWrite::kPatch, .bands = bands, .bandCount = bandCount,
            .otherwise = game::PatchValuesOf(otherwise), .patch = &game::CallPatchWithValues<Patch>};
}
constexpr AttackBand Band(game::FloorRange floors, std::initializer_list<int> values) {
    // Must list as many values as the patch expects, with kKeep in the places to pass over.
    return {floors, game::PatchValuesOf(values)};
}
constexpr AttackStep FillOn(game::FloorRange floors, std::span<const game::NopRange> ranges) {
    // Keeps a view of the ranges, so pass a named constant and not a temporary array.
    return {.write = AttackWrite::kFill, .onFloors = floors, .fills = ranges};
}
constexpr AttackStep TextOn(game::FloorRange floors, const game::TextMember& text) {
    // Stores the address of the text, which therefore has to outlive the step.
    return {.write = AttackWrite::kText, .onFloors = floors, .text = &text};
}

// The attack bytes of GinnekoHard and GinnekoVeryHard (and among Hardest's).
inline constexpr std::uint32_t kAttackByteSites[] = {0x26963, 0x26957};
// Written at both sites by all the Ginneko hacks that use kAttackBytes, so a change here reaches
// each of them.
inline constexpr std::uint8_t kAttackByte = 10;
inline constexpr AttackStep kAttackBytes = Fixed(AttackWrite::kBytes, kAttackByteSites, {kAttackByte, kAttackByte});

// The ranges leave out the bytes WriteStatusAttack fills. The second ends before 0x38302, ahead of
// the command at 0x38308; the third starts at 0x3836C, right after the last level site 0x3836B;
// the fourth ends before 0x383CF, ahead of the second command at 0x383D5. Widening one could blank
// the drawn attack.
inline constexpr game::NopRange kBlankedAttackRuns[] = {
    {game::DataOffset{0x3824B}, 117}, {game::DataOffset{0x382CA}, 56},
    {game::DataOffset{0x3836C}, 34}, {game::DataOffset{0x38396}, 57}};
// Ten bytes, 0x27B31 to 0x27B3A, blanked on floors 76-99 only.
inline constexpr game::NopRange kDeepStaffRun[] = {{game::DataOffset{0x27B31}, 10}};

// The rice-ball message of the curse attack and its kind bytes.
inline constexpr game::FixedBytesSite kRiceBallKind[] = {{game::DataOffset{0x2189B}, {0x00, 0x96}}};
// The full-width spaces at the end pad the text to its 33 bytes: sixteen two-byte characters and
// one plain space. A new wording has to come to the same length.
inline constexpr game::TextMember kRiceBallMessage{kRiceBallKind, {}, game::DataOffset{0x21865}, 33,
                                                   "おにぎり化 してしまった！　　　　"};
static_assert(game::IsWellFormed(kRiceBallMessage));

// On floor 60 the banded steps give 15 to PatchChr39AD2, -20 to PatchChr243B2, 3 to PatchChr4B987
// and 37 at 0x34C3A, with the deep fill off. On floor 80 they give 20, -30, 4 and 116, with the
// fill on. Floor 0 takes the same values as floor 80, but neither the deep fill nor the rice-ball
// text.
inline constexpr AttackStep kHardestAttackSteps[] = {
    {.write = AttackWrite::kRoutine3418, .otherwise = game::PatchValuesOf({kLinkedRoutineId})},
    FillOn(kEveryFloor, kBlankedAttackRuns),
    kAttackBytes,
    Fixed(AttackWrite::kBytes, {0x21A5E}, {10}),
    PatchByFloor<game::PatchChr39AD2>({Band(kAttackShallow, {10, 10, 10}), Band(kAttackMiddle, {15, 15, 15})}, 2,
                                      {20, 20, 20}),
    PatchByFloor<game::PatchChr243B2>(
        {Band(kAttackShallow, {kKeep, kKeep, kKeep, -10}), Band(kAttackMiddle, {kKeep, kKeep, kKeep, -20})}, 2,
        {kKeep, kKeep, kKeep, -30}),
    PatchByFloor<game::PatchChr4B987>({Band(kAttackUpToMiddle, {kKeep, kKeep, 3})}, 1, {kKeep, kKeep, 4}),
    TextOn(kRiceBallFloors, kRiceBallMessage),
    ByFloor(AttackWrite::kBytes, {0x39061, 0x39073, 0x3907B}, kAttackUpToMiddle, {-1, -1, 30}, {-1, -1, 60}),
    ByFloor(AttackWrite::kBytes, {0x34C3A}, kAttackUpToMiddle, {37}, {116}),
    ByFloor(AttackWrite::kBytes, {0x239C2}, kAttackUpToMiddle, {3}, {4}),
    FillOn(kAttackDeep, kDeepStaffRun),
    ByFloor(AttackWrite::kBytes, {0x39D05, 0x39D16, 0x3A40F, 0x3A420}, kAttackUpToMiddle, {4, 4, 4, 4},
            {3, 2, 3, 2}),
    Fixed(AttackWrite::kRun, {0x24C4B}, {0x12, 0xD9, 0x01}),
    PatchByFloor<game::PatchChr48025>({}, 0, {100}),
    Fixed(AttackWrite::kBytes, {0x37090}, {0}),
};

// --- Per turn.

// The trap byte by the hero's level (index 0 first).
inline constexpr std::uint32_t kLevelTrapByte = 0x8E32E;
// One entry for each level from 0 to 99, rising from 30 to 88 without ever falling. Cds3Trap takes
// its upper limit from the array's size, so a longer table extends the levels by itself.
inline constexpr std::array<std::uint8_t, 100> kTrapByteByLevel{
    30, 30, 30, 31, 31, 32, 32, 33, 33, 34, 35, 35, 36, 37, 37, 38, 38, 39, 40, 40, 41, 41, 42, 43, 43,
    44, 44, 45, 46, 46, 47, 47, 48, 49, 49, 50, 51, 51, 52, 52, 53, 53, 54, 55, 55, 56, 56, 57, 58, 58,
    59, 59, 60, 61, 61, 62, 62, 63, 64, 64, 65, 65, 66, 67, 67, 68, 68, 69, 70, 70, 71, 71, 72, 73, 73,
    74, 74, 75, 76, 76, 77, 77, 78, 79, 79, 80, 80, 81, 82, 82, 83, 83, 84, 85, 85, 86, 86, 87, 88, 88,
};

// A byte drawn as GetRandom() % range + base and written at each of its offsets.
struct DrawnByte {
    // Both sites receive the same draw; bytes that should differ need rows of their own.
    std::array<std::uint32_t, 2> offsets;
    // Must not be 0, as it is the divisor of the remainder.
    std::uint8_t range;
    // The lowest result. Base + range - 1 has to stay within 255 to fit the byte; the widest row
    // here, 91 and 10, reaches 100.
    std::uint8_t base;
};
inline constexpr std::uint32_t kNoSecondSite = 0;

// The rows give 5-10 at two sites, then 3-5, 10-20, 10-100, 10-20 and 5-7. They are drawn in this
// order, so a row put in the middle shifts the random numbers of those after it.
inline constexpr DrawnByte kDrawnTrapBytes[] = {
    {{0x8BD4B, 0x8BD5A}, 6, 5}, {{0x8BEFC, kNoSecondSite}, 3, 3}, {{0x8DFB3, kNoSecondSite}, 11, 10},
    {{0x8CECF, kNoSecondSite}, 91, 10}, {{0x8E0F4, kNoSecondSite}, 11, 10}, {{0x8D66E, kNoSecondSite}, 3, 5},
};
// After the draw of PatchItem78230's third value.
inline constexpr DrawnByte kDrawnItemBytes[] = {
    {{0x76DA7, kNoSecondSite}, 6, 15}, {{0x882E4, kNoSecondSite}, 26, 25}, {{0x8824B, kNoSecondSite}, 4, 7},
};
// With the base of 20 this gives 20 to 30.
inline constexpr std::uint8_t kItem78230Range = 11;
inline constexpr std::uint8_t kItem78230Base = 20;

// MAIN 0xA8B2 fast on floor numbers 51-99, the game's bytes elsewhere.
inline constexpr game::FloorRange kFastMainFloors{51, 99};

// --- The status attack drawn each turn.

inline constexpr DrawnByte kStatusAttackChance{{0x21A5E, kNoSecondSite}, 6, 10};
// Begins at 75, one floor before kAttackDeep, so on floor 75 the longer kind list is in use while
// the deep fill is still off.
inline constexpr game::FloorRange kDeepStaffFloors{75, 99};

// Where a row goes: the first message and the maximum-strength one.
inline constexpr std::uint32_t kFirstCommandAt = 0x38308;
// Two bytes lie between the command and its operands, and WriteStatusAttack leaves them as they
// are.
inline constexpr std::uint32_t kFirstOperandsAt = 0x3830B;
inline constexpr std::uint32_t kFirstMessageAt = 0x38316;
// Counted in bytes: fourteen two-byte characters and one plain space.
inline constexpr std::uint32_t kFirstMessageLength = 29;
// Follows directly after the zero that ends the message at 0x38333.
inline constexpr std::uint32_t kFirstTailAt = 0x38334;
// The second block is spaced like the first: operands 3 bytes and message 14 bytes after the
// command.
inline constexpr std::uint32_t kSecondCommandAt = 0x383D5;
inline constexpr std::uint32_t kSecondOperandsAt = 0x383D8;
inline constexpr std::uint32_t kSecondMessageAt = 0x383E3;
// The first message's 29 bytes and 8 for the four full-width spaces. The zero then falls on
// 0x38408, one byte before the second tail.
inline constexpr std::uint32_t kSecondMessageLength = 37;
inline constexpr std::uint32_t kSecondTailAt = 0x38409;
// The same three bytes close both messages.
inline constexpr std::array<std::uint8_t, 3> kMessageTail{0x00, 0x06, 0x06};
// Fixed for every row; a row's own operand goes only to the first command.
inline constexpr std::array<std::uint8_t, 2> kSecondCommandOperands{0xB0, 0x02};
// The second message is the first and four full-width spaces.
inline constexpr std::string_view kSecondMessageTail = "　　　　";
// In order of level: level1, level2, then the value chosen by floor.
inline constexpr std::array<std::uint32_t, 3> kStatusLevelSites{0x38351, 0x38363, 0x3836B};

// The level-3 value by floor band; elsewhere 0.
inline constexpr game::FloorRange kStatusLevelBands[] = {{1, 50}, {51, 74}, {75, 99}};
using StatusLevelBand = FloorBandOf<std::uint8_t>;

// Only the third level value depends on the floor; everything else in a row is written unchanged.
struct StatusAttackRow {
    std::uint8_t command;
    std::uint8_t operand;
    // Keeps the text together with its site and length, so the second message can be derived from
    // it and needs no field.
    game::SiteText message;
    std::uint8_t level1;
    std::uint8_t level2;
    // Sized from kStatusLevelBands, so every band has exactly one value.
    std::array<StatusLevelBand, std::size(kStatusLevelBands)> level3;
};
// Both messages must fit their sites.
consteval StatusAttackRow StatusAttack(std::uint8_t command, std::uint8_t operand, std::string_view message,
                                       std::uint8_t level1, std::uint8_t level2, std::array<std::uint8_t, 3> level3) {
    // Sizes are in bytes, so this holds only where each full-width character takes two. Since the
    // function is consteval, reaching the throw is a compile error and never happens at run time.
    if (message.size() + kSecondMessageTail.size() != kSecondMessageLength) throw "second message length";
    std::array<StatusLevelBand, std::size(kStatusLevelBands)> bands{};
    // Pairs by position: {10, 15, 20} becomes 10 on floors 1-50, 15 on 51-74 and 20 on 75-99.
    for (std::size_t i = 0; i < bands.size(); ++i) bands[i] = {kStatusLevelBands[i], level3[i]};
    return {command, operand, game::SiteText{kFirstMessageAt, kFirstMessageLength, message}, level1, level2, bands};
}
// One row is drawn each turn. Listing a row twice would make it come up more often.
inline constexpr StatusAttackRow kStatusAttacks[] = {
    StatusAttack(0xAD, 2, "鈍足状態になってしまった。　 ", 4, 7, {10, 15, 20}),
    StatusAttack(0x46, 5, "目潰し状態になってしまった。 ", 7, 10, {15, 20, 30}),
    StatusAttack(0x9B, 255, "金縛り状態になってしまった。 ", 255, 255, {255, 255, 255}),
    StatusAttack(0xA4, 2, "混乱状態になってしまった。　 ", 4, 7, {10, 15, 20}),
};

}  // namespace hacks::ginneko_status_rows
