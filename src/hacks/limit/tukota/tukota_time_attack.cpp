/*
 * Gives the Tukota time attack runs their play-time limits and rewrites items as they appear. The
 * item conversions take a new or changed item, and Seme and Nige first swap its kind by table and
 * then by random draws. Rows for single floors come last and so overrule the earlier steps. The
 * tables are constant, and the whole item record is written back after a conversion, even when no
 * rule matched.
 */
#include "hacks/limit/tukota/tukota_time_attack.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/common/joined_arrays.h"
#include "hacks/limit/limit_check.h"
#include "hacks/limit/tukota/tukota_time_attack_nige.h"
#include "hacks/limit/tukota/tukota_time_attack_pako.h"
#include "hacks/limit/tukota/tukota_time_attack_seme.h"

namespace hacks {

namespace tukota_rows {

using game::ItemRecord;

// At 60 units a second this is 95 minutes, against one hour for Pako below.
constexpr LimitRule kTukotaLimit{LimitCounter::kPlayTime, 342000, LimitOutcome::kEndRun};
constexpr LimitRule kPakoLimit{LimitCounter::kPlayTime, 216000, LimitOutcome::kEndRun};

// One more than the largest byte value, so as odds it stands for certainty. ApplyKindRows tests
// for it and then makes no draw at all.
constexpr std::uint32_t kAlways = 256;

// What a changed item's number becomes.
enum class Number : std::uint8_t { kKept, kRerolled, kFixed, kDrawn };
struct NumberRule {
    Number how = Number::kKept;
    std::int32_t value = 0;    // kFixed: the number; kDrawn: the least
    std::uint32_t spread = 0;  // kDrawn: value + r mod spread
};
constexpr NumberRule kKeptNumber{};
constexpr NumberRule kRerolled{.how = Number::kRerolled};
constexpr NumberRule Fixed(std::int32_t n) { return {.how = Number::kFixed, .value = n}; }
// Drawn(4, 4) gives 4 to 7, and Drawn(3, 4) gives 3 to 6. The spread must not be 0, as there would
// be nothing to draw from.
constexpr NumberRule Drawn(std::int32_t least, std::uint32_t spread) {
    return {.how = Number::kDrawn, .value = least, .spread = spread};
}

void ApplyNumber(game::ObjView obj, const NumberRule& rule) {
    switch (rule.how) {
        case Number::kKept: break;
        case Number::kRerolled: game::RerollItemState(obj); break;
        case Number::kFixed: game::SetItemNumber(obj, rule.value); break;
        case Number::kDrawn:
            game::SetItemNumber(obj, rule.value + static_cast<std::int32_t>(game::GetRandomBelow(rule.spread)));
            break;
    }
}

// A kind that becomes another, when a byte draw is below the odds (kAlways: no draw).
struct KindRow {
    std::uint16_t kind;
    std::uint16_t newKind;
    std::uint32_t odds = kAlways;
    NumberRule number = kKeptNumber;
};
// Rows of one rule for several kinds.
template <std::size_t N>
constexpr std::array<KindRow, N> Kinds(const std::uint16_t (&kinds)[N], std::uint16_t newKind,
                                       std::uint32_t odds = kAlways, NumberRule number = kKeptNumber) {
    // Spreads one rule over a list of kinds at compile time, so the search only has to deal with
    // plain rows.
    std::array<KindRow, N> rows{};
    for (std::size_t k = 0; k < N; ++k) rows[k] = {kinds[k], newKind, odds, number};
    return rows;
}

// The first row of the kind, when there is one.
bool ApplyKindRows(game::ObjView obj, std::span<const KindRow> rows) {
    // Read once, before any change. A new kind is therefore not looked up again, and one item goes
    // through one row at most.
    const std::uint16_t kind = obj[ItemRecord::kKind];
    for (const KindRow& row : rows) {
        if (row.kind != kind) continue;
        // A lost draw ends the search, so a later row for the same kind would not get a second
        // chance.
        if (row.odds != kAlways && !game::ByteDrawBelow(row.odds)) return false;
        game::ChangeItemKind(obj, row.newKind);
        // The number comes after the change of kind, so the rule acts on the new item.
        ApplyNumber(obj, row.number);
        return true;
    }
    return false;
}

// One item at the start of a floor: its kind is one of `kinds` (r mod count
// when several), then its number.
struct FloorRow {
    std::uint16_t floor;
    int limit;
    // A span doesn't own its kinds. It must point to an array that outlives the row, such as the
    // named constants below; a temporary list would leave it dangling.
    std::span<const std::uint16_t> kinds;
    NumberRule number = kKeptNumber;
};
bool ApplyFloorRows(game::ObjView obj, std::span<const FloorRow> rows) {
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    for (const FloorRow& row : rows) {
        // A row that fails the floor or the limit test is passed over and the search goes on, so
        // several rows could share a floor. The first row that fits is the only one applied.
        if (row.floor != floor || !hack::IsState16ItemUnderLimit(obj, row.limit)) continue;
        // A row with a single kind takes entry 0 and uses up no random number.
        const std::size_t pick = row.kinds.size() > 1 ? game::GetRandomBelow(row.kinds.size()) : 0;
        game::ChangeItemKind(obj, row.kinds[pick]);
        ApplyNumber(obj, row.number);
        return true;
    }
    return false;
}

constexpr std::uint16_t kHichuuNoKen = 10;
constexpr std::uint16_t kIyashi = 98;
constexpr std::uint16_t kBakusui = 196;

// ---- Seme.
constexpr std::uint16_t kPlainWeapons[] = {1, 2, 3};
constexpr std::uint16_t kSemeSureHit[] = {6, 12, 35, 36};
constexpr std::uint16_t kSemeHealing[] = {89, 99, 103, 105, 106};
constexpr std::uint16_t kBlankScroll[] = {215};
// Kinds 1 to 3 become kind 29 in 64 of 256 cases, a quarter, with a number from 4 to 7. The other
// rows apply without a draw and leave the number alone.
constexpr auto kSemeKinds = JoinArrays(Kinds(kPlainWeapons, 29, 64, Drawn(4, 4)), Kinds(kSemeSureHit, kHichuuNoKen),
                                       Kinds(kSemeHealing, kIyashi), Kinds(kBlankScroll, kBakusui));
constexpr std::uint16_t kWetScroll = 226;
constexpr std::uint32_t kSemeScrollOdds = 10;
constexpr std::uint32_t kSemeGrassOdds = 15;
constexpr std::uint16_t kPowerSeed = 172;
constexpr std::uint16_t kKonjou[] = {35};
constexpr std::uint16_t kKitaetaBokutou[] = {29};
constexpr std::uint16_t kManjiKabura[] = {6};
constexpr std::uint16_t kKamaitachi[] = {12};
// Repeated entries act as weights. Of the eleven entries kind 4 has one and the others have two
// each, so their chances are 1/11 and 2/11.
constexpr std::uint16_t kStrongWeapons[] = {4, 7, 13, 14, 24, 31, 7, 13, 14, 24, 31};
constexpr FloorRow kSemeFloors[] = {
    {5, 1, kKonjou, kRerolled},
    {15, 1, kKitaetaBokutou, Fixed(10)},
    {30, 1, kManjiKabura, kRerolled},
    {45, 1, kKamaitachi, kRerolled},
    {35, 2, kStrongWeapons, Fixed(0)},
};

// ---- Nige.
constexpr std::uint16_t kNigeSureHit[] = {4, 6, 12, 35, 36};
constexpr std::uint16_t kTakatobi[] = {105};
constexpr std::uint16_t kThief[] = {99};
// Kind 105 is changed in 128 of 256 cases, while the other kinds here are changed without a draw.
constexpr auto kNigeKinds =
    JoinArrays(Kinds(kNigeSureHit, kHichuuNoKen), Kinds(kTakatobi, kIyashi, 128), Kinds(kThief, kIyashi));
constexpr std::uint32_t kNigeScrollOdds = 30;
constexpr std::uint32_t kMekkiDraws = 30;
// The draw runs from 0 to 29 and 0 to 4 win, which is five cases in thirty, or one in six.
constexpr std::uint32_t kMekkiAtMost = 4;
constexpr std::uint16_t kMekki = 205;
constexpr std::uint16_t kKonran = 199;
constexpr std::uint32_t kHalf = 128;
constexpr std::uint32_t kNigeStaffOdds = 20;
constexpr std::uint16_t kMigawari = 355;
constexpr std::uint16_t kBashogae = 356;
constexpr NumberRule kEscapeStaffCharges = Drawn(3, 4);
constexpr std::uint16_t kYokumie[] = {106};
constexpr std::uint16_t kSuijaku[] = {36};
constexpr FloorRow kNigeFloors[] = {
    {10, 1, kYokumie},
    {20, 1, kSuijaku, kRerolled},
    {30, 1, kTakatobi},
    {50, 1, kThief},
};

// ---- Pako.
constexpr std::uint16_t kPakorepukin[] = {103};
constexpr std::uint16_t kMekkiScroll[] = {kMekki};
constexpr FloorRow kPakoFloors[] = {
    {10, 1, kPakorepukin},
    {50, 1, kMekkiScroll},
};

}  // namespace tukota_rows

VeyraHackTukotaTimeAttack::Mask VeyraHackTukotaTimeAttack::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    return ApplyLimit(tukota_rows::kTukotaLimit, obj);
}

VeyraHackTukotaTimeAttackSeme::Mask VeyraHackTukotaTimeAttackSeme::ObjConvertItem(ObjView obj, ObjExtView,
                                                                                 GameAddress) {
    namespace rows = tukota_rows;
    using game::ItemRecord;
    // Items that are neither new nor changed leave here. Otherwise the draws below would be
    // repeated on each conversion until every item had been replaced.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    // The result isn't needed, because the following steps look at the item's current kind whether
    // or not a row changed it.
    rows::ApplyKindRows(obj, rows::kSemeKinds);
    // A wet scroll keeps another kind in its auxiliary value. If that is the blank scroll, it gets
    // the same replacement that the kind rows give to an unsoaked one.
    if (obj[ItemRecord::kKind] == rows::kWetScroll && obj[ItemRecord::kAuxValue] == rows::kBlankScroll[0]) {
        obj.Set(ItemRecord::kAuxValue, rows::kBakusui);
    }
    // 10 of 256 cases, about 4 percent, on top of the scrolls replaced by the kind rows.
    if (game::IsScrollKind(obj[ItemRecord::kKind]) && game::ByteDrawBelow(rows::kSemeScrollOdds)) {
        game::ChangeItemKind(obj, rows::kBakusui);
    }
    // Read again, since the steps above may have changed the kind.
    const std::uint16_t kind = obj[ItemRecord::kKind];
    // At the start of a floor any grass can become the seed. Later, status grass is left out and
    // only the remaining grasses take part. The draw comes last, so it is made only for grass that
    // qualifies, and it wins in 15 of 256 cases.
    if (game::IsGrassKind(kind) && (hack::IsFloorStart() || !game::IsStatusGrass(kind)) &&
        game::ByteDrawBelow(rows::kSemeGrassOdds)) {
        game::ChangeItemKind(obj, rows::kPowerSeed);
    }
    rows::ApplyFloorRows(obj, rows::kSemeFloors);
    return game::WriteBack::kWholeRecord;
}

VeyraHackTukotaTimeAttackNige::Mask VeyraHackTukotaTimeAttackNige::ObjConvertItem(ObjView obj, ObjExtView,
                                                                                 GameAddress) {
    namespace rows = tukota_rows;
    using game::ItemRecord;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    rows::ApplyKindRows(obj, rows::kNigeKinds);
    if (game::IsScrollKind(obj[ItemRecord::kKind]) && game::ByteDrawBelow(rows::kNigeScrollOdds)) {
        std::uint16_t scroll = rows::kBakusui;
        // One scroll in six becomes kMekki. The rest are split evenly by a second draw: below 128
        // kBakusui stays, otherwise kKonran is used, so each of these two has a chance of 5/12.
        if (game::GetRandomBelow(rows::kMekkiDraws) <= rows::kMekkiAtMost) {
            scroll = rows::kMekki;
        } else if (!game::ByteDrawBelow(rows::kHalf)) {
            scroll = rows::kKonran;
        }
        game::ChangeItemKind(obj, scroll);
    }
    if (game::IsStaffKind(obj[ItemRecord::kKind]) && game::ByteDrawBelow(rows::kNigeStaffOdds)) {
        game::ChangeItemKind(obj, game::ByteDrawBelow(rows::kHalf) ? rows::kMigawari : rows::kBashogae);
        // The drawn number, 3 to 6, replaces whatever number the staff had, and both kinds of
        // staff share the rule.
        rows::ApplyNumber(obj, rows::kEscapeStaffCharges);
    }
    // Placed after the draws, so a guaranteed item such as kind 106 on floor 10 can't be replaced
    // by them afterwards.
    rows::ApplyFloorRows(obj, rows::kNigeFloors);
    return game::WriteBack::kWholeRecord;
}

VeyraHackTukotaTimeAttackPako::Mask VeyraHackTukotaTimeAttackPako::ObjConvertVeyra(ObjView obj, ObjExtView,
                                                                                  GameAddress) {
    return ApplyLimit(tukota_rows::kPakoLimit, obj);
}

VeyraHackTukotaTimeAttackPako::Mask VeyraHackTukotaTimeAttackPako::ObjConvertItem(ObjView obj, ObjExtView,
                                                                                 GameAddress) {
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    // Pako has no kind rows and no random replacements, so away from floors 10 and 50 an item
    // keeps its kind and number.
    tukota_rows::ApplyFloorRows(obj, tukota_rows::kPakoFloors);
    return game::WriteBack::kWholeRecord;
}

}  // namespace hacks
