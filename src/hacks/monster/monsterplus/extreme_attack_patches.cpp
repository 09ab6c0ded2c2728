/*
 * Writes monster settings and attack values into the game for three classes: Extreme, Extreme2 and
 * ExtremeInsane. The settings hooks write floor-dependent bytes, and the latter two also choose a
 * pair of operands by floor band. Their attack hooks share one constant table with a column of
 * values for each class; a row is skipped for a class without values, and the rest are dispatched
 * by kind of write. The table's shape is checked while compiling, and the writing code relies on
 * that instead of testing again. Extreme bypasses the table and writes a single routine. The Cds3
 * hooks pass lists of staff kinds to be drawn from.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "game/memory/patch_writers.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_edits.h"
#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/patches/monster_status_patches.h"
#include "game/records/item_edits.h"
#include "game/script/chr_guard_chain_routines.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

namespace {

// --- Monster settings -------------------------------------------------------

// The two MAIN operands of PatchMain1000E on a band of floor numbers.
struct ExtremeAttackMain1000EBand {
    // Both ends belong to the band, and 9999 serves as an open upper end.
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    std::uint8_t a;
    std::uint8_t b;
};
struct ExtremeAttackMain1000ERule {
    // Only a view: the band arrays must outlive the rule, as the static ones below do.
    std::span<const ExtremeAttackMain1000EBand> bands;
    // Every floor number outside the bands.
    std::uint8_t a;
    // Has no default, so each rule has to state its fallback pair.
    std::uint8_t b;
};
constexpr ExtremeAttackMain1000EBand kExtreme2AttackMain1000EBands[] = {{70, 9999, 10, 1}};
// Bands must not overlap, because the first match wins. Floor 69 falls through to 20 and 10, floor
// 70 gets 5 and 2, floor 90 gets 3 and 2.
constexpr ExtremeAttackMain1000EBand kExtremeInsaneAttackMain1000EBands[] = {{70, 89, 5, 2}, {90, 9999, 3, 2}};
constexpr ExtremeAttackMain1000ERule kExtreme2AttackMain1000E{kExtreme2AttackMain1000EBands, 40, 10};
constexpr ExtremeAttackMain1000ERule kExtremeInsaneAttackMain1000E{kExtremeInsaneAttackMain1000EBands, 20, 10};

void ApplyExtremeAttackMain1000E(const ExtremeAttackMain1000ERule& rule, std::uint16_t floor) {
    for (const ExtremeAttackMain1000EBand& band : rule.bands) {
        if (band.firstFloor <= floor && floor <= band.lastFloor) {
            // Exactly one pair is written per call; the return keeps the fallback below from
            // overwriting the band's pair.
            game::PatchMain1000E(band.a, band.b);
            return;
        }
    }
    game::PatchMain1000E(rule.a, rule.b);
}

// The floor-number bytes every class sets first; the third byte by class.
void SetExtremeAttackFloorBytes(std::uint16_t floor, std::uint16_t byte15BC) {
    // The first two bytes take the floor number itself. The third is the caller's: 0 for Extreme,
    // 16 for Extreme2 and ExtremeInsane.
    game::SetFloorByte15C0(floor);
    game::SetFloorByte15C2(floor);
    game::SetFloorByte15BC(byte15BC);
}

// Type 329 takes the family record of くのいち.
constexpr int kExtremeAttackRedirectedType = 329;
constexpr std::uint32_t kExtremeAttackKunoichiFamilyRecord = 0x529F2;
constexpr std::uint8_t kExtremeInsaneAttackMainFF79 = 125;
// The dungeon type whose work flag ExtremeInsane keeps set.
constexpr std::uint8_t kExtremeInsaneAttackFlagType = 28;

// --- Attack patches ---------------------------------------------------------

constexpr std::uint16_t kExtremeAttackChrRoutine3418 = 3418;
// Holds the place of an argument, so that the values after it keep their positions. It counts as a
// value when a row's length is checked.
constexpr int kAtkKeep = game::KeepValue;

// A patch member called with the values of a row, whatever its arity.
using ExtremeAttackMemberCall = void (*)(std::span<const int>);

// One class's values for a row; not written when it has none.
struct ExtremeAttackValues {
    // Kept apart from count, since no-op and text rows are written with a count of 0.
    bool written = false;
    int count = 0;
    // Eight is the most a row can hold; entries past count stay 0 and are not passed on.
    std::array<int, 8> values{};

    // An empty pair of braces selects this constructor and so means not written. That is why
    // WithoutValues exists for rows that are written but carry no values.
    constexpr ExtremeAttackValues() = default;
    constexpr ExtremeAttackValues(std::initializer_list<int> list)
        : written(true), count(static_cast<int>(list.size())) {
        // In a constant table a throw cannot be evaluated, so a list that is too long stops the
        // build before the copy could run past the array.
        if (list.size() > values.size()) throw "ExtremeAttackValues: too many values";
        std::copy(list.begin(), list.end(), values.begin());
    }
    static constexpr ExtremeAttackValues WithoutValues() {
        ExtremeAttackValues v;
        v.written = true;
        return v;
    }
};
constexpr ExtremeAttackValues kAtkNone{};
// For rows whose bytes come from the row itself.
constexpr ExtremeAttackValues kAtkWritten = ExtremeAttackValues::WithoutValues();

// A game text replaced by one of exactly its byte length, without a NUL.
struct ExtremeAttackTextSite {
    std::uint32_t offset;
    // Bytes the old text takes up in the game, which the new text must fill exactly.
    std::uint32_t length;
    std::string_view text;
};
constexpr ExtremeAttackTextSite kExtremeAttackSealAttackText[] = {{0x3AB56, 16, "の 封印 攻撃！！"}};
// The trailing spaces are padding that brings each text to the length of its site, so they must
// stay.
constexpr ExtremeAttackTextSite kExtremeAttackMaxHpTexts[] = {
    {0x46A1C, 35, "最大HPが減ってしまった！ 　　　　　"},
    {0x46A6C, 31, "HPが減ってしまった！ 　　　　　"},
};

enum class ExtremeAttackWriteKind : std::uint8_t {
    kRoutine3418,  // the generated routine over CHR routine 3418
    kMember,       // a patch member with the class's values
    kDataValues,   // one byte per offset (WriteDataValues)
    kNoOps,        // script no-ops over offsets[0], nopCount bytes
    kTexts,        // the row's texts, without NUL
};

// One row serves both classes: where and how to write is shared, and only the two value sets
// differ. Which of the middle fields count depends on kind.
struct ExtremeAttackWrite {
    ExtremeAttackWriteKind kind;
    ExtremeAttackMemberCall member = nullptr;
    int arity = 0;
    // Six is the longest list in the table; AtkData rejects more. Unused entries stay 0 and are
    // kept out by offsetCount.
    std::array<std::uint32_t, 6> offsets{};
    int offsetCount = 0;
    std::uint32_t nopCount = 0;
    std::span<const ExtremeAttackTextSite> texts{};
    // Unset columns default to not written.
    ExtremeAttackValues extreme2;
    ExtremeAttackValues insane;
};

constexpr ExtremeAttackWrite AtkRoutine(ExtremeAttackValues extreme2, ExtremeAttackValues insane) {
    return {.kind = ExtremeAttackWriteKind::kRoutine3418, .extreme2 = extreme2, .insane = insane};
}
// The patch function is a template argument, so functions with different parameter counts fit
// behind one pointer type. Its arity is stored beside it because the pointer no longer shows it.
template <auto Member>
constexpr ExtremeAttackWrite AtkMember(ExtremeAttackValues extreme2, ExtremeAttackValues insane) {
    return {.kind = ExtremeAttackWriteKind::kMember,
            .member = &game::CallPatchWithValues<Member>,
            .arity = static_cast<int>(game::PatchArityOf(Member)),
            .extreme2 = extreme2,
            .insane = insane};
}
constexpr ExtremeAttackWrite AtkData(std::initializer_list<std::uint32_t> offsets, ExtremeAttackValues extreme2,
                                     ExtremeAttackValues insane) {
    ExtremeAttackWrite row{.kind = ExtremeAttackWriteKind::kDataValues, .extreme2 = extreme2, .insane = insane};
    // Checked before the copy and, as in ExtremeAttackValues, turned into a build error for a
    // constant row.
    if (offsets.size() > row.offsets.size()) throw "AtkData: too many offsets";
    std::copy(offsets.begin(), offsets.end(), row.offsets.begin());
    row.offsetCount = static_cast<int>(offsets.size());
    return row;
}
// Takes one offset and a byte count. The columns only switch the row on or off, with kAtkWritten
// or kAtkNone.
constexpr ExtremeAttackWrite AtkNoOps(std::uint32_t offset, std::uint32_t count, ExtremeAttackValues extreme2,
                                      ExtremeAttackValues insane) {
    return {.kind = ExtremeAttackWriteKind::kNoOps,
            .offsets = {offset},
            .offsetCount = 1,
            .nopCount = count,
            .extreme2 = extreme2,
            .insane = insane};
}
// Stores a view of the texts, so the array passed in must be static.
constexpr ExtremeAttackWrite AtkTexts(std::span<const ExtremeAttackTextSite> texts, ExtremeAttackValues extreme2,
                                      ExtremeAttackValues insane) {
    return {.kind = ExtremeAttackWriteKind::kTexts, .texts = texts, .extreme2 = extreme2, .insane = insane};
}

// Extreme2 and ExtremeInsane, in table order (Extreme2 writes row 15 before
// row 14, see ExtremeAttackOrder).
constexpr std::array<ExtremeAttackWrite, 45> kExtremeAttackWrites{{
    AtkRoutine({kExtremeAttackChrRoutine3418}, kAtkNone),
    AtkData({0x1F413, 0x1F42A, 0x1F432}, {30, 40, 60}, {30, 45, 70}),
    AtkMember<game::PatchChr23740>({kAtkKeep, 3, 5}, {kAtkKeep, 5, 8}),
    AtkMember<game::PatchChr243B2>({kAtkKeep, -15, -15, -30}, {kAtkKeep, -15, -30, -30}),
    AtkMember<game::PatchChr27A9E>(kAtkNone, {377, 377, 362}),
    AtkNoOps(0x27B31, 10, kAtkNone, kAtkWritten),
    AtkMember<game::PatchChr39299>({20, 10, 5}, {20, 10, 5}),
    AtkMember<game::PatchChr3AB95>({70}, {154}),
    AtkMember<game::PatchChr3AB99>({255}, {255}),
    AtkMember<game::PatchChr46A05>({198}, {198}),
    AtkMember<game::PatchChr46A08>({252}, {246}),
    AtkMember<game::PatchChr48025>({127}, {127}),
    AtkMember<game::PatchChr4C0A0>({100}, {100}),
    AtkMember<game::PatchChr39AD2>({10, 30, 255}, {10, 30, 30}),
    AtkData({0x4C8B1, 0x4C8C3, 0x4C8CB}, {20, 35, 100}, {20, 35, 100}),
    AtkData({0x39061, 0x39073, 0x3907B}, {20, 30, 90}, {20, 40, 90}),
    AtkMember<game::PatchChr39097>({20}, {20}),
    AtkMember<game::PatchChr26199>({10, 40, 70}, {10, 40, 80}),
    AtkMember<game::PatchChr3C86D>({120}, {120}),
    AtkMember<game::PatchChr3C86B>({10}, {10}),
    AtkMember<game::PatchChr1CCFB>(kAtkNone, {127, 8447, 127, 12543, 127, 16639}),
    AtkMember<game::PatchChr3A22B>(kAtkNone, {6, 10, 10, 25}),
    AtkTexts(kExtremeAttackSealAttackText, kAtkNone, kAtkWritten),
    AtkTexts(kExtremeAttackMaxHpTexts, kAtkWritten, kAtkWritten),
    AtkMember<game::PatchChr1CA90>(kAtkNone, {kAtkKeep, kAtkKeep, 88}),
    AtkData({0x1DB9D}, kAtkNone, {80}),
    AtkMember<game::PatchChr1DFDA>(kAtkNone, {kAtkKeep, kAtkKeep, 85}),
    AtkMember<game::PatchChr1E382>(kAtkNone, {kAtkKeep, kAtkKeep, 96}),
    AtkMember<game::PatchChr1EA29>(kAtkNone, {kAtkKeep, kAtkKeep, 96}),
    AtkData({0x1F13C, 0x1EC20, 0x1F14E, 0x1EC32, 0x1F156, 0x1EC3A}, kAtkNone,
            {kAtkKeep, kAtkKeep, kAtkKeep, kAtkKeep, 20, 50}),
    AtkMember<game::PatchChr1F6B0>(kAtkNone, {kAtkKeep, kAtkKeep, 16}),
    AtkData({0x1F8F9, 0x1F90B, 0x1F913}, kAtkNone, {0, 0, 0}),
    AtkData({0x21442, 0x2148F, 0x214DC}, kAtkNone, {kAtkKeep, kAtkKeep, 80}),
    AtkMember<game::PatchChr220D6>(kAtkNone, {kAtkKeep, kAtkKeep, kAtkKeep, kAtkKeep, 50, 96}),
    AtkMember<game::PatchChr3AA81>(kAtkNone, {32}),
    AtkMember<game::PatchChr24601>(kAtkNone, {kAtkKeep, kAtkKeep, kAtkKeep, 50}),
    AtkMember<game::PatchChr26073>(kAtkNone, {48, 64, 80}),
    AtkMember<game::PatchChr272F9>(kAtkNone, {kAtkKeep, kAtkKeep, kAtkKeep, kAtkKeep, 50, 50}),
    AtkData({0x2786C, 0x278DE, 0x2787E, 0x278F0, 0x27886, 0x278F8}, kAtkNone, {50, 50, 50, 50, 50, 50}),
    AtkData({0x26F83, 0x26FFD, 0x26F95, 0x2700F, 0x26F9D, 0x27017}, kAtkNone,
            {kAtkKeep, kAtkKeep, kAtkKeep, kAtkKeep, 50, 50}),
    AtkMember<game::PatchChr38888>(kAtkNone, {32, 32, 50}),
    AtkMember<game::PatchChr391E2>(kAtkNone, {kAtkKeep, kAtkKeep, 96}),
    AtkData({0x43E3D, 0x43EC9, 0x43E4F, 0x43EDB, 0x43E57, 0x43EE3}, kAtkNone, {kAtkKeep, 255, kAtkKeep, 255, 32, 5}),
    AtkData({0x46C77, 0x46CE3}, kAtkNone, {96, 96}),
    AtkMember<game::PatchChr474FA>(kAtkNone, {50, 31}),
}};

// A row's written values fit its form; a text fills its site exactly.
constexpr bool ExtremeAttackFitsRow(const ExtremeAttackWrite& row, const ExtremeAttackValues& values) {
    // An unused column fits any kind of row, which lets kAtkNone stand everywhere.
    if (!values.written) return true;
    switch (row.kind) {
        case ExtremeAttackWriteKind::kRoutine3418: return values.count == 1;
        // Placeholders count too: {kAtkKeep, 3, 5} fits a function of three parameters, while {3,
        // 5} would not.
        case ExtremeAttackWriteKind::kMember: return values.count == row.arity;
        case ExtremeAttackWriteKind::kDataValues: return values.count == row.offsetCount;
        case ExtremeAttackWriteKind::kNoOps: return values.count == 0 && row.nopCount > 0;
        case ExtremeAttackWriteKind::kTexts:
            for (const ExtremeAttackTextSite& site : row.texts) {
                // With no NUL written, a shorter text would leave the end of the old one visible
                // and a longer one would overwrite the bytes behind it.
                if (site.text.size() != site.length) return false;
            }
            return values.count == 0 && !row.texts.empty();
    }
    // Reached only by a kind without a case, so an enumerator added without its own check fails
    // the build once a written row uses it.
    return false;
}
// Tests both columns of each row, since a row may be right for one class and wrong for the other.
constexpr bool ExtremeAttackAllRowsFit() {
    return std::ranges::all_of(kExtremeAttackWrites, [](const ExtremeAttackWrite& row) {
        return ExtremeAttackFitsRow(row, row.extreme2) && ExtremeAttackFitsRow(row, row.insane);
    });
}
static_assert(ExtremeAttackAllRowsFit());
// The Shift-JIS lengths of the texts (sources are compiled as code page 932).
static_assert(kExtremeAttackSealAttackText[0].text.size() == 16);
// Full-width characters count two bytes here and ASCII one: the second text is 2 + 18 + 1 + 10 =
// 31. In UTF-8 the same characters take three bytes, and the build stops.
static_assert(kExtremeAttackMaxHpTexts[0].text.size() == 35 && kExtremeAttackMaxHpTexts[1].text.size() == 31);

enum class ExtremeAttackColumn : std::uint8_t { kExtreme2, kInsane };

// Row indexes in write order: Extreme2 writes row 15 before row 14.
constexpr std::array<std::uint8_t, kExtremeAttackWrites.size()> ExtremeAttackOrder(ExtremeAttackColumn column) {
    std::array<std::uint8_t, kExtremeAttackWrites.size()> order{};
    // An index is stored in one byte, which is enough for the 45 rows but not for more than 256.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint8_t>(i);
    // Positions count from 0, so 13 and 14 are rows 14 and 15. ExtremeInsane keeps the plain table
    // order.
    if (column == ExtremeAttackColumn::kExtreme2) std::swap(order[13], order[14]);
    return order;
}

// Does no checks of its own beyond the written flag; the static_assert on the table guarantees
// that the values match the row's kind.
void ApplyExtremeAttackWrite(const ExtremeAttackWrite& row, const ExtremeAttackValues& values) {
    if (!values.written) return;
    // Cut to count, so the unused zeros at the end of the array never reach a patch function as
    // arguments.
    const std::span<const int> args(values.values.data(), static_cast<std::size_t>(values.count));
    switch (row.kind) {
        case ExtremeAttackWriteKind::kRoutine3418:
            // Reading the first value is sound because a written row of this kind has exactly one.
            game::WriteChrRoutine3418(static_cast<std::uint16_t>(args[0]));
            break;
        case ExtremeAttackWriteKind::kMember: row.member(args); break;
        case ExtremeAttackWriteKind::kDataValues:
            for (std::size_t i = 0; i < static_cast<std::size_t>(row.offsetCount); ++i) {
                // Offsets and values pair up by position, one byte each: in the first data row of
                // Extreme2, 0x1F42A receives 40.
                game::WriteDataValues(game::DataOffsets{row.offsets[i]}, {args[i]}, 1, game::ByteOrder::kLittleEndian);
            }
            break;
        case ExtremeAttackWriteKind::kNoOps:
            game::NopDataBytes(game::DataOffset{row.offsets[0]}, row.nopCount, true);
            break;
        case ExtremeAttackWriteKind::kTexts:
            for (const ExtremeAttackTextSite& site : row.texts) {
                game::WriteGameStrings(game::DataOffsets{site.offset}, {std::string(site.text)}, game::NulByte::kOmit);
            }
            break;
    }
}

// Walks the whole table on each call; rows without values for the class leave the game's bytes
// untouched.
void ApplyExtremeAttackWrites(ExtremeAttackColumn column) {
    for (const std::uint8_t index : ExtremeAttackOrder(column)) {
        const ExtremeAttackWrite& row = kExtremeAttackWrites[index];
        ApplyExtremeAttackWrite(row, column == ExtremeAttackColumn::kExtreme2 ? row.extreme2 : row.insane);
    }
}

// Bands and floor bytes go by the snapshot's floorIndex, not by the currentFloor that MonsterStick
// compares.
std::uint16_t ExtremeAttackFloorNumber() { return game::TheGameSnapshot().floorIndex; }

}  // namespace

void VeyraHackMonsterPlusExtreme::Cds1MonsterSetting() {
    SetExtremeAttackFloorBytes(ExtremeAttackFloorNumber(), 0);
    game::RedirectMonsterEntry(kExtremeAttackRedirectedType, kExtremeAttackKunoichiFamilyRecord);
}
// Writes the same routine as the first table row, which only Extreme2 uses; ExtremeInsane has no
// values there.
void VeyraHackMonsterPlusExtreme::Cds1MonsterAttack() { game::WriteChrRoutine3418(kExtremeAttackChrRoutine3418); }
void VeyraHackMonsterPlusExtreme::Cds3MonsterAttack() {
    // Each list holds the candidates for one of the three places. A repeated kind takes more of
    // its list: 361 fills two of the four entries in the last one.
    game::PatchChr27525Random({357, 374}, {360, 369, 373}, {361, 361, 356, 370});
    game::PatchChr27A9ERandom({376, 376, 376, 370}, {363, 363, 363, 370}, {377, 386, 362});
}

void VeyraHackMonsterPlusExtreme2::Cds1MonsterSetting() {
    const std::uint16_t floor = ExtremeAttackFloorNumber();
    SetExtremeAttackFloorBytes(floor, 16);
    // Uses the floor number read once above, so the bytes and the operand pair always belong to
    // the same floor.
    ApplyExtremeAttackMain1000E(kExtreme2AttackMain1000E, floor);
}
void VeyraHackMonsterPlusExtreme2::Cds1MonsterAttack() { ApplyExtremeAttackWrites(ExtremeAttackColumn::kExtreme2); }
void VeyraHackMonsterPlusExtreme2::Cds3MonsterAttack() {
    // A list with one entry leaves nothing to draw: the first place is always 361 and the third
    // 370.
    game::PatchChr27525Random({361}, {369, 374}, {370});
    game::PatchChr27A9ERandom({377}, {370, 363, 363}, {370, 377, 377});
}

void VeyraHackMonsterPlusExtremeInsane::Cds1MonsterSetting() {
    const std::uint16_t floor = ExtremeAttackFloorNumber();
    SetExtremeAttackFloorBytes(floor, 16);
    // Only this class writes this operand, and with the same value on every floor.
    game::PatchMainFF79(kExtremeInsaneAttackMainFF79);
    ApplyExtremeAttackMain1000E(kExtremeInsaneAttackMain1000E, floor);
}
void VeyraHackMonsterPlusExtremeInsane::Cds1MonsterAttack() { ApplyExtremeAttackWrites(ExtremeAttackColumn::kInsane); }
// Family 110's staffs are fixed by the attack table.
void VeyraHackMonsterPlusExtremeInsane::Cds3MonsterAttack() {
    // No call for PatchChr27A9E belongs here: it would replace the 377, 377 and 362 that
    // Cds1MonsterAttack writes from the table.
    game::PatchChr27525Random({361}, {369, 374}, {369, 361});
}
void VeyraHackMonsterPlusExtremeInsane::Cds3Veyra() {
    // Other dungeon types are left alone. The flag is set again on each call, so it comes back if
    // it was cleared in between, and nothing here turns it off.
    if (game::TheGameSnapshot().dungeonType == kExtremeInsaneAttackFlagType) {
        game::SetWorkFlag401A4Bit10(game::FlagBit::kOn);
    }
}

}  // namespace hacks
