// The Kotsushin rule sets' monster statuses at each floor start: the status
// rows from the pristine records, the patches between them, and
// KotsushinPlus2's Ereki level limits of the companions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/records/ereki_box.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/ereki/kotsushin_plus.h"

namespace hacks::kotsushin_status_rows {

namespace mse = monster_status_edits;
using mse::B;
using mse::Copy;
using mse::Drop;
using mse::Edit;
using mse::GitanWords;
using mse::S;
using mse::Target;
using mse::Targets;
using mse::W;
using mse::Words;
using Rec = game::MonsterStatusRecord;

// The R shorthands copy a group of words from the status of the monster given as source. The
// receiver is not named here: it comes from the Target or Targets edit that stands before them in
// a table.
constexpr Edit R0(std::uint16_t source) { return Copy(Words::k0, source); }
constexpr Edit R4(std::uint16_t source) { return Copy(Words::k4, source); }
constexpr Edit R2To12(std::uint16_t source) { return Copy(Words::k2To12, source); }
constexpr Edit R14(std::uint16_t source) { return Copy(Words::k14, source); }
constexpr Edit R16(std::uint16_t source) { return Copy(Words::k16, source); }
constexpr Edit R16To14(std::uint16_t source) { return Copy(Words::k16To14, source); }
constexpr Edit R14To16(std::uint16_t source) { return Copy(Words::k14To16, source); }
constexpr Edit B29(std::uint8_t value) { return B(Rec::kByte29, value); }
constexpr Edit A2(std::uint16_t value) { return W(Rec::kAttack2, value); }

// A toad: its status, then the borrowed behaviour.
constexpr std::array<Edit, 10> Toad(std::uint16_t type, Edit status) {
    // The target leads because the edits after it apply to it. The list fills the ten places of
    // the array exactly, so an added edit needs the size raised as well. Apart from the status,
    // both toads get the same words, taken from 173, 192, 222 and 200; for type 192 one of these
    // sources is the toad's own number.
    return {Target(type), status, R2To12(173), R14To16(192), B29(93), R4(222), R0(200),
            W(Rec::kRoutine24, 2365), B(Rec::kSleep, 255), W(mse::kWakeWord, mse::kNeverWakes)};
}
// The Gamara line always drops gitan.
constexpr Edit kGamaraRows[] = {Targets(171, 173), Drop(566, 255), GitanWords()};

// KotsushinPlus, before its patches.
constexpr Edit kPlusShopRows[] = {
    Target(166), S(100, 200, 50, 4, 0), B29(60),
    Target(167), S(200, 300, 70, 4, 0), B29(60),
    Target(168), S(400, 400, 90, 4, 0), B29(124),
    Target(169), Drop(414, 24),
    Target(170), Drop(415, 24),
    Target(289), W(Rec::kRoutine18, 2348),
    Target(222), Drop(467, 8),
    Target(282), Drop(527, 8),
    Target(191), R4(323),
};
// KotsushinPlus makes a toad of 192 alone; 191 gets just the R4 copy in the table above.
constexpr auto kPlusToad192 = Toad(192, S(10, 50, 8, 6, 30000));
// A list of tables rather than one table, since Toad builds its edits as a separate array.
// RunTables walks them in this order.
constexpr std::span<const Edit> kPlusFirstRows[] = {kPlusShopRows, kPlusToad192, kGamaraRows};

// KotsushinPlus, after its patches.
constexpr Edit kPlusLastRows[] = {
    Target(15), S(100, 50, 40, 2, 0), R16To14(275),
    Target(48), S(5, 50, 50, 2, 500),
    Target(50), S(10, 70, 99, 2, 7777),
    Target(121), S(63, 20, 12, 2, 95),
    Target(122), S(86, 20, 15, 2, 300),
    Target(123), S(200, 40, 20, 2, 3500),
    Target(131), S(200, 70, 35, 2, 3500),
    Target(103), S(68, 25, 15, 2, 165),
    Target(104), S(200, 45, 12, 2, 3100),
    Targets(75, 76), R16To14(275),
    Target(77), S(150, 50, 15, 2, 2450), R16To14(275),
    Target(158), S(50, 20, 15, 2, 120),
    Target(159), S(100, 35, 18, 2, 2400),
    Target(57), S(75, 45, 15, 2, 500),
    Target(58), S(100, 50, 20, 2, 1000),
    Target(59), S(150, 60, 20, 2, 3600),
    Target(29), S(200, 150, 10, 2, 5000),
    Targets(65, 67), B29(64),
    Targets(118, 120), R2To12(135), R14(6), R16(135),
    Targets(95, 96), R14To16(334),
    Target(97), S(200, 60, 20, 2, 800), R14To16(334),
    Target(135), R2To12(114), R14To16(334),
    Target(31), S(75, 40, 12, 2, 800), A2(50),
    Target(32), S(230, 60, 15, 2, 2150), A2(150),
    Targets(69, 70), R14(39), B29(128),
    Target(71), S(210, 56, 10, 2, 500), R16To14(6), B29(128),
    Target(98), S(32, 19, 7, 2, 32), A2(5), R16To14(310),
    Target(99), S(49, 24, 7, 2, 120), A2(10), R16To14(310),
    Target(100), S(120, 35, 10, 2, 1500), A2(10), R16To14(310),
    Target(41), S(170, 60, 12, 2, 950),
    Target(35), S(450, 130, 30, 2, 9999),
    Target(164), S(150, 30, 20, 2, 700),
    Target(165), S(160, 40, 23, 2, 2080),
    Target(44), R2To12(42), R16(350),
    Target(45), S(80, 15, 11, 2, 800), R2To12(42), R16To14(45), R16(350),
    Target(149), S(62, 20, 15, 2, 70),
    Target(150), S(80, 30, 18, 2, 500),
    Target(62), S(250, 45, 10, 2, 1500),
};

// KotsushinPlus2, before its patch.
constexpr Edit kPlus2ShopRows[] = {
    Targets(166, 168), R16To14(275), W(Rec::kRoutine18, 2348),
    Target(222), Drop(467, 15),
};
// Here both 191 and 192 are toads, and their second status value is 0 where the toad of
// KotsushinPlus has 50.
constexpr auto kPlus2Toad191 = Toad(191, S(5, 0, 10, 6, 3000));
constexpr auto kPlus2Toad192 = Toad(192, S(10, 0, 8, 6, 30000));
constexpr std::span<const Edit> kPlus2FirstRows[] = {kPlus2ShopRows, kPlus2Toad191, kPlus2Toad192, kGamaraRows};

// KotsushinPlus2, after its patch.
constexpr Edit kPlus2LastRows[] = {
    Target(15), S(30, 20, 40, 4, 0),
    Target(16), S(50, 100, 40, 2, 0),
    Target(57), S(75, 45, 15, 2, 500),
    Target(58), S(100, 50, 20, 2, 1000),
    Target(59), S(150, 60, 20, 2, 3600),
    Targets(95, 97), R14To16(334),
    Target(103), S(68, 25, 15, 2, 165),
    Target(104), S(200, 45, 12, 2, 3100),
    Target(31), S(75, 40, 12, 2, 800), A2(50),
    Target(32), S(130, 60, 15, 2, 2150), A2(100),
    Target(149), S(62, 20, 15, 2, 70),
    Target(150), S(80, 30, 18, 2, 500),
    Target(44), R2To12(42), R16(350),
    Target(45), R2To12(42), R16To14(45), R16(350),
    Targets(69, 70), R14(39), B29(128),
    Target(71), R16To14(6), B29(128),
    Target(146), R4(323),
    Targets(75, 76), R16To14(275),
    Target(77), S(150, 50, 15, 2, 2450), R16To14(275),
    Targets(118, 120), R14(6), R14To16(6), B29(6),
    Targets(24, 26), R16(311),
    Target(63), S(62, 28, 10, 2, 65), R16(187),
    Target(105), R16(109),
    Target(158), S(50, 20, 15, 4, 120),
    Target(159), S(100, 35, 18, 4, 2400),
};

// Checks the tables one by one and stops at the first bad one; an empty list passes.
constexpr bool AreWellFormed(std::span<const std::span<const Edit>> tables) {
    for (const std::span<const Edit> table : tables) {
        if (!mse::IsWellFormed(table)) return false;
    }
    return true;
}
// A badly formed table stops the build here instead of reaching the monster records at a floor
// start.
static_assert(AreWellFormed(kPlusFirstRows) && mse::IsWellFormed(kPlusLastRows));
static_assert(AreWellFormed(kPlus2FirstRows) && mse::IsWellFormed(kPlus2LastRows));

// The tables in order.
void RunTables(hack::VeyraHack& hack, std::span<const std::span<const Edit>> tables) {
    // Table order is edit order, so where two tables set the same value of one monster the later
    // one stands.
    for (const std::span<const Edit> table : tables) mse::RunStatusEdits(hack, table);
}

// Both rule sets: two bytes of the MAIN module.
constexpr game::DataOffset kMainBytesAt{0x164CB};
constexpr std::uint8_t kMainByte0 = 0x02;
constexpr std::uint8_t kMainByte1 = 0x7F;
// KotsushinPlus: the first per-level value of CHR 0x39061, and the text
// after the "%s" of the breath message.
constexpr int kChr39061First = 20;
constexpr game::DataOffset kBeamTextAt{0x39028};
constexpr const char* kBeamText = "は ビームを 放った！";

void WriteMainBytes() {
    game::WriteGameByteList(game::DataOffsets{kMainBytesAt}, {kMainByte0, kMainByte1});
}

// --- KotsushinPlus2's Ereki level limits, by box kind.
struct ErekiLimitRow {
    // One limit and the box kinds that share it. The kinds need not be neighbours, and neither
    // rows nor kinds need a particular order, since LimitsByKind files them by number.
    std::uint8_t limit;
    std::span<const std::uint16_t> kinds;
};
constexpr std::uint16_t kLimit5[] = {416, 445, 481};
constexpr std::uint16_t kLimit10[] = {417, 447, 482, 485, 491};
constexpr std::uint16_t kLimit15[] = {441, 477, 483, 488, 523, 540, 543};
constexpr std::uint16_t kLimit20[] = {434, 435, 455, 464, 492, 497, 500, 506,
                                      507, 510, 513, 522, 537, 542, 546, 550};
constexpr std::uint16_t kLimit25[] = {420, 442, 450, 459, 468, 471, 474};
constexpr std::uint16_t kLimit30[] = {423, 426, 429, 431, 436, 438, 452, 456, 461, 465, 470, 478,
                                      486, 490, 494, 496, 501, 504, 508, 511, 517, 519, 524, 528,
                                      531, 541, 544, 547, 551, 553, 556, 559, 561, 562, 564};
constexpr std::uint16_t kLimit35[] = {458};
constexpr std::uint16_t kLimit40[] = {421, 432, 443, 446, 451, 472, 475, 476, 489, 495, 498, 509, 514, 515,
                                      518, 525, 530, 533, 534, 535, 536, 538, 554, 555, 557, 558, 560, 563};
constexpr std::uint16_t kLimit45[] = {427, 439, 502};
constexpr std::uint16_t kLimit50[] = {422, 424, 428, 430, 440, 457, 460, 469, 473, 479,
                                      480, 503, 505, 512, 516, 520, 521, 529, 532, 548};
constexpr std::uint16_t kLimit60[] = {448, 453, 499, 526};
constexpr std::uint16_t kLimit66[] = {539};
constexpr std::uint16_t kLimit70[] = {433};
constexpr std::uint16_t kLimit80[] = {552};
constexpr std::uint16_t kLimit99[] = {414, 415, 418, 419, 425, 437, 444, 449, 454, 462,
                                      463, 466, 467, 484, 487, 493, 527, 545, 549};
// The limits run from 5 to 99. None may be 0, because LimitsByKind reads 0 as a place not yet
// filled.
constexpr ErekiLimitRow kErekiLimitRows[] = {
    {5, kLimit5},   {10, kLimit10}, {15, kLimit15}, {20, kLimit20}, {25, kLimit25},
    {30, kLimit30}, {35, kLimit35}, {40, kLimit40}, {45, kLimit45}, {50, kLimit50},
    {60, kLimit60}, {66, kLimit66}, {70, kLimit70}, {80, kLimit80}, {99, kLimit99},
};

// The kinds 414 to 564 are 151 numbers, as many as the types 15 to 165 below, but the two ranges
// are not matched by position: SetErekiLimits looks up the kind of each type.
constexpr std::uint16_t kFirstLimitedKind = 414;
constexpr std::uint16_t kLastLimitedKind = 564;
constexpr int kFirstLimitedType = 15;
constexpr int kLastLimitedType = 165;

// The limit of each kind from the first to the last; a kind outside the
// range, listed twice or missing is not a constant expression.
consteval std::array<std::uint8_t, kLastLimitedKind - kFirstLimitedKind + 1> LimitsByKind() {
    // Starts as zeros, which the checks below depend on to find doubles and gaps.
    std::array<std::uint8_t, kLastLimitedKind - kFirstLimitedKind + 1> limits{};
    for (const ErekiLimitRow& row : kErekiLimitRows) {
        for (const std::uint16_t kind : row.kinds) {
            // A throw cannot be evaluated at compile time, so reaching one of these three turns a
            // mistake in the rows into a build error. The range check has to come before the array
            // is indexed.
            if (kind < kFirstLimitedKind || kind > kLastLimitedKind) throw "kind";
            if (limits[kind - kFirstLimitedKind] != 0) throw "kind twice";
            // Kind 416 lands at index 2 with limit 5, kind 564 at the last index, 150, with limit
            // 30.
            limits[kind - kFirstLimitedKind] = row.limit;
        }
    }
    for (const std::uint8_t limit : limits) {
        if (limit == 0) throw "kind missing";
    }
    return limits;
}
// Built during compilation, so at run time a limit is a plain array read and not a search through
// the rows.
constexpr auto kLimitsByKind = LimitsByKind();

// 0 for a kind outside the table.
constexpr std::uint8_t ErekiLimitOfKind(std::int32_t kind) {
    // The kind is taken as a signed 32-bit number, so a negative result of the box lookup fails
    // the first test and gives 0 instead of wrapping into a large index.
    if (kind < kFirstLimitedKind || kind > kLastLimitedKind) return 0;
    return kLimitsByKind[static_cast<std::size_t>(kind - kFirstLimitedKind)];
}
// The asserts cover both ends of the range, one kind inside it and the first kind beyond each end.
static_assert(ErekiLimitOfKind(414) == 99 && ErekiLimitOfKind(416) == 5 && ErekiLimitOfKind(564) == 30);
static_assert(ErekiLimitOfKind(413) == 0 && ErekiLimitOfKind(565) == 0);

// Goes from type to box kind to limit. A type whose kind lies outside 414 to 564 is written too,
// with level 0.
void SetErekiLimits(hack::MonsterStatusControl& store) {
    for (int type = kFirstLimitedType; type <= kLastLimitedType; ++type) {
        const std::int16_t kind = game::ErekiBoxKindOfFamilyLevel(game::Monster(type));
        store.ChangeErekiLevel(type, ErekiLimitOfKind(kind));
    }
}

}  // namespace hacks::kotsushin_status_rows

namespace hacks {

// The order is first rows, patches, last rows. The two halves of the status edits are kept apart
// so that the byte, CHR and text patches fall between them.
void VeyraHackKotsushinPlus::Cds1MonsterStatus() {
    namespace rows = kotsushin_status_rows;
    rows::RunTables(*this, rows::kPlusFirstRows);
    rows::WriteMainBytes();
    // Only the first of the three values is replaced, by 20; KeepValue leaves the other two alone.
    game::PatchChr39061(rows::kChr39061First, game::KeepValue, game::KeepValue);
    // The closing NUL is written along with the text. Without it the bytes of whatever stood there
    // before would be read as the tail of the message.
    game::WriteGameStrings(game::DataOffsets{rows::kBeamTextAt}, {std::string(rows::kBeamText)},
                           game::NulByte::kWrite);
    monster_status_edits::RunStatusEdits(*this, rows::kPlusLastRows);
}

// Same frame as KotsushinPlus with its own rows and without the CHR and text patches; the Ereki
// limits come last, after the status edits.
void VeyraHackKotsushinPlus2::Cds1MonsterStatus() {
    namespace rows = kotsushin_status_rows;
    rows::RunTables(*this, rows::kPlus2FirstRows);
    rows::WriteMainBytes();
    monster_status_edits::RunStatusEdits(*this, rows::kPlus2LastRows);
    rows::SetErekiLimits(monsterStatus);
}

}  // namespace hacks
