/*
 * Draws at most one event for a floor and reshapes the hero, items and monsters to suit it.
 * ObjConvertFloorState writes the event byte, and the other object hooks read it through the hack
 * context, waiting while FloorUndecided holds. A new monster goes to ConvertNewMonster_, which
 * picks a table of steps by event, floor digit or boss row, and RunSteps applies it. The marker
 * byte that many tables set leads Rename to the new name on a later pass. The members bossCount
 * and allyTankPlaced carry the limits from one monster to the next.
 */
#include "hacks/monster/floor_enemy.h"

#include <array>
#include <cstdint>
#include <span>

#include "game/records/data_array.h"
#include "game/memory/game_memory.h"
#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace floor_enemy {

using game::CharaChangeMode;
using game::CharaRecord;

namespace {

// Names the monster types that lend their routines, plus the level to show. The row {248, 3, 236}
// takes routine 476 from type 248, routines 468 to 472 from type 236, and sets level 3.
struct ShortMimicRow {
    std::uint16_t routine476From = 0;
    std::uint16_t level = 0;
    std::uint16_t routines468From = 0;
};

// Decides where routine 466 comes from and which bits go with it. kPlain and kRoutine478 share the
// lookalike type and its movement bits; kOwnRoutine466 uses another type and skips those bits.
enum class MimicKind : std::uint8_t { kPlain, kOwnRoutine466, kRoutine478 };

// Differs from the short row by a separate lender for routine 474 and by the kind. Mind the order
// of the fields: {178, 295, 1, 295} means 476 from 178, 474 from 295, level 1, and 468 to 472 from
// 295.
struct LongMimicRow {
    std::uint16_t routine476From = 0;
    std::uint16_t routine474From = 0;
    std::uint16_t level = 0;
    std::uint16_t routines468From = 0;
    MimicKind kind = MimicKind::kPlain;
};

constexpr auto kPlain = MimicKind::kPlain;
constexpr auto kOwn466 = MimicKind::kOwnRoutine466;
constexpr auto k478 = MimicKind::kRoutine478;

constexpr std::array<ShortMimicRow, 8> kShortMimics{{
    {179, 2, 179}, {190, 1, 190}, {226, 1, 226}, {233, 2, 233},
    {248, 3, 236}, {250, 2, 250}, {267, 3, 267}, {334, 1, 334},
}};

constexpr std::array<LongMimicRow, 13> kLongMimics{{
    {179, 250, 2, 179, kPlain}, {178, 295, 1, 295, kPlain}, {248, 251, 3, 248, k478},
    {293, 250, 2, 293, kPlain}, {265, 292, 1, 265, kPlain}, {265, 289, 1, 265, kPlain},
    {249, 289, 1, 249, kPlain}, {273, 293, 2, 273, kPlain}, {316, 267, 3, 316, kOwn466},
    {316, 248, 3, 316, kOwn466}, {316, 251, 3, 316, kOwn466}, {293, 311, 1, 293, kPlain},
    {289, 311, 1, 289, kOwn466},
}};

// Shared by MimicTenguChange and the mimic row of kRenames, so the two cannot drift apart.
constexpr game::FixedCharaName kMimicName{"ものまね天狗+"};
constexpr int kLookalikeRoutineType = 193;
constexpr int kOwnRoutine466Type = 289;
constexpr std::uint16_t kRoutine478 = 3210;
// The mark byte +482 of a monster this hack converted.
constexpr std::uint8_t kMarked482 = 44;
constexpr game::CharaStatusValues kMimicStatus{.maxHp = 3, .attack = 1, .defence = 999, .speed = 3, .exp = 100};

// Adds bits without disturbing those already set in the byte.
void OrBits(game::ObjView record, game::ObjField<std::uint8_t> field, std::uint8_t bits) {
    record.Set(field, record[field] | bits);
}

}  // namespace

// An event byte of 0 means that ObjConvertFloorState has not chosen yet, and turn 0 counts as
// undecided too. The hero, item and monster hooks return kSkipKindSync in the meantime, so nothing
// is converted for an event that is still to be drawn.
bool FloorUndecided() {
    return hack::TheHackContext().floorEvent == 0 || game::TheGameSnapshot().floorTurns == 0;
}

// Sets the fixed status and name, then builds the routines from a random row: half the time from
// the short table, half from the long one. Rename calls it for the kMimic row. Both ways end by
// setting the level from the row and the mark byte 482.
void MimicTenguChange(game::ObjView record) {
    game::SetCharaStatusMarked(record, kMimicStatus);
    game::SetCharaName(record, kMimicName.Text());
    if (game::GetRandomBelow(2) == 1) {
        // All eight rows are equally likely, so together with the even choice of table each short
        // row comes up once in 16 conversions and each long row once in 26.
        const ShortMimicRow& row = kShortMimics[game::GetRandomBelow(kShortMimics.size())];
        game::ApplyMonsterToChara(record, kLookalikeRoutineType, CharaChangeMode::kRoutine466);
        game::ApplyMonsterToChara(record, row.routines468From, CharaChangeMode::kRoutines468To472);
        game::ApplyMonsterToChara(record, row.routine476From, CharaChangeMode::kRoutine476From16);
        record.Set(CharaRecord::kLevel, row.level);
        OrBits(record, CharaRecord::kMove1, 0x80);
        OrBits(record, CharaRecord::kMove2, 0x90);
        // Only the short form sets this counter; the long form leaves it as it was.
        record.Set(CharaRecord::kAngerCounter, 0xFFFF);
    } else {
        const LongMimicRow& row = kLongMimics[game::GetRandomBelow(kLongMimics.size())];
        // These rows take routine 466 from type 289 and leave kMove1 alone, while the other rows
        // use the lookalike type and the 0x80 bits that the short form sets as well.
        if (row.kind == kOwn466) {
            game::ApplyMonsterToChara(record, kOwnRoutine466Type, CharaChangeMode::kRoutine466);
        } else {
            game::ApplyMonsterToChara(record, kLookalikeRoutineType, CharaChangeMode::kRoutine466);
            OrBits(record, CharaRecord::kMove1, 0x80);
            OrBits(record, CharaRecord::kMove2, 0x80);
            if (row.kind == k478) {
                // The flag bit and the routine word are set together, and only for the one row of
                // kind k478.
                OrBits(record, CharaRecord::kFlagByte102, 0x08);
                record.Set(CharaRecord::kRoutineWord478, kRoutine478);
            }
        }
        // Common to all long rows. With the 0x80 set above, a plain row ends with 0x90 in kMove2,
        // as in the short form; a kOwn466 row adds just 0x10.
        OrBits(record, CharaRecord::kMove2, 0x10);
        game::ApplyMonsterToChara(record, row.routines468From, CharaChangeMode::kRoutines468To472);
        game::ApplyMonsterToChara(record, row.routine476From, CharaChangeMode::kRoutine476From16);
        game::ApplyMonsterToChara(record, row.routine474From, CharaChangeMode::kRoutine474From16);
        record.Set(CharaRecord::kLevel, row.level);
    }
    record.Set(CharaRecord::kByte482, kMarked482);
}

namespace {

using game::WriteBack;
using game::WriteBackMask;
using monster_rows::Ap;
using monster_rows::ApPicked;
using monster_rows::ApStar;
using monster_rows::ApplyEdits;
using monster_rows::B;
using monster_rows::Draw;
using monster_rows::Flag99;
using monster_rows::Hold;
using monster_rows::HoldPicked;
using monster_rows::kByte343;
using monster_rows::kColourByte;
using monster_rows::kWord486;
using monster_rows::Name;
using monster_rows::RowFamily;
using monster_rows::Rt;
using monster_rows::S;
using monster_rows::SetBits;
using monster_rows::Speed;
using monster_rows::Steps;
using monster_rows::Token;
using monster_rows::Visit;
using monster_rows::W;

// The floor event byte: 0 undecided, kNoEvent, else the floor's theme.
constexpr std::uint8_t kNoEvent = 0xFF;
constexpr std::uint8_t kFirstEvent = 1;
// Also the size of kEventSteps, so a further event needs a table there and a larger kAllEvents.
constexpr std::uint8_t kLastEvent = 8;
// Events come one time in this many, never on floors up to kLastFloorWithoutEvent.
constexpr std::uint32_t kEventOdds = 45;
constexpr std::uint16_t kLastFloorWithoutEvent = 4;
constexpr std::uint16_t kLastFloorOfEvent3 = 10;
constexpr std::uint16_t kLastFloorOfThreeEvents = 30;
constexpr std::uint8_t kOnlyEarlyEvent = 3;
// How many events the draw covers, counted from kFirstEvent: 3 gives events 1 to 3, and 8 below
// gives 1 to 8.
constexpr std::uint32_t kEarlyEvents = 3;
constexpr std::uint32_t kAllEvents = 8;
// Floors whose number ends in this digit hold bosses.
constexpr std::uint16_t kBossDigit = 9;

// The chances passed to Chance are parts of 256: 90 is about 35 percent, 85 about 33, and 2 is one
// in 128.
constexpr std::uint32_t kChanceRange = 256;

// The hero on floor 1 within its first turns at level 1.
constexpr std::uint16_t kHeroStartLastTurn = 10;
constexpr std::uint16_t kHeroStartLevel = 5;
constexpr std::uint32_t kHeroStartExperience = 100;
constexpr std::uint16_t kHeroStartHpBase = 30;
constexpr std::uint32_t kHeroStartHpSpread = 7;
constexpr game::ObjField<std::uint8_t> kHeroStatusByte{405};
constexpr std::uint8_t kHeroStatusHeld = 0xFF;

// Items.
constexpr std::uint16_t kWeaponsEvent = 5;
constexpr std::uint16_t kScrollsEvent = 6;
constexpr std::uint16_t kBlessingEvent = 8;
constexpr std::uint16_t kNonFlyingScroll = 212;
constexpr std::uint32_t kNonFlyingChance = 90;
constexpr std::uint16_t kNduba = 569;
constexpr std::uint16_t kWeed = 178;
constexpr std::uint16_t kLastWeedFloor = 5;
constexpr std::array<std::uint16_t, 21> kEventWeapons{1,  2,  3,  4,  5,  7,  8,  10, 13, 14, 19,
                                                      20, 22, 24, 25, 26, 27, 31, 34, 37, 39};
constexpr std::array<std::uint16_t, 19> kEventShields{45, 46, 48, 49, 51, 52, 55, 56, 57, 58,
                                                      59, 61, 64, 65, 66, 67, 68, 69, 71};
constexpr std::array<std::uint16_t, 14> kEventBracelets{82, 83, 84, 85, 86, 90, 94, 95, 96, 98, 101, 104, 107, 109};
// By a draw of kEquipClassDraws: weapons, weapons, shields, shields, bracelets.
constexpr std::uint32_t kEquipClassDraws = 5;
// Listing weapons and shields twice weights the draw: two in five each, against one in five for
// bracelets.
constexpr std::array<std::span<const std::uint16_t>, kEquipClassDraws> kEventEquipByDraw{
    kEventWeapons, kEventWeapons, kEventShields, kEventShields, kEventBracelets};

// Monsters.
constexpr std::uint16_t kPelicanFamily = 123;
constexpr std::uint16_t kChildTankFamily = 86;
constexpr std::uint16_t kFamily144 = 144;
constexpr std::uint32_t kFamily144Chance = 85;
constexpr std::uint16_t kRoutine2362 = 2362;
constexpr std::uint16_t kAntFamily = 100;
constexpr int kAntLookType = 334;
constexpr std::uint8_t kAntMarker = 2;
constexpr std::uint32_t kWhirlwindChance = 2;
constexpr std::uint16_t kFirstHybridFloor = 9;
constexpr std::uint16_t kFirstDeepHybridFloor = 20;
// Before floor 20 about 6 percent of the monsters that qualify become hybrids; from floor 20 the
// value below doubles that to about 12.
constexpr std::uint32_t kHybridChance = 15;
constexpr std::uint32_t kDeepHybridChance = 30;
constexpr std::uint16_t kFirstTenguFloor = 10;
constexpr std::uint32_t kTenguChance = 2;
// Since turn 0 counts as undecided, event conversions take place on turns 1 to 3.
constexpr std::uint16_t kLastEventTurn = 3;
constexpr std::uint32_t kAntOdds = 25;
constexpr std::uint16_t kFirstAntFloor = 10;

// Written by the Marker steps and read by Rename and by the ant rule in ObjConvertMonster. It ties
// a converted monster to its new name.
constexpr game::ObjField<std::uint8_t> kMarker = CharaRecord::kTierByte498;

// The 27 trap items a monster can hold.
constexpr std::array<std::uint16_t, 27> kTrapItems{570, 571, 572, 573, 574, 576, 577, 582, 583,
                                                   584, 585, 587, 589, 591, 592, 593, 595, 596,
                                                   597, 598, 599, 600, 601, 602, 603, 604, 605};

// A list of item kinds: single kinds and inclusive ranges, in order.
struct KindRange {
    std::uint16_t first;
    std::uint16_t last;
};
// A single kind is a range whose two ends are equal, which lets the list mix both forms.
constexpr KindRange K(std::uint16_t kind) { return {kind, kind}; }
// Flattens the ranges into one array at compile time, so that a pick needs one random index and
// gives every kind the same weight.
template <std::size_t N, std::size_t R>
consteval std::array<std::uint16_t, N> ExpandKinds(const KindRange (&ranges)[R]) {
    std::array<std::uint16_t, N> kinds{};
    std::size_t at = 0;
    for (const KindRange& range : ranges) {
        // The counter is wider than the kinds, so the loop would still end for a range that
        // reached the highest 16-bit value.
        for (std::uint32_t kind = range.first; kind <= range.last; ++kind) kinds.at(at++) = static_cast<std::uint16_t>(kind);
    }
    // Because the function is consteval, reaching this throw stops the build. A longer list
    // already fails in at() above.
    if (at != N) throw "kind count";
    return kinds;
}
// Weapons, shields, bracelets, grasses, scrolls, pots, rice balls.
constexpr KindRange kBossItemRanges[] = {
    K(1),   K(2),   K(3),   K(4),   K(5),   K(6),   K(7),   K(8),   K(10),  K(12),  K(13),  K(14),  K(17),
    K(19),  K(20),  K(22),  K(24),  K(25),  K(26),  K(27),  K(28),  K(31),  K(32),  K(34),  K(37),  K(39),
    K(40),  K(45),  K(46),  K(48),  K(49),  K(50),  K(51),  K(52),  K(53),  K(54),  K(55),  K(56),  K(57),
    K(58),  K(59),  K(61),  K(64),  K(65),  K(66),  K(67),  K(68),  K(69),  K(71),  K(73),  K(75),  K(81),
    K(82),  K(83),  K(84),  K(85),  K(86),  K(87),  K(88),  K(90),  K(92),  K(94),  K(95),  K(96),  K(97),
    K(98),  K(99),  K(100), K(101), K(103), K(104), K(105), K(107), K(108), K(109), {157, 161}, {163, 182},
    K(191), K(192), K(193), {195, 199}, {201, 206}, {208, 214}, K(217), {219, 225}, {388, 402},
    K(147), K(148), K(149), K(150), K(151),
};
// The count must match the expanded list exactly: 149 kinds here, with {157, 161} for instance
// adding five. Change it whenever the ranges change.
constexpr auto kBossItems = ExpandKinds<149>(kBossItemRanges);

std::uint16_t PickFloorEnemyBossItem() { return kBossItems[game::GetRandomBelow(kBossItems.size())]; }
std::uint16_t PickTrapItem() { return kTrapItems[game::GetRandomBelow(kTrapItems.size())]; }
// The extra routine: one of パコレプキン, ひまガッパ, ジャガン仮面, わらうポリゴン.
constexpr std::array<std::uint16_t, 4> kExtraRoutineTypes{193, 252, 292, 232};
std::uint16_t PickExtraRoutineType() {
    return kExtraRoutineTypes[game::GetRandomBelow(kExtraRoutineTypes.size())];
}

// Steps of the tables: Ap = ApplyDrop, ApStar = Apply, S = Status.
constexpr game::ObjField<std::uint16_t> kHpField = CharaRecord::kHp;
constexpr game::ObjField<std::uint16_t> kMaxHpField = CharaRecord::kMaxHp;
// The picker is passed as a function, so the lending type is drawn anew when the step runs instead
// of being fixed in the table.
constexpr Token kExtraRoutine = ApPicked(PickExtraRoutineType, 2).ChanceIn(20, 100);
// Bundles the three marks that converted monsters share, with the same byte 482 value that
// MimicTenguChange writes.
constexpr auto kMarks = Steps(SetBits(kByte343, 0x10), B(kColourByte, 138), B(CharaRecord::kByte482, kMarked482));
constexpr Token Marker(std::uint8_t value) { return B(kMarker, value); }
constexpr Token HoldNothing() { return Hold(0); }

// Hybrids by the floor's last digit; a digit with a second branch draws
// between them.
struct DigitRow {
    // Used alone when the second branch is empty; otherwise the two are equally likely.
    std::span<const Token> first;
    std::span<const Token> second{};
};
// clang-format off
constexpr auto kDigit0Trap = Steps(Ap(248, 1), ApStar(316, 2), kExtraRoutine, ApStar(316, 4), ApStar(316, 5),
    ApStar(289, 6), Ap(248, 11), Ap(316, 13), S(7, 5, 999, 3, 300), kMarks, HoldPicked(PickTrapItem, 1), Marker(1));
constexpr auto kDigit0Tiger = Steps(Ap(266, 1), kExtraRoutine, S(3, 35, 12, 2, 100), ApStar(250, 11), kMarks);
constexpr auto kDigit1 = Steps(Ap(179, 1), kExtraRoutine, S(3, 28, 11, 2, 100), ApStar(293, 11), kMarks, Speed(3),
    Rt(3), Marker(1));
constexpr auto kDigit2Shadow = Steps(Ap(317, 1), kExtraRoutine, S(3, 20, 12, 2, 100), Ap(232, 11), kMarks, Marker(1));
constexpr auto kDigit2Prince = Steps(Ap(293, 1), kExtraRoutine, S(3, 30, 17, 3, 100), Ap(311, 11), kMarks, Marker(1));
constexpr auto kDigit3Boss = Steps(Ap(207, 1), kExtraRoutine, S(3, 25, 15, 2, 100), Ap(173, 11), kMarks, Marker(1));
constexpr auto kDigit3Polygon = Steps(Ap(233, 1), kExtraRoutine, S(3, 22, 12, 2, 100), Ap(293, 11), kMarks,
    Marker(1));
constexpr auto kDigit4Dislike = Steps(Ap(246, 1), Ap(292, 11), S(14, 31, 999, 4, 300), W(kHpField, 7), kMarks,
    Marker(1));
constexpr auto kDigit4Boar = Steps(Ap(249, 1), kExtraRoutine, S(3, 21, 11, 2, 100), Ap(289, 11), kMarks, Marker(1));
constexpr auto kDigit5 = Steps(Ap(282, 1), ApStar(187, 11), S(3, 23, 11, 2, 100), kMarks, Marker(1));
constexpr auto kDigit6 = Steps(Ap(263, 1), kExtraRoutine, S(3, 32, 13, 2, 100), ApStar(292, 11), kMarks, Marker(1));
constexpr auto kDigit7Todo = Steps(Ap(190, 1), kExtraRoutine, S(1, 0, 12, 4, 100), kMarks, Marker(1));
// Spells out the three steps of kMarks, so a change to that bundle has to be repeated here.
constexpr auto kDigit7Paou = Steps(Ap(259, 1), kExtraRoutine, S(3, 20, 12, 4, 100), W(CharaRecord::kMissCounter, 0xFFFF),
    W(CharaRecord::kAngerCounter, 0xFFFF), B(kByte343, 0x10), B(kColourByte, 138), B(CharaRecord::kByte482, kMarked482), Marker(1));
constexpr auto kDigit8Paopa = Steps(Ap(260, 1), kExtraRoutine, Ap(260, 11), Ap(267, 13), Ap(267, 2), Ap(267, 3),
    S(3, 32, 5, 2, 100), kMarks, Marker(1));
// The marker is 2 here and 1 in the other digit tables that set one. Of the rename rows, only
// those testing for kTwo, kOneOrTwo or kAny accept it.
constexpr auto kDigit8Kappa = Steps(Ap(254, 1), kExtraRoutine, Ap(251, 11), S(3, 35, 10, 2, 300), kMarks, Marker(2));
// clang-format on
constexpr std::array<DigitRow, kBossDigit> kDigitRows{{
    {kDigit0Trap, kDigit0Tiger},
    {kDigit1},
    {kDigit2Shadow, kDigit2Prince},
    {kDigit3Boss, kDigit3Polygon},
    {kDigit4Dislike, kDigit4Boar},
    {kDigit5},
    {kDigit6},
    {kDigit7Todo, kDigit7Paou},
    {kDigit8Paopa, kDigit8Kappa},
}};

// Bosses of the floors ending in 9: how many a floor admits.
enum class BossLimit : std::uint8_t {
    // Admits a boss only while none has been placed.
    kOne,
    kTwo,
    // The second and the third by a draw each.
    kThreeDrawn,
};
// The floor is the full floor number, not its last digit, so each row serves a single floor.
struct BossRow {
    std::uint16_t floor;
    BossLimit limit;
    std::span<const Token> steps;
};
// 128 of 256 is an even chance, drawn separately for the second and for the third boss.
constexpr std::uint32_t kExtraBossChance = 128;
// clang-format off
constexpr auto kBoss9 = Steps(Ap(363, 1), S(50, 50, 999, 2, 0), SetBits(kByte343, 0x10));
constexpr auto kBoss19 = Steps(Ap(358, 1), S(5, 25, 999, 2, 500), SetBits(kByte343, 0x10), W(kWord486, kRoutine2362));
// A single draw serves both status steps. Results 0 to 99 choose the first, 100 to 255 the second,
// so exactly one applies, the first about 39 percent of the time.
constexpr auto kBoss29 = Steps(Ap(359, 1), Draw(256), S(5, 30, 999, 2, 500).IfDrawn(0, 99),
    S(5, 30, 999, 1, 500).IfDrawn(100, 255), SetBits(kByte343, 0x10), W(kWord486, kRoutine2362));
constexpr auto kBoss39 = Steps(Ap(360, 1), S(200, 42, 16, 2, 0), W(kWord486, kRoutine2362));
// One draw of 0 to 4 chooses among the five Hold steps, so each has the same chance and only one
// takes effect.
constexpr auto kBoss49 = Steps(Ap(338, 1), S(150, 50, 12, 2, 3000), Draw(5), Hold(159).IfDrawn(0),
    Hold(357, 4, 3).IfDrawn(1), Hold(369).IfDrawn(2), Hold(371, 4, 3).IfDrawn(3), Hold(372, 4, 3).IfDrawn(4));
constexpr auto kBoss59 = Steps(Ap(350, 1), S(120, 55, 15, 2, 3000), HoldPicked(PickFloorEnemyBossItem, 0x40));
constexpr auto kBoss69 = Steps(Ap(342, 1), S(300, 50, 10, 4, 3000), W(CharaRecord::kAngerCounter, 0xFFFF), Draw(5),
    Hold(50).IfDrawn(0), Hold(567).IfDrawn(1), Hold(401, 1).IfDrawn(2), Hold(292).IfDrawn(3), Hold(108).IfDrawn(4));
constexpr auto kBoss79 = Steps(Ap(336, 1), S(250, 40, 15, 4, 3000), W(CharaRecord::kAngerCounter, 0xFFFF), Draw(3),
    Hold(193).IfDrawn(0), Hold(192).IfDrawn(1), Hold(149).IfDrawn(2));
constexpr auto kBoss89 = Steps(Ap(334, 1), S(100, 70, 5, 2, 3000), HoldPicked(PickFloorEnemyBossItem, 0x40));
constexpr auto kBoss99 = Steps(Ap(332, 1), S(5, 75, 999, 1, 9999));
// clang-format on
constexpr std::array<BossRow, 10> kBosses{{
    {9, BossLimit::kOne, kBoss9},
    {19, BossLimit::kThreeDrawn, kBoss19},
    {29, BossLimit::kThreeDrawn, kBoss29},
    {39, BossLimit::kThreeDrawn, kBoss39},
    {49, BossLimit::kTwo, kBoss49},
    {59, BossLimit::kOne, kBoss59},
    {69, BossLimit::kOne, kBoss69},
    {79, BossLimit::kOne, kBoss79},
    {89, BossLimit::kOne, kBoss89},
    {99, BossLimit::kOne, kBoss99},
}};
// Used on floors ending in 9 when no boss is admitted. It sets marker 1, the value that the first
// kRenames rows and the ant rule look for.
constexpr auto kAnt = Steps(Ap(229, 1), kExtraRoutine, S(3, 28, 8, 4, 100), Ap(190, 11), kMarks, Marker(1));

// What the monsters present at an event floor's start become.
// clang-format off
constexpr auto kEvent1 = Steps(ApStar(201, 1), HoldNothing(), Speed(4));
constexpr auto kEvent2 = Steps(Ap(206, 1), Speed(4));
// The ranges 0 to 127 and 128 to 255 split the draw evenly between the two types.
constexpr auto kEvent3 = Steps(Draw(256), Ap(190, 1).IfDrawn(0, 127), Ap(171, 1).IfDrawn(128, 255), Speed(6));
// The four results cover the draw completely, so every monster ends up as one of types 301 to 304.
constexpr auto kEvent4 = Steps(Draw(4), ApStar(301, 1).IfDrawn(0), ApStar(302, 1).IfDrawn(1),
    ApStar(303, 1).IfDrawn(2), ApStar(304, 1).IfDrawn(3), HoldNothing(), Speed(6), Flag99(0));
constexpr auto kEvent5 = Steps(Ap(272, 1), Speed(4));
constexpr auto kEvent6 = Steps(Ap(198, 1));
constexpr auto kEvent7 = Steps(Ap(179, 1));
constexpr auto kEvent8 = Steps(Draw(3), Ap(226, 1).IfDrawn(0), Ap(227, 1).IfDrawn(1), Ap(228, 1).IfDrawn(2),
    Speed(4));
// clang-format on
constexpr std::array<std::span<const Token>, kLastEvent> kEventSteps{kEvent1, kEvent2, kEvent3, kEvent4,
                                                                     kEvent5, kEvent6, kEvent7, kEvent8};

constexpr auto kWhirlwind = Steps(ApStar(329, 1), HoldNothing());
// カラス天狗 or ハヤブサ天狗 on two of three draws; marked all the same.
constexpr auto kTengu = Steps(Draw(3), ApStar(243, 1).IfDrawn(1), ApStar(244, 1).IfDrawn(2), HoldNothing().IfDrawn(1, 2),
                              Marker(1));
// Sets the name directly among its steps and sets no marker, so it does not depend on a row of
// kRenames.
constexpr auto kFriendlyTank = Steps(Name(game::FixedCharaName{"味方戦車+"}.Text()), ApStar(359, 9), ApStar(359, 2),
                                     ApStar(359, 4), ApStar(359, 5), ApStar(197, 11), W(kHpField, 2),
                                     W(kMaxHpField, 2), Speed(4), SetBits(kByte343, 0x10), Flag99(2),
                                     B(kColourByte, 152));

// Names by family, level and marker: a converted monster's name.
constexpr std::uint16_t kAnyLevel = 0xFFFF;
// The test a rename row makes of the marker byte; kAny matches monsters this hack never converted.
enum class MarkerTest : std::uint8_t { kOne, kTwo, kOneOrTwo, kAny };
enum class Renaming : std::uint8_t { kName, kMimic };
struct RenameRow {
    // A row applies when family, level and marker all match, with kAnyLevel accepting every level.
    std::uint16_t family;
    std::uint16_t level;
    MarkerTest marker;
    game::FixedCharaName name;
    // Before the name (the marked status) and after it.
    std::span<const Token> before{};
    std::span<const Token> after{};
    Renaming renaming = Renaming::kName;
};
// Shared by both laughing shadow rows. It is run as the part before the name, which uses
// MarkedStatus instead of PlainStatus.
constexpr auto kLaughingShadowStatus = Steps(S(3, 20, 12, 4, 100));
constexpr auto kLaughingShadowRoutines =
    Steps(ApStar(232, 11), kExtraRoutine, SetBits(kByte343, 0x10), B(kColourByte, 138));
constexpr auto kOne = MarkerTest::kOne;
constexpr auto kAny = MarkerTest::kAny;
// clang-format off
constexpr RenameRow kRenames[] = {
    {79, 2, kOne, {"ジャガーベル+"}},
    {83, 1, kOne, {"駿足トド+"}},
    {90, 3, kOne, {"ガマ親方+"}},
    {100, 1, MarkerTest::kOneOrTwo, {"トドの兵隊+"}},
    {101, 2, kOne, {"ジャガーポリゴン+"}},
    {104, kAnyLevel, kOne, kMimicName, {}, {}, Renaming::kMimic},
    {105, 1, kOne, {"ダイキライジャー+"}},
    {105, 3, kOne, {"チョーカエル+"}},
    {106, 1, kOne, {"ムーロン猪+"}},
    {107, 3, MarkerTest::kTwo, {"ソニックカッパ+"}},
    {109, 2, kOne, {"パオパウホーン+"}},
    {109, 3, kOne, {"きまぐれパオーン+"}},
    {110, 2, kOne, {"ジャガンカンガルー+"}},
    {111, 1, kOne, {"タイガー猪+"}},
    {116, kAnyLevel, kOne, {"ドラゴンフェニックス+"}},
    {120, 2, kOne, {"くのいち王子+"}},
    {129, kAnyLevel, kOne, {"笑う影+"}, kLaughingShadowStatus},
    {130, kAnyLevel, kOne, {"笑う影+"}, kLaughingShadowStatus, kLaughingShadowRoutines},
    {137, kAnyLevel, kAny, {"ラグーンHP5+"}},
    {147, kAnyLevel, kAny, {"きぐるみのネコ+"}},
    {163, kAnyLevel, kAny, {"おしべHP5+"}},
    {164, kAnyLevel, kAny, {"つたHP5+"}},
    {168, kAnyLevel, kAny, {"手HP50+"}},
};
// clang-format on

bool MarkerMatches(MarkerTest test, std::uint8_t marker) {
    switch (test) {
    case MarkerTest::kOne: return marker == 1;
    case MarkerTest::kTwo: return marker == 2;
    case MarkerTest::kOneOrTwo: return marker == 1 || marker == 2;
    case MarkerTest::kAny: return true;
    }
    return false;
}

using monster_rows::MarkedStatus;
using monster_rows::PlainStatus;

// Takes level, marker and floor once, before the first step. Conditions in the steps therefore see
// the monster as it was, even if an earlier step of the same table has changed its marker.
WriteBackMask RunSteps(std::span<const Token> steps, game::ObjView record, game::ObjExtView ext,
                       RowFamily& status) {
    const Visit visit{.level = record[CharaRecord::kLevel],
                      .variantByte = record[kMarker],
                      .currentFloor = game::TheGameSnapshot().currentFloor};
    return ApplyEdits(steps, record, ext, visit, status);
}
// The usual form, with a plain status; only the part of a rename before the name passes a marked
// one.
WriteBackMask RunSteps(std::span<const Token> steps, game::ObjView record, game::ObjExtView ext) {
    PlainStatus status;
    return RunSteps(steps, record, ext, status);
}

// Searches kRenames from the top and stops at the first full match, so row order matters where
// rows overlap. A monster without a matching row keeps its name.
void Rename(game::ObjView record, game::ObjExtView ext) {
    const std::uint16_t family = record[CharaRecord::kSpecies];
    const std::uint16_t level = record[CharaRecord::kLevel];
    const std::uint8_t marker = record[kMarker];
    for (const RenameRow& row : kRenames) {
        if (row.family != family || (row.level != kAnyLevel && row.level != level)) continue;
        if (!MarkerMatches(row.marker, marker)) continue;
        // The mimic conversion sets status, name and routines itself, so the remaining parts of
        // the row are not used.
        if (row.renaming == Renaming::kMimic) {
            MimicTenguChange(record);
            return;
        }
        // Status, then name, then routines; an empty before or after part simply runs no steps.
        MarkedStatus marked;
        RunSteps(row.before, record, ext, marked);
        game::SetCharaName(record, row.name.Text());
        RunSteps(row.after, record, ext);
        return;
    }
}

// True for n results out of 256: 0 never succeeds and 256 always does.
bool Chance(std::uint32_t n) { return game::GetRandomBelow(kChanceRange) < n; }

// Event 5's floor items: a weapon, shield or bracelet of the lists, number 0.
void ChangeToEventEquipment(game::ObjView item) {
    // The class is drawn first and the kind second, so the length of a list does not affect how
    // often its class appears.
    const std::span<const std::uint16_t> kinds = kEventEquipByDraw[game::GetRandomBelow(kEquipClassDraws)];
    game::ChangeItemKind(item, kinds[game::GetRandomBelow(static_cast<std::uint32_t>(kinds.size()))]);
    // Set after the kind change, so that the new item ends with 0 whatever the change left there.
    game::SetItemNumber(item, 0);
}

// Only events 5, 6 and 8 touch items. Every other value, kNoEvent included, falls to the default
// and leaves the item alone.
void ChangeForEvent(game::ObjView item, std::uint8_t event) {
    switch (event) {
    case kWeaponsEvent: ChangeToEventEquipment(item); return;
    case kScrollsEvent:
        // Every scroll becomes kind 212 without a draw, and any other item does so about 35
        // percent of the time.
        if (game::IsScroll(item) || Chance(kNonFlyingChance)) game::ChangeItemKind(item, kNonFlyingScroll);
        return;
    case kBlessingEvent: {
        const std::uint8_t flags = item[game::ItemRecord::kFlags];
        if ((flags & game::ItemRecord::kFlagBlessed) == 0) {
            // Clears the cursed bit in the same write that sets the blessed one, so an item never
            // carries both. The other flags are kept.
            item.Set(game::ItemRecord::kFlags,
                     (flags & ~game::ItemRecord::kFlagCursed) | game::ItemRecord::kFlagBlessed);
        }
        return;
    }
    default: return;
    }
}

// Takes the number of bosses already placed. Under kThreeDrawn the first is certain, the second
// and third each need a draw, and from three on the answer is no without drawing.
bool BossAdmitted(BossLimit limit, std::uint8_t placed) {
    switch (limit) {
    case BossLimit::kOne: return placed == 0;
    case BossLimit::kTwo: return placed <= 1;
    case BossLimit::kThreeDrawn: return placed == 0 || (placed <= 2 && Chance(kExtraBossChance));
    }
    return false;
}

// Returns a pointer into the constant table, or null for floors without a row, such as 109; the
// caller must test it.
const BossRow* BossOfFloor(std::uint16_t floor) {
    for (const BossRow& row : kBosses) {
        if (row.floor == floor) return &row;
    }
    return nullptr;
}

}  // namespace

}  // namespace floor_enemy

VeyraHackFloorEnemy::Mask VeyraHackFloorEnemy::ObjConvertFloorState(ObjView, GameAddress objAddress) {
    using namespace floor_enemy;
    // A nonzero byte means that the floor is settled, so the event is drawn once and later passes
    // leave it alone.
    if (hack::TheHackContext().floorEvent != 0) return 0;
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    // Drawn before the floor is looked at, so floors that can have no event use up a random number
    // as well. Only 44 of the results 0 to 44 succeeds.
    const bool drawn = game::GetRandomBelow(kEventOdds) == kEventOdds - 1;
    // Writes the byte straight into game memory, which is why every path of this hook returns 0
    // and leaves nothing to write back.
    const auto write = [&](std::uint8_t event) {
        game::WriteGameValue(objAddress + game::FloorStateRecord::kFloorEvent, event);
    };
    // Floors 1 to 4 and all floors ending in 9 never get an event; the latter are kept for the
    // bosses, which need kNoEvent.
    if (!drawn || floor <= kLastFloorWithoutEvent || floor % 10 == kBossDigit) {
        write(kNoEvent);
        bossCount = 0;
        allyTankPlaced = 0;
        return 0;
    }
    // Stands for floors 5 to 10, where neither branch below applies. Floors 11 to 30 draw from
    // events 1 to 3, and later floors from 1 to 8.
    std::uint8_t event = kOnlyEarlyEvent;
    if (floor > kLastFloorOfThreeEvents) {
        event = static_cast<std::uint8_t>(game::GetRandomBelow(kAllEvents) + kFirstEvent);
    } else if (floor > kLastFloorOfEvent3) {
        event = static_cast<std::uint8_t>(game::GetRandomBelow(kEarlyEvents) + kFirstEvent);
    }
    write(event);
    // bossCount is not touched here: bosses are placed only under kNoEvent, and the branch above
    // clears the count whenever it writes that value.
    allyTankPlaced = 0;
    return 0;
}

VeyraHackFloorEnemy::Mask VeyraHackFloorEnemy::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using namespace floor_enemy;
    if (FloorUndecided()) return WriteBack::kSkipKindSync;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    Mask mask = 0;
    // Raising the level to 5 makes this condition false, so the starting boost is given once
    // although the hook runs again.
    if (s.currentFloor == 1 && s.floorTurns <= kHeroStartLastTurn && obj[CharaRecord::kLevel] == 1) {
        obj.Set(CharaRecord::kHp, kHeroStartHpBase + game::GetRandomBelow(kHeroStartHpSpread));
        obj.Set(CharaRecord::kMaxHp, kHeroStartHpBase + game::GetRandomBelow(kHeroStartHpSpread));
        obj.Set(CharaRecord::kLevel, kHeroStartLevel);
        obj.Set(CharaRecord::kExperience, kHeroStartExperience);
        mask = WriteBack::kCharaBlock;
    }
    const std::uint8_t event = hack::TheHackContext().floorEvent;
    const bool held = obj[kHeroStatusByte] == kHeroStatusHeld;
    // Events 3 and 4 hold the hero's byte at 0xFF. It is written only when it differs, so later
    // passes have nothing to write back.
    if (event == 3 || event == 4) {
        if (!held) {
            obj.Set(kHeroStatusByte, kHeroStatusHeld);
            return WriteBack::kCharaBlock;
        }
    } else if ((event == kNoEvent || (event >= kFirstEvent && event <= kLastEvent)) && held) {
        // Undoes the hold on floors without events 3 and 4. Only a byte that is exactly 0xFF is
        // cleared, so other values survive.
        obj.Set(kHeroStatusByte, 0);
        mask = WriteBack::kCharaBlock;
    }
    return mask;
}

VeyraHackFloorEnemy::Mask VeyraHackFloorEnemy::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace floor_enemy;
    if (FloorUndecided()) return WriteBack::kSkipKindSync;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    const std::uint8_t place = obj[game::ItemRecord::kPlaceState];
    // Event changes reach only new items of the floor start in these two place states; items that
    // turn up later keep their kind.
    if (hack::IsFloorStart() && (place == game::ItemRecord::kPlaceState16 || place == game::ItemRecord::kPlaceState80)) {
        ChangeForEvent(obj, hack::TheHackContext().floorEvent);
    }
    // Reads the kind after the event change and does not depend on the floor start, so such an
    // item is replaced on floors 1 to 5 whenever it is new.
    if (obj[game::ItemRecord::kKind] == kNduba && game::TheGameSnapshot().currentFloor <= kLastWeedFloor) {
        game::ChangeItemKind(obj, kWeed);
    }
    return WriteBack::kWholeRecord;
}

// Names first, converts second. A conversion that alters the marker takes the name mark off again,
// so the next pass comes back to Rename with the new family, level and marker.
VeyraHackFloorEnemy::Mask VeyraHackFloorEnemy::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    using namespace floor_enemy;
    if (FloorUndecided()) return WriteBack::kSkipKindSync;
    Mask mask = 0;
    if (game::IsCharaNameUnmarked(obj)) {
        Rename(obj, ext);
        mask |= game::AppendCharaNameText(obj, "", true);
    }
    if (game::IsCharaChanged(obj)) {
        if (game::IsPlainEnemyMonster(obj) && obj[CharaRecord::kSpecies] != kPelicanFamily) {
            // Saved before the conversion, to tell afterwards whether a step table changed it.
            const std::uint8_t marker = obj[kMarker];
            mask |= ConvertNewMonster_(obj, ext);
            // The naming pass has just marked it: the next pass names it by its new marker.
            if (obj[kMarker] != marker) game::RemoveCharaNameMark(obj);
        }
        // Tests the family as it stands after the conversion, so a monster that has just become
        // family 144 can qualify too.
        if (obj[CharaRecord::kSpecies] == kFamily144 && Chance(kFamily144Chance)) obj.Set(kWord486, kRoutine2362);
        mask |= WriteBack::kMainFields;
    }
    // Not limited to changed monsters, because the ant may pick up its item long after it was
    // converted. Moving the marker from 1 to 2 keeps the rule from firing twice.
    if (obj[CharaRecord::kSpecies] == kAntFamily && obj[CharaRecord::kHeldItems[0]] != 0 && obj[kMarker] == 1) {
        game::ApplyMonsterToChara(obj, kAntLookType, CharaChangeMode::kRoutine474From14);
        obj.Set(kMarker, kAntMarker);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

// Tries the conversions in a fixed order and runs at most one. The whirlwind comes first and can
// strike on any floor, with or without an event; after it, a floor without an event tries hybrid
// or boss, tengu and tank in turn.
VeyraHackFloorEnemy::Mask VeyraHackFloorEnemy::ConvertNewMonster_(ObjView obj, ObjExtView ext) {
    using namespace floor_enemy;
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    const std::uint8_t event = hack::TheHackContext().floorEvent;
    if (hack::IsFloorStart() && Chance(kWhirlwindChance)) return RunSteps(kWhirlwind, obj, ext);
    if (event == kNoEvent) {
        // On a floor ending in 9 every monster with creation level 0 enters, elsewhere only those
        // that win the draw. Once entered, the branch is final: if it converts nothing, tengu and
        // tank are not tried.
        if (floor >= kFirstHybridFloor &&
            (Chance(floor < kFirstDeepHybridFloor ? kHybridChance : kDeepHybridChance) || floor % 10 == kBossDigit) &&
            obj[CharaRecord::kLevelAtCreation] == 0) {
            return ConvertOnFloorDigit_(obj, ext);
        }
        if (floor >= kFirstTenguFloor && Chance(kTenguChance)) return RunSteps(kTengu, obj, ext);
        // The flag allows one friendly tank a floor; ObjConvertFloorState clears it when it
        // settles the next one.
        if (obj[CharaRecord::kSpecies] == kChildTankFamily && allyTankPlaced == 0) return MakeFriendlyTank_(obj, ext);
        return 0;
    }
    // Also guards the table index below, which is the event minus 1: event 8 reads element 7, the
    // last.
    if (event < kFirstEvent || event > kLastEvent) return 0;
    if (obj[CharaRecord::kLevelAtCreation] != 0 || game::TheGameSnapshot().floorTurns > kLastEventTurn) return 0;
    return RunSteps(kEventSteps[event - kFirstEvent], obj, ext);
}

VeyraHackFloorEnemy::Mask VeyraHackFloorEnemy::ConvertOnFloorDigit_(ObjView obj, ObjExtView ext) {
    using namespace floor_enemy;
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    const std::uint16_t digit = floor % 10;
    if (digit != kBossDigit) {
        // The digit is 0 to 8 here and the table has nine rows in that order, so it serves
        // directly as the index.
        const DigitRow& row = kDigitRows[digit];
        // The coin is tossed only if there is a second branch, so digits with one branch use no
        // random number.
        const bool second = !row.second.empty() && game::GetRandomBelow(2) == 1;
        return RunSteps(second ? row.second : row.first, obj, ext);
    }
    const BossRow* boss = BossOfFloor(floor);
    if (boss != nullptr && BossAdmitted(boss->limit, bossCount)) {
        Mask mask = RunSteps(boss->steps, obj, ext);
        // Gives the boss the same chance of an extra routine as the hybrids have, after its own
        // steps. The single token is wrapped as a span of one.
        mask |= RunSteps(std::span(&kExtraRoutine, 1), obj, ext);
        // Counts the boss just made, so that BossAdmitted sees it when the next monster of the
        // floor arrives.
        ++bossCount;
        return mask;
    }
    // Reached when the boss limit is met or the floor has no row. One monster in 25 becomes the
    // ant, but not on floor 9, which lies below kFirstAntFloor.
    if (game::GetRandomBelow(kAntOdds) == 0 && floor >= kFirstAntFloor) return RunSteps(kAnt, obj, ext);
    return 0;
}

VeyraHackFloorEnemy::Mask VeyraHackFloorEnemy::MakeFriendlyTank_(ObjView obj, ObjExtView ext) {
    using namespace floor_enemy;
    const Mask mask = RunSteps(kFriendlyTank, obj, ext);
    // Keeps later monsters of family 86 on this floor as they are.
    allyTankPlaced = 1;
    return mask;
}

void VeyraHackFloorEnemy::Cds3MonsterAttack() {
    using namespace floor_enemy;
    static const Data::Array<int> kStaffList{352, 353, 355, 356, 357, 358, 360, 361, 362, 363,
                                             364, 365, 366, 367, 368, 369, 370, 371, 372};
    static const Data::Array<int> kPristineStaff{357};
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    // Holds on floors 7, 17, 27 and so on, provided they have no event.
    const bool drawn = floor >= 7 && floor % 10 == 7 && hack::TheHackContext().floorEvent == kNoEvent;
    // Patches on both outcomes, so the single-staff list is put back on floors where the longer
    // one does not apply.
    game::PatchChr27525Level1(drawn ? kStaffList : kPristineStaff);
}

void VeyraHackFloorEnemy::SetTrapPopControlData() {
    using namespace floor_enemy;
    constexpr std::uint16_t kLastFloor = 5;
    constexpr std::uint16_t kHallucinationGas = 22;
    constexpr std::uint16_t kHallucinationPop = 220;
    // The defaults come first because the removals and the addition below are edits to them.
    SetTrapPopDataDefault(trapPop);
    // These 22 kinds leave floors 1 to 5. Kind 22 is not among them, and the line after the loop
    // adds it on the same floors with a pop number of 220.
    for (const std::uint16_t kind : {6, 7, 30, 31, 39, 16, 34, 36, 28, 29, 25, 26, 27, 17, 5, 32, 18, 37, 20, 11, 21, 38}) {
        trapPop.RemoveFromFloor(1, kLastFloor, kind);
    }
    trapPop.AddOnFloorsWithPopNum(1, kLastFloor, kHallucinationPop, kHallucinationGas);
}

}  // namespace hacks
